// CliError: a problem with what the user asked for (a bad date, an unknown
// option, an unwritable file). qorvel-cal prints its message as one line on
// standard error and exits with code 2.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

struct CliError : std::runtime_error {
  explicit CliError(const std::string& message) : std::runtime_error(message) {}
};

// The exit codes of qorvel-cal. `workday` answers with the first two: 0 for
// a working day, 1 for a day off; `holidays update` gives 1 when it found
// changes and did not write them, the user not having agreed.
constexpr int kExitOk = 0;
constexpr int kExitDayOff = 1;
constexpr int kExitNotWritten = 1;
constexpr int kExitError = 2;

// ErrorLine: the message as it is printed, on one line: a control character
// that an argument brought in (a newline, a tab, an escape) is written as
// \xNN, so the message stays one line and cannot move the terminal's cursor.
std::string ErrorLine(std::string_view message);
