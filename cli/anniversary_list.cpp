#include "cli/anniversary_list.h"

#include "anniversaries/anniversary_date.h"
#include "core/iso_date.h"
#include "core/text_width.h"
#include "core/date_arithmetic.h"
#include "core/day_names.h"
#include "core/lunar_texts.h"

namespace {

std::string DayText(DateValue day) { return IsoDateText(day); }

// DaysText: the days until a day as people say them (今天, 3天后, 5天前), in
// the reader's script.
std::string DaysText(int days, const ScriptConverter& script) {
  if (days == 0) return script("今天");
  // The word after the count is converted alone: OpenCC reads 天后 as a
  // phrase (the goddess) and would keep its 后 where 后 alone becomes 後.
  return std::to_string(days > 0 ? days : -days) + script("天") + script(days > 0 ? "后" : "前");
}

// FallsOnText: the lunar date (lunar anniversaries) or Gregorian date the
// occurrence has, as people write it.
std::string FallsOnText(const Anniversary& a, const AnniversaryOccurrence& o) {
  if (a.date.calendar == AnniversaryCalendar::Gregorian) {
    return AnniversaryDateText({AnniversaryCalendar::Gregorian, MonthOf(o.day), DayOf(o.day), false});
  }
  return AnniversaryDateText({AnniversaryCalendar::Lunar, o.fallsOn.month, o.fallsOn.day, o.fallsOn.leap});
}

std::string CalendarWord(const Anniversary& a) {
  return a.date.calendar == AnniversaryCalendar::Lunar ? "农历" : "公历";
}

// KeptText: the date kept, and the day it falls on where a rule moved it.
std::string KeptText(const Anniversary& a, const AnniversaryOccurrence& o) {
  const std::string kept = AnniversaryDateText(a.date), falls = FallsOnText(a, o);
  return CalendarWord(a) + kept + (falls == kept ? "" : "→" + falls);
}

}  // namespace

std::vector<AnniversaryListEntry> AnniversaryList(const std::vector<Anniversary>& list, int year, DateValue today) {
  std::vector<AnniversaryListEntry> entries;
  for (AnniversaryOccurrence& o : AnniversariesInYear(list, year)) {
    const int days = DaysBetween(o.day, today);
    const Anniversary* a = &list[o.index];
    entries.push_back({std::move(o), a, days});
  }
  return entries;
}

std::string AnniversaryListText(const std::vector<AnniversaryListEntry>& entries, const ScriptConverter& script) {
  // Texts are written in the reader's script before they are measured.
  int keptWidth = 0;
  for (const AnniversaryListEntry& e : entries) {
    keptWidth = std::max(keptWidth, DisplayWidth(script(KeptText(*e.anniversary, e.occurrence))));
  }
  std::string text;
  for (const AnniversaryListEntry& e : entries) {
    text += DayText(e.occurrence.day) + "  " + script(WeekdayName(e.occurrence.day)) + "  " +
            PadRight(DaysText(e.daysUntil, script), 8) + "  " +
            PadRight(script(KeptText(*e.anniversary, e.occurrence)), keptWidth) + "  " + script(e.occurrence.title) +
            "\n";
  }
  return text;
}

nlohmann::ordered_json AnniversaryListJson(int year, DateValue today, const std::vector<AnniversaryListEntry>& entries) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const AnniversaryListEntry& e : entries) {
    const Anniversary& a = *e.anniversary;
    const AnniversaryOccurrence& o = e.occurrence;
    const bool lunar = a.date.calendar == AnniversaryCalendar::Lunar;
    list.push_back({
        {"date", DayText(o.day)},
        {"weekday", WeekdayName(o.day)},
        {"daysUntil", e.daysUntil},
        {"name", a.name},
        {"title", o.title},
        {"years", o.count >= 0 ? nlohmann::ordered_json(o.count) : nlohmann::ordered_json()},
        {"firstYear", a.firstYear > 0 ? nlohmann::ordered_json(a.firstYear) : nlohmann::ordered_json()},
        {"calendar", lunar ? "lunar" : "gregorian"},
        {"anniversaryDate", AnniversaryDateText(a.date)},
        {"code", AnniversaryDateCode(a.date)},
        {"fallsOn", FallsOnText(a, o)},
    });
  }
  return {{"year", year}, {"today", DayText(today)}, {"anniversaries", std::move(list)}};
}

std::string AnniversaryDescription(const Anniversary& a, const AnniversaryOccurrence& o) {
  const std::string kept = AnniversaryDateText(a.date), falls = FallsOnText(a, o);
  std::string text = CalendarWord(a) + kept;
  if (falls != kept) text += "（" + std::to_string(o.year) + "年无此日，在" + falls + "）";
  return text;
}
