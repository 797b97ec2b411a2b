#include "holiday_import/taiwan_calendar_csv.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/date_conversions.h"
#include "core/iso_date.h"
#include "core/printable_text.h"
#include "holiday_import/arrangement_date.h"
#include "holiday_import/region_holiday_names.h"

namespace {

constexpr std::string_view kHeader[] = {"西元日期", "星期", "是否放假", "備註"};
// The weekday column, Sunday first as std::chrono counts.
constexpr std::array<std::string_view, 7> kWeekdays = {"日", "一", "二", "三", "四", "五", "六"};
constexpr std::string_view kSubstitute = "補假";
constexpr std::string_view kSwappedOff = "調整放假";
constexpr std::string_view kSwappedWork[] = {"補行上班", "調整上班"};
// The holidays as the calendars name them (docs/regions/README.md): a rest
// day off with one of these in its remark is a holiday on a rest day, any
// other is an ordinary weekend with a day of note (植樹節 on a Saturday).
constexpr std::string_view kHolidayNames[] = {
    "開國紀念日", "小年夜", "農曆除夕", "春節", "和平紀念日", "兒童節", "民族掃墓節", "勞動節", "端午節",
    "孔子誕辰紀念日", "中秋節", "國慶日", "臺灣光復暨金門古寧頭大捷紀念日", "行憲紀念日"};
// A run of days off is at most a fortnight; the search for a day's holiday
// looks no farther.
constexpr std::size_t kLongestRun = 15;

struct Row {
  int line = 0;
  ImportedDay day;
  int number = 0;  // day number
  bool off = false;
  bool weekend = false;
  std::string remark;
};

bool IsSwappedWork(std::string_view remark) {
  return std::find(std::begin(kSwappedWork), std::end(kSwappedWork), remark) != std::end(kSwappedWork);
}

// NamesHoliday: the remark names a day of the holidays (not a swap, not a
// day of note).
bool NamesHoliday(std::string_view remark) {
  return std::any_of(std::begin(kHolidayNames), std::end(kHolidayNames),
                     [&](std::string_view name) { return remark.find(name) != std::string_view::npos; });
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Fields: a CSV line's fields, a quoted one unquoted; nothing when a quote
// is left open.
std::optional<std::vector<std::string>> Fields(std::string_view line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c != '"') fields.back() += c;
      else if (i + 1 < line.size() && line[i + 1] == '"') fields.back() += '"', ++i;
      else quoted = false;
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  if (quoted) return std::nullopt;
  for (std::string& field : fields) field = std::string(Trimmed(field));
  return fields;
}

// ParseRow: one row, or what is wrong with it.
std::string ParseRow(const std::vector<std::string>& fields, Row& row) {
  // The remark may be left out with its comma.
  if (fields.size() != 4 && fields.size() != 3) {
    return "expected 4 comma-separated fields (西元日期,星期,是否放假,備註), found " + std::to_string(fields.size());
  }
  const std::string& date = fields[0];
  if (std::string wrong = ParseArrangementDate(date, row.day); !wrong.empty()) {
    return (IsPrintableText(date) ? date : std::string("the date")) + ": " + wrong;
  }
  const std::string iso = IsoDateText(row.day.year, row.day.month, row.day.day);
  row.number = DayNumberOfDate(row.day.year, row.day.month, row.day.day);
  const unsigned weekday = std::chrono::weekday{SysDaysOfDayNumber(row.number)}.c_encoding();
  if (fields[1] != kWeekdays[weekday]) {
    return iso + ": the weekday " + (IsPrintableText(fields[1]) ? "\"" + fields[1] + "\"" : std::string("given")) +
           " is not the date's (" + std::string(kWeekdays[weekday]) + ")";
  }
  row.weekend = weekday == 0 || weekday == 6;
  if (fields[2] == "0") row.off = false;
  else if (fields[2] == "2") row.off = true;
  else return iso + ": 是否放假 is " + (IsPrintableText(fields[2]) ? "\"" + fields[2] + "\"" : std::string("not 0 or 2")) + " (expected 0 or 2)";
  row.remark = fields.size() == 4 ? fields[3] : std::string();
  if (!IsPrintableText(row.remark)) return iso + ": the remark is not valid UTF-8 text";
  return {};
}

// IsHoliday: a row of a holiday's own day: off, with a remark that is not a
// swap or a substitute, and on a rest day only when it names a holiday.
bool IsHoliday(const Row& row) {
  return row.off && !row.remark.empty() && row.remark != kSubstitute && row.remark != kSwappedOff &&
         (!row.weekend || NamesHoliday(row.remark));
}

class Names {
 public:
  explicit Names(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
      byNumber_.emplace(row.number, &row);
      if (row.off && row.remark == kSwappedOff) swappedOff_.push_back(row.number);
    }
    std::sort(swappedOff_.begin(), swappedOff_.end());
  }

  // Festival: the name of the holiday nearest the day off `number` in its
  // run of days off (on a rest day only, when asked), the earlier on a tie.
  std::optional<std::string> Festival(int number, bool restDayOnly) const {
    std::vector<const Row*> before, after;  // the run's days, nearest first
    for (int step : {-1, 1}) {
      std::vector<const Row*>& side = step < 0 ? before : after;
      for (int d = number + step; side.size() < kLongestRun; d += step) {
        const auto it = byNumber_.find(d);
        if (it == byNumber_.end() || !it->second->off) break;
        side.push_back(it->second);
      }
    }
    auto fits = [&](const Row* row) { return row != nullptr && IsHoliday(*row) && (!restDayOnly || row->weekend); };
    const auto self = byNumber_.find(number);
    if (self != byNumber_.end() && fits(self->second)) return RegionHolidayName(Region::TW, self->second->remark);
    for (std::size_t i = 0; i < kLongestRun; ++i) {
      for (const std::vector<const Row*>* side : {&before, &after}) {
        if (i < side->size() && fits((*side)[i])) return RegionHolidayName(Region::TW, (*side)[i]->remark);
      }
    }
    return std::nullopt;
  }

  // OffName: the name of a day off.
  std::string OffName(const Row& row) const {
    if (row.remark == kSubstitute) {
      if (auto f = Festival(row.number, true)) return *f + std::string(kSubstitute);
      if (auto f = Festival(row.number, false)) return *f + std::string(kSubstitute);
      return row.remark;
    }
    if (row.remark.empty() || row.remark == kSwappedOff) {
      if (auto f = Festival(row.number, false)) return *f;
      return row.remark.empty() ? "放假" : row.remark;
    }
    return RegionHolidayName(Region::TW, row.remark);
  }

  // WorkName: a working rest day is worked for the nearest 調整放假, the
  // earlier on a tie.
  std::string WorkName(const Row& row) const {
    const auto after = std::lower_bound(swappedOff_.begin(), swappedOff_.end(), row.number);
    std::optional<int> nearest;
    if (after != swappedOff_.end()) nearest = *after;
    if (after != swappedOff_.begin() && (!nearest || row.number - *(after - 1) <= *nearest - row.number)) {
      nearest = *(after - 1);
    }
    if (nearest) {
      if (auto f = Festival(*nearest, false)) return *f;
    }
    if (!row.remark.empty() && !IsSwappedWork(row.remark)) return RegionHolidayName(Region::TW, row.remark);
    return "補行上班";
  }

 private:
  std::map<int, const Row*> byNumber_;
  std::vector<int> swappedOff_;
};

}  // namespace

bool LooksLikeTaiwanCalendarCsv(std::string_view body) { return body.starts_with(kHeader[0]); }

ArrangementRead ReadTaiwanCalendarCsv(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<Row> rows;
  bool header = false;
  int number = 0;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++number;
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (Trimmed(line).empty()) continue;
    const std::string where = "line " + std::to_string(number) + ": ";
    const std::optional<std::vector<std::string>> fields = Fields(line);
    if (!fields) return {{}, where + "a quote is not closed"};
    if (!header) {
      if (!std::equal(fields->begin(), fields->end(), std::begin(kHeader), std::end(kHeader))) {
        return {{}, where + "not the office calendar's header (expected 西元日期,星期,是否放假,備註)"};
      }
      header = true;
      continue;
    }
    Row row;
    row.line = number;
    if (std::string wrong = ParseRow(*fields, row); !wrong.empty()) return {{}, where + wrong};
    rows.push_back(std::move(row));
  }

  ArrangementRead read;
  read.arrangement.format = "tw-csv";
  const Names names(rows);
  for (const Row& row : rows) {
    ImportedDay day = row.day;
    if (row.off && (!row.weekend || NamesHoliday(row.remark))) {
      day.status = HolidayStatus::Off;
      day.name = names.OffName(row);
    } else if (!row.off && row.weekend) {
      day.status = HolidayStatus::Work;
      day.name = names.WorkName(row);
    } else {
      continue;  // an ordinary day
    }
    read.arrangement.days.push_back(std::move(day));
  }
  return read;
}
