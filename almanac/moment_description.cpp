#include "almanac/moment_description.h"

#include <string>

#include "almanac/panel_texts.h"
#include "almanac/term_line.h"
#include "core/date_arithmetic.h"
#include "core/date_text.h"
#include "core/day_names.h"
#include "core/lunar_texts.h"
#include "core/lunar_year_table.h"
#include "core/solar_term_numbers.h"
#include "lunar_service/lunar_service.h"

MomentDescription DescribeMoment(DateValue moment, int enteredYear) {
  MomentDescription m;
  m.moment = moment;
  m.gregorianText = "公元" + DateTimeText(m.moment);
  m.leapYearText = IsGregorianLeapYear(enteredYear) ? "闰年" : "";

  m.lunar = SolarToLunar(m.moment);
  m.leapMark = m.lunar.leap ? "闰" : "";
  m.lunarYearText = YearNumerals(std::to_string(m.lunar.year));
  m.lunarMonthText = PanelMonthText(m.lunar.month);
  m.lunarDayText = LunarDayName(m.lunar.day);
  m.doubleHour = DoubleHourText(std::to_string(HourOf(m.moment)));

  if (InTermLineYears(enteredYear)) {
    m.constellation = ConstellationName(m.moment);
    m.weekday = WeekdayName(m.moment);
    m.termNumber = HalfMonthTerm(MonthOf(m.moment), DayOf(m.moment));
    const TermLine term = TermLineOf(YearOf(m.moment), m.termNumber);
    m.termMoment = term.moment;
    m.termName = term.name;
    m.termText = term.text;
  }

  if (InAlmanacYears(enteredYear)) {
    SexagenaryParts(m.moment, &m.yearPair, &m.monthPair, &m.dayPair, &m.hourPair);
    m.pairsText = PairsText(m.yearPair, m.monthPair, m.dayPair, m.hourPair);
    m.zodiac = ZodiacAnimal(m.moment);
    m.lunarText =
        LunarLineText(m.lunarYearText, m.leapMark, m.lunarMonthText, m.lunarDayText, m.doubleHour);
  }

  m.day = DescribeDayInFull(m.moment);
  return m;
}
