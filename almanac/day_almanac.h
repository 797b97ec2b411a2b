// The almanac page of a day (黄历): what printed almanacs say of a day beside
// its 宜/忌, for every civil day 0100-01-01..9999-12-31, from the lunar
// service's pairs and terms and the weekday count, by fixed rules (no table
// that ends). No Qt, no AppState; the window and qorvel-cal render it
// through almanac_page.h.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "almanac/day_guidance.h"
#include "core/date_value.h"

// The fixed texts (std::string_view) and the hour table (std::span) point
// into tables compiled in or made once at the first call; they stay valid
// for the program's life, so the description is a small value that is
// cheap to make and to copy.

// One double hour of the day. The day's 子 hour is 23:00 of the day before
// to 00:59, and 23:00-23:59 of this day is the next day's 子 hour, as the
// pairs have it: every hour of a day takes its stem from this day's stem.
struct AlmanacHour {
  int branch = 0;                // 0 子 .. 11 亥
  std::string_view name;         // 子时
  std::string_view span;         // 23:00-00:59, 01:00-02:59 .. 21:00-22:59
  std::string_view pair;         // 甲子
  std::string_view nayin;        // 海中金
  std::string_view spirit;       // 青龙 .. 勾陈, counted from the day's branch
  bool yellowPath = false;       // 黄道 (else 黑道)
  std::string_view clash;        // 冲马(戊午)
  std::string_view sha;          // 南: the direction of the hour's 煞
};

struct DayAlmanac {
  DateValue day = 0;  // 00:00 of the civil day

  // The pairs of the moment described (year, month, day, hour) and their 纳音.
  std::string_view yearPair, monthPair, dayPair, hourPair;
  std::string_view yearNayin, monthNayin, dayNayin, hourNayin;

  // 冲 and 煞: the animal and pair the day clashes with (马, 戊午 on a 甲子
  // day: the branch opposite, the stem four on), and the 煞's direction.
  std::string_view clashAnimal, clashPair, sha;
  std::string_view clash;        // 冲马(戊午)
  std::string_view clashText;    // 冲马(戊午) 煞南

  // 二十八宿 of the day: 角 .. 轸, its 七政 and animal, 吉 or 凶.
  int mansion = 0;          // 0 角 .. 27 轸
  std::string_view mansionName;  // 角木蛟
  bool mansionLucky = false;
  std::string_view mansionText;  // 角木蛟 吉

  // 十二值神 of the day, counted from the month's branch; 黄道 or 黑道.
  std::string_view spirit;
  bool yellowPath = false;
  std::string_view spiritText;   // 青龙 黄道
  int monthBranch = 0;      // the branch of the solar month (from its 节's civil day)

  std::string_view pengzu;       // 甲不开仓财物耗散 子不问卜自惹祸殃
  std::string_view fetusSpirit;  // 占门碓外东南

  // The directions of the lucky spirits by the day's stem.
  std::string_view joySpirit, fortuneSpirit, wealthSpirit, yangNoble, yinNoble;
  std::string_view directionsText;  // 喜神东北 福神正北 财神东北 阳贵神西南 阴贵神东北

  // 七十二候: the term whose pentads hold the day, the pentad 0..2 (初候 二候
  // 三候) and its phenology text.
  int pentadTerm = 0;       // 1 立春 .. 24 大寒
  int pentad = 0;
  std::string_view pentadText;   // 立春 初候 东风解冻

  // 入梅 and 出梅 of the day's Gregorian year, and the day's own mark
  // (PlumRainsText writes the two days).
  DateValue plumRainsIn = 0, plumRainsOut = 0;
  std::string_view plumRainsMark;  // 入梅, 出梅 or empty

  // The twelve double hours, 子 first: the same for every day of the
  // day's pair, so a view of the row kept for that pair.
  std::span<const AlmanacHour> hours;

  // 宜 and 忌, 吉神 and 凶煞, 紫白 and 旬空 as 《钦定协纪辨方书》 gives them
  // (almanac/day_guidance.h).
  DayGuidance guidance;
};

// DescribeAlmanac: the almanac page of the civil day of `moment`.
//
// Given:    moment  any DateValue (Beijing time), clamped into
//                   0100-01-01..9999-12-31; its time of day picks the
//                   hour pair (and the month and year pairs, which change
//                   at their moments)
// Returns:  the description above
// Notes:    The day fields depend on the day alone. The solar month of the
//           值神 begins on the civil day of its 节 (立春, 惊蛰 ..), as printed
//           almanacs turn the month; a pentad begins on its term's civil
//           day and the next two five and ten days later; 入梅 is the first
//           丙 day from 芒种's day (that day included), 出梅 the first 未
//           day from 小暑's day.
DayAlmanac DescribeAlmanac(DateValue moment);

// PlumRainsText: 入梅 and 出梅 of an almanac's year as the page prints them,
// 入梅 06-14 出梅 07-13 (built only for a face that shows it).
std::string PlumRainsText(const DayAlmanac& almanac);
