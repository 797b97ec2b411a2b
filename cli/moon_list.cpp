#include "cli/moon_list.h"

#include <vector>

#include "cli/date_time_text.h"
#include "core/text_width.h"
#include "lunar_service/moon_phases.h"

std::string MoonListText(int year, const ScriptConverter& script, const ReaderZone& zone) {
  std::vector<DateValue> moments;
  for (const MoonPhase& phase : MoonPhasesOfYear(year)) moments.push_back(phase.moment);
  std::string text = script(std::to_string(year) + "年 月相 (" + ZoneHeading(zone, moments) + ")") + "\n";
  for (const MoonPhase& phase : MoonPhasesOfYear(year)) {
    text += PadRight(script(kMoonPhaseNames[phase.kind]), 6) + ZoneMomentText(zone, phase.moment) + "\n";
  }
  return text;
}

nlohmann::ordered_json MoonListJson(int year, const ReaderZone& zone) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const MoonPhase& phase : MoonPhasesOfYear(year)) {
    list.push_back({{"kind", phase.kind},
                    {"name", std::string(kMoonPhaseNames[phase.kind])},
                    {"moment", ZoneIsoMomentText(zone, phase.moment)}});
  }
  nlohmann::ordered_json json{{"year", year}};
  if (!zone.Beijing()) json["timeZone"] = zone.name;
  json["phases"] = std::move(list);
  return json;
}
