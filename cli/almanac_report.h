// The almanac page of a day (almanac/almanac_page.h) as qorvel-cal writes
// it: the page of `qorvel-cal almanac`, with its twelve hours as a table,
// and the JSON object of the almanac fields that `day` and `almanac` share.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "almanac/almanac_page.h"
#include "almanac/day_almanac.h"
#include "script/script_converter.h"

// AlmanacJson: the almanac fields of a day as a JSON object (in the
// calendar's own script): clash {animal, pair, sha, text}, nayin {year,
// month, day, hour} (of the described moment's pairs), mansion {name,
// lucky, text}, spirit {name, yellowPath}, pengzu, fetusSpirit, directions
// {joy, fortune, wealth, yangNoble, yinNoble}, pentad {term, number (1..3),
// text}, plumRains {in, out, today (入梅, 出梅 or null)}, and from 《钦定协纪辨方书》
// (almanac/day_guidance.h): yi and ji (the things 宜 and 忌, in the book's
// order; ji is [诸事不宜] where every thing is 忌), jiShen and xiongSha (the
// 吉神 and 凶煞), nineStar {year, month} (紫白) and xunKong (旬空).
nlohmann::ordered_json AlmanacJson(const DayAlmanac& almanac);

// AlmanacPageText: the page of a day in the reader's script: the date, the
// lunar date, the four pairs with their 纳音, the book's 宜 and 忌, the
// day's lines under two-character heads (吉神 凶煞 九星 旬空, then 冲煞 ..
// 建除 ..), then
// the twelve hours as a table (黄道 hours marked with *).
std::string AlmanacPageText(const AlmanacPage& page, const ScriptConverter& script);

// AlmanacPageJson: the same as a JSON object: date, dateText, lunarText,
// pairs [{pair, nayin}], advice {suitable, unsuitable} (the officer's own,
// as the main window's advice box shows it) or null, officer
// {name, asPrinted} (the officer in force, and the one printed almanacs
// give) or null outside the years of the officers, the fields of
// AlmanacJson, lines [{head, text}] and hours [{name, span, pair, nayin,
// spirit, yellowPath, clash}].
nlohmann::ordered_json AlmanacPageJson(const AlmanacPage& page);
