// Running qorvel-cal in the tests: in process through RunQorvelCal, or as the
// real program for what only the process shows (exit status, a terminal).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cli/qorvel_cal.h"

struct CliRun {
  int code = -1;
  std::string out, err;
};

// RunCli: RunQorvelCal with these arguments (the program name is added), not
// a terminal, NO_COLOR unset, "now" 2006-08-24 10:30, a fixed iCalendar stamp,
// and XDG data folders without holiday files (the compiled table alone).
CliRun RunCli(const std::vector<std::string>& args);

// RunCliWithDataFolders: RunCli with these XDG_DATA_HOME and XDG_DATA_DIRS.
// Both put the compiled holiday table back in force when the run is over.
CliRun RunCliWithDataFolders(const std::vector<std::string>& args, const std::string& dataHome,
                             const std::string& dataDirs);

// RunCliWithEnvironment: RunCli with its surroundings changed by `adjust`
// (the locale variables, OpenCC's folder).
CliRun RunCliWithEnvironment(const std::vector<std::string>& args, const std::function<void(CliEnvironment&)>& adjust);

// RunBinary: the built qorvel-cal with these arguments (each quoted for the
// shell), extra environment assignments put before it (e.g. "NO_COLOR=1"),
// standard output and error caught in files. XDG_DATA_HOME and
// XDG_DATA_DIRS name an empty folder, and LC_ALL, LC_MESSAGES and LANG are
// unset (simplified script), unless the assignments say otherwise.
CliRun RunBinary(const std::vector<std::string>& args, const std::string& environment = "");

// EmptyDataFolder: a folder without holiday files, made once per run.
const std::string& EmptyDataFolder();

// A fresh empty directory for one test's files.
std::string ScratchDirectory(const std::string& name);

std::string ReadFile(const std::string& path);
bool FileExists(const std::string& path);
