#include "cli/term_list.h"

#include "cli/date_time_text.h"
#include "cli/display_width.h"
#include "core/panel_texts.h"
#include "lunar_service/lunar_service.h"

std::vector<TermEntry> TermList(int year) {
  std::vector<TermEntry> terms;
  for (int i = 0; i < 24; ++i) {
    const int number = (i + 22) % 24 + 1;  // 23, 24, 1, 2, .. 22
    const auto moment = SolarTermMoment(year, number);
    if (!moment) continue;
    TermEntry entry;
    entry.number = number;
    entry.moment = *moment;
    LunarDate lunar;
    entry.name = SolarTermNameAt(*moment, lunar);
    terms.push_back(std::move(entry));
  }
  return terms;
}

std::string TermListText(int year, const std::vector<TermEntry>& terms) {
  std::string text = std::to_string(year) + "年 二十四节气 (UTC+8)\n";
  for (const TermEntry& term : terms) text += PadRight(term.name, 6) + DateTimeText(term.moment) + "\n";
  return text;
}

nlohmann::ordered_json TermListJson(int year, const std::vector<TermEntry>& terms) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const TermEntry& term : terms) {
    list.push_back({{"number", term.number}, {"name", term.name}, {"moment", IsoMomentText(term.moment)}});
  }
  return {{"year", year}, {"terms", std::move(list)}};
}
