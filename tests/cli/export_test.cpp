// `qorvel-cal export` over the whole lunar table and in both formats.
#include <chrono>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/export_table.h"

namespace {

// The calendar's own script: the texts as they are.
const ScriptConverter kSimplified(Script::Simplified);

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string::npos ? tab : tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class Export : public testing::Test {};

// Every day of the table once, in order, with all its columns; the first day
// is lunar 1881-1-1 (春节), the last lunar 2060-12-9 (初九). Holiday columns
// are filled only in the years of the compiled holiday table, and there both
// or neither.
TEST_F(Export, WholeTable) {
  const std::vector<std::string> lines = Lines(ExportTsv({1881, 1, 30}, {2060, 12, 31}, kSimplified));
  using namespace std::chrono;
  const auto days = (sys_days{year{2060} / 12 / 31} - sys_days{year{1881} / 1 / 30}).count() + 1;
  ASSERT_EQ(static_cast<long>(lines.size()), days + 1);

  std::vector<std::string> header;
  for (const char* column : kExportColumns) header.push_back(column);
  EXPECT_EQ(Fields(lines[0]), header);

  auto previous = sys_days{year{1881} / 1 / 29};
  int holidayRows = 0;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const auto fields = Fields(lines[i]);
    ASSERT_EQ(fields.size(), static_cast<std::size_t>(kExportColumnCount)) << lines[i];
    int y = 0, m = 0, d = 0;
    ASSERT_EQ(std::sscanf(fields[0].c_str(), "%d-%d-%d", &y, &m, &d), 3) << lines[i];
    const auto day = sys_days{year{y} / m / d};
    ASSERT_EQ(day - previous, std::chrono::days{1}) << lines[i];
    previous = day;
    ASSERT_FALSE(fields[2].empty()) << lines[i];  // every day of the table has a lower line
    ASSERT_EQ(fields[11].empty(), y < 1901 || y > 2048) << lines[i];  // zodiac
    ASSERT_EQ(fields[12].empty(), y < 1901 || y > 2048) << lines[i];  // officer
    ASSERT_EQ(fields[39].empty(), fields[12].empty()) << lines[i];     // officerAsPrinted
    ASSERT_FALSE(fields[44].empty() || fields[45].empty()) << lines[i];  // nineStar, xunKong
    ASSERT_FALSE(fields[40].empty() && fields[41].empty()) << lines[i];  // yi, ji
    ASSERT_EQ(fields[16].empty(), fields[17].empty()) << lines[i];
    if (!fields[16].empty()) {
      ASSERT_TRUE(fields[16] == "休" || fields[16] == "班") << lines[i];
      ASSERT_TRUE(y >= 2004 && y <= 2026) << lines[i];
      ++holidayRows;
    }
  }
  EXPECT_EQ(holidayRows, 772);
  const auto first = Fields(lines[1]);
  EXPECT_EQ(std::vector<std::string>(first.begin(), first.begin() + 22),
            (std::vector<std::string>{"1881-01-30", "星期日", "春节", "1881", "1", "1", "0", "29", "", "", "", "", "",
                                      "", "春节", "", "", "", "朔", "1881-01-30 08:48:23", "五九第5天", ""}));
  // The almanac's columns follow, for every year of the table: 1881-01-30
  // was a 甲子 day and a Sunday (虚日鼠), in the 丑 month from 小寒 (01-05),
  // ten days after 大寒 (01-20), its third pentad.
  EXPECT_EQ(std::vector<std::string>(first.begin() + 22, first.begin() + 38),
            (std::vector<std::string>{"冲马(戊午)", "南", "海中金", "虚日鼠", "凶", "天刑", "黑道",
                                      "甲不开仓财物耗散 子不问卜自惹祸殃", "占门碓外东南", "东北", "正北", "东北",
                                      "西南", "东北", "大寒 三候 水泽腹坚", ""}));
  // Then the month-start flag (1881's first month start is sure), the
  // officer as printed, empty before 1901 like the officer, and last the
  // book's guidance, in every year: the day is 天恩 (甲子) in the 丑 month,
  // 辛巳年 (from 立春 1880-02-05) 九紫 .. 旬空 戌亥 of 甲子旬.
  EXPECT_EQ(first[38], "");
  EXPECT_EQ(first[39], "");
  ASSERT_EQ(first.size(), 46u);
  EXPECT_NE((" " + first[42] + " ").find(" 天恩 "), std::string::npos) << first[42];
  EXPECT_EQ(first[45], "戌亥");
  const auto last = Fields(lines.back());
  EXPECT_EQ(last[0], "2060-12-31");
  EXPECT_EQ(last[2], "初九");
  EXPECT_EQ((std::vector<std::string>{last[3], last[4], last[5], last[6]}),
            (std::vector<std::string>{"2060", "12", "9", "0"}));
}

// A term stands on the day of its moment: 雨水 1896 fell on 02-19 10:44 and
// 惊蛰 on 03-05, although the lunar table starts lunar 1896 a day before the
// lunar service does (its rows then shift the lunar date by one).
TEST_F(Export, TermsOnTheDayOfTheirMomentIn1896) {
  const std::vector<std::string> lines = Lines(ExportTsv({1896, 2, 18}, {1896, 3, 5}, kSimplified));
  std::vector<std::string> termDays;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const auto fields = Fields(lines[i]);
    if (!fields[13].empty()) termDays.push_back(fields[0] + " " + fields[13] + " " + fields[2]);
  }
  EXPECT_EQ(termDays, (std::vector<std::string>{"1896-02-19 雨水 雨水", "1896-03-05 惊蛰 惊蛰"}));
}

// JSON and TSV carry the same values.
TEST_F(Export, JsonMatchesTsv) {
  const GregorianDay from{2006, 7, 20}, to{2006, 10, 10};  // 国庆节 2006 included
  const std::vector<std::string> lines = Lines(ExportTsv(from, to, kSimplified));
  const auto json = nlohmann::json::parse(ExportJson(from, to, kSimplified));
  ASSERT_EQ(json.size() + 1, lines.size());
  for (std::size_t i = 0; i < json.size(); ++i) {
    const auto fields = Fields(lines[i + 1]);
    for (std::size_t c = 0; c < std::size(kExportColumns); ++c) {
      const auto& value = json[i].at(kExportColumns[c]);
      std::string text;
      if (value.is_string()) text = value.get<std::string>();
      else if (value.is_boolean()) text = value.get<bool>() ? "1" : "0";
      else if (value.is_number()) text = std::to_string(value.get<int>());
      EXPECT_EQ(text, fields[c]) << lines[i + 1] << " column " << kExportColumns[c];
    }
  }
}

}  // namespace
