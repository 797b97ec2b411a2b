// The 24 solar terms of a Gregorian year with their moments (UTC+8), in the
// order they fall: 小寒 and 大寒 (terms 23 and 24) in January, then 立春
// (term 1) to 冬至 (term 22).
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/reader_zone.h"
#include "script/script_converter.h"
#include "core/date_value.h"

struct TermEntry {
  int number = 0;       // 1..24
  std::string name;     // the service's name of the term
  DateValue moment = 0; // Beijing time
};

// TermList: the terms of a Gregorian year 100..9999, as the window's
// solar-term line gives them for 1881..2060: the lunar service's moments by
// the modern rules (the Sun's apparent longitude, UTC+8) for every year.
std::vector<TermEntry> TermList(int year);

// TermListText: a title line, then one line per term: name and moment, in
// the reader's script; the moments on the clock of `zone` (Beijing time when
// none is given), the zone and its offsets in the title.
std::string TermListText(int year, const std::vector<TermEntry>& terms, const ScriptConverter& script,
                         const ReaderZone& zone = {});

// TermListJson: {"year": ..., "terms": [{"number", "name", "moment"}, ...]};
// with a zone, "timeZone" after "year" and the moments with its offsets.
nlohmann::ordered_json TermListJson(int year, const std::vector<TermEntry>& terms, const ReaderZone& zone = {});
