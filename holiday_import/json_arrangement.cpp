#include "holiday_import/json_arrangement.h"

#include <nlohmann/json.hpp>

#include "core/printable_text.h"
#include "holiday_import/arrangement_date.h"
#include "holiday_import/region_holiday_names.h"
#include "holidays/holiday_years.h"

namespace {

using nlohmann::json;

// NamedDay: the day of `date` with status and name, or the reason it is not
// one; a bad date's reason names the date.
std::string NamedDay(const std::string& date, HolidayStatus status, std::string_view name, Region region,
                     ImportedDay& day) {
  const std::string wrong = ParseArrangementDate(date, day);
  if (!wrong.empty()) return (IsPrintableText(date) ? date : std::string("a date")) + ": " + wrong;
  if (!IsPrintableText(name)) return date + ": the holiday's name is not valid UTF-8 text";
  day.status = status;
  day.name = RegionHolidayName(region, name);
  if (day.name.empty()) return date + ": the holiday's name is missing";
  return {};
}

// ChineseName: of "New Year's Day,元旦,1" the first part that is not ASCII,
// else the first part.
std::string_view ChineseName(std::string_view text) {
  std::string_view first;
  bool firstSeen = false;
  while (true) {
    const std::size_t comma = text.find(',');
    const std::string_view part = text.substr(0, comma);
    if (!firstSeen) {
      first = part;
      firstSeen = true;
    }
    for (char c : part) {
      if (static_cast<unsigned char>(c) >= 0x80) return part;
    }
    if (comma == std::string_view::npos) return first;
    text.remove_prefix(comma + 1);
  }
}

ArrangementRead DaysShape(const json& root, Region region) {
  ArrangementRead read;
  read.arrangement.format = "json-days";
  if (const auto year = root.find("year"); year != root.end()) {
    if (!year->is_number_integer() || year->get<long long>() < kFirstImportYear || year->get<long long>() > kLastYear) {
      read.error = "\"year\" is not a year " + std::to_string(kFirstImportYear) + ".." + std::to_string(kLastYear);
      return read;
    }
    read.arrangement.declaredYear = year->get<int>();
  }
  const json& days = root.at("days");
  if (!days.is_array()) {
    read.error = "\"days\" is not a list";
    return read;
  }
  for (std::size_t i = 0; i < days.size(); ++i) {
    const json& entry = days[i];
    const std::string where = "days[" + std::to_string(i) + "]";
    if (!entry.is_object()) {
      read.error = where + " is not an object";
      return read;
    }
    const auto date = entry.find("date"), name = entry.find("name"), off = entry.find("isOffDay");
    if (date == entry.end() || !date->is_string()) {
      read.error = where + ": \"date\" is missing or not a text";
      return read;
    }
    if (name == entry.end() || !name->is_string()) {
      read.error = where + ": \"name\" is missing or not a text";
      return read;
    }
    if (off == entry.end() || !off->is_boolean()) {
      read.error = where + ": \"isOffDay\" is missing or not true or false";
      return read;
    }
    ImportedDay day;
    read.error = NamedDay(date->get<std::string>(), off->get<bool>() ? HolidayStatus::Off : HolidayStatus::Work,
                          name->get_ref<const std::string&>(), region, day);
    if (!read.error.empty()) return read;
    read.arrangement.days.push_back(std::move(day));
  }
  return read;
}

ArrangementRead MapsShape(const json& root, Region region) {
  ArrangementRead read;
  read.arrangement.format = "json-maps";
  for (const char* key : {"holidays", "workdays", "inLieuDays"}) {
    const auto map = root.find(key);
    if (map == root.end()) continue;
    if (!map->is_object()) {
      read.error = std::string("\"") + key + "\" is not an object of dates";
      return read;
    }
    const HolidayStatus status = std::string_view(key) == "workdays" ? HolidayStatus::Work : HolidayStatus::Off;
    for (const auto& [date, text] : map->items()) {
      if (!text.is_string()) {
        read.error = (IsPrintableText(date) ? date : std::string("a date")) + ": the holiday's name is not a text";
        return read;
      }
      ImportedDay day;
      read.error = NamedDay(date, status, ChineseName(text.get_ref<const std::string&>()), region, day);
      if (!read.error.empty()) return read;
      read.arrangement.days.push_back(std::move(day));
    }
  }
  return read;
}

}  // namespace

ArrangementRead ReadJsonArrangement(std::string_view text, Region region) {
  const json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) return {{}, "not valid JSON"};
  if (!root.is_object()) return {{}, "JSON that is not an object (expected {\"days\": [...]} or {\"holidays\": {...}})"};
  if (root.contains("days")) return DaysShape(root, region);
  if (root.contains("holidays") || root.contains("workdays") || root.contains("inLieuDays")) return MapsShape(root, region);
  return {{}, "a JSON object without \"days\", \"holidays\", \"workdays\" or \"inLieuDays\""};
}
