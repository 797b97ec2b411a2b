// Fuzz target: qorvel-cal's whole argument handling, argv made from the
// fuzzer's bytes (NUL separates the arguments), run inside a temporary folder.
//
// Input:  one byte of surroundings (a terminal or not, NO_COLOR set or not),
//         then the arguments. The user's data folder is a second temporary
//         folder holding a fixed, well-formed anniversary file (lunar, leap
//         month, day 30, 29 February, with and without a first year), so
//         the month view, `anniversaries` and `ics --anniversaries` have
//         anniversaries to show; no holiday file is there.
// Checks: the exit code is 0 or 2; on 2, one line on standard error that
//         names qorvel-cal, nothing on standard output and no file left
//         behind; on 0, nothing on standard error, at most the one output
//         file, valid UTF-8 out, and JSON that parses whenever the output is
//         JSON.
// Safety: each '/' of an argument becomes '_' unless the argument is made of
//         digits and - / : alone and does not start with '/', so no written
//         file can leave the temporary folder.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/qorvel_cal.h"
#include "core/date_arithmetic.h"
#include "fuzz/fuzz_checks.h"

namespace {

namespace fs = std::filesystem;

fs::path workFolder;
fs::path dataFolder;  // $XDG_DATA_HOME of every run

constexpr std::string_view kAnniversaryFile =
    "# the fuzz target's anniversaries\n"
    "八月廿一\t1950\t妈妈生日\n"
    "闰四月初十\t2001\t小明生日\n"
    "腊月三十\t\t除夕纪念\n"
    "冬月二十\t100\t最早\n"
    "G02-29\t2000\t闰日\n"
    "G05-12\t\t结婚纪念日\n";

bool ValidUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = s[i];
    const int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0) return false;
    if (extra > 0 && i + extra >= s.size()) return false;  // cut short
    for (int k = 1; k <= extra; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
    i += extra + 1;
  }
  return true;
}

std::string Confined(std::string arg) {
  const bool dateLike = !arg.empty() && arg[0] != '/' &&
                        arg.find_first_not_of("0123456789-/: ") == std::string::npos;
  if (!dateLike)
    for (char& c : arg)
      if (c == '/') c = '_';
  return arg;
}

std::size_t FilesLeft() {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(workFolder)) ++n;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char pattern[] = "/tmp/qorvel-cal-fuzz-XXXXXX";
  if (!mkdtemp(pattern)) std::abort();
  workFolder = pattern;
  char dataPattern[] = "/tmp/qorvel-cal-fuzz-data-XXXXXX";
  if (!mkdtemp(dataPattern)) std::abort();
  dataFolder = dataPattern;
  fs::create_directory(dataFolder / "qorvel");
  std::ofstream(dataFolder / "qorvel" / "anniversaries.tsv", std::ios::binary) << kAnniversaryFile;
  fs::current_path(workFolder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  CliEnvironment env;
  env.stdoutIsTerminal = data[0] & 1;
  env.noColor = (data[0] & 2) ? "1" : nullptr;
  env.now = MakeDate(2024, 2, 10, 9, 30, 0);
  env.stamp = 1700000000;
  const std::string dataHome = dataFolder.string();
  env.holidays.dataHome = dataHome.c_str();

  std::vector<std::string> args{"qorvel-cal"};
  std::string current;
  for (std::size_t i = 1; i < size && args.size() < 16; ++i) {
    if (data[i] == 0) {
      args.push_back(Confined(current));
      current.clear();
    } else {
      current += static_cast<char>(data[i]);
    }
  }
  if (!current.empty() && args.size() < 16) args.push_back(Confined(current));
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  argv.push_back(nullptr);

  for (const auto& entry : fs::directory_iterator(workFolder)) fs::remove_all(entry.path());
  std::ostringstream out, err;
  const int code = RunQorvelCal(static_cast<int>(args.size()), argv.data(), env, out, err);
  const std::string o = out.str(), e = err.str();
  // 1 is `workday`'s answer for a day off.
  FUZZ_CHECK(code == 0 || code == 2 || (code == 1 && args.size() > 1 && args[1] == "workday"));
  if (code == 2) {
    FUZZ_CHECK(o.empty() && FilesLeft() == 0);
    FUZZ_CHECK(e.starts_with("qorvel-cal: ") && e.ends_with("\n"));
    FUZZ_CHECK(e.find('\n') == e.size() - 1);
  } else {
    // Standard error holds nothing, or the one note that a year's holiday
    // arrangement is not known (no holiday files are read here).
    FUZZ_CHECK(e.empty() || (e.starts_with("qorvel-cal: note: ") && e.find('\n') == e.size() - 1));
    FUZZ_CHECK(FilesLeft() <= 1);
    FUZZ_CHECK(ValidUtf8(o));
    if (!o.empty() && (o[0] == '{' || o[0] == '['))
      FUZZ_CHECK(!nlohmann::json::parse(o, nullptr, false).is_discarded());
  }
  return 0;
}
