#include "cli/holidays_update.h"

#include "cli/cli_error.h"
#include "cli/date_input.h"
#include "cli/holiday_texts.h"
#include "core/date_arithmetic.h"
#include "core/iso_date.h"
#include "holiday_import/holiday_update.h"
#include "holiday_import/source_address.h"
#include "holiday_import/update_sources.h"
#include "holidays/holiday_years.h"
#include "holidays/holidays_in_force.h"

namespace {

std::string ChoicePath(const CommandContext& c) {
  return SourceChoiceFilePath(c.env.configHome, c.env.holidays.home);
}

// RegionLine: "region: CN 内地".
std::string RegionLine(const CommandContext& c) {
  return "region: " + std::string(RegionCode(c.region)) + " " + c.script(RegionName(c.region)) + "\n";
}

}  // namespace

CommandResult HolidaysUpdate(const HolidaysUpdateOptions& o, const CommandContext& c) {
  if (o.arguments.size() > 1) throw CliError("holidays update takes one YEAR");
  if (o.dryRun && o.yes) throw CliError("--dry-run writes nothing; --yes writes: give one of them");
  const int year = o.arguments.empty() ? DefaultUpdateYear(HolidaysInForce(), YearOf(c.env.now))
                                       : ParseYear(o.arguments.front(), kFirstImportYear, kLastYear);
  if (year == 0) throw CliError("the arrangement of every year to " + std::to_string(kLastYear) + " is known");

  std::string text;
  SourceChoices choices;
  const std::string choicePath = ChoicePath(c);
  if (o.from.empty()) {
    choices = ReadSourceChoices(choicePath);
    if (!choices.error.empty()) throw CliError(choices.error + "; nothing fetched");
    for (const std::string& warning : choices.warnings) text += "warning: " + warning + "\n";
  }
  HolidayUpdateRequest request;
  request.region = c.region;
  request.year = year;
  request.source = ChosenSource(c.region, o.from, choices, choicePath);
  request.env = c.env.holidays;
  request.importDate = IsoDateText(c.env.now);
  if (c.env.fetchTimeout.count() > 0) request.limits.connect = request.limits.total = c.env.fetchTimeout;

  const HolidayUpdatePlan update = PlanHolidayUpdate(request);
  if (!update.error.empty()) throw CliError(update.error + "; nothing written");
  text += "source: " + update.address + " (" + request.source.from + ")\n";
  if (!update.warning.empty()) text += "warning: " + update.warning + "\n";
  text += ImportChangeLines(update.plan, c.script);
  const std::string& userFile = update.plan.userFile;
  if (!PlanWrites(update.plan)) {
    return {text + std::to_string(year) + " is already known and unchanged; " + userFile + " is not written\n"};
  }
  text += ImportCounts(update.plan);
  if (o.dryRun) return {text + "; dry run, " + userFile + " is not written\n"};
  if (!o.yes) {
    if (!c.env.askUser) {
      return {text + "; not written: run it on a terminal to be asked, or again with --yes to write it\n",
              kExitNotWritten};
    }
    // What the user agrees to is shown before the question; the answer's
    // line follows it.
    if (!c.env.askUser(text + "\n", "write these changes to " + userFile + "? [y/N] ")) {
      return {"not written\n", kExitNotWritten};
    }
    text.clear();
  } else {
    text += "; ";
  }
  const HolidayImportResult done = ImportUpdate(update, c.env.holidays, request.importDate, c.region);
  if (!done.failure.empty()) throw CliError(done.failure + "; nothing written");
  return {text + "written to " + userFile + "\n"};
}

CommandResult HolidaysSource(const std::vector<std::string>& arguments, const CommandContext& c) {
  if (arguments.size() > 1) throw CliError("holidays source takes one ADDRESS, or default");
  const std::string path = ChoicePath(c);
  const std::string code(RegionCode(c.region));
  if (arguments.size() == 1) {
    const bool forget = arguments.front() == "default";
    const std::string failure = KeepSourceChoice(path, c.region, forget ? std::string() : arguments.front());
    if (!failure.empty()) throw CliError(failure + "; nothing kept");
    if (forget) return {code + ": the default source from now on; " + path + " holds no choice for it\n"};
    return {code + ": " + arguments.front() + " kept in " + path + "\n"};
  }
  const SourceChoices choices = ReadSourceChoices(path);
  if (!choices.error.empty()) throw CliError(choices.error);
  std::string text = RegionLine(c);
  for (const std::string& warning : choices.warnings) text += "warning: " + warning + "\n";
  const SourceInUse inUse = ChosenSource(c.region, {}, choices, path);
  if (inUse.address.empty()) return {text + "in use: none: " + std::string(WhyNoUpdateSource(c.region)) + "\n"};
  text += "in use: " + PrintableAddress(inUse.address) + " (" + inUse.from + ")\n";
  const auto sources = RegionUpdateSources(c.region);
  for (std::size_t i = 0; i < sources.size(); ++i) {
    text += std::string(i == 0 ? "default: " : "also: ") + std::string(sources[i].address) + " (" +
            std::string(sources[i].name) + "; " + std::string(sources[i].format) + ")\n";
  }
  return {text};
}
