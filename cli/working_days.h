// `qorvel-cal workday` and `qorvel-cal workdays`: working days by the holiday
// arrangement (almanac/holiday_arrangement.h), for scripts.
#pragma once

#include <string>

#include "cli/date_input.h"

struct WorkdayAnswer {
  bool workingDay = false;
  std::string line;  // "2024-02-04 星期日 上班（调休 春节 班）", with its line end
};

// WorkdayOf: whether the day is worked, and one line saying which and why:
// the date, its weekday, 上班 or 休息, and the arrangement in brackets.
WorkdayAnswer WorkdayOf(const GregorianDay& day);

// WorkingDaysText: the number of working days from `from` to `to` (both
// included) on one line; with `list`, then each of those days as YYYY-MM-DD,
// one a line. Throws CliError when the range ends before it begins.
std::string WorkingDaysText(const GregorianDay& from, const GregorianDay& to, bool list);
