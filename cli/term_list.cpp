#include "cli/term_list.h"

#include <vector>

#include "cli/date_time_text.h"
#include "core/text_width.h"
#include "almanac/term_line.h"

std::vector<TermEntry> TermList(int year) {
  std::vector<TermEntry> terms;
  for (int i = 0; i < 24; ++i) {
    const int number = (i + 22) % 24 + 1;  // 23, 24, 1, 2, .. 22
    const TermLine line = TermLineOf(year, number);
    if (!line.moment) continue;
    TermEntry entry;
    entry.number = number;
    entry.moment = *line.moment;
    entry.name = line.name;
    terms.push_back(std::move(entry));
  }
  return terms;
}

std::string TermListText(int year, const std::vector<TermEntry>& terms, const ScriptConverter& script,
                         const ReaderZone& zone) {
  std::vector<DateValue> moments;
  for (const TermEntry& term : terms) moments.push_back(term.moment);
  std::string text =
      script(std::to_string(year) + "年 二十四节气 (" + ZoneHeading(zone, moments) + "，现代定气法)") + "\n";
  for (const TermEntry& term : terms) text += PadRight(script(term.name), 6) + ZoneMomentText(zone, term.moment) + "\n";
  return text;
}

nlohmann::ordered_json TermListJson(int year, const std::vector<TermEntry>& terms, const ReaderZone& zone) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const TermEntry& term : terms) {
    list.push_back({{"number", term.number}, {"name", term.name}, {"moment", ZoneIsoMomentText(zone, term.moment)}});
  }
  nlohmann::ordered_json json{{"year", year}};
  if (!zone.Beijing()) json["timeZone"] = zone.name;
  json["terms"] = std::move(list);
  return json;
}
