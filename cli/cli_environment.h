// CliEnvironment: what qorvel-cal knows of its surroundings, read once by
// the process entry (app/qorvel_cal.cpp) and handed to every command; the
// commands read no environment variable and no clock of their own.
#pragma once

#include <ctime>
#include <string>

#include "core/date_value.h"
#include "holidays/holiday_files.h"

struct CliEnvironment {
  bool stdoutIsTerminal = false;
  const char* noColor = nullptr;  // the value of NO_COLOR, or null when unset
  DateValue now = 0;              // local date and time, for the month shown by default
  std::time_t stamp = 0;          // the creation time written into iCalendar files
  HolidayEnvironment holidays;    // where the holiday files are looked for
  // LC_ALL, LC_MESSAGES and LANG, null when unset: the script when --script
  // is not given.
  const char* lcAll = nullptr;
  const char* lcMessages = nullptr;
  const char* lang = nullptr;
  // Where OpenCC's configuration files are read; empty for OpenCC's own data
  // folder (the program's choice; tests point it elsewhere).
  std::string openccFolder;
};
