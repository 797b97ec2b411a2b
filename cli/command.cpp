#include "cli/command.h"

#include <iterator>
#include <vector>

#include <CLI/CLI.hpp>

#include "script/script_choice.h"
#include "core/date_value.h"

void AddJsonFlag(CLI::App& command, SharedOptions& shared) { command.add_flag("--json", shared.json, "print JSON"); }

void AddScriptOption(CLI::App& command, SharedOptions& shared) {
  const std::vector<std::string> scriptNames(std::begin(kScriptNames), std::end(kScriptNames));
  command
      .add_option("--script", shared.script,
                  "write the texts in simplified (hans), traditional (hant), Hong Kong (hk) or Taiwan (tw) "
                  "script; default from LC_ALL, LC_MESSAGES or LANG")
      ->check(CLI::IsMember(scriptNames));
}

void AddOutputOption(CLI::App& command, SharedOptions& shared) {
  command.add_option("--output", shared.output, "write to this file instead of standard output");
}

void AddColourOption(CLI::App& command, SharedOptions& shared) {
  command.add_option("--color", shared.colour, "colours: auto (a terminal without NO_COLOR), always, never")
      ->check(CLI::IsMember({"auto", "always", "never"}));
}

void AddTimeZoneOption(CLI::App& command, SharedOptions& shared) {
  command
      .add_option("--tz", shared.timeZone,
                  "show the moments in this time zone (an IANA name such as America/Los_Angeles, or local); "
                  "the days stay Beijing's")
      ->check([](const std::string& zone) { return zone.empty() ? std::string("the time zone is empty") : ""; });
}

void AddRegionOption(CLI::App& command, SharedOptions& shared) {
  command
      .add_option("--region", shared.region,
                  "the days off of the mainland (CN), Hong Kong (HK), Macau (MO), Taiwan (TW), Singapore (SG) "
                  "or Malaysia (MY, as Kuala Lumpur keeps them), in any case; default from LC_ALL, LC_MESSAGES "
                  "or LANG")
      ->check([](const std::string& code) {
        return RegionFromCode(code) ? std::string()
                                    : "unknown region " + code + " (expected CN, HK, MO, TW, SG or MY)";
      });
}

std::string AnyYearHelp() {
  return "Gregorian year " + std::to_string(kFirstYear) + ".." + std::to_string(kLastYear);
}

std::string JsonText(nlohmann::ordered_json json, const ScriptConverter& script) {
  script.ConvertValues(json);
  return json.dump(2) + "\n";
}
