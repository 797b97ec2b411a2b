#include "cli/today_line.h"

#include <iterator>

#include "almanac/day_description.h"
#include "cli/cli_error.h"
#include "core/iso_date.h"
#include "core/lunar_texts.h"
#include "holidays/holiday_status.h"

namespace {

std::string Joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& p : parts) {
    if (p.empty()) continue;
    text += (text.empty() ? "" : " ") + p;
  }
  return text;
}

std::string LunarMonthText(const DayDescription& d) {
  if (!d.inLunarTable) return "";
  return (d.lunar.leap ? "闰" : "") + LunarMonthName(d.lunar.month) + "月";
}

// The fields' names, in the order TodayFields gives them. --help lists them
// from here, without describing a day at every start.
constexpr const char* kFieldNames[] = {
    "date",     "year", "month",    "day",  "weekday", "lunar",       "lunarMonth",    "lunarDay", "zodiac",
    "yearPair", "term", "festival", "folk", "holiday", "holidayName", "anniversaries", "extras",
};

}  // namespace

std::vector<std::pair<std::string, std::string>> TodayFields(DateValue day) {
  const DayDescription d = DescribeDay(day);
  const std::string lunarMonth = LunarMonthText(d);
  const std::string lunarDay = d.inLunarTable ? LunarDayName(d.lunar.day) : "";
  // A year neither known nor ruled has no status, so nothing shows for it.
  const std::string holiday(HolidayMark(d.holiday.status));
  const std::string festival = Joined({std::string(d.lunarFestival), std::string(d.gregorianFestival)});
  const std::string anniversaries = Joined(d.anniversaries);
  // In the order of kFieldNames.
  std::string values[] = {
      IsoDateText(d.date),
      std::to_string(d.year),
      std::to_string(d.month),
      std::to_string(d.day),
      std::string(d.weekdayName),
      lunarMonth + lunarDay,
      lunarMonth,
      lunarDay,
      std::string(d.zodiac),
      std::string(d.yearPair),
      std::string(d.solarTermName),
      festival,
      d.folkDayNames,
      holiday,
      d.holiday.name,
      anniversaries,
      Joined({std::string(d.solarTermName), festival, d.folkDayNames, holiday, anniversaries}),
  };
  static_assert(std::size(values) == std::size(kFieldNames));
  std::vector<std::pair<std::string, std::string>> fields;
  fields.reserve(std::size(kFieldNames));
  for (std::size_t i = 0; i < std::size(kFieldNames); ++i) fields.emplace_back(kFieldNames[i], std::move(values[i]));
  return fields;
}

std::string TodayLine(std::string_view format, const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string line;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      line += c;
      ++i;
    } else if (c == '}') {
      throw CliError("--format: a '}' without its '{' (write }} for a brace)");
    } else if (c == '{') {
      const std::size_t close = format.find('}', i);
      if (close == std::string_view::npos) throw CliError("--format: a '{' without its '}' (write {{ for a brace)");
      const std::string_view name = format.substr(i + 1, close - i - 1);
      bool found = false;
      for (const auto& [key, value] : fields) {
        if (key == name) {
          line += value;
          found = true;
        }
      }
      if (!found) throw CliError("--format: unknown field {" + std::string(name) + "}; the fields are " + TodayFieldNames());
      i = close;
    } else {
      line += c;
    }
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line + "\n";
}

nlohmann::ordered_json TodayJson(DateValue day) {
  const DayDescription d = DescribeDay(day);
  const auto fields = TodayFields(day);
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const auto& [key, value] : fields) {
    if (key == "year" || key == "month" || key == "day") {
      json[key] = std::stoi(value);
    } else if (key == "anniversaries") {
      json[key] = d.anniversaries;
    } else {
      json[key] = value;
    }
  }
  std::string line = TodayLine(kDefaultTodayFormat, fields);
  line.pop_back();
  json["line"] = line;
  return json;
}

std::string TodayFieldNames() {
  std::string names;
  for (const char* name : kFieldNames) names += (names.empty() ? "" : ", ") + std::string(name);
  return names;
}
