// `qorvel-cal moons`: the principal phases of the Moon in a Gregorian year,
// from the lunar service (UTC+8, to the second).
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "cli/reader_zone.h"
#include "script/script_converter.h"

// MoonListText: a title line, then one line per phase whose civil day lies
// in the year, in time order: name and moment ("望    2024-09-18 10:34:00").
// Given:    year  100..9999
//           zone  the clock the moments are shown on (Beijing time when none
//                 is given; its name and offsets then go into the title)
// Notes:    The phases are those of the year's Beijing days in any zone.
std::string MoonListText(int year, const ScriptConverter& script, const ReaderZone& zone = {});

// MoonListJson: {"year": ..., "phases": [{"kind", "name", "moment"}, ...]};
// kind 0 朔, 1 上弦, 2 望, 3 下弦; moment as YYYY-MM-DDTHH:MM:SS+08:00, or
// with a zone in its offset, and "timeZone" after "year".
nlohmann::ordered_json MoonListJson(int year, const ReaderZone& zone = {});
