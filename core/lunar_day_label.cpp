#include "core/lunar_day_label.h"

#include "core/date_arithmetic.h"
#include "core/festivals.h"
#include "core/lunar_texts.h"
#include "core/lunar_year_table.h"
#include "lunar_service/lunar_service.h"

// LunarDayLabel: the lunar date comes from the program's own lunar year table
// (1881-01-30..2060-12-31); outside it a day gets no label at all, neither a
// lunar text nor a festival nor a solar term.
std::string LunarDayLabel(int year, int month, int day) {
  const DateValue date = MakeDate(year, month, day, 0, 0, 0);
  if (DateEarlier(date, kLunarTableFirst) || DateEarlier(kLunarTableLast, date)) return {};

  const TableLunarResult lunar = TableLunarDate(date);
  const LunarDate& l = lunar.date;
  std::string label = LunarDayName(l.day);
  const std::string term = SolarTermName(l.year, l.month, l.day, l.leap);
  const std::string lunarFestival = LunarFestivalName(l.month, l.day);  // leap months too
  const std::string solarFestival = SolarFestivalName(date);

  // Each step overrides the ones before: lunar festival, solar term, month
  // start, Gregorian festival, lunar day, strongest first.
  if (!solarFestival.empty()) label = solarFestival;
  if (l.day == 1) label = MonthStartLabel(l.month, lunar.monthLength);
  if (!term.empty()) label = term;
  if (!lunarFestival.empty()) label = lunarFestival;
  return label;
}
