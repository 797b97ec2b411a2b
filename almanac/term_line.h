// TermLine: the solar-term line: a term's moment and name in a Gregorian year.
#pragma once

#include <optional>
#include <string>

#include "core/date_value.h"

struct TermLine {
  std::optional<DateValue> moment;  // Beijing time, to the second
  std::string name;                 // 立春 .. 大寒
  std::string text;                 // "2006-08-23 06:22:40 处暑"; empty without a moment
};

// TermLineOf: term 1..24 of Gregorian year 100..9999; nothing (no moment,
// empty texts) for a term or a year outside those ranges.
TermLine TermLineOf(int year, int term);
