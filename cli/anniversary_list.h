// `qorvel-cal anniversaries [YEAR]`: the user's anniversaries on their
// Gregorian days of a year, soonest first, with the days until each.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "anniversaries/anniversary.h"
#include "anniversaries/anniversary_occurrences.h"
#include "script/script_converter.h"
#include "core/date_value.h"

struct AnniversaryListEntry {
  AnniversaryOccurrence occurrence;
  const Anniversary* anniversary = nullptr;
  int daysUntil = 0;  // from today; negative for a day gone by
};

// AnniversaryList: every occurrence in Gregorian year `year` (100..9999) of
// the list, in date order, the days counted from `today`.
std::vector<AnniversaryListEntry> AnniversaryList(const std::vector<Anniversary>& list, int year, DateValue today);

// AnniversaryListText: one line each: date, weekday, the days until it
// (今天, 3天后, 5天前), the date kept (农历八月廿一; where a rule moved it,
// also the day it falls on: 闰四月初十→四月初十), and the title, the texts in
// the reader's script.
std::string AnniversaryListText(const std::vector<AnniversaryListEntry>& entries, const ScriptConverter& script);

// AnniversaryListJson: {"year", "today", "anniversaries": [{"date",
// "weekday", "daysUntil", "name", "title", "years", "firstYear",
// "calendar", "anniversaryDate", "code", "fallsOn"}]}.
nlohmann::ordered_json AnniversaryListJson(int year, DateValue today, const std::vector<AnniversaryListEntry>& entries);

// AnniversaryDescription: the date kept and, where a rule moved it in this
// year, the day it falls on: "农历闰四月初十（2021年无此日，在四月初十）".
std::string AnniversaryDescription(const Anniversary& a, const AnniversaryOccurrence& o);
