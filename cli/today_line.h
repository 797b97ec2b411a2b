// `qorvel-cal today`: one line about a day for status bars and prompts, its
// named fields, and the same fields as JSON.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/date_value.h"

// The fields --format names, in the order --help and the JSON list them:
// date (2026-12-13), year, month, day, weekday (星期日), lunar (冬月初五,
// 闰四月初十), lunarMonth (冬月), lunarDay (初五), zodiac, yearPair (丙午),
// term (the solar term on the day), festival (its lunar and Gregorian
// festivals), folk (its folk days), holiday (休 or 班), holidayName,
// anniversaries (their titles, separated by a blank), extras (term,
// festival, folk days, 休/班 and anniversaries, separated by a blank). A
// field the day does not have is the empty text.
std::vector<std::pair<std::string, std::string>> TodayFields(DateValue day);

// The format of the line when --format is not given.
inline constexpr std::string_view kDefaultTodayFormat = "{month}月{day}日 {weekday} {lunar} {extras}";

// TodayLine: `format` with each {NAME} replaced by that field, {{ and }} by
// a brace, and the blanks at the end cut; a line end follows.
// Throws CliError for an unknown field or an unpaired brace.
std::string TodayLine(std::string_view format, const std::vector<std::pair<std::string, std::string>>& fields);

// TodayJson: every field by its name (year, month and day as numbers, the
// anniversaries as a list), and "line", the default line.
nlohmann::ordered_json TodayJson(DateValue day);

// TodayFieldNames: the names, separated by ", ", for --help.
std::string TodayFieldNames();
