#include "cli/day_report.h"

#include "almanac/almanac_page.h"
#include "almanac/month_start_doubt_text.h"
#include "cli/almanac_report.h"
#include "cli/date_time_text.h"
#include "core/iso_date.h"
#include "core/text_width.h"
#include "core/date_arithmetic.h"

DayReport GregorianDayReport(const GregorianDay& date, const ClockTime& time) {
  const DateValue selected = MakeDate(date.year, date.month, date.day, time.hour, time.minute, 0);
  return {false, DescribeMoment(selected, date.year), DescribeAlmanac(selected), {}};
}

DayReport LunarDayReport(const LunarDayInput& date, const ClockTime& time) {
  const DateValue day = LunarDayToSolar(date);
  const DateValue selected = MakeDate(YearOf(day), MonthOf(day), DayOf(day), time.hour, time.minute, 0);
  return {true, DescribeMoment(selected, date.year), DescribeAlmanac(selected), {}};
}

std::string FestivalText(const DayDescription& day) {
  std::string text;
  for (const std::string_view name : {day.lunarFestival, day.gregorianFestival, std::string_view(day.folkDayNames)}) {
    if (name.empty()) continue;
    if (!text.empty()) text += ' ';
    text += name;
  }
  return text;
}

std::string DayReportText(const DayReport& report, const ScriptConverter& script) {
  const MomentDescription& m = report.panel;
  std::string text;
  auto line = [&](const char* head, std::string_view value) {
    if (!value.empty()) text += PadRight(script(head), 6) + script(value) + "\n";
  };
  line("公历", m.gregorianText + (m.leapYearText.empty() ? "" : "  " + m.leapYearText));
  if (!report.zone.Beijing()) {
    line("时区", (report.zone.name == "local" ? std::string("本地时间") : report.zone.name) + " " +
                     OffsetText(ZoneOffsetSeconds(report.zone, m.moment)) + "（时刻按此时区，日期仍按北京时间）");
  }
  line("农历", m.lunarText);
  line("干支", m.pairsText);
  line("属相", m.zodiac);
  if (!m.constellation.empty()) line("星座", m.constellation + "  " + m.weekday);
  line("安排", ArrangementText(m.day.holiday));
  line("节日", FestivalText(m.day));
  if (m.termMoment && !report.zone.Beijing())
    line("节气", ZoneMomentText(report.zone, *m.termMoment) + " " + m.termName);
  else
    line("节气", m.termText);
  if (m.day.moonPhaseMoment)
    line("月相", std::string(m.day.moonPhaseName) + " " + ZoneMomentText(report.zone, *m.day.moonPhaseMoment));
  line(m.day.inDogDays ? "三伏" : "数九", m.day.folkPeriod);
  line("建除", m.day.officer);
  line("宜忌", m.day.suitable);
  line("", m.day.unsuitable);
  for (const AlmanacLine& l : AlmanacDayLines(report.almanac, true)) line(l.head.c_str(), l.text);
  if (m.day.monthStartDoubt) line("注意", MonthStartDoubtText(*m.day.monthStartDoubt));
  return text;
}

nlohmann::ordered_json DayReportJson(const DayReport& report) {
  using Json = nlohmann::ordered_json;
  const MomentDescription& m = report.panel;
  auto textOrNull = [](std::string_view value) { return value.empty() ? Json() : Json(value); };
  Json json;
  json["calendar"] = report.lunarInput ? "lunar" : "gregorian";
  json["date"] = IsoDateText(m.moment);
  json["time"] = DateTimeText(m.moment).substr(11, 5);
  if (!report.zone.Beijing()) json["timeZone"] = report.zone.name;
  json["gregorianText"] = m.gregorianText;
  json["leapYear"] = !m.leapYearText.empty();
  json["lunarText"] = textOrNull(m.lunarText);
  // The lunar date stands beside the lunar line, for the same years.
  json["lunar"] = m.lunarText.empty() ? Json()
                                      : Json{{"year", m.lunar.year},
                                             {"month", m.lunar.month},
                                             {"day", m.lunar.day},
                                             {"leap", m.lunar.leap}};
  json["pairsText"] = textOrNull(m.pairsText);
  json["pairs"] = m.pairsText.empty() ? Json()
                                      : Json{{"year", m.yearPair},
                                             {"month", m.monthPair},
                                             {"day", m.dayPair},
                                             {"hour", m.hourPair}};
  json["zodiac"] = textOrNull(m.zodiac);
  json["constellation"] = textOrNull(m.constellation);
  json["weekday"] = textOrNull(m.weekday);
  const HolidayArrangement& holiday = m.day.holiday;
  json["arrangementText"] = ArrangementText(holiday);
  json["arrangement"] = Json{{"holiday", textOrNull(std::string(HolidayMark(holiday.status)))},
                             {"holidayName", textOrNull(holiday.name)},
                             {"workingDay", holiday.workingDay},
                             {"known", holiday.known}};
  const std::string festivals = FestivalText(m.day);
  json["festivalText"] = textOrNull(festivals);
  Json folk = Json::array();
  for (const FolkDay& day : m.day.folkDays) folk.push_back(std::string(day.name));
  json["festivals"] = festivals.empty() ? Json()
                                        : Json{{"lunar", textOrNull(m.day.lunarFestival)},
                                               {"gregorian", textOrNull(m.day.gregorianFestival)},
                                               {"folk", std::move(folk)}};
  json["termText"] = textOrNull(m.termText);
  json["term"] = m.termMoment ? Json{{"number", m.termNumber},
                                     {"name", m.termName},
                                     {"moment", ZoneIsoMomentText(report.zone, *m.termMoment)}}
                              : Json();
  json["moonPhase"] = m.day.moonPhaseMoment ? Json{{"name", std::string(m.day.moonPhaseName)},
                                                 {"moment", ZoneIsoMomentText(report.zone, *m.day.moonPhaseMoment)}}
                                           : Json();
  json["folkPeriod"] = textOrNull(m.day.folkPeriod);
  json["officer"] = textOrNull(m.day.officer);
  json["advice"] = m.day.suitable.empty()
                       ? Json()
                       : Json{{"suitable", std::string(m.day.suitable)}, {"unsuitable", textOrNull(m.day.unsuitable)}};
  json["almanac"] = AlmanacJson(report.almanac);
  if (const std::optional<MonthStartDoubt>& doubt = m.day.monthStartDoubt) {
    json["monthStartDoubt"] = Json{{"text", MonthStartDoubtText(*doubt)},
                                   {"cause", doubt->cause == DoubtCause::kNewMoon ? "newMoon" : "principalTerm"},
                                   {"event", MonthStartDoubtCauseText(*doubt)},
                                   {"moment", IsoMomentText(doubt->moment)},
                                   {"marginSeconds", doubt->marginSeconds},
                                   {"uncertaintySeconds", RoundedUncertaintySeconds(doubt->uncertaintySeconds)}};
  } else {
    json["monthStartDoubt"] = Json();
  }
  return json;
}
