// Bad input to qorvel-cal: one line on standard error naming the problem,
// exit code 2, nothing on standard output, no output file, never a crash.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli_test_support.h"

namespace {

struct ErrorCase {
  const char* name;
  std::vector<std::string> args;
  const char* message;  // a part of the one error line
};

const ErrorCase kErrorCases[] = {
    // The month view.
    {"year_below_100", {"99", "1"}, "year 99 is outside 100..9999"},
    {"year_above_9999", {"10000"}, "year 10000 is outside 100..9999"},
    {"year_not_a_number", {"20x6"}, "invalid year \"20x6\""},
    {"year_empty", {""}, "invalid year \"\""},
    {"month_empty", {"2006", ""}, "invalid month \"\""},
    {"month_13", {"2006", "13"}, "month 13 is outside 1..12"},
    {"month_0", {"2006", "0"}, "month 0 is outside 1..12"},
    {"month_negative", {"2006", "-1"}, "-1"},
    {"third_positional", {"2006", "8", "9"}, "9"},
    {"unknown_option", {"--bogus"}, "--bogus"},
    {"unknown_colour", {"2006", "--color", "pink"}, "pink"},
    {"unknown_script", {"2006", "--script", "big5"}, "big5"},
    {"unknown_script_of_a_command", {"terms", "2006", "--script", "zh_TW"}, "zh_TW"},
    // day
    {"day_missing_date", {"day"}, "DATE"},
    {"day_february_30", {"day", "2006-02-30"}, "February 2006 has 28 days"},
    {"day_february_29_in_1900", {"day", "1900-02-29"}, "February 1900 has 28 days"},
    {"day_month_13", {"day", "2006-13-01"}, "month 13 is outside 1..12"},
    {"day_year_0099", {"day", "0099-12-31"}, "year 99 is outside 100..9999"},
    {"day_bad_shape", {"day", "20060824"}, "expected YYYY-MM-DD"},
    {"day_year_10000", {"day", "10000-01-01"}, "year 10000 is outside 100..9999"},
    {"day_hour_24", {"day", "2006-08-24", "24:00"}, "hour 24 is outside 0..23"},
    {"day_minute_60", {"day", "2006-08-24", "10:60"}, "minute 60 is outside 0..59"},
    {"day_bad_time", {"day", "2006-08-24", "10h30"}, "expected HH:MM"},
    {"day_empty_time", {"day", "2006-08-24", ""}, "expected HH:MM"},
    {"day_leap_without_lunar", {"day", "2006-08-24", "--leap"}, "--lunar"},
    {"day_lunar_no_such_leap_month", {"day", "--lunar", "--leap", "2006-05-01"},
     "lunar year 2006 has no leap month 5"},
    {"day_lunar_day_30_of_short_month", {"day", "--lunar", "--leap", "2006-07-30"}, "that month has 29 days"},
    {"day_lunar_day_31", {"day", "--lunar", "2006-07-31"}, "day 31 is outside 1..30"},
    {"day_lunar_past_9999", {"day", "--lunar", "9999-12-29"}, "outside 0100-01-01..9999-12-31"},
    {"day_with_month_view_option", {"day", "2006-08-24", "-g"}, "-g"},
    // almanac
    {"almanac_missing_date", {"almanac"}, "DATE"},
    {"almanac_year_10000", {"almanac", "10000-01-01"}, "year 10000 is outside 100..9999"},
    {"almanac_year_0099", {"almanac", "0099-12-31"}, "year 99 is outside 100..9999"},
    {"almanac_february_29_in_2023", {"almanac", "2023-02-29"}, "February 2023 has 28 days"},
    // today and upcoming
    {"today_unknown_field", {"today", "--format", "{nope}"}, "unknown field {nope}"},
    {"today_unpaired_brace", {"today", "--format", "{date"}, "a '{' without its '}'"},
    {"today_lone_closing_brace", {"today", "--format", "date}"}, "a '}' without its '{'"},
    {"upcoming_too_far", {"upcoming", "3661"}, "3661"},
    {"upcoming_negative", {"upcoming", "-1"}, "-1"},
    {"upcoming_not_a_number", {"upcoming", "x"}, "x"},
    // terms and ics
    {"terms_missing_year", {"terms"}, "YEAR"},
    {"terms_before_100", {"terms", "99"}, "year 99 is outside 100..9999"},
    {"terms_after_9999", {"terms", "10000"}, "year 10000 is outside 100..9999"},
    {"ics_after_9999", {"ics", "10000"}, "year 10000 is outside 100..9999"},
    {"moons_before_100", {"moons", "99"}, "year 99 is outside 100..9999"},
    {"moons_not_a_number", {"moons", "2024x"}, "invalid year \"2024x\": expected a number"},
    {"moons_without_year", {"moons"}, "YEAR"},
    // --tz: a zone the database does not hold, a path, an empty name.
    {"unknown_time_zone", {"moons", "2024", "--tz", "Mars/Olympus_Mons"}, "unknown time zone \"Mars/Olympus_Mons\""},
    {"time_zone_as_a_path", {"terms", "2024", "--tz", "../../etc/passwd"}, "unknown time zone"},
    {"time_zone_absolute_path", {"day", "2024-02-10", "--tz", "/usr/share/zoneinfo/UTC"}, "unknown time zone"},
    {"time_zone_empty", {"terms", "2024", "--tz", ""}, "the time zone is empty"},
    // uncertain
    {"uncertain_years_backwards", {"uncertain", "2100", "1900"}, "end before they begin"},
    {"uncertain_after_9999", {"uncertain", "1900", "10000"}, "year 10000 is outside 100..9999"},
    {"uncertain_one_year", {"uncertain", "1900"}, "TO_YEAR"},
    // export
    {"export_missing_to", {"export", "2006-01-01"}, "TO"},
    {"export_before_table", {"export", "1881-01-29", "1881-02-01"}, "1881-01-29 is outside"},
    {"export_after_table", {"export", "2060-12-01", "2061-01-01"}, "2061-01-01 is outside"},
    {"export_reversed", {"export", "2006-02-01", "2006-01-01"}, "ends before it begins"},
    {"export_unknown_format", {"export", "2006-01-01", "2006-01-02", "--format", "csv"}, "csv"},
    {"export_invalid_day", {"export", "2006-04-31", "2006-05-02"}, "April 2006 has 30 days"},
    // workday, workdays
    {"workday_invalid_day", {"workday", "2026-02-29"}, "February 2026 has 28 days"},
    {"workday_two_dates", {"workday", "2026-02-01", "2026-02-02"}, "2026-02-02"},
    {"workdays_missing_to", {"workdays", "2026-02-01"}, "TO"},
    {"workdays_reversed", {"workdays", "2026-02-02", "2026-02-01"}, "ends before it begins"},
    {"workdays_year_10000", {"workdays", "2026-02-02", "10000-01-01"}, "year 10000 is outside 100..9999"},
    // Control characters of an argument are escaped, so the message stays
    // one line.
    {"newline_in_an_option", {"-", "-x\ny"}, "-x\\x0ay"},
    {"escape_in_a_year", {"20\x1b[2J06"}, "20\\x1b[2J06"},
};

class BadInput : public testing::TestWithParam<ErrorCase> {};

TEST_P(BadInput, OneLineExitTwoNoOutput) {
  const ErrorCase& c = GetParam();
  const CliRun run = RunCli(c.args);
  EXPECT_EQ(run.code, 2);
  EXPECT_EQ(run.out, "");
  ASSERT_FALSE(run.err.empty());
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;  // exactly one line
  EXPECT_EQ(run.err.rfind("qorvel-cal: ", 0), 0u) << run.err;
  EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Cli, BadInput, testing::ValuesIn(kErrorCases),
                         [](const testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

// The process itself: the exit status is 2 and standard error one line.
TEST(BadInputProcess, ExitStatusTwo) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"2006", "13"}, {"--bogus"}, {"day"}, {"day", "2006-02-30"}}) {
    const CliRun run = RunBinary(args);
    EXPECT_EQ(run.code, 2) << args.front();
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  }
}

TEST(BadInputProcess, HelpAndVersionSucceed) {
  const CliRun help = RunBinary({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("export"), std::string::npos);
  const CliRun version = RunBinary({"--version"});
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out.rfind("qorvel-cal ", 0), 0u);
}

// A failing export leaves no file behind and an existing file untouched; a
// good one replaces it whole and leaves no temporary file.
TEST(OutputFile, NoPartialFile) {
  const std::string dir = ScratchDirectory("output-file");
  const std::string fresh = dir + "/fresh.tsv";
  EXPECT_EQ(RunCli({"export", "2060-12-30", "2061-01-01", "--output", fresh}).code, 2);
  EXPECT_FALSE(FileExists(fresh));

  const std::string kept = dir + "/kept.tsv";
  { std::ofstream(kept) << "old contents\n"; }
  EXPECT_EQ(RunCli({"export", "2006-02-01", "2006-01-01", "--output", kept}).code, 2);
  EXPECT_EQ(ReadFile(kept), "old contents\n");

  const CliRun good = RunCli({"export", "2006-01-01", "2006-01-03", "--output", kept});
  ASSERT_EQ(good.code, 0) << good.err;
  EXPECT_EQ(good.out, "");
  EXPECT_EQ(ReadFile(kept), RunCli({"export", "2006-01-01", "2006-01-03"}).out);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
}

// A special file is written in place, never replaced: /dev/null stays a
// device, and a full device (/dev/full) is an error.
TEST(OutputFile, SpecialFilesWrittenInPlace) {
  const CliRun toNull = RunCli({"ics", "2006", "--output", "/dev/null"});
  EXPECT_EQ(toNull.code, 0) << toNull.err;
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
  if (std::filesystem::is_character_file("/dev/full")) {
    const CliRun toFull = RunCli({"export", "2006-01-01", "2006-12-31", "--output", "/dev/full"});
    EXPECT_EQ(toFull.code, 2);
    EXPECT_NE(toFull.err.find("cannot write /dev/full"), std::string::npos) << toFull.err;
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
  }
}

TEST(OutputFile, UnwritablePlaceIsAnError) {
  const std::string dir = ScratchDirectory("unwritable");
  for (const std::string& target : {dir + "/missing/dir/x.ics", dir}) {
    const CliRun run = RunCli({"ics", "2006", "--output", target});
    EXPECT_EQ(run.code, 2) << target;
    EXPECT_NE(run.err.find("cannot write"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  }
}

}  // namespace
