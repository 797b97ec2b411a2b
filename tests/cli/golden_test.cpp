// Golden outputs of qorvel-cal: months, days, terms and an export, as text
// and as JSON, with and without colour. The files live in tests/cli/golden/;
// QORVEL_UPDATE_GOLDEN=1 rewrites them from the current output (then read
// the diff before committing it).
//
// What the goldens pin down, checked by hand against the lunar calendar:
// - August 2006: 8-23 is lunar 7-30 but carries the term 处暑; 8-24 opens the
//   leap seventh month (七月小, no leap mark); 8-30 is leap 7-7, 七巧节;
//   8-1 is 建军节; Sundays red, Saturdays blue, special lower lines red.
// - January 1881: no lower line before 1-30 (春节, the table's first day),
//   and no pairs or officers in a year before 1901 even when asked for.
// - 2006-08-24 10:30 read as Gregorian and as lunar leap 7-1 gives the same
//   panel; 1890 shows only the Gregorian line, constellation, the
//   arrangement (工作日) and term line.
// - February 2024 and 2026 against the State Council's notices: 2024 off
//   02-10..17 with 02-04 and 02-18 worked, 2026 off 02-15..23 with 02-14 and
//   02-28 worked; the marks stand right of the numbers, which do not move.
// - 1881, 1890 and 1900 are years without a known arrangement: a note on
//   standard error, and null holidays.
// - The scripts (through OpenCC's s2t, s2hk and s2tw): 2024-04-03 is 寒食节
//   (清明 on 04-04), 2024-11-01 寒衣节 on 万圣节 (both named), 2026-02-16
//   除夕 at the end of a 29-day 腊月.
// - The almanac page of 2024-09-21 (戊子), whose fields and hours an almanac
//   page of that day prints (tests/almanac/day_almanac_test.cpp names it),
//   with its officer 平 (both rules agree there), and of 0100-01-01, before
//   the grid's officers (建除 as the book counts it), in traditional script.
//   Each with the 宜 and 忌, 吉神 and 凶煞, 紫白 and 旬空 of 《钦定协纪辨方书》
//   (tests/almanac/activity_verdicts_test.cpp holds their rules to pages);
//   2026-09-25 (壬寅, 劫煞 of 酉月 as usual), 2024-02-04 (立春, 无禄: no 宜)
//   and 1936-09-18 (卯 of 酉月: 月破 灾煞 月厌, 诸事不宜) in the four scripts.
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "cli_test_support.h"

namespace {

struct GoldenCase {
  const char* file;
  std::vector<std::string> args;
  const char* err = "";  // standard error: a note on years without a known arrangement
};

constexpr const char* kNote1881 =
    "qorvel-cal: note: the holiday arrangement of 1881 is not known; ordinary weekends are assumed\n";
constexpr const char* kNote1890 =
    "qorvel-cal: note: the holiday arrangement of 1890 is not known; ordinary weekends are assumed\n";

const GoldenCase kGoldenCases[] = {
    {"month-2006-08.txt", {"2006", "8"}},
    {"month-2006-08-colour.txt", {"2006", "8", "--color", "always"}},
    {"month-2006-08-pairs-officers.txt", {"2006", "8", "-g", "-o"}},
    {"month-2006-08-pairs-officers-colour.txt", {"2006", "8", "-g", "-o", "--color", "always"}},
    {"month-2006-08-pairs-officers.json", {"2006", "8", "-g", "-o", "--json"}},
    {"month-1881-01-pairs-officers.txt", {"1881", "1", "-g", "-o"}, kNote1881},
    {"month-1881-01.json", {"1881", "1", "--json"}, kNote1881},
    {"month-2024-02.txt", {"2024", "2"}},
    {"month-2024-02.json", {"2024", "2", "--json"}},
    {"month-2026-02-pairs-officers-colour.txt", {"2026", "2", "-g", "-o", "--color", "always"}},
    {"month-default.txt", {}},
    {"day-2006-08-24.txt", {"day", "2006-08-24", "10:30"}},
    {"day-2006-08-24.json", {"day", "2006-08-24", "10:30", "--json"}},
    {"day-lunar-2006-07-01-leap.txt", {"day", "--lunar", "--leap", "2006-07-01", "10:30"}},
    {"day-2004-02-29.txt", {"day", "2004/2/29", "23:05"}},
    {"day-1890-05-01.txt", {"day", "1890-05-01"}, kNote1890},
    {"day-1890-05-01.json", {"day", "1890-05-01", "--json"}, kNote1890},
    {"day-2024-02-04.txt", {"day", "2024-02-04"}},
    {"day-2024-02-10.json", {"day", "2024-02-10", "--json"}},
    {"terms-2006.txt", {"terms", "2006"}},
    {"terms-2006.json", {"terms", "2006", "--json"}},
    {"moons-2024.txt", {"moons", "2024"}},
    {"moons-2024.json", {"moons", "2024", "--json"}},
    {"day-2024-07-25-dog-days.txt", {"day", "2024-07-25", "12:00"}},
    {"export-2006-01-26-to-02-14.tsv", {"export", "2006-01-26", "2006-02-14"}},
    // today and upcoming, from "now" 2006-08-24: the first day of the leap
    // seventh month; 七夕 on leap 7-7 (08-30) too, as in the grid; 国庆节
    // 2006 off 10-01..07 with 09-30 (Saturday) and 10-08 (Sunday) worked,
    // the festival said by the period's line; 中秋节 on 10-06.
    {"today-2006-08-24.txt", {"today"}},
    {"today-2006-08-24-format.txt", {"today", "--format", "{date} {lunar} {yearPair}{zodiac}年 {{{weekday}}}"}},
    {"today-2006-08-24.json", {"today", "--json"}},
    {"today-2006-08-24-tw.txt", {"today", "--format", "{weekday} {lunar}", "--script", "tw"}},
    {"upcoming-2006-08-24.txt", {"upcoming", "45"}},
    {"upcoming-2006-08-24.json", {"upcoming", "10", "--json"}},
    // The four scripts: the whole month with pairs and officers (开 闭 满 执
    // change), a day with 寒食节 and a long advice (医 墙 change; OpenCC's
    // traditional and Hong Kong standards write 床 as 牀, Taiwan's keeps 床),
    // JSON with converted values and unchanged keys, an export row with 除夕.
    {"month-2024-02-pairs-officers-hans.txt", {"2024", "2", "-g", "-o", "--script", "hans"}},
    {"month-2024-02-pairs-officers-hant.txt", {"2024", "2", "-g", "-o", "--script", "hant"}},
    {"month-2024-02-pairs-officers-hk.txt", {"2024", "2", "-g", "-o", "--script", "hk"}},
    {"month-2024-02-pairs-officers-tw.txt", {"2024", "2", "-g", "-o", "--script", "tw"}},
    {"day-2024-04-03-hans.txt", {"day", "2024-04-03", "--script", "hans"}},
    {"day-2024-04-03-hant.txt", {"day", "2024-04-03", "--script", "hant"}},
    {"day-2024-04-03-hk.txt", {"day", "2024-04-03", "--script", "hk"}},
    {"day-2024-04-03-tw.txt", {"day", "2024-04-03", "--script", "tw"}},
    {"day-2024-11-01-tw.json", {"day", "2024-11-01", "--json", "--script", "tw"}},
    {"export-2026-02-14-to-02-17-hk.tsv", {"export", "2026-02-14", "2026-02-17", "--script", "hk"}},
    {"almanac-2024-09-21.txt", {"almanac", "2024-09-21"}},
    {"almanac-2024-09-21.json", {"almanac", "2024-09-21", "--json"}},
    {"almanac-0100-01-01-hant.txt", {"almanac", "0100-01-01", "--script", "hant"}},
    {"almanac-2026-09-25.txt", {"almanac", "2026-09-25"}},
    {"almanac-2024-02-04-hk.txt", {"almanac", "2024-02-04", "--script", "hk"}},
    {"almanac-1936-09-18-tw.txt", {"almanac", "1936-09-18", "--script", "tw"}},
    {"almanac-2026-09-25-hant.json", {"almanac", "2026-09-25", "--json", "--script", "hant"}},
    // Weeks from Monday (-M) and ISO week numbers (-w): March 2026 starts on
    // a Sunday, which then needs a sixth row; January 2021 starts in week 53
    // of 2020; the first and last months of the range, whose first and last
    // rows have their Monday outside 0100..9999 (week 53 of the year 99).
    {"month-2026-03-monday-weeks.txt", {"2026", "3", "-M", "-w"}},
    {"month-2026-03-monday-weeks-tw.txt", {"2026", "3", "--monday", "--week-numbers", "--script", "tw"}},
    {"month-2021-01-weeks.txt", {"2021", "1", "-w"}},
    {"month-2021-01-monday-weeks.json", {"2021", "1", "-M", "-w", "--json"}},
    {"month-0100-01-monday-weeks.txt", {"100", "1", "-M", "-w"},
     "qorvel-cal: note: the holiday arrangement of 100 is not known; ordinary weekends are assumed\n"},
    {"month-9999-12-monday-weeks.txt", {"9999", "12", "-M", "-w", "-g"},
     "qorvel-cal: note: the holiday arrangement of 9999 is not known; ordinary weekends are assumed\n"},
    {"export-1900-12-30-to-1901-01-02.json",
     {"export", "1900-12-30", "1901-01-02", "--format", "json"},
     "qorvel-cal: note: the holiday arrangements of 1900..1901 are not known; ordinary weekends are assumed\n"},
};

class GoldenOutput : public testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenOutput, MatchesFile) {
  const GoldenCase& c = GetParam();
  const CliRun run = RunCli(c.args);
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.err, c.err);
  const std::string path = std::string(QORVEL_CLI_GOLDEN_DIR) + "/" + c.file;
  if (const char* update = std::getenv("QORVEL_UPDATE_GOLDEN"); update != nullptr && std::string(update) == "1") {
    std::ofstream(path, std::ios::binary) << run.out;
  }
  ASSERT_TRUE(FileExists(path)) << path;
  EXPECT_EQ(run.out, ReadFile(path)) << "differs from " << path;
}

std::string CaseName(const testing::TestParamInfo<GoldenCase>& info) {
  std::string name;
  for (const char* p = info.param.file; *p != '\0'; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Cli, GoldenOutput, testing::ValuesIn(kGoldenCases), CaseName);

// The terms and moon phases of the first and last years of the calendar: 24
// terms in their order, and phases in time order, each on a day of its year
// (near 9999 the January terms may fall in December of the year before).
TEST(AlmanacCommands, TermsAndMoonsAtBothEndsOfTheCalendar) {
  for (const char* year : {"100", "9999"}) {
    const CliRun terms = RunCli({"terms", year});
    ASSERT_EQ(terms.code, 0) << terms.err;
    EXPECT_EQ(std::count(terms.out.begin(), terms.out.end(), '\n'), 25) << terms.out;  // heading and 24 terms
    EXPECT_NE(terms.out.find("冬至"), std::string::npos);

    const CliRun moons = RunCli({"moons", year, "--json"});
    ASSERT_EQ(moons.code, 0) << moons.err;
    const auto json = nlohmann::json::parse(moons.out);
    ASSERT_GE(json["phases"].size(), 48u);
    std::string previous;
    for (const auto& phase : json["phases"]) {
      const std::string moment = phase["moment"];
      EXPECT_EQ(moment.substr(0, 4), std::string(4 - std::string(year).size(), '0') + year);
      EXPECT_LT(previous, moment);
      previous = moment;
    }
  }
}

// The almanac page's 建除 line: on 2024-02-05, between 立春 (02-04) and the
// first 寅 day (02-08), printed almanacs count 收 where the officers turning
// at 02-08 give 开, and the page names both, in each script; on 02-08 the two
// agree and the line names one.
TEST(AlmanacCommands, PrintedOfficerNamedInEveryScript) {
  struct Case {
    const char* script;
    const char* line;
  } const cases[] = {
      {"hans", "建除  开（通书作收）\n"},
      {"hant", "建除  開（通書作收）\n"},
      {"hk", "建除  開（通書作收）\n"},
      {"tw", "建除  開（通書作收）\n"},
  };
  for (const Case& c : cases) {
    const CliRun run = RunCli({"almanac", "2024-02-05", "--script", c.script});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find(c.line), std::string::npos) << c.script << "\n" << run.out;
  }
  EXPECT_NE(RunCli({"almanac", "2024-02-08"}).out.find("建除  建\n"), std::string::npos);
}

// A year alone prints its twelve months, each as the month alone prints it.
TEST(MonthView, YearAloneIsItsTwelveMonths) {
  const CliRun year = RunCli({"2006"});
  ASSERT_EQ(year.code, 0) << year.err;
  std::string joined;
  for (int month = 1; month <= 12; ++month) {
    if (month > 1) joined += "\n";
    joined += RunCli({"2006", std::to_string(month)}).out;
  }
  EXPECT_EQ(year.out, joined);
}

// The real program on a pipe: no colour by default (standard output is not a
// terminal), the grid's colours with --color always.
TEST(MonthView, ColourOnlyWhenAskedOrOnATerminal) {
  const CliRun piped = RunBinary({"2006", "8"});
  ASSERT_EQ(piped.code, 0) << piped.err;
  EXPECT_EQ(piped.out.find('\x1b'), std::string::npos);
  EXPECT_EQ(piped.out, ReadFile(std::string(QORVEL_CLI_GOLDEN_DIR) + "/month-2006-08.txt"));

  const CliRun forced = RunBinary({"2006", "8", "--color", "always"});
  EXPECT_EQ(forced.out, ReadFile(std::string(QORVEL_CLI_GOLDEN_DIR) + "/month-2006-08-colour.txt"));
}

// On a terminal (a pseudo-terminal from script(1), Debian's bsdutils) the
// program colours by itself, unless NO_COLOR is set.
std::string MonthOnTerminal(const std::string& environment) {
  const std::string out = ScratchDirectory("terminal") + "/out";
  const std::string command = "env -u NO_COLOR -u LC_ALL -u LC_MESSAGES -u LANG XDG_DATA_HOME='" + EmptyDataFolder() + "' XDG_DATA_DIRS='" +
                              EmptyDataFolder() + "' " + environment + " script -qec '" + QORVEL_CAL_BINARY +
                              " 2006 8' /dev/null >'" + out + "' 2>&1 </dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return ReadFile(out);
}

TEST(MonthView, TerminalColoursUnlessNoColor) {
  if (std::system("command -v script >/dev/null 2>&1") != 0) GTEST_SKIP() << "script(1) is not installed";
  const std::string coloured = MonthOnTerminal("");
  EXPECT_NE(coloured.find("\x1b[38;2;0;0;255m5\x1b[0m"), std::string::npos) << coloured;
  const std::string plain = MonthOnTerminal("NO_COLOR=1");
  EXPECT_NE(plain.find("2006年8月"), std::string::npos) << plain;
  EXPECT_EQ(plain.find('\x1b'), std::string::npos) << plain;
}

}  // namespace
