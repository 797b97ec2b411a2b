// qorvel-cal today on days that have something to say: the extras after
// the lunar date are the term, the festivals (lunar, then Gregorian), the
// folk days and 休 or 班, in that order; in a year whose arrangement is not
// known {holiday} and {holidayName} are empty.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli_test_support.h"
#include "core/date_arithmetic.h"

namespace {

CliRun TodayOn(DateValue day, const std::vector<std::string>& args) {
  std::vector<std::string> all = {"today"};
  all.insert(all.end(), args.begin(), args.end());
  return RunCliWithEnvironment(all, [day](CliEnvironment& env) { env.now = day; });
}

struct TodayCase {
  const char* name;
  int y, m, d;
  const char* line;  // the default line
};

// The days' terms, festivals, folk days and arrangements as the State
// Council's notices and the calendar give them.
const TodayCase kTodayCases[] = {
    // The README's own example: 除夕 (a folk day) in 春节's days off.
    {"readme_2026_02_16", 2026, 2, 16, "2月16日 星期一 腊月廿九 除夕 休"},
    {"term_then_folk_day_then_off", 2019, 2, 4, "2月4日 星期一 腊月三十 立春 除夕 休"},
    {"term_then_lunar_festival_then_off", 2014, 9, 8, "9月8日 星期一 八月十五 白露 中秋节 休"},
    {"term_then_gregorian_festival_then_off", 2026, 6, 21, "6月21日 星期日 五月初七 夏至 父亲节 休"},
    {"lunar_before_gregorian_festival", 2020, 10, 1, "10月1日 星期四 八月十五 中秋节 国庆节 休"},
    {"festival_then_folk_day", 2024, 11, 1, "11月1日 星期五 十月初一 万圣节 寒衣节"},
    {"term_then_make_up_day", 2024, 2, 4, "2月4日 星期日 腊月廿五 立春 班"},
    {"nothing_but_the_date", 2024, 3, 13, "3月13日 星期三 二月初四"},
    // Years without a known arrangement: no 休 or 班.
    {"unknown_year_festival_alone", 2030, 5, 1, "5月1日 星期三 三月廿九 劳动节"},
    {"unknown_year_two_festivals", 2001, 10, 1, "10月1日 星期一 八月十五 中秋节 国庆节"},
};

class TodayExtras : public testing::TestWithParam<TodayCase> {};

TEST_P(TodayExtras, PartsInTheirOrder) {
  const TodayCase& c = GetParam();
  const CliRun run = TodayOn(MakeDate(c.y, c.m, c.d, 9, 0, 0), {});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, std::string(c.line) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Cli, TodayExtras, testing::ValuesIn(kTodayCases),
                         [](const testing::TestParamInfo<TodayCase>& info) { return std::string(info.param.name); });

// {holiday} and {holidayName}: 休 or 班 and the holiday's name in a known
// year, empty in a year whose arrangement is not known, as text and JSON.
TEST(Today, HolidayFieldsKnownAndUnknown) {
  const std::vector<std::string> format = {"--format", "[{holiday}][{holidayName}][{extras}]"};
  EXPECT_EQ(TodayOn(MakeDate(2024, 2, 4, 9, 0, 0), format).out, "[班][春节][立春 班]\n");
  EXPECT_EQ(TodayOn(MakeDate(2026, 2, 16, 9, 0, 0), format).out, "[休][春节][除夕 休]\n");
  const CliRun unknown = TodayOn(MakeDate(2030, 5, 1, 9, 0, 0), format);
  EXPECT_EQ(unknown.out, "[][][劳动节]\n");
  EXPECT_NE(unknown.err.find("2030 is not known"), std::string::npos) << unknown.err;
  const auto json = nlohmann::json::parse(TodayOn(MakeDate(2030, 5, 1, 9, 0, 0), {"--json"}).out);
  EXPECT_EQ(json["holiday"], "");
  EXPECT_EQ(json["holidayName"], "");
  EXPECT_EQ(json["festival"], "劳动节");
  EXPECT_EQ(json["line"], "5月1日 星期三 三月廿九 劳动节");
}

}  // namespace
