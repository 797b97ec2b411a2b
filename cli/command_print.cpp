// qorvel-cal print YEAR [MONTH] [--months] [-o FILE] [--format pdf|png|svg]
// [--paper a4|letter|a3] [--landscape] [--monday] [--pairs] [--officers]
// [--anniversaries] [--advice] [--pixel-ratio N]: the year on one page, a
// month on one page, or the year's twelve month pages, laid out by printing/
// and written by print_writer/. With --anniversaries the driver loads the
// user's anniversary file and keeps the names as typed.
#include <memory>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/commands.h"
#include "cli/date_input.h"
#include "core/date_value.h"
#include "print_writer/page_writer.h"
#include "printing/month_page.h"
#include "printing/paper.h"
#include "printing/year_page.h"

namespace {

struct PrintOptions {
  std::string year, month;
  bool monthGiven = false;
  bool months = false;
  std::string format;  // empty: from the file's name, else pdf
  std::string paper = "a4";
  bool landscape = false, monday = false, pairs = false, officers = false;
  bool anniversaries = false, advice = false;
  double pixelRatio = 1;
};

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The format asked for, else the one the file's name ends in, else PDF.
std::string FormatOf(const PrintOptions& o, const std::string& output) {
  if (!o.format.empty()) return o.format;
  if (EndsWith(output, ".png")) return "png";
  if (EndsWith(output, ".svg")) return "svg";
  return "pdf";
}

CommandResult Print(const PrintOptions& o, const CommandContext& c) {
  const int year = ParseYear(o.year, kFirstYear, kLastYear);
  const int month = o.monthGiven ? ParseMonth(o.month) : 0;
  const std::string format = FormatOf(o, c.shared.output);
  if (o.months && o.monthGiven) throw CliError("print: --months takes the YEAR alone");
  if (o.months && format != "pdf") throw CliError("print: --months writes a page per month, which only a PDF holds");
  if ((c.shared.output.empty() || c.shared.output == "-") && c.env.stdoutIsTerminal) {
    throw CliError("print: not writing a " + format + " file to a terminal; give -o FILE, or redirect: qorvel-cal print " +
                   std::to_string(year) + " > " + std::to_string(year) + "." + format);
  }

  PageOptions options;
  options.paper = *PaperFromName(o.paper);
  options.landscape = o.landscape;
  options.mondayFirst = o.monday;
  options.pairs = o.pairs;
  options.officers = o.officers;
  options.anniversaries = o.anniversaries;
  options.advice = o.advice;
  std::vector<Page> pages;
  if (o.months) {
    for (int m = 1; m <= 12; ++m) pages.push_back(LayOutMonthPage(year, m, options, c.script));
  } else if (month != 0) {
    pages.push_back(LayOutMonthPage(year, month, options, c.script));
  } else {
    pages.push_back(LayOutYearPage(year, options, c.script));
  }

  std::string content;
  if (format == "png") {
    content = WritePng(pages.front(), o.pixelRatio);
  } else if (format == "svg") {
    content = WriteSvg(pages.front());
  } else {
    content = WritePdf(pages);
  }
  return {std::move(content), kExitOk, year, year};
}

}  // namespace

Command AddPrintCommand(CLI::App& program, SharedOptions& shared) {
  auto options = std::make_shared<PrintOptions>();
  CLI::App* print = program.add_subcommand("print", "a printable year on one page, or a month, as PDF, PNG or SVG");
  print->add_option("YEAR", options->year, AnyYearHelp())->required();
  CLI::Option* month = print->add_option("MONTH", options->month, "month 1..12: that month on one page");
  print->add_flag("--months", options->months, "the year's twelve month pages in one PDF");
  print->add_option("-o,--output", shared.output,
                    "write to this file (whole, or not at all); without it, to standard output when that is not "
                    "a terminal");
  print->add_option("--format", options->format, "pdf (default), png or svg; else from the file's name")
      ->check(CLI::IsMember({"pdf", "png", "svg"}));
  print->add_option("--paper", options->paper, "a4 (default), letter or a3")
      ->check(CLI::IsMember({"a4", "letter", "a3"}, CLI::ignore_case));
  print->add_flag("--landscape", options->landscape, "the paper on its side");
  print->add_flag("-M,--monday", options->monday, "weeks start on Monday (ISO 8601) instead of Sunday");
  print->add_flag("--pairs", options->pairs, "a month page: add each day's stem-branch pair (years 1901..2048)");
  print->add_flag("--officers", options->officers, "a month page: add each day's officer (years 1901..2048)");
  print->add_flag("--anniversaries", options->anniversaries,
                  "mark the days of your anniversaries; a month page names them in the days, a year page in its foot");
  print->add_flag("--advice", options->advice,
                  "a month page: add each day's officer's advice, 宜 and 忌, shortened to fit (years 1901..2048)");
  print->add_option("--pixel-ratio", options->pixelRatio, "png: pixels per CSS pixel (96 per inch), 1..8; default 1")
      ->check(CLI::Range(1.0, 8.0));
  AddRegionOption(*print, shared);
  return {print, [options] { return CommandFiles{.holidays = true, .anniversaries = options->anniversaries}; },
          [options, month](const CommandContext& context) {
            options->monthGiven = month->count() > 0;
            return Print(*options, context);
          }};
}
