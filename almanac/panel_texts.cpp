#include "almanac/panel_texts.h"

std::string PairsText(const std::string& yearPair, const std::string& monthPair,
                      const std::string& dayPair, const std::string& hourPair) {
  return yearPair + "年   " + monthPair + "月   " + dayPair + "日   " + hourPair + "时";
}

std::string LunarLineText(const std::string& yearText, const std::string& leapMark,
                          const std::string& monthText, const std::string& dayText,
                          const std::string& doubleHour) {
  return yearText + "年 " + leapMark + monthText + "月 " + dayText + " " + doubleHour;
}
