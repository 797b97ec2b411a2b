// qorvel-cal uncertain FROM_YEAR TO_YEAR [--json]: the lunar month starts
// that Delta T's uncertainty could move, each with its event and margin.
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "almanac/month_start_doubt_text.h"
#include "cli/commands.h"
#include "cli/date_input.h"
#include "cli/date_time_text.h"
#include "core/iso_date.h"
#include "core/lunar_texts.h"
#include "lunar_service/lunar_service.h"
#include "lunar_service/month_start_doubt.h"

namespace {

struct UncertainOptions {
  std::string from, to;
};

// "2057-09-29  八月初一  朔 2057-09-29 00:00:30  距午夜 30 秒  ΔT不确定度 60 秒".
std::string Line(const DoubtfulMonthStart& start) {
  const MonthStartDoubt& d = start.doubt;
  return IsoDateText(start.day) + "  " + LunarDateText(SolarToLunar(start.day)) + "  " + MonthStartDoubtCauseText(d) +
         " " + DateTimeText(d.moment) + "  距午夜 " + std::to_string(d.marginSeconds) + " 秒  ΔT不确定度 " +
         UncertaintySecondsText(d.uncertaintySeconds) + " 秒";
}

CommandResult Uncertain(const UncertainOptions& o, const CommandContext& c) {
  const int from = ParseYear(o.from, kFirstYear, kLastYear);
  const int to = ParseYear(o.to, kFirstYear, kLastYear);
  if (to < from) throw CliError("the years " + o.from + ".." + o.to + " end before they begin");
  const std::vector<DoubtfulMonthStart> starts = DoubtfulMonthStarts(from, to);
  if (c.shared.json) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const DoubtfulMonthStart& start : starts) {
      const MonthStartDoubt& d = start.doubt;
      list.push_back({{"date", IsoDateText(start.day)},
                      {"lunarDate", LunarDateText(SolarToLunar(start.day))},
                      {"cause", d.cause == DoubtCause::kNewMoon ? "newMoon" : "principalTerm"},
                      {"event", MonthStartDoubtCauseText(d)},
                      {"moment", IsoMomentText(d.moment)},
                      {"marginSeconds", d.marginSeconds},
                      {"uncertaintySeconds", RoundedUncertaintySeconds(d.uncertaintySeconds)}});
    }
    return {JsonText({{"from", from}, {"to", to}, {"monthStarts", std::move(list)}}, c.script)};
  }
  std::string text = c.script(std::to_string(from) + "–" + std::to_string(to) +
                              " 年农历月首取决于ΔT的日子（北京时间；朔或中气距午夜不足该年ΔT的不确定度）") +
                     "\n";
  for (const DoubtfulMonthStart& start : starts) text += c.script(Line(start)) + "\n";
  if (starts.empty()) text += c.script("没有") + "\n";
  return {text};
}

}  // namespace

Command AddUncertainCommand(CLI::App& program, SharedOptions& shared) {
  auto options = std::make_shared<UncertainOptions>();
  CLI::App* uncertain = program.add_subcommand(
      "uncertain", "the lunar month starts that the uncertainty of Delta T could move, with their margins");
  uncertain->add_option("FROM_YEAR", options->from, AnyYearHelp())->required();
  uncertain->add_option("TO_YEAR", options->to, AnyYearHelp())->required();
  AddJsonFlag(*uncertain, shared);
  return {uncertain, [] { return CommandFiles{}; },
          [options](const CommandContext& context) { return Uncertain(*options, context); }};
}
