// The lunar calendar service: Gregorian-lunar conversion, solar terms,
// stem-branch pairs and zodiac animals, computed from the Sun and the Moon
// for every Gregorian year 100..9999.
//
// Conventions (the modern rules of GB/T 33661-2017, applied to every year):
// - all times are Beijing time, UTC+8;
// - a lunar month starts on the civil day of its new moon;
// - the month holding the winter solstice is month 11; in a year counted from
//   one month 11 to the next that has 13 months, the first month without a
//   principal (even-numbered) term is the leap month and carries the number
//   of the month before it;
// - term numbers 1..24: 1 立春 (315 degrees) .. 22 冬至 (270 degrees), and
//   23 小寒, 24 大寒 are the January terms of the same Gregorian year.
//
// Texts are UTF-8: stems 甲乙丙丁戊己庚辛壬癸, branches 子丑寅卯辰巳午未申酉戌亥,
// animals 鼠牛虎兔龙蛇马羊猴鸡狗猪.
#pragma once

#include <optional>
#include <string>

#include "core/date_value.h"
#include "core/lunar_date.h"

// Status of LunarToSolar.
constexpr int kLunarConverted = 1;  // the lunar date exists as given
constexpr int kLunarAdjusted = 2;   // converted as the nearest valid lunar date

// LunarToSolar: the Gregorian date (00:00) of a lunar day. An invalid lunar
// date (month outside 1..12, a day past its month's end, a leap flag on a
// month with no leap month) converts as the nearest valid one and returns
// kLunarAdjusted. The result is clamped into 0100-01-01..9999-12-31.
int LunarToSolar(int lunarYear, int lunarMonth, int lunarDay, bool leap, DateValue& solar);

// SolarToLunar: the lunar date of the day of `solar` (its time of day is not
// used; a value outside 0100-01-01..9999-12-31 is clamped into it). Every
// Gregorian day has one, so there is no status: lunar year 99..9999, month
// 1..12, day 1..30 and the leap flag.
LunarDate SolarToLunar(DateValue solar);

// LunarMonthDays: 29 or 30, the length of that lunar month (an invalid month
// answers for the month LunarToSolar would use).
int LunarMonthDays(int lunarYear, int lunarMonth, bool leap);

// SolarTermName: the name of the solar term whose moment falls on that lunar
// day, else the empty text (also for a lunar date that does not exist).
std::string SolarTermName(int lunarYear, int lunarMonth, int lunarDay, bool leap);

// SolarTermOfDay: the number 1..24 of the solar term whose moment falls on
// the civil day (Beijing time) of `day`, else 0. The time of day is not used.
int SolarTermOfDay(DateValue day);

// SolarTermTitle: 立春 .. 大寒 for the term numbers 1..24, else empty.
std::string SolarTermTitle(int term);

// SexagenaryParts: the stem-branch pairs of the moment. Any output may be
// null. The year pair changes at the lunar new year (正月初一 00:00), the
// month pair at each odd-numbered term's moment, the day pair at midnight
// (1949-10-01 was a 甲子 day); the hour pair takes its branch from the double
// hour and its stem from the day's stem, 23:00-23:59 already using the next
// day's stem.
void SexagenaryParts(DateValue moment, std::string* yearPair, std::string* monthPair,
                     std::string* dayPair, std::string* hourPair);

// SolarTermMoment: the moment (UTC+8, with its time of day, truncated to the
// second) at which the Sun reaches the term's longitude in Gregorian year
// `year`; nothing for a term number outside 1..24 or a year outside
// 100..9999. Terms 23 and 24 are the crossings nearest early and late
// January of `year`: near 9999, where the calendar has slipped against the
// seasons, term 23 can fall on the last days of the year before.
std::optional<DateValue> SolarTermMoment(int year, int term);

// ZodiacAnimal: the animal of the lunar year holding the date.
std::string ZodiacAnimal(DateValue date);
