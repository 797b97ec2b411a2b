// What the information panel, and qorvel-cal's `day`, say of one date and
// time. No Qt, no AppState.
#pragma once

#include <optional>
#include <string>

#include "almanac/day_description.h"
#include "core/date_value.h"
#include "core/lunar_date.h"

struct MomentDescription {
  DateValue moment = 0;
  std::string gregorianText;  // "公元2006-08-24 10:30:00"
  std::string leapYearText;   // "闰年" when the entered year is a Gregorian leap year

  // The lunar date of the moment's day, and the parts of the lunar line.
  LunarDate lunar;
  std::string leapMark;       // "闰" in a leap month
  std::string lunarYearText;  // the lunar year in numerals (二○○六)
  std::string lunarMonthText, lunarDayText;  // 闰 not included: 七, 初一
  std::string doubleHour;     // 巳时

  // Entered years 1901..2048 only (otherwise empty).
  std::string lunarText;      // "二○○六年 闰七月 初一 巳时"
  std::string yearPair, monthPair, dayPair, hourPair;
  std::string pairsText;      // "丙戌年   丙申月   乙酉日   辛巳时"
  std::string zodiac;

  // Entered years 1881..2060 only (otherwise empty, 0 and no moment).
  std::string constellation, weekday;
  int termNumber = 0;         // the half-month's term: the opening term on days 1..15
  std::optional<DateValue> termMoment;
  std::string termName;
  std::string termText;       // "2006-08-23 06:22:40 处暑"

  // The day of the moment in full (officer and advice for its Gregorian years
  // 1901..2048; the moon phase and 三伏/数九 day for every year).
  DayDescription day;
};

// DescribeMoment: the panel's texts for a date and time.
//
// Given:    moment       a DateValue (Beijing time), clamped into
//                        0100-01-01..9999-12-31
//           enteredYear  the year as the user entered it: the Gregorian year,
//                        or the lunar year when the date was entered as a
//                        lunar date. It decides the ranges (1881..2060 for the
//                        constellation, weekday and term; 1901..2048 for the
//                        pairs, zodiac and lunar line) and the leap-year mark.
// Returns:  the description above
// Notes:    The term is that of the moment's Gregorian year; the officer and
//           advice follow the moment's Gregorian year, as the grid does.
MomentDescription DescribeMoment(DateValue moment, int enteredYear);
