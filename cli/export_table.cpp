#include "cli/export_table.h"

#include <chrono>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "cli/cli_error.h"
#include "core/date_arithmetic.h"
#include "core/day_names.h"
#include "core/day_officers.h"
#include "core/festivals.h"
#include "core/lunar_day_label.h"
#include "core/lunar_year_table.h"
#include "lunar_service/lunar_service.h"

const char* const kExportColumns[16] = {
    "date",      "weekday",   "lunarLine", "lunarYear", "lunarMonth", "lunarDay",  "leap",          "monthLength",
    "yearPair",  "monthPair", "dayPair",   "zodiac",    "officer",    "solarTerm", "lunarFestival", "gregorianFestival"};

namespace {

std::chrono::sys_days SysDays(const GregorianDay& d) {
  return std::chrono::year{d.year} / std::chrono::month{static_cast<unsigned>(d.month)} /
         std::chrono::day{static_cast<unsigned>(d.day)};
}

std::string DayText(const GregorianDay& d) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
  return text;
}

}  // namespace

void CheckExportRange(const GregorianDay& from, const GregorianDay& to) {
  const auto first = std::chrono::sys_days{std::chrono::year{1881} / 1 / 30};
  const auto last = std::chrono::sys_days{std::chrono::year{2060} / 12 / 31};
  for (const GregorianDay* d : {&from, &to}) {
    if (SysDays(*d) < first || SysDays(*d) > last) {
      throw CliError("date " + DayText(*d) + " is outside the lunar table's 1881-01-30..2060-12-31");
    }
  }
  if (SysDays(to) < SysDays(from)) {
    throw CliError("the range " + DayText(from) + ".." + DayText(to) + " ends before it begins");
  }
}

void ForEachExportRow(const GregorianDay& from, const GregorianDay& to,
                      const std::function<void(const ExportRow&)>& row) {
  CheckExportRange(from, to);
  ExportRow r;
  for (auto day = SysDays(from); day <= SysDays(to); day += std::chrono::days{1}) {
    const std::chrono::year_month_day ymd{day};
    r.year = static_cast<int>(ymd.year());
    r.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    r.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    r.date = MakeDate(r.year, r.month, r.day, 0, 0, 0);

    r.weekday = WeekdayName(r.date);
    r.lunarLine = LunarDayLabel(r.year, r.month, r.day);
    const TableLunarResult lunar = TableLunarDate(r.date);
    r.lunarYear = lunar.date.year;
    r.lunarMonth = lunar.date.month;
    r.lunarDay = lunar.date.day;
    r.leap = lunar.date.leap;
    r.monthLength = lunar.monthLength;
    r.solarTerm = SolarTermName(lunar.date.year, lunar.date.month, lunar.date.day, lunar.date.leap);
    r.lunarFestival = LunarFestivalName(lunar.date.month, lunar.date.day);
    r.gregorianFestival = SolarFestivalName(r.date);

    r.yearPair.clear();
    r.monthPair.clear();
    r.dayPair.clear();
    r.zodiac.clear();
    r.officer.clear();
    if (r.year >= 1901 && r.year <= 2048) {
      SexagenaryParts(r.date, &r.yearPair, &r.monthPair, &r.dayPair, nullptr);
      r.zodiac = ZodiacAnimal(r.date);
      r.officer = DayOfficerName(r.year, r.month, r.day);
    }
    row(r);
  }
}

std::string ExportTsv(const GregorianDay& from, const GregorianDay& to) {
  std::string text;
  for (int i = 0; i < 16; ++i) {
    text += kExportColumns[i];
    text += i < 15 ? '\t' : '\n';
  }
  const auto days = (SysDays(to) - SysDays(from)).count() + 1;
  if (days > 0) text.reserve(text.size() + static_cast<std::size_t>(days) * 160);
  ForEachExportRow(from, to, [&text](const ExportRow& r) {
    char numbers[64];
    std::snprintf(numbers, sizeof numbers, "%04d-%02d-%02d\t", r.year, r.month, r.day);
    text += numbers;
    text += r.weekday;
    text += '\t';
    text += r.lunarLine;
    std::snprintf(numbers, sizeof numbers, "\t%d\t%d\t%d\t%d\t%d\t", r.lunarYear, r.lunarMonth, r.lunarDay,
                  r.leap ? 1 : 0, r.monthLength);
    text += numbers;
    for (const std::string* field : {&r.yearPair, &r.monthPair, &r.dayPair, &r.zodiac, &r.officer, &r.solarTerm,
                                     &r.lunarFestival}) {
      text += *field;
      text += '\t';
    }
    text += r.gregorianFestival;
    text += '\n';
  });
  return text;
}

std::string ExportJson(const GregorianDay& from, const GregorianDay& to) {
  std::string text = "[";
  bool first = true;
  auto textOrNull = [](const std::string& value) { return value.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(value); };
  ForEachExportRow(from, to, [&](const ExportRow& r) {
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", r.year, r.month, r.day);
    nlohmann::ordered_json row;
    row["date"] = date;
    row["weekday"] = r.weekday;
    row["lunarLine"] = textOrNull(r.lunarLine);
    row["lunarYear"] = r.lunarYear;
    row["lunarMonth"] = r.lunarMonth;
    row["lunarDay"] = r.lunarDay;
    row["leap"] = r.leap;
    row["monthLength"] = r.monthLength;
    row["yearPair"] = textOrNull(r.yearPair);
    row["monthPair"] = textOrNull(r.monthPair);
    row["dayPair"] = textOrNull(r.dayPair);
    row["zodiac"] = textOrNull(r.zodiac);
    row["officer"] = textOrNull(r.officer);
    row["solarTerm"] = textOrNull(r.solarTerm);
    row["lunarFestival"] = textOrNull(r.lunarFestival);
    row["gregorianFestival"] = textOrNull(r.gregorianFestival);
    text += first ? "\n" : ",\n";
    first = false;
    text += row.dump();
  });
  text += "\n]\n";
  return text;
}
