#include "cli_test_support.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include "anniversaries/anniversaries_in_force.h"
#include "core/date_arithmetic.h"
#include "holidays/compiled_holidays.h"
#include "holidays/holidays_in_force.h"

CliRun RunCli(const std::vector<std::string>& args) {
  return RunCliWithDataFolders(args, EmptyDataFolder(), EmptyDataFolder());
}

CliRun RunCliWithDataFolders(const std::vector<std::string>& args, const std::string& dataHome,
                             const std::string& dataDirs) {
  return RunCliWithEnvironment(args, [&](CliEnvironment& env) {
    env.holidays = {dataHome.c_str(), dataDirs.c_str(), nullptr};
  });
}

CliRun RunCliWithEnvironment(const std::vector<std::string>& args, const std::function<void(CliEnvironment&)>& adjust) {
  std::vector<const char*> argv{"qorvel-cal"};
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  CliEnvironment env;
  env.now = MakeDate(2006, 8, 24, 10, 30, 0);
  env.stamp = 1136073600;  // 2006-01-01 00:00:00 UTC
  env.holidays = {EmptyDataFolder().c_str(), EmptyDataFolder().c_str(), nullptr};
  adjust(env);
  std::ostringstream out, err;
  CliRun run;
  run.code = RunQorvelCal(static_cast<int>(argv.size()), argv.data(), env, out, err);
  run.out = out.str();
  run.err = err.str();
  // The run put the table it loaded in force; tests that call the commands'
  // functions directly expect the compiled table and no anniversaries.
  PutHolidaysInForce(BuildCompiledHolidayTable());
  PutAnniversariesInForce({});
  return run;
}

namespace {

std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

CliRun RunBinary(const std::vector<std::string>& args, const std::string& environment) {
  const std::string dir = ScratchDirectory("binary-run");
  std::string command = "env -u NO_COLOR -u LC_ALL -u LC_MESSAGES -u LANG XDG_DATA_HOME=" + ShellQuoted(EmptyDataFolder()) +
                        " XDG_DATA_DIRS=" + ShellQuoted(EmptyDataFolder()) + " " + environment + " " +
                        ShellQuoted(QORVEL_CAL_BINARY);
  for (const std::string& arg : args) command += " " + ShellQuoted(arg);
  command += " >" + ShellQuoted(dir + "/out") + " 2>" + ShellQuoted(dir + "/err") + " </dev/null";
  const int status = std::system(command.c_str());
  CliRun run;
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.out = ReadFile(dir + "/out");
  run.err = ReadFile(dir + "/err");
  return run;
}

const std::string& EmptyDataFolder() {
  static const std::string folder = ScratchDirectory("empty-data");
  return folder;
}

std::string ScratchDirectory(const std::string& name) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("qorvel-cli-test-" + std::to_string(::getpid()) + "-" + name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool FileExists(const std::string& path) { return std::filesystem::exists(path); }
