// The forms that work out many days at once (a month's terms, pairs,
// periods, festivals and officers, and the day sheets a month at a time)
// against the same rules asked one day at a time.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "almanac/day_description.h"
#include "almanac/day_officer_name.h"
#include "almanac/day_sheet.h"
#include "core/date_arithmetic.h"
#include "core/date_conversions.h"
#include "core/festivals.h"
#include "core/lunar_year_table.h"
#include "lunar_service/day_pairs.h"
#include "lunar_service/folk_periods.h"
#include "lunar_service/term_of_day.h"

namespace {

struct Span {
  const char* name;
  int year, month, day;
  int days;
};

// Spans that cross years, leap months and the ends of the range, inside and
// outside the years of the committed event table.
constexpr Span kSpans[] = {
    {"the range's first days", 100, 1, 1, 70},
    {"the range's last month", 9999, 12, 1, 31},
    {"across a new year", 2023, 12, 20, 32},
    {"a year with a leap month", 2023, 1, 1, 365},
    {"several years in one call", 1899, 6, 1, 1000},
    {"computed years", 5000, 11, 15, 80},
    {"a single day", 2024, 2, 10, 1},
};

}  // namespace

TEST(DaysInARow, AgreeWithTheRulesOneDayAtATime) {
  for (const Span& span : kSpans) {
    SCOPED_TRACE(span.name);
    const int first = DayNumberOfDate(span.year, span.month, span.day);
    std::vector<int> terms(static_cast<std::size_t>(span.days));
    SolarTermsOfDays(first, terms);
    std::vector<DayPairPlaces> pairs(static_cast<std::size_t>(span.days));
    PairPlacesOfDays(first, pairs);
    std::vector<std::optional<FolkPeriodDay>> periods(static_cast<std::size_t>(span.days));
    FolkPeriodPlacesOfDays(first, periods);
    for (int i = 0; i < span.days; ++i) {
      const int n = first + i;
      const std::size_t k = static_cast<std::size_t>(i);
      SCOPED_TRACE(n);
      ASSERT_EQ(terms[k], SolarTermOfDayNumber(n));
      const DayPairPlaces one = PairPlacesOfDay(n);
      ASSERT_EQ(pairs[k].year, one.year);
      ASSERT_EQ(pairs[k].month, one.month);
      ASSERT_EQ(pairs[k].day, one.day);
      const std::optional<FolkPeriodDay> period = FolkPeriodOfDay(n);
      ASSERT_EQ(periods[k].has_value(), period.has_value());
      if (period) {
        ASSERT_EQ(periods[k]->period, period->period);
        ASSERT_EQ(periods[k]->day, period->day);
        ASSERT_EQ(FolkPeriodText(periods[k]->period, periods[k]->day), period->text);
      }
    }
  }
}

// The month forms: festivals (the Sunday ones move with the weekday) and
// officers (the changeover day moves with the opening term).
TEST(DaysInARow, MonthsAgreeWithTheirDays) {
  for (int year = 1901; year <= 2048; ++year) {
    for (int month = 1; month <= 12; ++month) {
      SCOPED_TRACE(std::to_string(year) + "-" + std::to_string(month));
      const int length = DaysInMonth(year, month);
      std::array<std::string_view, 31> festivals{};
      SolarFestivalsOfMonth(month, WeekdayOf(MakeDate(year, month, 1, 0, 0, 0)),
                            std::span<std::string_view>(festivals).first(static_cast<std::size_t>(length)));
      std::array<int, 31> officers{}, printed{};
      DayOfficerNumbersOfMonth(year, month, officers);
      DayOfficerNumbersOfMonth(year, month, printed, OfficerChangeover::kTermDay);
      for (int day = 1; day <= 31; ++day) {
        const std::size_t k = static_cast<std::size_t>(day - 1);
        ASSERT_EQ(officers[k], DayOfficerNumber(year, month, day)) << day;  // -1 past the month's end
        ASSERT_EQ(printed[k], DayOfficerNumber(year, month, day, OfficerChangeover::kTermDay)) << day;
        if (day > length) continue;
        ASSERT_EQ(festivals[k], SolarFestivalName(MakeDate(year, month, day, 0, 0, 0))) << day;
      }
    }
  }
}

// A day's description does not depend on which months were worked out
// before it: every table day described first in a scattered order of
// months (each month entered at some day, not its first) reads the same as
// in a pass from the first day.
TEST(DaysInARow, SheetsWorkedOutInAnyOrderAgree) {
  auto fingerprint = [](const DayDescription& d) {
    std::string f;
    for (const std::string_view part :
         {d.lowerLine, d.solarTermName, d.lunarFestival, d.gregorianFestival, d.lowerLineWithFolkDays,
          d.yearPair, d.monthPair, d.dayPair, d.officer, d.officerAsPrinted, d.moonPhaseName})
      (f += part) += '|';
    f += std::to_string(d.lunar.year) + "-" + std::to_string(d.lunar.month) + (d.lunar.leap ? "L" : "") + "-" +
         std::to_string(d.lunar.day) + "/" + std::to_string(d.monthLength) + " w" + std::to_string(d.weekday) +
         " iso" + std::to_string(d.isoWeek.year) + "." + std::to_string(d.isoWeek.week) + " " + d.folkPeriod +
         " " + d.folkDayNames + (d.monthStartDoubt ? " doubt" : "") + (d.auspicious ? " good" : "");
    return f;
  };
  const int first = static_cast<int>(kLunarTableFirst), count = static_cast<int>(kLunarTableLast) - first + 1;
  ForgetDaySheets();
  std::vector<std::string> inOrder;
  inOrder.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) inOrder.push_back(fingerprint(DescribeDayInFull(first + i)));

  ForgetDaySheets();
  // 7919 is prime and does not divide the count: every day comes once.
  ASSERT_NE(count % 7919, 0);
  for (long long i = 0; i < count; ++i) {
    const int k = static_cast<int>(i * 7919 % count);
    ASSERT_EQ(fingerprint(DescribeDayInFull(first + k)), inOrder[static_cast<std::size_t>(k)]) << first + k;
  }
}
