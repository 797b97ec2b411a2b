// The information panel's composed lines, from their parts.
#pragma once

#include <string>

// PairsText: the four stem-branch pairs, each followed by its unit and three
// blanks but the last: "丙戌年   丙申月   乙酉日   辛巳时".
std::string PairsText(const std::string& yearPair, const std::string& monthPair,
                      const std::string& dayPair, const std::string& hourPair);

// LunarLineText: the lunar date line: the year's numerals 年, a blank, the
// leap mark, the month's text 月, a blank, the day's text, a blank, the
// double hour ("二○○六年 闰七月 初一 巳时").
std::string LunarLineText(const std::string& yearText, const std::string& leapMark,
                          const std::string& monthText, const std::string& dayText,
                          const std::string& doubleHour);
