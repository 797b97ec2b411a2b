// CliEnvironment: what qorvel-cal knows of its surroundings, read once by
// the process entry (app/qorvel_cal.cpp) and handed to every command; the
// commands read no environment variable and no clock of their own.
#pragma once

#include <chrono>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>

#include "core/date_value.h"
#include "holidays/holiday_files.h"

struct CliEnvironment {
  bool stdoutIsTerminal = false;
  const char* noColor = nullptr;  // the value of NO_COLOR, or null when unset
  DateValue now = 0;              // local date and time, for the month shown by default
  std::time_t stamp = 0;          // the creation time written into iCalendar files
  HolidayEnvironment holidays;    // where the holiday files are looked for
  const char* configHome = nullptr;  // $XDG_CONFIG_HOME, null when unset: the sources of holidays update
  // LC_ALL, LC_MESSAGES and LANG, null when unset: the script when --script
  // is not given.
  const char* lcAll = nullptr;
  const char* lcMessages = nullptr;
  const char* lang = nullptr;
  // Where OpenCC's configuration files are read; empty for OpenCC's own data
  // folder (the program's choice; tests point it elsewhere).
  std::string openccFolder;
  // The user at a terminal, asked to agree (holidays update): writes
  // `shown` to standard output and `question` to standard error, and gives
  // the answer. Null when standard input is not a terminal: then nothing
  // is asked, and the command says how to agree instead.
  std::function<bool(std::string_view shown, std::string_view question)> askUser;
  // The timeouts of a fetch (connect and total) when not zero: set from
  // QORVEL_TEST_FETCH_TIMEOUT_MS, which only the tests set, so that a
  // silent server is given up on quickly; zero: 10 s and 30 s.
  std::chrono::milliseconds fetchTimeout{0};
};
