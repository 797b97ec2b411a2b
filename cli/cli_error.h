// CliError: a problem with what the user asked for (a bad date, an unknown
// option, an unwritable file). qorvel-cal prints its message as one line on
// standard error and exits with code 2.
#pragma once

#include <stdexcept>
#include <string>

struct CliError : std::runtime_error {
  explicit CliError(const std::string& message) : std::runtime_error(message) {}
};

// The exit codes of qorvel-cal.
constexpr int kExitOk = 0;
constexpr int kExitError = 2;
