#include "almanac/day_sheet.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "almanac/day_officer_name.h"
#include "almanac/lower_line.h"
#include "core/date_arithmetic.h"
#include "core/date_conversions.h"
#include "core/day_officers.h"
#include "core/festivals.h"
#include "core/folk_days.h"
#include "core/lunar_year_table.h"
#include "core/solar_term_numbers.h"
#include "core/weeks.h"
#include "lunar_service/civil_day.h"
#include "lunar_service/cycle_texts.h"
#include "lunar_service/day_pairs.h"
#include "lunar_service/folk_periods.h"
#include "lunar_service/month_start_doubt.h"
#include "lunar_service/moon_phases.h"
#include "lunar_service/term_of_day.h"
#include "lunar_service/year_events_cache.h"

namespace {

constexpr int kFirstSheetDay = static_cast<int>(kLunarTableFirst);
constexpr int kLastSheetDay = static_cast<int>(kLunarTableLast);
constexpr int kSheetDays = kLastSheetDay - kFirstSheetDay + 1;
constexpr int kMonday = 2;  // weekdays: 1 = Sunday .. 7 = Saturday

// Every member of a DaySheet starts at zero, so the sheets of days never
// asked for cost no memory that is written.
DaySheet sheets[kSheetDays];

// The texts the sheets name; number 0 is the empty text. They are all views
// of texts kept for the program's life (lunar days, month starts, terms,
// festivals, folk days), so a text is known by where it lies, without
// reading it: a hundred or so.
std::vector<std::string_view> sheetTexts;  // [number - 1]

struct TextPlace {
  const char* data;
  std::size_t size;
  bool operator==(const TextPlace&) const = default;
};

struct TextPlaceHash {
  std::size_t operator()(const TextPlace& p) const { return std::hash<const char*>{}(p.data) ^ p.size; }
};

std::uint16_t TextNumber(std::string_view text) {
  if (text.empty()) return 0;
  // A month names the same few texts again and again (its lunar days, its
  // month's start): a small table by where a text lies answers most of them
  // before the map's hash.
  struct Recent {
    const char* data = nullptr;
    std::size_t size = 0;
    std::uint16_t number = 0;
  };
  static Recent recent[1024];
  const std::uintptr_t place = reinterpret_cast<std::uintptr_t>(text.data());
  Recent& r = recent[(place ^ (place >> 10) ^ text.size()) & 1023];
  if (r.data == text.data() && r.size == text.size()) return r.number;
  static std::unordered_map<TextPlace, std::uint16_t, TextPlaceHash> numbers;
  const auto [it, added] =
      numbers.try_emplace(TextPlace{text.data(), text.size()}, static_cast<std::uint16_t>(sheetTexts.size() + 1));
  if (added) sheetTexts.push_back(text);
  r = {text.data(), text.size(), it->second};
  return it->second;
}

// Whether each officer (0 建 .. 11 闭) is auspicious, asked once.
const std::array<bool, kOfficerCount>& AuspiciousOfficers() {
  static const std::array<bool, kOfficerCount> auspicious = [] {
    std::array<bool, kOfficerCount> all{};
    for (int k = 0; k < kOfficerCount; ++k) all[static_cast<std::size_t>(k)] = IsAuspiciousOfficer(OfficerNameText(k));
    return all;
  }();
  return auspicious;
}

constexpr int kMaxMonthDays = 31;

// The parts of a sheet that the lunar date, the term, the Gregorian
// festival and the eve of 清明 fix.
struct LunarLines {
  std::uint16_t lunarFestival = 0, gregorianFestival = 0;
  std::uint16_t lowerLine = 0, lowerLineWithFolkDays = 0;
  std::uint8_t lowerLineInk = 0, lowerLineWithFolkDaysInk = 0;
  bool hasFolkDays = false;
};

LunarLines WorkOutLines(const TableLunarResult& lunar, std::string_view term, std::string_view gregorianFestival,
                        bool eveOfQingming) {
  LunarLines l;
  const std::string_view lunarFestival = LunarFestivalName(lunar.date.month, lunar.date.day);  // leap months too
  l.lunarFestival = TextNumber(lunarFestival);
  l.gregorianFestival = TextNumber(gregorianFestival);
  const std::string_view line = LowerLine(lunar, term, lunarFestival, gregorianFestival);
  l.lowerLine = TextNumber(line);
  l.lowerLineInk = static_cast<std::uint8_t>(LowerLineInk(line));
  const std::vector<FolkDay> folkDays = FolkDaysOf(lunar.date, lunar.monthLength, eveOfQingming);
  l.hasFolkDays = !folkDays.empty();
  if (folkDays.empty()) {
    l.lowerLineWithFolkDays = l.lowerLine;
    l.lowerLineWithFolkDaysInk = l.lowerLineInk;
  } else {
    const std::string_view withFolkDays =
        LowerLine(lunar, term, lunarFestival, gregorianFestival, folkDays.front().name);
    l.lowerLineWithFolkDays = TextNumber(withFolkDays);
    l.lowerLineWithFolkDaysInk = static_cast<std::uint8_t>(LowerLineInk(withFolkDays));
  }
  return l;
}

// The lines of a day with no term and no Gregorian festival, which only its
// lunar month, day, leap, month length and the eve of 清明 fix (the lunar
// year names no festival, folk day or line): worked out once for each of
// the few thousand such keys, then kept.
const LunarLines& PlainLunarLines(const TableLunarResult& lunar, bool eveOfQingming) {
  constexpr int kKeys = 12 * 2 * 30 * 2 * 2;
  static std::array<LunarLines, kKeys> kept;
  static std::array<bool, kKeys> known{};
  const LunarDate& d = lunar.date;
  const bool usual = d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= 30 &&
                     (lunar.monthLength == 29 || lunar.monthLength == 30);
  if (!usual) {
    static LunarLines unusual;
    unusual = WorkOutLines(lunar, {}, {}, eveOfQingming);
    return unusual;
  }
  const int key = (((((d.month - 1) * 2 + (d.leap ? 1 : 0)) * 30 + d.day - 1) * 2 + lunar.monthLength - 29) * 2) +
                  (eveOfQingming ? 1 : 0);
  LunarLines& lines = kept[static_cast<std::size_t>(key)];
  if (!known[static_cast<std::size_t>(key)]) {
    lines = WorkOutLines(lunar, {}, {}, eveOfQingming);
    known[static_cast<std::size_t>(key)] = true;
  }
  return lines;
}

void FillLunarLines(const LunarLines& l, DaySheet& s) {
  s.lunarFestival = l.lunarFestival;
  s.gregorianFestival = l.gregorianFestival;
  s.lowerLine = l.lowerLine;
  s.lowerLineInk = l.lowerLineInk;
  s.lowerLineWithFolkDays = l.lowerLineWithFolkDays;
  s.lowerLineWithFolkDaysInk = l.lowerLineWithFolkDaysInk;
  s.hasFolkDays = l.hasFolkDays;
}

// Works out the days of one Gregorian month that lie in the lunar year
// table, by the rules DescribeDay names, stepping from day to day: the
// month's terms, festivals and pairs come from one call each.
void WorkOutMonth(int year, int month) {
  const int monthFirst = DayNumberOfDate(year, month, 1);
  const int first = std::max(monthFirst, kFirstSheetDay);
  const int last = std::min(monthFirst + DaysInMonth(year, month) - 1, kLastSheetDay);
  if (first > last) return;
  const int count = last - first + 1;
  std::array<int, kMaxMonthDays + 1> termOfDay{};  // one more: the day after the last
  SolarTermsOfDays(first, std::span<int>(termOfDay).first(static_cast<std::size_t>(count + 1)));
  std::array<std::string_view, kMaxMonthDays> festivalOfDay{};
  const int firstWeekday = static_cast<int>(std::chrono::weekday{SysDaysOfDayNumber(monthFirst)}.c_encoding()) + 1;
  SolarFestivalsOfMonth(month, firstWeekday, std::span<std::string_view>(festivalOfDay).first(
                                                 static_cast<std::size_t>(DaysInMonth(year, month))));
  const bool almanac = InAlmanacYears(year);
  std::array<DayPairPlaces, kMaxMonthDays> pairsOfDay{};
  std::array<int, kMaxMonthDays> officerOfDay{}, printedOfficerOfDay{};
  if (almanac) {
    PairPlacesOfDays(first, std::span<DayPairPlaces>(pairsOfDay).first(static_cast<std::size_t>(count)));
    DayOfficerNumbersOfMonth(year, month, officerOfDay);
    DayOfficerNumbersOfMonth(year, month, printedOfficerOfDay, OfficerChangeover::kTermDay);
  }

  TableLunarResult lunar;
  IsoWeek iso;
  int weekday = 0;
  for (int i = 0; i < count; ++i) {
    const int n = first + i;
    const int day = n - monthFirst + 1;
    // The table's months follow each other without a gap: the next day of
    // a month's day before its last is the same month's next day.
    if (i > 0 && lunar.date.day < lunar.monthLength) {
      ++lunar.date.day;
    } else {
      lunar = TableLunarDateOfDayNumber(n);
    }

    DaySheet s;
    s.year = static_cast<std::int16_t>(year);
    s.day = static_cast<std::uint8_t>(day);
    weekday = i == 0 ? (firstWeekday - 1 + day - 1) % 7 + 1 : weekday % 7 + 1;
    s.weekday = static_cast<std::uint8_t>(weekday);
    // An ISO week runs from Monday to Sunday: worked out on the month's
    // first day in the table and on a Monday near the new year (the
    // week-numbering year can change there); other Mondays count on.
    const bool nearNewYear = (month == 12 && day >= 29) || (month == 1 && day <= 4);
    if (i == 0 || (weekday == kMonday && nearNewYear)) {
      iso = IsoWeekOfDate(year, month, day);
    } else if (weekday == kMonday) {
      ++iso.week;
    }
    s.isoWeek = static_cast<std::uint8_t>(iso.week);
    s.isoYear = static_cast<std::int16_t>(iso.year);

    s.lunarYear = static_cast<std::int16_t>(lunar.date.year);
    s.lunarMonth = static_cast<std::uint8_t>(lunar.date.month);
    s.lunarDay = static_cast<std::uint8_t>(lunar.date.day);
    s.leap = lunar.date.leap;
    s.monthLength = static_cast<std::uint8_t>(lunar.monthLength);
    s.solarTerm = static_cast<std::uint8_t>(termOfDay[static_cast<std::size_t>(i)]);
    // The day after the month's last lies in the next month or year; its
    // term was asked for with the month's.
    s.eveOfQingming = termOfDay[static_cast<std::size_t>(i + 1)] == kQingmingTerm;

    const std::string_view gregorianFestival = festivalOfDay[static_cast<std::size_t>(day - 1)];
    if (s.solarTerm == 0 && gregorianFestival.empty()) {
      FillLunarLines(PlainLunarLines(lunar, s.eveOfQingming), s);
    } else {
      const std::string_view term = s.solarTerm != 0 ? kTermNames[s.solarTerm - 1] : std::string_view();
      FillLunarLines(WorkOutLines(lunar, term, gregorianFestival, s.eveOfQingming), s);
    }

    if (almanac) {
      const DayPairPlaces& pairs = pairsOfDay[static_cast<std::size_t>(i)];
      s.yearPair = static_cast<std::uint8_t>(pairs.year);
      s.monthPair = static_cast<std::uint8_t>(pairs.month);
      s.dayPair = static_cast<std::uint8_t>(pairs.day);
      const int officer = officerOfDay[static_cast<std::size_t>(day - 1)];  // 0..11 on a real day
      s.officer = static_cast<std::uint8_t>(officer);
      s.auspicious = AuspiciousOfficers()[static_cast<std::size_t>(officer)];
      const int printed = printedOfficerOfDay[static_cast<std::size_t>(day - 1)];
      s.officerAsPrinted = static_cast<std::uint8_t>(printed);
      s.auspiciousAsPrinted = AuspiciousOfficers()[static_cast<std::size_t>(printed)];
    }
    s.month = static_cast<std::uint8_t>(month);  // last: marks the slot worked out
    sheets[n - kFirstSheetDay] = s;
  }
}

// The months whose days have the parts DescribeDayInFull adds worked out
// too, by (year - 1881) * 12 + month - 1; a face that never asks for them
// (the grid) does not pay for them.
bool monthsInFull[kLunarYearRows * 12];

// Works out the parts DescribeDayInFull adds for the days of one Gregorian
// month that lie in the lunar year table, whose other parts are worked out.
// Only the days the service's own lists name are asked about: the year's
// phases, its new moons (a month start in doubt is a new moon's day).
void WorkOutMonthInFull(int year, int month) {
  const int monthFirst = DayNumberOfDate(year, month, 1);
  const int first = std::max(monthFirst, kFirstSheetDay);
  const int last = std::min(monthFirst + DaysInMonth(year, month) - 1, kLastSheetDay);
  // The year's phases are in time order: those from a day before the
  // month's first on are looked at until one lies past its end.
  const std::span<const MoonPhase> phases = MoonPhasesOfYear(year);
  const auto from = std::lower_bound(phases.begin(), phases.end(), first - 1,
                                     [](const MoonPhase& p, int day) { return p.moment < day; });
  for (auto it = from; it != phases.end() && it->moment < last + 2; ++it) {
    const MoonPhase& phase = *it;
    const std::optional<int> n = CivilDayInRange(phase.moment);
    if (!n || *n < first || *n > last) continue;
    if (const std::optional<MoonPhase> onDay = MoonPhaseOfDay(*n))
      sheets[*n - kFirstSheetDay].moonPhase = static_cast<std::uint8_t>(onDay->kind + 1);
  }
  const YearEvents& events = EventsOfYear(year);
  for (int k = 0; k < events.newMoonCount; ++k) {
    const int n = events.newMoonDay[k];
    if (n >= first && n <= last) sheets[n - kFirstSheetDay].monthStartDoubt = MonthStartDoubtOfDay(n).has_value();
  }
  std::array<std::optional<FolkPeriodDay>, kMaxMonthDays> folkOfDay;
  FolkPeriodPlacesOfDays(first, std::span<std::optional<FolkPeriodDay>>(folkOfDay).first(
                                    static_cast<std::size_t>(last - first + 1)));
  for (int n = first; n <= last; ++n) {
    if (const std::optional<FolkPeriodDay>& folk = folkOfDay[static_cast<std::size_t>(n - first)]) {
      DaySheet& s = sheets[n - kFirstSheetDay];
      s.folkPeriod = static_cast<std::uint8_t>(folk->period + 1);
      s.folkPeriodDay = static_cast<std::uint8_t>(folk->day);
    }
  }
}

}  // namespace

const DaySheet& DaySheetInFullOf(int dayNumber) {
  const DaySheet& s = DaySheetOf(dayNumber);
  bool& inFull = monthsInFull[(s.year - kLunarTableFirstYear) * 12 + s.month - 1];
  if (!inFull) {
    WorkOutMonthInFull(s.year, s.month);
    inFull = true;
  }
  return s;
}

const DaySheet& DaySheetOf(int dayNumber) {
  const DaySheet& s = sheets[dayNumber - kFirstSheetDay];
  if (s.month == 0) {
    const std::chrono::year_month_day ymd{SysDaysOfDayNumber(dayNumber)};
    WorkOutMonth(static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())));
  }
  return s;
}

void ForgetDaySheets() {
  std::fill(std::begin(sheets), std::end(sheets), DaySheet{});
  std::fill(std::begin(monthsInFull), std::end(monthsInFull), false);
}

std::string_view SheetText(std::uint16_t number) {
  return number == 0 ? std::string_view() : sheetTexts[number - 1u];
}
