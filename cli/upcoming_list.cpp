#include "cli/upcoming_list.h"

#include <algorithm>

#include "core/day_names.h"
#include "core/iso_date.h"
#include "core/text_width.h"

namespace {

std::string DayText(DateValue day) { return IsoDateText(day); }

const char* KindWord(UpcomingKind kind) {
  switch (kind) {
    case UpcomingKind::Anniversary: return "anniversary";
    case UpcomingKind::HolidayPeriod: return "holiday";
    case UpcomingKind::MakeUpDay: return "workday";
    case UpcomingKind::LunarFestival:
    case UpcomingKind::GregorianFestival: return "festival";
    case UpcomingKind::FolkDay: return "folk";
    case UpcomingKind::SolarTerm: return "term";
  }
  return "";
}

}  // namespace

std::string UpcomingListText(const std::vector<UpcomingEvent>& events, const ScriptConverter& script) {
  int untilWidth = 0;
  for (const UpcomingEvent& e : events) untilWidth = std::max(untilWidth, DisplayWidth(script(DaysUntilText(e.daysUntil))));
  std::string text;
  for (const UpcomingEvent& e : events) {
    text += DayText(e.day) + "  " + script(WeekdayName(e.day)) + "  " +
            PadRight(script(DaysUntilText(e.daysUntil)), untilWidth) + "  " + script(e.text) + "\n";
  }
  return text;
}

nlohmann::ordered_json UpcomingListJson(DateValue today, int days, const std::vector<UpcomingEvent>& events) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const UpcomingEvent& e : events) {
    list.push_back({{"date", DayText(e.day)},
                    {"weekday", WeekdayName(e.day)},
                    {"daysUntil", e.daysUntil},
                    {"kind", KindWord(e.kind)},
                    {"name", e.name},
                    {"text", e.text},
                    {"lastDay", DayText(e.lastDay)}});
  }
  return {{"today", DayText(today)}, {"days", days}, {"events", std::move(list)}};
}
