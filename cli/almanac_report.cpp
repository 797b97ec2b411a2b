#include "cli/almanac_report.h"

#include <algorithm>
#include <vector>

#include "almanac/nine_stars.h"
#include "core/iso_date.h"
#include "core/text_width.h"

namespace {

using Json = nlohmann::ordered_json;

Json TextOrNull(std::string_view value) { return value.empty() ? Json() : Json(value); }

}  // namespace

Json AlmanacJson(const DayAlmanac& a) {
  Json json;
  json["clash"] = Json{{"animal", a.clashAnimal}, {"pair", a.clashPair}, {"sha", a.sha}, {"text", a.clashText}};
  json["nayin"] = Json{{"year", a.yearNayin}, {"month", a.monthNayin}, {"day", a.dayNayin}, {"hour", a.hourNayin}};
  json["mansion"] = Json{{"name", a.mansionName}, {"lucky", a.mansionLucky}, {"text", a.mansionText}};
  json["spirit"] = Json{{"name", a.spirit}, {"yellowPath", a.yellowPath}};
  json["pengzu"] = a.pengzu;
  json["fetusSpirit"] = a.fetusSpirit;
  json["directions"] = Json{{"joy", a.joySpirit},
                            {"fortune", a.fortuneSpirit},
                            {"wealth", a.wealthSpirit},
                            {"yangNoble", a.yangNoble},
                            {"yinNoble", a.yinNoble}};
  json["pentad"] = Json{{"term", a.pentadTerm}, {"number", a.pentad + 1}, {"text", a.pentadText}};
  json["plumRains"] = Json{{"in", IsoDateText(a.plumRainsIn)},
                           {"out", IsoDateText(a.plumRainsOut)},
                           {"today", TextOrNull(a.plumRainsMark)}};
  const DayGuidance& g = a.guidance;
  auto words = [](std::span<const std::string_view> list) {
    Json array = Json::array();
    for (const std::string_view word : list) array.push_back(word);
    return array;
  };
  json["yi"] = words(g.suitable);
  json["ji"] = words(g.unsuitable);
  json["jiShen"] = words(g.goodSpirits);
  json["xiongSha"] = words(g.badSpirits);
  json["nineStar"] = Json{{"year", kNineStarNames[g.yearStar - 1]}, {"month", kNineStarNames[g.monthStar - 1]}};
  json["xunKong"] = g.xunKong;
  return json;
}

std::string AlmanacPageText(const AlmanacPage& page, const ScriptConverter& script) {
  std::string text;
  auto line = [&](const std::string& head, const std::string& value) {
    if (!value.empty()) text += PadRight(script(head), 6) + script(value) + "\n";
  };
  line("公历", page.dateText);
  line("农历", page.lunarText);
  std::string pairs;
  for (std::size_t i = 0; i < page.pairs.size(); ++i) {
    if (i > 0) pairs += "  ";
    pairs += page.pairs[i] + " " + page.nayins[i];
  }
  line("干支", pairs);
  // 宜 and 忌 under one head, on the first of them the day has.
  line("宜忌", page.suitable.empty() ? page.unsuitable : page.suitable);
  if (!page.suitable.empty()) line("", page.unsuitable);
  for (const AlmanacLine& l : page.lines) line(l.head, l.text);

  // The hours: each column as wide as its widest cell (after conversion),
  // a 黄道 hour's name marked with *.
  std::vector<AlmanacHourRow> rows{kAlmanacHourHeader};
  for (std::size_t h = 0; h < page.hours.size(); ++h) {
    rows.push_back(page.hours[h]);
    if (page.yellowHours[h]) rows.back()[0] += "*";
  }
  std::array<int, kAlmanacHourColumns> widths{};
  for (AlmanacHourRow& cells : rows) {
    for (std::size_t c = 0; c < cells.size(); ++c) {
      cells[c] = script(cells[c]);
      widths[c] = std::max(widths[c], DisplayWidth(cells[c]));
    }
  }
  text += "\n";
  for (const AlmanacHourRow& cells : rows) {
    for (std::size_t c = 0; c + 1 < cells.size(); ++c) text += PadRight(cells[c], widths[c] + 2);
    text += cells.back() + "\n";
  }
  return text;
}

Json AlmanacPageJson(const AlmanacPage& page) {
  Json json;
  json["date"] = IsoDateText(page.almanac.day);
  json["dateText"] = page.dateText;
  json["lunarText"] = page.lunarText;
  Json pairs = Json::array();
  for (std::size_t i = 0; i < page.pairs.size(); ++i)
    pairs.push_back(Json{{"pair", page.pairs[i]}, {"nayin", page.nayins[i]}});
  json["pairs"] = std::move(pairs);
  json["advice"] = page.day.suitable.empty() ? Json()
                                             : Json{{"suitable", page.day.suitable},
                                                    {"unsuitable", TextOrNull(page.day.unsuitable)}};
  json["officer"] = page.day.officer.empty()
                        ? Json()
                        : Json{{"name", page.day.officer}, {"asPrinted", page.day.officerAsPrinted}};
  const Json fields = AlmanacJson(page.almanac);
  for (auto field = fields.begin(); field != fields.end(); ++field) json[field.key()] = field.value();
  Json lines = Json::array();
  for (const AlmanacLine& l : page.lines) lines.push_back(Json{{"head", l.head}, {"text", l.text}});
  json["lines"] = std::move(lines);
  Json hours = Json::array();
  for (const AlmanacHour& h : page.almanac.hours)
    hours.push_back(Json{{"name", h.name},
                         {"span", h.span},
                         {"pair", h.pair},
                         {"nayin", h.nayin},
                         {"spirit", h.spirit},
                         {"yellowPath", h.yellowPath},
                         {"clash", AlmanacHourRowOf(h)[6]}});
  json["hours"] = std::move(hours);
  return json;
}
