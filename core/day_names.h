// Constellation, weekday, double-hour and year-numeral texts of the panel.
#pragma once

#include <string>
#include <string_view>

#include "core/date_value.h"

// ConstellationName: the Western constellation of the date (time ignored).
std::string ConstellationName(DateValue date);

// WeekdayName: 星期日 .. 星期六.
std::string WeekdayName(DateValue date);

// DoubleHourName: sets appState.panelDoubleHour from an hour text (子时 for
// 23 and 0, 丑时 for 1 and 2 ...); other hours keep the previous name.
void DoubleHourName(std::string_view hourText);

// YearInChineseNumerals: replaces appState.panelYearText (decimal digits) by
// its numerals: "2006" becomes 二○○六 (○ is U+25CB).
void YearInChineseNumerals();
