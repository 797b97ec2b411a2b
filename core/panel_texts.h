// Texts of the information panel that the window and qorvel-cal both write.
#pragma once

#include <string>

#include "core/date_value.h"
#include "core/lunar_date.h"

// PairsText: the four stem-branch pairs of appState, each followed by its
// unit and three blanks: "丙戌年   丙申月   乙酉日   辛巳时".
std::string PairsText();

// LunarLineText: the lunar date line from appState's panel texts:
// panelYearText 年, a blank, leapMark, panelMonthText 月, a blank,
// panelDayText, a blank, panelDoubleHour ("二○○六年 闰七月 初一 巳时").
std::string LunarLineText();

// SolarTermNameAt: the name of the solar term whose moment is `moment`,
// found as the solar-term line finds it: through the moment's lunar date
// (SolarToLunar, written to `lunar`) and SolarTermName. Empty when the
// conversion fails.
std::string SolarTermNameAt(DateValue moment, LunarDate& lunar);
