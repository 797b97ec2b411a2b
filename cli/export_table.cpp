#include "cli/export_table.h"

#include <array>
#include <charconv>
#include <chrono>
#include <iterator>
#include <span>

#include <nlohmann/json.hpp>

#include "almanac/day_almanac.h"
#include "almanac/month_start_doubt_text.h"
#include "cli/cli_error.h"
#include "cli/date_time_text.h"
#include "core/date_arithmetic.h"
#include "core/date_conversions.h"
#include "core/iso_date.h"
#include "core/lunar_year_table.h"

const char* const kExportColumns[kExportColumnCount] = {
    "date",      "weekday",   "lunarLine", "lunarYear", "lunarMonth", "lunarDay",  "leap",          "monthLength",
    "yearPair",  "monthPair", "dayPair",   "zodiac",    "officer",    "solarTerm", "lunarFestival", "gregorianFestival",
    "holiday",   "holidayName", "moonPhase", "moonPhaseTime", "folkPeriod", "folkDays",
    // The almanac's day fields, in the order of AlmanacFields.
    "clash", "sha", "dayNayin", "mansion", "mansionLuck", "daySpirit", "spiritPath", "pengzu", "fetusSpirit",
    "joySpirit", "fortuneSpirit", "wealthSpirit", "yangNoble", "yinNoble", "pentad", "plumRains",
    "monthStartDoubt", "officerAsPrinted",
    // The book's guidance (almanac/day_guidance.h).
    "yi", "ji", "jiShen", "xiongSha", "nineStar", "xunKong"};

namespace {

constexpr int kAlmanacColumnCount = 16;
constexpr int kFirstAlmanacColumn = 22;  // after folkDays
constexpr std::size_t kFirstGuidanceColumn = 40;  // after officerAsPrinted

// AlmanacFields: the almanac columns of a day, in the order of their names
// (views of texts kept for the program's life).
std::array<std::string_view, kAlmanacColumnCount> AlmanacFields(const DayAlmanac& a) {
  return {a.clash, a.sha, a.dayNayin, a.mansionName, a.mansionLucky ? "吉" : "凶", a.spirit,
          a.yellowPath ? "黄道" : "黑道", a.pengzu, a.fetusSpirit, a.joySpirit, a.fortuneSpirit, a.wealthSpirit,
          a.yangNoble, a.yinNoble, a.pentadText, a.plumRainsMark};
}

// AppendNumber: a non-negative number in decimal, at least `width` digits
// (zeros in front), added to `out`.
void AppendNumber(std::string& out, int value, int width = 1) {
  char digits[12];
  const char* end = std::to_chars(digits, digits + sizeof digits, value < 0 ? 0 : value).ptr;
  for (auto n = end - digits; n < width; ++n) out += '0';
  out.append(digits, static_cast<std::size_t>(end - digits));
}

std::string DayText(const GregorianDay& d) { return IsoDateText(d.year, d.month, d.day); }

// The guidance's columns, in the order of their names: the lists, then the
// stars and 旬空.
std::array<std::span<const std::string_view>, 4> GuidanceLists(const DayGuidance& g) {
  return {g.suitable, g.unsuitable, g.goodSpirits, g.badSpirits};
}

// AppendWords: the words in the reader's script, separated by a blank (each
// word converted once per run, not each day's list).
void AppendWords(std::string& out, std::span<const std::string_view> words, const ScriptConverter& script) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) out += ' ';
    script.Append(out, words[i]);
  }
}

}  // namespace

void CheckExportRange(const GregorianDay& from, const GregorianDay& to) {
  const auto first = SysDaysOfDayNumber(DayNumber(kLunarTableFirst));
  const auto last = SysDaysOfDayNumber(DayNumber(kLunarTableLast));
  for (const GregorianDay* d : {&from, &to}) {
    const auto day = SysDaysOfDate(d->year, d->month, d->day);
    if (day < first || day > last) {
      throw CliError("date " + DayText(*d) + " is outside the lunar table's " + IsoDateText(kLunarTableFirst) +
                     ".." + IsoDateText(kLunarTableLast));
    }
  }
  if (SysDaysOfDate(to.year, to.month, to.day) < SysDaysOfDate(from.year, from.month, from.day)) {
    throw CliError("the range " + DayText(from) + ".." + DayText(to) + " ends before it begins");
  }
}

void ForEachExportRow(const GregorianDay& from, const GregorianDay& to,
                      const std::function<void(const DayDescription&)>& row) {
  CheckExportRange(from, to);
  const auto last = SysDaysOfDate(to.year, to.month, to.day);
  for (auto day = SysDaysOfDate(from.year, from.month, from.day); day <= last; day += std::chrono::days{1}) {
    row(DescribeDayInFull(DateValueOfSysDays(day)));
  }
}

std::string ExportTsv(const GregorianDay& from, const GregorianDay& to, const ScriptConverter& script) {
  std::string text;
  for (int i = 0; i < kExportColumnCount; ++i) {
    text += kExportColumns[i];
    text += i < kExportColumnCount - 1 ? '\t' : '\n';
  }
  const auto days =
      (SysDaysOfDate(to.year, to.month, to.day) - SysDaysOfDate(from.year, from.month, from.day)).count() + 1;
  if (days > 0) text.reserve(text.size() + static_cast<std::size_t>(days) * 420);
  ForEachExportRow(from, to, [&](const DayDescription& r) {
    // Every year in the table has four digits; the lunar numbers are positive.
    AppendNumber(text, r.year, 4);
    text += '-';
    AppendNumber(text, r.month, 2);
    text += '-';
    AppendNumber(text, r.day, 2);
    text += '\t';
    script.Append(text, r.weekdayName);
    text += '\t';
    script.Append(text, r.lowerLine);
    for (const int number : {r.lunar.year, r.lunar.month, r.lunar.day, r.lunar.leap ? 1 : 0, r.monthLength}) {
      text += '\t';
      AppendNumber(text, number);
    }
    text += '\t';
    for (const std::string_view field : {r.yearPair, r.monthPair, r.dayPair, r.zodiac, r.officer, r.solarTermName,
                                         r.lunarFestival, r.gregorianFestival}) {
      script.Append(text, field);
      text += '\t';
    }
    script.Append(text, HolidayMark(r.holiday.status));
    text += '\t';
    script.Append(text, r.holiday.name);
    text += '\t';
    script.Append(text, r.moonPhaseName);
    text += '\t';
    if (r.moonPhaseMoment) text += DateTimeText(*r.moonPhaseMoment);
    text += '\t';
    script.Append(text, r.folkPeriod);
    text += '\t';
    script.Append(text, r.folkDayNames);
    const DayAlmanac almanac = DescribeAlmanac(r.date);
    for (const std::string_view field : AlmanacFields(almanac)) {
      text += '\t';
      script.Append(text, field);
    }
    text += '\t';
    if (r.monthStartDoubt) script.Append(text, MonthStartDoubtShortText(*r.monthStartDoubt));
    text += '\t';
    script.Append(text, r.officerAsPrinted);
    for (const std::span<const std::string_view> words : GuidanceLists(almanac.guidance)) {
      text += '\t';
      AppendWords(text, words, script);
    }
    text += '\t';
    script.Append(text, almanac.guidance.nineStars);
    text += '\t';
    script.Append(text, almanac.guidance.xunKong);
    text += '\n';
  });
  return text;
}

std::string ExportJson(const GregorianDay& from, const GregorianDay& to, const ScriptConverter& script) {
  std::string text = "[";
  bool first = true;
  auto textOrNull = [](std::string_view value) { return value.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(value); };
  ForEachExportRow(from, to, [&](const DayDescription& r) {
    nlohmann::ordered_json row;
    row["date"] = IsoDateText(r.year, r.month, r.day);
    row["weekday"] = std::string(r.weekdayName);
    row["lunarLine"] = textOrNull(r.lowerLine);
    row["lunarYear"] = r.lunar.year;
    row["lunarMonth"] = r.lunar.month;
    row["lunarDay"] = r.lunar.day;
    row["leap"] = r.lunar.leap;
    row["monthLength"] = r.monthLength;
    row["yearPair"] = textOrNull(r.yearPair);
    row["monthPair"] = textOrNull(r.monthPair);
    row["dayPair"] = textOrNull(r.dayPair);
    row["zodiac"] = textOrNull(r.zodiac);
    row["officer"] = textOrNull(r.officer);
    row["solarTerm"] = textOrNull(r.solarTermName);
    row["lunarFestival"] = textOrNull(r.lunarFestival);
    row["gregorianFestival"] = textOrNull(r.gregorianFestival);
    row["holiday"] = textOrNull(std::string(HolidayMark(r.holiday.status)));
    row["holidayName"] = textOrNull(r.holiday.name);
    row["moonPhase"] = textOrNull(r.moonPhaseName);
    row["moonPhaseTime"] = r.moonPhaseMoment ? nlohmann::ordered_json(DateTimeText(*r.moonPhaseMoment))
                                             : nlohmann::ordered_json();
    row["folkPeriod"] = textOrNull(r.folkPeriod);
    row["folkDays"] = textOrNull(r.folkDayNames);
    const DayAlmanac day = DescribeAlmanac(r.date);
    const auto almanac = AlmanacFields(day);
    for (int c = 0; c < kAlmanacColumnCount; ++c)
      row[kExportColumns[kFirstAlmanacColumn + c]] = textOrNull(almanac[static_cast<std::size_t>(c)]);
    row["monthStartDoubt"] = r.monthStartDoubt ? nlohmann::ordered_json(MonthStartDoubtShortText(*r.monthStartDoubt))
                                               : nlohmann::ordered_json();
    row["officerAsPrinted"] = textOrNull(r.officerAsPrinted);
    script.ConvertValues(row);
    // The lists after the conversion, word by word, so that a day's list is
    // not converted whole.
    const auto lists = GuidanceLists(day.guidance);
    for (std::size_t c = 0; c < lists.size(); ++c) {
      std::string words;
      AppendWords(words, lists[c], script);
      row[kExportColumns[kFirstGuidanceColumn + c]] = textOrNull(words);
    }
    row["nineStar"] = script(day.guidance.nineStars);
    row["xunKong"] = script(day.guidance.xunKong);
    text += first ? "\n" : ",\n";
    first = false;
    text += row.dump();
  });
  text += "\n]\n";
  return text;
}
