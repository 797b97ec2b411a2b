#include "cli/moon_list.h"

#include "cli/date_time_text.h"
#include "core/text_width.h"
#include "lunar_service/moon_phases.h"

std::string MoonListText(int year, const ScriptConverter& script) {
  std::string text = script(std::to_string(year) + "年 月相 (北京时间 UTC+8)") + "\n";
  for (const MoonPhase& phase : MoonPhasesOfYear(year)) {
    text += PadRight(script(kMoonPhaseNames[phase.kind]), 6) + DateTimeText(phase.moment) + "\n";
  }
  return text;
}

nlohmann::ordered_json MoonListJson(int year) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const MoonPhase& phase : MoonPhasesOfYear(year)) {
    list.push_back({{"kind", phase.kind},
                    {"name", std::string(kMoonPhaseNames[phase.kind])},
                    {"moment", IsoMomentText(phase.moment)}});
  }
  return {{"year", year}, {"phases", std::move(list)}};
}
