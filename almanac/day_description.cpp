#include "almanac/day_description.h"

#include "almanac/day_officer_name.h"
#include "almanac/lower_line.h"
#include "anniversaries/anniversaries_in_force.h"
#include "core/date_arithmetic.h"
#include "core/day_names.h"
#include "core/day_officers.h"
#include "core/festivals.h"
#include "core/folk_days.h"
#include "core/lunar_year_table.h"
#include "core/solar_term_numbers.h"
#include "core/text_trim.h"
#include "lunar_service/folk_periods.h"
#include "lunar_service/lunar_service.h"
#include "lunar_service/moon_phases.h"

DayDescription DescribeLunarDay(DateValue day) {
  DayDescription d;
  d.year = YearOf(day);
  d.month = MonthOf(day);
  d.day = DayOf(day);
  d.date = MakeDate(d.year, d.month, d.day, 0, 0, 0);
  d.weekday = WeekdayOf(d.date);
  d.weekdayName = WeekdayName(d.date);
  d.isoWeek = IsoWeekOfDate(d.year, d.month, d.day);
  d.numberInk = d.weekday == 1 ? Ink::Red : d.weekday == 7 ? Ink::Blue : Ink::Black;
  d.holiday = DescribeHoliday(d.date);
  for (AnniversaryOccurrence& o : AnniversariesOnDay(d.date)) d.anniversaries.push_back(std::move(o.title));

  d.inLunarTable = InLunarTable(d.date);
  if (!d.inLunarTable) return d;
  const TableLunarResult lunar = TableLunarDate(d.date);
  d.lunar = lunar.date;
  d.monthLength = lunar.monthLength;
  d.solarTerm = SolarTermOfDay(d.date);
  d.solarTermName = SolarTermTitle(d.solarTerm);
  d.lunarFestival = LunarFestivalName(lunar.date.month, lunar.date.day);  // leap months too
  d.gregorianFestival = SolarFestivalName(d.date);
  d.lowerLine = LowerLine(lunar, d.solarTermName, d.lunarFestival, d.gregorianFestival);
  d.lowerLineInk = LowerLineInk(d.lowerLine);
  d.folkDays = FolkDaysOf(lunar.date, lunar.monthLength, SolarTermOfDay(d.date + 1) == kQingmingTerm);
  d.folkDayNames = FolkDayNames(d.folkDays);
  if (d.folkDays.empty()) {
    d.lowerLineWithFolkDays = d.lowerLine;
    d.lowerLineWithFolkDaysInk = d.lowerLineInk;
  } else {
    d.lowerLineWithFolkDays = LowerLine(lunar, d.solarTermName, d.lunarFestival, d.gregorianFestival,
                                        std::string(d.folkDays.front().name));
    d.lowerLineWithFolkDaysInk = LowerLineInk(d.lowerLineWithFolkDays);
  }
  return d;
}

DayDescription DescribeDay(DateValue day) {
  DayDescription d = DescribeLunarDay(day);
  d.inAlmanacYears = InAlmanacYears(d.year);
  if (!d.inAlmanacYears) return d;
  SexagenaryParts(d.date, &d.yearPair, &d.monthPair, &d.dayPair, nullptr);
  d.zodiac = ZodiacAnimal(d.date);
  d.officer = DayOfficerName(d.year, d.month, d.day);
  d.auspicious = IsAuspiciousOfficer(d.officer);
  d.advice = DailyAdviceFor(d.officer).value_or("");
  const std::size_t split = d.advice.find("\r\n\r\n");
  d.suitable = TrimRight(d.advice.substr(0, split));
  if (split != std::string::npos) d.unsuitable = TrimRight(d.advice.substr(split + 4));
  return d;
}

DayDescription DescribeDayInFull(DateValue day) {
  DayDescription d = DescribeDay(day);
  if (const std::optional<MoonPhase> phase = MoonPhaseOfDay(d.date)) {
    d.moonPhase = phase->kind;
    d.moonPhaseName = std::string(kMoonPhaseNames[phase->kind]);
    d.moonPhaseMoment = phase->moment;
  }
  if (const std::optional<FolkPeriodDay> folk = FolkPeriodOfDay(d.date)) {
    d.folkPeriod = folk->text;
    d.inDogDays = folk->period <= kLastFu;
  }
  d.monthStartDoubt = MonthStartDoubtOfDay(d.date);
  return d;
}
