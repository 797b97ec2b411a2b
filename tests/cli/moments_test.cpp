// The moments in the reader's time zone (--tz) and the month starts that
// Delta T's uncertainty could move (`uncertain`, the 注意 line of `day`, the
// last column of `export`).
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli_test_support.h"
#include "core/date_arithmetic.h"

namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

struct ZoneCase {
  const char* name;
  std::vector<std::string> args;
  std::vector<std::string> lines;  // each a part of the output
};

// The zones' clocks across a change of their offset: Los Angeles went from
// UTC-8 to UTC-7 at 02:00 on 2024-03-10 (10:00 UTC); the 朔 of 2024-03-10
// 17:00:26 in Beijing is 01:00:26 there, before it, and the 上弦 of 03-17
// 12:10:43 is 21:10:43 on 03-16, after it. Kolkata keeps UTC+5:30, two and
// a half hours behind Beijing. The days listed stay Beijing's.
const ZoneCase kZoneCases[] = {
    {"los_angeles_moons_across_summer_time",
     {"moons", "2024", "--tz", "America/Los_Angeles"},
     {"2024年 月相 (America/Los_Angeles UTC-08:00/UTC-07:00)\n", "下弦  2024-01-03 19:30:26 UTC-08:00\n",
      "朔    2024-03-10 01:00:26 UTC-08:00\n", "上弦  2024-03-16 21:10:43 UTC-07:00\n",
      "望    2024-11-15 13:28:", "UTC-08:00\n"}},
    {"kolkata_terms",
     {"terms", "2024", "--tz", "Asia/Kolkata"},
     {"2024年 二十四节气 (Asia/Kolkata UTC+05:30，现代定气法)\n", "立春  2024-02-04 13:57:07 UTC+05:30\n"}},
    {"kolkata_day",
     {"day", "2024-02-04", "--tz", "Asia/Kolkata"},
     {"时区  Asia/Kolkata UTC+05:30（时刻按此时区，日期仍按北京时间）\n",
      "节气  2024-02-04 13:57:07 UTC+05:30 立春\n"}},
    {"los_angeles_day_keeps_the_beijing_day",
     {"day", "2024-02-10", "--tz", "America/Los_Angeles"},
     {"公历  公元2024-02-10 00:00:00", "农历  二○二四年 正月 初一", "月相  朔 2024-02-09 14:59:10 UTC-08:00\n"}},
    {"utc", {"moons", "2024", "--tz", "UTC"}, {"(UTC UTC+00:00)", "朔    2024-01-11 11:57:24 UTC+00:00\n"}},
};

class ZoneOutput : public testing::TestWithParam<ZoneCase> {};

TEST_P(ZoneOutput, MomentsOnTheZonesClock) {
  const CliRun run = RunCli(GetParam().args);
  ASSERT_EQ(run.code, 0) << run.err;
  for (const std::string& line : GetParam().lines) EXPECT_TRUE(Contains(run.out, line)) << line << "\n" << run.out;
}

INSTANTIATE_TEST_SUITE_P(Cli, ZoneOutput, testing::ValuesIn(kZoneCases),
                         [](const testing::TestParamInfo<ZoneCase>& info) { return std::string(info.param.name); });

// Without --tz the moments stay Beijing time; with it the same phases, in
// the same order, name the same instants.
TEST(ZoneJson, SameInstantsWithTheZonesOffsets) {
  const auto beijing = nlohmann::json::parse(RunCli({"moons", "2024", "--json"}).out);
  const auto la = nlohmann::json::parse(RunCli({"moons", "2024", "--json", "--tz", "America/Los_Angeles"}).out);
  EXPECT_FALSE(beijing.contains("timeZone"));
  EXPECT_EQ(la["timeZone"], "America/Los_Angeles");
  ASSERT_EQ(beijing["phases"].size(), la["phases"].size());
  EXPECT_EQ(beijing["phases"][9]["moment"], "2024-03-10T17:00:26+08:00");
  EXPECT_EQ(la["phases"][9]["moment"], "2024-03-10T01:00:26-08:00");
  EXPECT_EQ(la["phases"][10]["moment"], "2024-03-16T21:10:43-07:00");

  const auto terms = nlohmann::json::parse(RunCli({"terms", "2024", "--json", "--tz", "Asia/Kolkata"}).out);
  EXPECT_EQ(terms["terms"][2]["moment"], "2024-02-04T13:57:07+05:30");
}

// The month starts of 1900..2100 whose new moon Delta T could carry into
// the day before (2057, 2097) or into the next day (2089); none in the
// years of observed Delta T.
TEST(Uncertain, MonthStartsOf1900To2100) {
  const CliRun run = RunCli({"uncertain", "1900", "2100"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out,
            "1900–2100 年农历月首取决于ΔT的日子（北京时间；朔或中气距午夜不足该年ΔT的不确定度）\n"
            "2057-09-29  九月初一  朔 2057-09-29 00:00:36  距午夜 36 秒  ΔT不确定度 46 秒\n"
            "2089-09-04  八月初一  朔 2089-09-04 23:59:05  距午夜 55 秒  ΔT不确定度 102 秒\n"
            "2097-08-08  七月初一  朔 2097-08-08 00:01:26  距午夜 86 秒  ΔT不确定度 119 秒\n");

  const auto json = nlohmann::json::parse(RunCli({"uncertain", "2057", "2057", "--json"}).out);
  ASSERT_EQ(json["monthStarts"].size(), 1u);
  const auto& start = json["monthStarts"][0];
  EXPECT_EQ(start["date"], "2057-09-29");
  EXPECT_EQ(start["cause"], "newMoon");
  EXPECT_EQ(start["moment"], "2057-09-29T00:00:36+08:00");
  EXPECT_EQ(start["marginSeconds"], 36);
  EXPECT_EQ(start["uncertaintySeconds"], 46.0);  // as the text writes it

  // The years of observed Delta T: none.
  EXPECT_EQ(RunCli({"uncertain", "1950", "2020"}).out,
            "1950–2020 年农历月首取决于ΔT的日子（北京时间；朔或中气距午夜不足该年ΔT的不确定度）\n没有\n");
  EXPECT_EQ(RunCli({"uncertain", "2024", "2024"}).out,
            "2024–2024 年农历月首取决于ΔT的日子（北京时间；朔或中气距午夜不足该年ΔT的不确定度）\n没有\n");
}

// The new moons of those month starts as published to the minute, each
// source working them out with its own ephemeris and Delta T:
// - 2057-09-28 16:00 UT: NASA, Espenak, "Phases of the Moon: 2001 to 2100"
//   (its Delta T for the year is about two minutes);
// - 2089-09-04 15:59 UT and 2097-08-07 16:01 UT: US Naval Observatory,
//   Astronomical Applications, "Phases of the Moon" for 2089 and 2097.
// Each moment `uncertain` prints (Beijing time, UTC+8) lies within the 30 s
// of the minute's rounding and the Delta T uncertainty it prints, so the
// day the sources give is one of the two the flag speaks of.
TEST(Uncertain, NewMoonsAsPublished) {
  struct Row {
    const char* source;
    const char* date;        // the month start
    DateValue publishedUt;   // the minute published, UT
  } const rows[] = {
      {"NASA 2057", "2057-09-29", MakeDate(2057, 9, 28, 16, 0, 0)},
      {"USNO 2089", "2089-09-04", MakeDate(2089, 9, 4, 15, 59, 0)},
      {"USNO 2097", "2097-08-08", MakeDate(2097, 8, 7, 16, 1, 0)},
  };
  const auto json = nlohmann::json::parse(RunCli({"uncertain", "2057", "2097", "--json"}).out);
  for (const Row& r : rows) {
    const nlohmann::json* found = nullptr;
    for (const auto& start : json["monthStarts"]) {
      if (start["date"] == r.date) found = &start;
    }
    ASSERT_NE(found, nullptr) << r.source;
    const std::string moment = (*found)["moment"];  // 2057-09-29T00:00:36+08:00
    const DateValue beijing = MakeDate(std::stoi(moment.substr(0, 4)), std::stoi(moment.substr(5, 2)),
                                       std::stoi(moment.substr(8, 2)), std::stoi(moment.substr(11, 2)),
                                       std::stoi(moment.substr(14, 2)), std::stoi(moment.substr(17, 2)));
    const double seconds = std::abs((beijing - 8.0 / 24.0 - r.publishedUt) * 86400.0);
    EXPECT_LE(seconds, 30.0 + (*found)["uncertaintySeconds"].get<double>()) << r.source << " " << moment;
  }
}

// A principal term can put a month start in doubt too: 秋分 of 192 fell 88 s
// before the midnight that begins 九月, within that year's 212 s.
TEST(Uncertain, PrincipalTermReachesTheCommand) {
  const CliRun run = RunCli({"uncertain", "192", "192"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out,
            "192–192 年农历月首取决于ΔT的日子（北京时间；朔或中气距午夜不足该年ΔT的不确定度）\n"
            "0192-09-23  九月初一  秋分 0192-09-22 23:58:32  距午夜 88 秒  ΔT不确定度 212 秒\n");
  const auto json = nlohmann::json::parse(RunCli({"uncertain", "192", "192", "--json"}).out);
  EXPECT_EQ(json["monthStarts"][0]["cause"], "principalTerm");
  EXPECT_EQ(json["monthStarts"][0]["event"], "秋分");
  const std::string day = RunCli({"day", "0192-09-23"}).out;
  EXPECT_NE(day.find("注意  这一天的农历月首取决于ΔT：中气秋分在 0192-09-22 23:58:32，距月首的午夜 88 秒，"
                     "不足该年ΔT的不确定度 212 秒\n"),
            std::string::npos)
      << day;
}

// `day` says it on the doubtful day only, in words and in JSON; `export`
// carries it in its last column.
TEST(Uncertain, DayAndExportCarryTheFlag) {
  const std::string flagged = RunCli({"day", "2057-09-29"}).out;
  EXPECT_TRUE(Contains(flagged,
                       "注意  这一天的农历月首取决于ΔT：朔在 2057-09-29 00:00:36，距午夜 36 秒，"
                       "不足该年ΔT的不确定度 46 秒\n"))
      << flagged;
  EXPECT_FALSE(Contains(RunCli({"day", "2057-09-28"}).out, "注意"));
  EXPECT_FALSE(Contains(RunCli({"day", "2057-10-28"}).out, "注意"));  // the next month start

  const auto json = nlohmann::json::parse(RunCli({"day", "2057-09-29", "--json"}).out);
  EXPECT_EQ(json["monthStartDoubt"]["event"], "朔");
  EXPECT_EQ(json["monthStartDoubt"]["marginSeconds"], 36);
  EXPECT_TRUE(nlohmann::json::parse(RunCli({"day", "2024-02-10", "--json"}).out)["monthStartDoubt"].is_null());

  const std::string tsv = RunCli({"export", "2057-09-28", "2057-09-29"}).out;
  EXPECT_TRUE(Contains(tsv, "\tplumRains\tmonthStartDoubt\tofficerAsPrinted\tyi\t")) << tsv;
  EXPECT_TRUE(Contains(tsv, "\t朔距午夜36秒\t\t")) << tsv;  // no officers in 2057
  EXPECT_EQ(tsv.substr(tsv.size() - 1), "\n");
}

}  // namespace
