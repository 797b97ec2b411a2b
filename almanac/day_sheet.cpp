#include "almanac/day_sheet.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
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
  static std::unordered_map<TextPlace, std::uint16_t, TextPlaceHash> numbers;
  const auto [it, added] =
      numbers.try_emplace(TextPlace{text.data(), text.size()}, static_cast<std::uint16_t>(sheetTexts.size() + 1));
  if (added) sheetTexts.push_back(text);
  return it->second;
}

// Works out the days of one Gregorian month that lie in the lunar year
// table, by the rules DescribeDay names.
void WorkOutMonth(int year, int month) {
  const int first = DayNumberOfDate(year, month, 1);
  const int length = DaysInMonth(year, month);
  const bool almanac = InAlmanacYears(year);
  // 清明 falls in early April, never on 1 January: a day's next day lies in
  // `year` whenever it can be 清明's day.
  const int qingming = EventsOfYear(year).termDay[kQingmingTerm - 1];
  TableLunarResult lunar;
  bool stepping = false;
  IsoWeek iso;
  for (int day = 1; day <= length; ++day) {
    const int n = first + day - 1;
    if (n < kFirstSheetDay || n > kLastSheetDay) continue;
    // The table's months follow each other without a gap: the next day of
    // a month's day before its last is the same month's next day.
    if (stepping && lunar.date.day < lunar.monthLength) {
      ++lunar.date.day;
    } else {
      lunar = TableLunarDateOfDayNumber(n);
    }
    stepping = true;

    DaySheet s;
    s.year = static_cast<std::int16_t>(year);
    s.day = static_cast<std::uint8_t>(day);
    const int weekday = static_cast<int>(std::chrono::weekday{SysDaysOfDayNumber(n)}.c_encoding()) + 1;
    s.weekday = static_cast<std::uint8_t>(weekday);
    // An ISO week runs from Monday to Sunday: worked out on the month's
    // first day in the table and on each Monday.
    if (weekday == kMonday || iso.week == 0) iso = IsoWeekOfDate(year, month, day);
    s.isoWeek = static_cast<std::uint8_t>(iso.week);
    s.isoYear = static_cast<std::int16_t>(iso.year);

    s.lunarYear = static_cast<std::int16_t>(lunar.date.year);
    s.lunarMonth = static_cast<std::uint8_t>(lunar.date.month);
    s.lunarDay = static_cast<std::uint8_t>(lunar.date.day);
    s.leap = lunar.date.leap;
    s.monthLength = static_cast<std::uint8_t>(lunar.monthLength);
    s.solarTerm = static_cast<std::uint8_t>(SolarTermOfDayNumber(n));
    s.eveOfQingming = qingming == n + 1;

    const std::string_view term = s.solarTerm != 0 ? kTermNames[s.solarTerm - 1] : std::string_view();
    const std::string_view lunarFestival = LunarFestivalName(lunar.date.month, lunar.date.day);  // leap months too
    const std::string_view gregorianFestival = SolarFestivalName(month, day, weekday);
    s.lunarFestival = TextNumber(lunarFestival);
    s.gregorianFestival = TextNumber(gregorianFestival);
    const std::string_view line = LowerLine(lunar, term, lunarFestival, gregorianFestival);
    s.lowerLine = TextNumber(line);
    s.lowerLineInk = static_cast<std::uint8_t>(LowerLineInk(line));
    const std::vector<FolkDay> folkDays = FolkDaysOf(lunar.date, lunar.monthLength, s.eveOfQingming);
    s.hasFolkDays = !folkDays.empty();
    if (folkDays.empty()) {
      s.lowerLineWithFolkDays = s.lowerLine;
      s.lowerLineWithFolkDaysInk = s.lowerLineInk;
    } else {
      const std::string_view withFolkDays =
          LowerLine(lunar, term, lunarFestival, gregorianFestival, folkDays.front().name);
      s.lowerLineWithFolkDays = TextNumber(withFolkDays);
      s.lowerLineWithFolkDaysInk = static_cast<std::uint8_t>(LowerLineInk(withFolkDays));
    }

    if (almanac) {
      const DayPairPlaces pairs = PairPlacesOfDay(n);
      s.yearPair = static_cast<std::uint8_t>(pairs.year);
      s.monthPair = static_cast<std::uint8_t>(pairs.month);
      s.dayPair = static_cast<std::uint8_t>(pairs.day);
      const int officer = DayOfficerNumber(year, month, day);  // 0..11 on a real day
      s.officer = static_cast<std::uint8_t>(officer);
      s.auspicious = IsAuspiciousOfficer(OfficerNameText(officer));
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
void WorkOutMonthInFull(int year, int month) {
  const int first = DayNumberOfDate(year, month, 1);
  const int length = DaysInMonth(year, month);
  for (int n = first; n < first + length; ++n) {
    if (n < kFirstSheetDay || n > kLastSheetDay) continue;
    DaySheet& s = sheets[n - kFirstSheetDay];
    if (const std::optional<MoonPhase> phase = MoonPhaseOfDay(n)) s.moonPhase = static_cast<std::uint8_t>(phase->kind + 1);
    if (const std::optional<FolkPeriodDay> folk = FolkPeriodOfDay(n)) {
      s.folkPeriod = static_cast<std::uint8_t>(folk->period + 1);
      s.folkPeriodDay = static_cast<std::uint8_t>(folk->day);
    }
    s.monthStartDoubt = MonthStartDoubtOfDay(n).has_value();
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
