#include "core/panel_texts.h"

#include "core/app_state.h"
#include "lunar_service/lunar_service.h"

std::string PairsText() {
  return appState.yearPair + "年   " + appState.monthPair + "月   " + appState.dayPair + "日   " +
         appState.hourPair + "时";
}

std::string LunarLineText() {
  return appState.panelYearText + "年 " + appState.leapMark + appState.panelMonthText + "月 " +
         appState.panelDayText + " " + appState.panelDoubleHour;
}

std::string SolarTermNameAt(DateValue moment, LunarDate& lunar) {
  if (SolarToLunar(moment, lunar.year, lunar.month, lunar.day, lunar.leap) != 1) return {};
  return SolarTermName(lunar.year, lunar.month, lunar.day, lunar.leap);
}
