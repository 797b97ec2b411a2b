#include "cli/zone_rules.h"

#include <algorithm>
#include <chrono>

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// --- The file ---------------------------------------------------------------

// Bytes: a reader of the file's big-endian fields that notes running out.
class Bytes {
 public:
  explicit Bytes(std::string_view data) : data_(data) {}
  bool Ok() const { return ok_; }
  std::size_t Left() const { return data_.size() - at_; }
  std::int64_t Signed(int width) {
    std::uint64_t value = 0;
    for (int i = 0; i < width; ++i) value = value << 8 | Byte();
    if (width == 4) return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    return static_cast<std::int64_t>(value);
  }
  std::uint8_t Byte() {
    if (at_ >= data_.size()) {
      ok_ = false;
      return 0;
    }
    return static_cast<std::uint8_t>(data_[at_++]);
  }
  void Skip(std::size_t n) {
    if (n > Left()) ok_ = false;
    at_ = ok_ ? at_ + n : data_.size();
  }
  std::string_view Rest() const { return data_.substr(at_); }

 private:
  std::string_view data_;
  std::size_t at_ = 0;
  bool ok_ = true;
};

struct Header {
  char version = 0;
  std::uint32_t isUtCount = 0, isStdCount = 0, leapCount = 0, timeCount = 0, typeCount = 0, charCount = 0;
};

std::optional<Header> ReadHeader(Bytes& in) {
  const char magic[] = {'T', 'Z', 'i', 'f'};
  for (char m : magic) {
    if (in.Byte() != static_cast<std::uint8_t>(m)) return std::nullopt;
  }
  Header h;
  h.version = static_cast<char>(in.Byte());
  in.Skip(15);
  h.isUtCount = static_cast<std::uint32_t>(in.Signed(4));
  h.isStdCount = static_cast<std::uint32_t>(in.Signed(4));
  h.leapCount = static_cast<std::uint32_t>(in.Signed(4));
  h.timeCount = static_cast<std::uint32_t>(in.Signed(4));
  h.typeCount = static_cast<std::uint32_t>(in.Signed(4));
  h.charCount = static_cast<std::uint32_t>(in.Signed(4));
  if (!in.Ok() || h.typeCount == 0) return std::nullopt;
  return h;
}

std::size_t BlockSize(const Header& h, int width) {
  return h.timeCount * static_cast<std::size_t>(width + 1) + h.typeCount * 6u + h.charCount +
         h.leapCount * static_cast<std::size_t>(width + 4) + h.isStdCount + h.isUtCount;
}

bool ReadBlock(Bytes& in, const Header& h, int width, ZoneRules& rules) {
  if (BlockSize(h, width) > in.Left()) return false;
  rules.transitions.resize(h.timeCount);
  for (std::int64_t& t : rules.transitions) t = in.Signed(width);
  rules.typeAfter.resize(h.timeCount);
  for (std::uint8_t& type : rules.typeAfter) {
    type = in.Byte();
    if (type >= h.typeCount) return false;
  }
  rules.types.resize(h.typeCount);
  for (ZoneRules::Type& type : rules.types) {
    type.offset = static_cast<std::int32_t>(in.Signed(4));
    const std::uint8_t daylight = in.Byte();
    if (daylight > 1) return false;
    type.daylight = daylight == 1;
    if (in.Byte() > h.charCount) return false;  // the abbreviation's place
  }
  in.Skip(h.charCount);
  rules.leaps.resize(h.leapCount);
  for (ZoneRules::Leap& leap : rules.leaps) {
    leap.at = in.Signed(width);
    leap.correction = in.Signed(4);
  }
  in.Skip(h.isStdCount + h.isUtCount);
  return in.Ok() && std::is_sorted(rules.transitions.begin(), rules.transitions.end());
}

// --- The POSIX rule -------------------------------------------------------

// One change of a rule: its day and time, and the offset in force before
// it (the time of day is read on that clock).
struct Change {
  enum Kind { DayOfYear0, Julian1, MonthWeekDay } kind = DayOfYear0;  // n, Jn, Mm.w.d
  int day = 0, week = 0, month = 0;
  std::int64_t timeOfDay = 0;  // seconds after local midnight, may be negative or past a day
  std::int64_t offset = 0;     // seconds east of UTC
};

// PosixRule: standard time's offset and the change into daylight time,
// then daylight time's offset and the change back, as the C library holds
// them (its tz_rules[0] and [1]).
struct PosixRule {
  Change intoDaylight;  // offset: standard time's
  Change intoStandard;  // offset: daylight time's
};

bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Number: the digits at `at`, or -1 when there are none (at most 5 read,
// as an unsigned short of the C library holds).
long Number(std::string_view s, std::size_t& at) {
  const std::size_t start = at;
  long value = 0;
  while (at < s.size() && IsDigit(s[at]) && at - start < 5) value = value * 10 + (s[at++] - '0');
  return at == start ? -1 : value;
}

// HoursMinutesSeconds: hh[:mm[:ss]], each part as read; false when hh is
// missing.
bool HoursMinutesSeconds(std::string_view s, std::size_t& at, long& h, long& m, long& sec) {
  h = Number(s, at);
  if (h < 0) return false;
  for (long* part : {&m, &sec}) {
    if (at + 1 < s.size() && s[at] == ':' && IsDigit(s[at + 1])) {
      ++at;
      *part = Number(s, at);
    } else {
      break;
    }
  }
  return true;
}

bool ZoneName(std::string_view s, std::size_t& at) {
  std::size_t p = at;
  while (p < s.size() && IsAlpha(s[p])) ++p;
  if (p - at >= 3) {
    at = p;
    return true;
  }
  p = at;
  if (p >= s.size() || s[p++] != '<') return false;
  const std::size_t start = p;
  while (p < s.size() && (IsAlpha(s[p]) || IsDigit(s[p]) || s[p] == '+' || s[p] == '-')) ++p;
  if (p >= s.size() || s[p] != '>' || p - start < 3) return false;
  at = p + 1;
  return true;
}

// Offset: [+-]hh[:mm[:ss]], west of UTC positive as POSIX writes it,
// returned east positive; each part held to 24, 59 and 59.
bool Offset(std::string_view s, std::size_t& at, std::int64_t& offset) {
  std::int64_t sign = -1;
  if (at < s.size() && (s[at] == '+' || s[at] == '-')) sign = s[at++] == '-' ? 1 : -1;
  long h = 0, m = 0, sec = 0;
  if (!HoursMinutesSeconds(s, at, h, m, sec)) return false;
  offset = sign * (std::min(sec, 59L) + std::min(m, 59L) * 60 + std::min(h, 24L) * 3600);
  return true;
}

// ParseChange: one change, ",Mm.w.d/time" and the like; `first` for the
// change into daylight time. A rule that names no change takes the United
// States' (M3.2.0 and M11.1.0), as the C library does.
bool ParseChange(std::string_view s, std::size_t& at, Change& c, bool first) {
  if (at < s.size() && s[at] == ',') ++at;
  if (at >= s.size()) {
    c.kind = Change::MonthWeekDay;
    c.month = first ? 3 : 11, c.week = first ? 2 : 1, c.day = 0;
  } else if (s[at] == 'J' || IsDigit(s[at])) {
    c.kind = s[at] == 'J' ? Change::Julian1 : Change::DayOfYear0;
    if (c.kind == Change::Julian1) ++at;
    const long d = Number(s, at);
    if (d < 0 || d > 365 || (c.kind == Change::Julian1 && d == 0)) return false;
    c.day = static_cast<int>(d);
  } else if (s[at] == 'M') {
    ++at;
    c.kind = Change::MonthWeekDay;
    const long m = Number(s, at);
    if (m < 0 || at >= s.size() || s[at++] != '.') return false;
    const long w = Number(s, at);
    if (w < 0 || at >= s.size() || s[at++] != '.') return false;
    const long d = Number(s, at);
    if (d < 0 || m < 1 || m > 12 || w < 1 || w > 5 || d > 6) return false;
    c.month = static_cast<int>(m), c.week = static_cast<int>(w), c.day = static_cast<int>(d);
  } else {
    return false;
  }
  c.timeOfDay = 2 * 3600;  // 02:00 unless given
  if (at < s.size() && s[at] == '/') {
    ++at;
    if (at >= s.size()) return false;
    const bool negative = at < s.size() && s[at] == '-';
    if (negative) ++at;
    long h = 2, m = 0, sec = 0;
    std::size_t p = at;
    if (HoursMinutesSeconds(s, p, h, m, sec)) at = p;
    else h = 2;
    c.timeOfDay = (negative ? -1 : 1) * (h * 3600 + m * 60 + sec);
  } else if (at < s.size() && s[at] != ',') {
    return false;
  }
  return true;
}

// ParseRule: the rule as the C library reads a TZ value; a part it cannot
// read leaves what it read so far (a rule without daylight time keeps
// standard time all year).
PosixRule ParseRule(std::string_view s) {
  PosixRule r;
  std::size_t at = 0;
  if (!ZoneName(s, at) || !Offset(s, at, r.intoDaylight.offset)) return r;
  if (at >= s.size()) {
    r.intoStandard.offset = r.intoDaylight.offset;  // no daylight time
    return r;
  }
  if (ZoneName(s, at)) {
    std::size_t p = at;
    if (Offset(s, p, r.intoStandard.offset)) {
      at = p;
    } else {
      r.intoStandard.offset = r.intoDaylight.offset + 3600;  // an hour ahead unless given
      if (at < s.size() && (s[at] == '+' || s[at] == '-')) ++at;
    }
  }
  if (ParseChange(s, at, r.intoDaylight, true)) ParseChange(s, at, r.intoStandard, false);
  return r;
}

// kDaysBeforeMonth: the days of a year before each month, for a common and
// a leap year.
constexpr int kDaysBeforeMonth[2][13] = {{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
                                         {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366}};

bool LeapYear(std::int64_t y) { return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0); }

// ChangeMoment: the UTC second of a change in a year, counted as the C
// library counts it (its January 1st of every year up to 1970 is 1970's).
std::int64_t ChangeMoment(const Change& c, std::int64_t year) {
  std::int64_t t = 0;
  if (year > 1970) {
    t = ((year - 1970) * 365 + ((year - 1) / 4 - 1970 / 4) - ((year - 1) / 100 - 1970 / 100) +
         ((year - 1) / 400 - 1970 / 400)) *
        kSecondsPerDay;
  }
  const bool leap = LeapYear(year);
  switch (c.kind) {
    case Change::Julian1:
      t += (c.day - 1) * kSecondsPerDay;
      if (c.day >= 60 && leap) t += kSecondsPerDay;
      break;
    case Change::DayOfYear0:
      t += c.day * kSecondsPerDay;
      break;
    case Change::MonthWeekDay: {
      const int* before = kDaysBeforeMonth[leap ? 1 : 0];
      t += before[c.month - 1] * kSecondsPerDay;
      // Zeller's congruence: the weekday of the month's first day.
      const std::int64_t m1 = (c.month + 9) % 12 + 1;
      const std::int64_t yy0 = c.month <= 2 ? year - 1 : year;
      const std::int64_t yy1 = yy0 / 100, yy2 = yy0 % 100;
      std::int64_t dow = ((26 * m1 - 2) / 10 + 1 + yy2 + yy2 / 4 + yy1 / 4 - 2 * yy1) % 7;
      if (dow < 0) dow += 7;
      std::int64_t d = c.day - dow;
      if (d < 0) d += 7;
      const int length = before[c.month] - before[c.month - 1];
      for (int i = 1; i < c.week; ++i) {
        if (d + 7 >= length) break;
        d += 7;
      }
      t += d * kSecondsPerDay;
      break;
    }
  }
  return t - c.offset + c.timeOfDay;
}

std::chrono::year_month_day CivilDay(std::int64_t seconds, std::int64_t& secondOfDay) {
  std::int64_t days = seconds / kSecondsPerDay;
  secondOfDay = seconds % kSecondsPerDay;
  if (secondOfDay < 0) secondOfDay += kSecondsPerDay, --days;
  return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{days}}};
}

// RuleOffset: the offset the POSIX rule gives at `utc`.
std::int64_t RuleOffset(const std::string& text, std::int64_t utc) {
  const PosixRule r = ParseRule(text);
  std::int64_t secondOfDay = 0;
  const std::int64_t year = static_cast<int>(CivilDay(utc, secondOfDay).year());
  // The change into daylight time, and back into standard time; a southern
  // zone's daylight time spans the new year.
  const std::int64_t toDaylight = ChangeMoment(r.intoDaylight, year);
  const std::int64_t toStandard = ChangeMoment(r.intoStandard, year);
  const bool daylight = toDaylight > toStandard ? (utc < toStandard || utc >= toDaylight)
                                                : (utc >= toDaylight && utc < toStandard);
  return daylight ? r.intoStandard.offset : r.intoDaylight.offset;
}

}  // namespace

std::optional<ZoneRules> ReadZoneRules(std::string_view bytes) {
  Bytes in(bytes);
  const std::optional<Header> first = ReadHeader(in);
  if (!first) return std::nullopt;
  ZoneRules rules;
  if (first->version == '\0') {
    if (!ReadBlock(in, *first, 4, rules)) return std::nullopt;
    return rules;
  }
  // Version 2 and later repeat the data with 64-bit times after the first
  // block, then give the rule between two line feeds.
  in.Skip(BlockSize(*first, 4));
  const std::optional<Header> second = ReadHeader(in);
  if (!second || !ReadBlock(in, *second, 8, rules)) return std::nullopt;
  const std::string_view footer = in.Rest();
  if (footer.size() >= 2 && footer.front() == '\n') {
    const std::size_t end = footer.find('\n', 1);
    if (end != std::string_view::npos) rules.rule = std::string(footer.substr(1, end - 1));
  }
  return rules;
}

ZoneClock ClockOf(const ZoneRules& rules, std::int64_t utc) {
  const std::vector<std::int64_t>& t = rules.transitions;
  std::int64_t offset = 0;
  if (t.empty() || utc < t.front()) {
    const auto standard = std::find_if(rules.types.begin(), rules.types.end(),
                                       [](const ZoneRules::Type& type) { return !type.daylight; });
    offset = (standard != rules.types.end() ? *standard : rules.types.front()).offset;
  } else if (utc >= t.back() && !rules.rule.empty()) {
    offset = RuleOffset(rules.rule, utc);
  } else {
    // The type of the last transition at or before the moment.
    const std::size_t i = static_cast<std::size_t>(std::upper_bound(t.begin(), t.end(), utc) - t.begin()) - 1;
    offset = rules.types[rules.typeAfter[i]].offset;
  }

  // The leap seconds up to the moment: their correction comes off the face;
  // at the very second one is inserted, the face shows :60 (two at once,
  // :61, as the C library counts them).
  std::int64_t correction = 0;
  int inserted = 0;
  for (std::size_t i = rules.leaps.size(); i-- > 0;) {
    const ZoneRules::Leap& leap = rules.leaps[i];
    if (utc < leap.at) continue;
    correction = leap.correction;
    if (utc == leap.at && leap.correction > (i == 0 ? 0 : rules.leaps[i - 1].correction)) {
      inserted = 1;
      while (i > 0 && rules.leaps[i].at == rules.leaps[i - 1].at + 1 &&
             rules.leaps[i].correction == rules.leaps[i - 1].correction + 1) {
        ++inserted;
        --i;
      }
    }
    break;
  }

  std::int64_t secondOfDay = 0;
  const std::chrono::year_month_day ymd = CivilDay(utc + offset - correction, secondOfDay);
  ZoneClock clock;
  clock.year = static_cast<int>(ymd.year());
  clock.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  clock.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  clock.hour = static_cast<int>(secondOfDay / 3600);
  clock.minute = static_cast<int>(secondOfDay / 60 % 60);
  clock.second = static_cast<int>(secondOfDay % 60) + inserted;
  clock.offset = static_cast<int>(offset);
  return clock;
}
