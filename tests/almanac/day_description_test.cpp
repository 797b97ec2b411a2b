#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "almanac/day_description.h"
#include "almanac/day_officer_name.h"
#include "almanac/day_sheet.h"
#include "almanac/lower_line.h"
#include "core/date_arithmetic.h"
#include "core/day_officers.h"
#include "core/festivals.h"
#include "core/lunar_year_table.h"
#include "core/solar_term_numbers.h"
#include "lunar_service/folk_periods.h"
#include "lunar_service/lunar_service.h"
#include "lunar_service/month_start_doubt.h"
#include "lunar_service/moon_phases.h"

namespace {

DayDescription Describe(int y, int m, int d) { return DescribeDay(MakeDate(y, m, d, 0, 0, 0)); }

}  // namespace

// The term a cell names is the one whose moment falls on that Gregorian day,
// whatever lunar date the table gives. In 1896 the table starts the lunar
// year a day before the service (the new moon fell at 00:12 UTC+8), so a
// term looked up through the table's lunar date would come a day early
// there: 雨水 on 02-18 and 惊蛰 on 03-04.
TEST(DayDescription, NamesTheTermOnTheDayOfItsMoment) {
  struct Case {
    const char* name;
    int y, m, d;
    const char* term;
    const char* lowerLine;
  } const cases[] = {
      {"1896-02-18 is no term day", 1896, 2, 18, "", "初六"},
      {"雨水 1896 at 02-19 10:44", 1896, 2, 19, "雨水", "雨水"},
      {"1896-03-04 is no term day", 1896, 3, 4, "", "廿一"},
      {"惊蛰 1896 on 03-05", 1896, 3, 5, "惊蛰", "惊蛰"},
      {"处暑 2006", 2006, 8, 23, "处暑", "处暑"},
      {"a lunar festival outranks the term (清明 under no festival)", 2006, 4, 5, "清明", "清明"},
  };
  for (const auto& c : cases) {
    const DayDescription d = Describe(c.y, c.m, c.d);
    EXPECT_EQ(d.solarTermName, c.term) << c.name;
    EXPECT_EQ(d.lowerLine, c.lowerLine) << c.name;
  }
}

// Every term moment of every year of the table lands on exactly one described
// day, that of its civil date in Beijing time, and no other day names a term.
TEST(DayDescription, EveryTermOfTheTableYearsOnItsDay) {
  int termDays = 0;
  for (DateValue day = kLunarTableFirst; day <= kLunarTableLast; day += 1) {
    const DayDescription d = DescribeLunarDay(day);
    if (d.solarTerm == 0) continue;
    ++termDays;
    const auto moment = SolarTermMoment(d.year, d.solarTerm);
    ASSERT_TRUE(moment.has_value());
    ASSERT_EQ(DayNumber(*moment), DayNumber(day)) << d.year << "-" << d.month << "-" << d.day;
    ASSERT_EQ(d.solarTermName, SolarTermTitle(d.solarTerm));
  }
  // 180 whole years less 小寒 and 大寒 of 1881, before the table's first day.
  EXPECT_EQ(termDays, 180 * 24 - 2);
}

// Every day of the lunar year table, described from its kept sheet, says
// what the rules say of that day alone: the date and weeks, the table's
// lunar date, the term, festivals, lower lines and folk days, the moon
// phase, 三伏/数九 and a doubtful month start, the pairs and the officer.
// The days are asked for from the last backwards, so each month is worked
// out from its last day first and across the ends of lunar months and years;
// the sheets earlier tests of this process worked out are dropped first, so
// that this holds in any run, not only in a fresh process.
TEST(DayDescription, EveryTableDayAsTheRulesHaveIt) {
  ForgetDaySheets();
  std::string yearPair, monthPair, dayPair;
  for (DateValue day = kLunarTableLast; day >= kLunarTableFirst; day -= 1) {
    const DayDescription d = DescribeDayInFull(day);
    const std::string at = std::to_string(YearOf(day)) + "-" + std::to_string(MonthOf(day)) + "-" +
                           std::to_string(DayOf(day));
    ASSERT_EQ(d.date, day) << at;
    ASSERT_EQ(d.year, YearOf(day)) << at;
    ASSERT_EQ(d.month, MonthOf(day)) << at;
    ASSERT_EQ(d.day, DayOf(day)) << at;
    ASSERT_EQ(d.weekday, WeekdayOf(day)) << at;
    ASSERT_EQ(d.isoWeek, IsoWeekOfDate(d.year, d.month, d.day)) << at;
    ASSERT_TRUE(d.inLunarTable) << at;

    const TableLunarResult lunar = TableLunarDate(day);
    ASSERT_EQ(d.lunar, lunar.date) << at;
    ASSERT_EQ(d.monthLength, lunar.monthLength) << at;
    ASSERT_EQ(d.solarTerm, SolarTermOfDay(day)) << at;
    ASSERT_EQ(d.lunarFestival, LunarFestivalName(lunar.date.month, lunar.date.day)) << at;
    ASSERT_EQ(d.gregorianFestival, SolarFestivalName(day)) << at;
    ASSERT_EQ(d.lowerLine, LowerLine(lunar, d.solarTermName, d.lunarFestival, d.gregorianFestival)) << at;
    ASSERT_EQ(d.lowerLineInk, LowerLineInk(d.lowerLine)) << at;
    const bool eveOfQingming = SolarTermOfDay(day + 1) == kQingmingTerm;
    ASSERT_EQ(d.folkDays, FolkDaysOf(lunar.date, lunar.monthLength, eveOfQingming)) << at;
    const std::string_view firstFolkDay = d.folkDays.empty() ? std::string_view() : d.folkDays.front().name;
    ASSERT_EQ(d.lowerLineWithFolkDays,
              LowerLine(lunar, d.solarTermName, d.lunarFestival, d.gregorianFestival, firstFolkDay))
        << at;
    ASSERT_EQ(d.lowerLineWithFolkDaysInk, LowerLineInk(d.lowerLineWithFolkDays)) << at;

    const std::optional<MoonPhase> phase = MoonPhaseOfDay(day);
    ASSERT_EQ(d.moonPhase, phase ? phase->kind : -1) << at;
    ASSERT_EQ(d.moonPhaseMoment, phase ? std::optional<DateValue>(phase->moment) : std::nullopt) << at;
    const std::optional<FolkPeriodDay> folk = FolkPeriodOfDay(day);
    ASSERT_EQ(d.folkPeriod, folk ? folk->text : "") << at;
    ASSERT_EQ(d.inDogDays, folk && folk->period <= kLastFu) << at;
    const std::optional<MonthStartDoubt> doubt = MonthStartDoubtOfDay(day);
    ASSERT_EQ(d.monthStartDoubt.has_value(), doubt.has_value()) << at;
    if (doubt) {
      ASSERT_EQ(d.monthStartDoubt->moment, doubt->moment) << at;
    }

    ASSERT_EQ(d.inAlmanacYears, InAlmanacYears(d.year)) << at;
    if (!d.inAlmanacYears) continue;
    SexagenaryParts(day, &yearPair, &monthPair, &dayPair, nullptr);
    ASSERT_EQ(d.yearPair, yearPair) << at;
    ASSERT_EQ(d.monthPair, monthPair) << at;
    ASSERT_EQ(d.dayPair, dayPair) << at;
    ASSERT_EQ(d.officer, DayOfficerName(d.year, d.month, d.day)) << at;
    ASSERT_EQ(d.officerAsPrinted, DayOfficerName(d.year, d.month, d.day, OfficerChangeover::kTermDay)) << at;
  }
}

TEST(DayDescription, RangesOfTheTableAndOfThePairs) {
  struct Case {
    const char* name;
    int y, m, d;
    bool lunar, almanac;
  } const cases[] = {
      {"the day before the table", 1881, 1, 29, false, false},
      {"the table's first day", 1881, 1, 30, true, false},
      {"the last day before the pairs", 1900, 12, 31, true, false},
      {"the first day of the pairs", 1901, 1, 1, true, true},
      {"the last day of the pairs", 2048, 12, 31, true, true},
      {"the first day after the pairs", 2049, 1, 1, true, false},
      {"the table's last day", 2060, 12, 31, true, false},
      {"the day after the table", 2061, 1, 1, false, false},
      {"the first day of the calendar", 100, 1, 1, false, false},
      {"the last day of the calendar", 9999, 12, 31, false, false},
  };
  for (const auto& c : cases) {
    const DayDescription d = Describe(c.y, c.m, c.d);
    EXPECT_EQ(d.inLunarTable, c.lunar) << c.name;
    EXPECT_EQ(!d.lowerLine.empty(), c.lunar) << c.name;
    EXPECT_EQ(d.inAlmanacYears, c.almanac) << c.name;
    EXPECT_EQ(!d.dayPair.empty(), c.almanac) << c.name;
    EXPECT_EQ(!d.officer.empty(), c.almanac) << c.name;
    EXPECT_EQ(!d.zodiac.empty(), c.almanac) << c.name;
  }
}

TEST(DayDescription, NumberInkAndWeekday) {
  // 2006-08-20 was a Sunday.
  const struct {
    int d;
    Ink ink;
    const char* weekday;
  } cases[] = {{20, Ink::Red, "星期日"}, {21, Ink::Black, "星期一"}, {26, Ink::Blue, "星期六"}};
  for (const auto& c : cases) {
    const DayDescription d = Describe(2006, 8, c.d);
    EXPECT_EQ(d.numberInk, c.ink) << c.d;
    EXPECT_EQ(d.weekdayName, c.weekday) << c.d;
  }
}

// The advice splits into its 宜 and 忌 parts at the blank line, trailing
// blanks cut; an officer without 忌 has an empty second part.
TEST(DayDescription, OfficerAndAdvice) {
  const DayDescription withBoth = Describe(2006, 8, 25);  // 满: its 宜 part ends with a blank
  ASSERT_EQ(withBoth.officer, "满");
  EXPECT_FALSE(withBoth.auspicious);
  EXPECT_EQ(withBoth.suitable.substr(0, 4), "宜 ");
  EXPECT_NE(withBoth.suitable.back(), ' ');
  EXPECT_EQ(withBoth.unsuitable.substr(0, 4), "忌 ");
  EXPECT_EQ(withBoth.advice.find(withBoth.suitable), 0u);

  const DayDescription auspicious = Describe(2006, 8, 24);  // 除
  ASSERT_EQ(auspicious.officer, "除");
  EXPECT_TRUE(auspicious.auspicious);
  EXPECT_EQ(auspicious.suitable, auspicious.advice);
  EXPECT_EQ(auspicious.unsuitable, "");

  // 2024-02-05, the day after 立春: 开 counted at T (02-08), 收 counted from
  // the 节's day as printed almanacs give it; the mark and the advice follow
  // the officer asked for, and the printed one is named either way.
  const DayDescription byChangeover = Describe(2024, 2, 5);
  EXPECT_EQ(byChangeover.officer, "开");
  EXPECT_TRUE(byChangeover.auspicious);
  EXPECT_EQ(byChangeover.officerAsPrinted, "收");
  const DayDescription asPrinted = DescribeDay(MakeDate(2024, 2, 5, 0, 0, 0), OfficerChangeover::kTermDay);
  EXPECT_EQ(asPrinted.officer, "收");
  EXPECT_FALSE(asPrinted.auspicious);
  EXPECT_EQ(asPrinted.advice, *DailyAdviceFor("收"));
  EXPECT_EQ(asPrinted.unsuitable.substr(0, 4), "忌 ");
  EXPECT_EQ(asPrinted.officerAsPrinted, "收");
}

// The time of day and values outside the calendar never give another day
// or an invalid one.
TEST(DayDescription, TimeOfDayAndOutOfRangeValues) {
  EXPECT_EQ(DescribeDay(MakeDate(2006, 8, 24, 23, 59, 59)).dayPair, Describe(2006, 8, 24).dayPair);
  const DayDescription before = DescribeDay(kFirstDate - 1000);
  EXPECT_EQ(before.year, 100);
  EXPECT_EQ(before.day, 1);
  const DayDescription after = DescribeDay(kLastDate + 0.75);
  EXPECT_EQ(after.year, 9999);
  EXPECT_EQ(after.month, 12);
  EXPECT_EQ(after.day, 31);
}
