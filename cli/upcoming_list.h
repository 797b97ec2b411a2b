// `qorvel-cal upcoming`: the coming events (almanac/upcoming_events.h) as
// lines and as JSON.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "almanac/upcoming_events.h"
#include "script/script_converter.h"
#include "core/date_value.h"

// UpcomingListText: one line each: date, weekday, the days until it (今天,
// 明天, 还有N天) and what it is, in the reader's script.
std::string UpcomingListText(const std::vector<UpcomingEvent>& events, const ScriptConverter& script);

// UpcomingListJson: {"today", "days", "events": [{"date", "weekday",
// "daysUntil", "kind", "name", "text", "lastDay"}]}; kind is anniversary,
// holiday, workday, festival, folk or term; lastDay the last day of a
// holiday period (else the date).
nlohmann::ordered_json UpcomingListJson(DateValue today, int days, const std::vector<UpcomingEvent>& events);
