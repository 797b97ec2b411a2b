// `qorvel-cal export`: one row per day of a Gregorian date range inside the
// lunar year table's 1881-01-30..2060-12-31, each the day's description
// (almanac/day_description.h) in fixed columns:
//
//   date weekday lunarLine lunarYear lunarMonth lunarDay leap monthLength
//   yearPair monthPair dayPair zodiac officer solarTerm lunarFestival
//   gregorianFestival holiday holidayName moonPhase moonPhaseTime folkPeriod
//   folkDays clash sha dayNayin mansion mansionLuck daySpirit spiritPath
//   pengzu fetusSpirit joySpirit fortuneSpirit wealthSpirit yangNoble
//   yinNoble pentad plumRains monthStartDoubt officerAsPrinted yi ji jiShen
//   xiongSha nineStar xunKong
//
// The lunar columns come from the lunar year table, like the grid's lower
// line (lunarLine); the pairs (at 00:00), zodiac and officer only for the
// years 1901..2048, as the grid shows them, and are empty otherwise;
// solarTerm is the term whose moment falls on the day; holiday is 休, 班 or
// empty and holidayName the holiday it belongs to (empty in a year the
// holiday table does not know); moonPhase (朔 上弦 望 下弦) and moonPhaseTime
// (YYYY-MM-DD HH:MM:SS, UTC+8) the phase that falls on it; folkPeriod its
// 三伏 or 数九 day (初伏第1天, 三九第5天); folkDays its folk days (除夕, 寒食节;
// several separated by a blank). The almanac's columns follow
// (almanac/day_almanac.h): the clash (冲马(戊午)) and the 煞's direction, the
// day pair's 纳音, the mansion (角木蛟) and 吉 or 凶, the day's spirit and
// 黄道 or 黑道, 彭祖百忌, the foetus spirit's place, the directions of 喜神
// 福神 财神 阳贵神 阴贵神, the pentad (立春 初候 东风解冻) and 入梅 or 出梅 on
// those days; then monthStartDoubt, on the first day of a lunar month that
// Delta T's uncertainty could move, the event and its distance from midnight
// (朔距午夜30秒, 秋分距午夜15秒), else empty; last officerAsPrinted, the
// officer as printed almanacs give it (the count turning on the 节's day,
// where officer turns on the first day of the new month's branch), for the
// years of officer. Then what 《钦定协纪辨方书》 gives (almanac/day_guidance.h),
// for every day: yi and ji, the things 宜 and 忌 in the book's order (ji 诸事不宜
// where every thing is 忌), jiShen and xiongSha, the day's 吉神 and 凶煞, each
// list's words separated by a blank; nineStar, 紫白 of the year and month
// (年一白 月一白); xunKong, the day pair's 旬空 (戌亥). Texts are written in
// the reader's script; column names, dates and numbers never change.
#pragma once

#include <functional>
#include <string>

#include "almanac/day_description.h"
#include "cli/date_input.h"
#include "script/script_converter.h"

// The column names, in order, as the TSV header and the JSON keys.
constexpr int kExportColumnCount = 46;
extern const char* const kExportColumns[kExportColumnCount];

// CheckExportRange: throws CliError unless from <= to and both lie in
// 1881-01-30..2060-12-31.
void CheckExportRange(const GregorianDay& from, const GregorianDay& to);

// ForEachExportRow: checks the range (CheckExportRange), then calls `row`
// with the description of every day from `from` to `to`, in order.
void ForEachExportRow(const GregorianDay& from, const GregorianDay& to,
                      const std::function<void(const DayDescription&)>& row);

// ExportTsv: a header line of column names, then one tab-separated line per
// day; the leap flag is 1 or 0, empty texts are empty fields.
std::string ExportTsv(const GregorianDay& from, const GregorianDay& to, const ScriptConverter& script);

// ExportJson: a JSON array of one object per day (one object per line), keyed
// by the column names; leap is a boolean, empty texts are null.
std::string ExportJson(const GregorianDay& from, const GregorianDay& to, const ScriptConverter& script);
