// qorvel-cal: the Qorvel calendar in a terminal. The process entry only
// gathers what RunQorvelCal needs from its surroundings.
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <iostream>

#include <unistd.h>

#include "cli/qorvel_cal.h"
#include "cli/terminal_question.h"
#include "core/date_arithmetic.h"

namespace {

// SOURCE_DATE_EPOCH, when set to a number, fixes the creation time written
// into iCalendar files (reproducible output); otherwise it is now.
std::time_t CreationStamp() {
  if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) {
    char* end = nullptr;
    errno = 0;
    const long long seconds = std::strtoll(epoch, &end, 10);
    if (errno == 0 && end != epoch && *end == '\0' && seconds >= 0) return static_cast<std::time_t>(seconds);
  }
  return std::time(nullptr);
}

// QORVEL_TEST_FETCH_TIMEOUT_MS: the tests' short timeout of a fetch, in
// milliseconds; zero (the real 10 s and 30 s) when unset or not a number.
std::chrono::milliseconds TestFetchTimeout() {
  const char* value = std::getenv("QORVEL_TEST_FETCH_TIMEOUT_MS");
  if (value == nullptr) return std::chrono::milliseconds(0);
  char* end = nullptr;
  const long ms = std::strtol(value, &end, 10);
  return std::chrono::milliseconds(end != value && *end == '\0' && ms > 0 && ms < 3'600'000 ? ms : 0);
}

}  // namespace

int main(int argc, char* argv[]) {
  std::ios::sync_with_stdio(false);
  CliEnvironment env;
  env.stdoutIsTerminal = ::isatty(STDOUT_FILENO) == 1;
  env.noColor = std::getenv("NO_COLOR");
  env.now = CurrentDateTime();
  env.stamp = CreationStamp();
  env.holidays = {std::getenv("XDG_DATA_HOME"), std::getenv("XDG_DATA_DIRS"), std::getenv("HOME")};
  env.configHome = std::getenv("XDG_CONFIG_HOME");
  if (::isatty(STDIN_FILENO) == 1) {
    env.askUser = [](std::string_view shown, std::string_view question) {
      return AskOnTerminal(std::cin, std::cout, std::cerr, shown, question);
    };
  }
  env.fetchTimeout = TestFetchTimeout();
  env.lcAll = std::getenv("LC_ALL");
  env.lcMessages = std::getenv("LC_MESSAGES");
  env.lang = std::getenv("LANG");
  return RunQorvelCal(argc, argv, env, std::cout, std::cerr);
}
