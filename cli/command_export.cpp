// qorvel-cal export FROM TO [--format tsv|json] [--output FILE].
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "cli/commands.h"
#include "cli/date_input.h"
#include "cli/export_table.h"
#include "core/iso_date.h"
#include "core/lunar_year_table.h"

namespace {

struct ExportOptions {
  std::string from, to;
  std::string format = "tsv";
};

CommandResult Export(const ExportOptions& o, const CommandContext& c) {
  const GregorianDay from = ParseGregorianDay(o.from);
  const GregorianDay to = ParseGregorianDay(o.to);
  return {o.format == "json" ? ExportJson(from, to, c.script) : ExportTsv(from, to, c.script), kExitOk, from.year,
          to.year};
}

}  // namespace

Command AddExportCommand(CLI::App& program, SharedOptions& shared) {
  auto options = std::make_shared<ExportOptions>();
  CLI::App* exportCommand = program.add_subcommand("export", "one row per day from FROM to TO");
  exportCommand->add_option("FROM", options->from, "first day, YYYY-MM-DD, from " + IsoDateText(kLunarTableFirst))
      ->required();
  exportCommand->add_option("TO", options->to, "last day, YYYY-MM-DD, until " + IsoDateText(kLunarTableLast))
      ->required();
  exportCommand->add_option("--format", options->format, "tsv (default) or json")
      ->check(CLI::IsMember({"tsv", "json"}));
  AddOutputOption(*exportCommand, shared);
  AddRegionOption(*exportCommand, shared);
  return {exportCommand, [] { return CommandFiles{.holidays = true}; },
          [options](const CommandContext& context) { return Export(*options, context); }};
}
