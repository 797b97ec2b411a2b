#include "cli/day_report.h"

#include "cli/date_time_text.h"
#include "cli/display_width.h"
#include "core/app_state.h"
#include "core/date_arithmetic.h"
#include "core/day_names.h"
#include "core/day_officers.h"
#include "core/lunar_texts.h"
#include "core/panel_texts.h"
#include "core/solar_term_numbers.h"
#include "lunar_service/lunar_service.h"

namespace {

bool InYears(int year, int first, int last) { return year >= first && year <= last; }

// The panel's refresh for the selected date-time, with y the year as given
// (Gregorian, or lunar in lunar mode) and the lunar date as given in lunar mode.
void DescribeSelected(DayReport& report, int hour, const std::optional<LunarDayInput>& typedLunar) {
  const int y = report.fieldYear;
  const DateValue selected = report.selected;

  // Start from a clean panel: an earlier report must not show through.
  appState.leapMark.clear();
  appState.panelDoubleHour.clear();
  appState.panelYearText.clear();

  report.leapYearText = IsGregorianLeapYear(y) ? "闰年" : "";

  LunarDayInput converted;
  const bool convertedOk =
      SolarToLunar(selected, converted.year, converted.month, converted.day, converted.leap) == 1;
  if (convertedOk) {
    appState.lunarYear = converted.year;
    appState.lunarMonth = converted.month;
    appState.lunarDay = converted.day;
    appState.lunarLeap = converted.leap ? 1 : 0;
    appState.leapMark = converted.leap ? "闰" : "";
  }
  DoubleHourName(std::to_string(hour));
  if (typedLunar) {
    appState.panelYearText = std::to_string(typedLunar->year);
    appState.panelLunarMonth = typedLunar->month;
    appState.panelLunarDay = typedLunar->day;
  } else {
    appState.panelYearText = std::to_string(converted.year);
    appState.panelLunarMonth = converted.month;
    appState.panelLunarDay = converted.day;
  }
  YearInChineseNumerals();

  if (InYears(y, 1881, 2060)) {
    report.constellation = ConstellationName(selected);
    report.weekday = WeekdayName(selected);
    // In lunar mode the term's year is the Gregorian year of the date, not the lunar year typed.
    const int termYear = typedLunar ? YearOf(selected) : y;
    report.termNumber = HalfMonthTerm(MonthOf(selected), DayOf(selected));
    report.termMoment = SolarTermMoment(termYear, report.termNumber);
    if (report.termMoment) {
      LunarDate termLunar;
      report.termName = SolarTermNameAt(*report.termMoment, termLunar);
      report.termText = DateTimeText(*report.termMoment) + " " + report.termName;
    }
  }

  report.gregorianText = "公元" + DateTimeText(selected);

  if (InYears(y, 1901, 2048)) {
    // The pairs go through appState, as the panel's do.
    SexagenaryParts(selected, &appState.yearPair, &appState.monthPair, &appState.dayPair,
                    &appState.hourPair);
    report.yearPair = appState.yearPair;
    report.monthPair = appState.monthPair;
    report.dayPair = appState.dayPair;
    report.hourPair = appState.hourPair;
    report.pairsText = PairsText();
    report.zodiac = ZodiacAnimal(selected);
    // The lunar line needs a lunar date; a failed conversion shows none.
    if (convertedOk) {
      LunarMonthDayText();
      report.lunar = converted;
      report.lunarText = LunarLineText();
    }
  }

  // The advice of the selected day's officer, as the grid writes it for
  // the Gregorian years 1901..2048.
  const int gregorianYear = YearOf(selected);
  if (InYears(gregorianYear, 1901, 2048)) {
    report.officer = DayOfficerName(gregorianYear, MonthOf(selected), DayOf(selected));
    if (const auto advice = DailyAdviceFor(report.officer)) {
      const std::size_t split = advice->find("\r\n\r\n");
      report.suitable = TrimRight(advice->substr(0, split));
      if (split != std::string::npos) report.unsuitable = TrimRight(advice->substr(split + 4));
    }
  }
}

}  // namespace

DayReport GregorianDayReport(const GregorianDay& date, const ClockTime& time) {
  DayReport report;
  report.fieldYear = date.year;
  report.selected = MakeDate(date.year, date.month, date.day, time.hour, time.minute, 0);
  DescribeSelected(report, time.hour, std::nullopt);
  return report;
}

DayReport LunarDayReport(const LunarDayInput& date, const ClockTime& time) {
  DayReport report;
  report.lunarInput = true;
  report.fieldYear = date.year;
  const DateValue day = LunarDayToSolar(date);
  report.selected = MakeDate(YearOf(day), MonthOf(day), DayOf(day), time.hour, time.minute, 0);
  DescribeSelected(report, time.hour, date);
  return report;
}

std::string DayReportText(const DayReport& report) {
  std::string text;
  auto line = [&text](const char* head, const std::string& value) {
    if (!value.empty()) text += PadRight(head, 6) + value + "\n";
  };
  line("公历", report.gregorianText + (report.leapYearText.empty() ? "" : "  " + report.leapYearText));
  line("农历", report.lunarText);
  line("干支", report.pairsText);
  line("属相", report.zodiac);
  if (!report.constellation.empty()) line("星座", report.constellation + "  " + report.weekday);
  line("节气", report.termText);
  line("建除", report.officer);
  line("宜忌", report.suitable);
  line("", report.unsuitable);
  return text;
}

nlohmann::ordered_json DayReportJson(const DayReport& report) {
  using Json = nlohmann::ordered_json;
  auto textOrNull = [](const std::string& value) { return value.empty() ? Json() : Json(value); };
  Json json;
  json["calendar"] = report.lunarInput ? "lunar" : "gregorian";
  json["date"] = DateText(report.selected);
  json["time"] = DateTimeText(report.selected).substr(11, 5);
  json["gregorianText"] = report.gregorianText;
  json["leapYear"] = !report.leapYearText.empty();
  json["lunarText"] = textOrNull(report.lunarText);
  json["lunar"] = report.lunar ? Json{{"year", report.lunar->year},
                                      {"month", report.lunar->month},
                                      {"day", report.lunar->day},
                                      {"leap", report.lunar->leap}}
                               : Json();
  json["pairsText"] = textOrNull(report.pairsText);
  json["pairs"] = report.pairsText.empty() ? Json()
                                           : Json{{"year", report.yearPair},
                                                  {"month", report.monthPair},
                                                  {"day", report.dayPair},
                                                  {"hour", report.hourPair}};
  json["zodiac"] = textOrNull(report.zodiac);
  json["constellation"] = textOrNull(report.constellation);
  json["weekday"] = textOrNull(report.weekday);
  json["termText"] = textOrNull(report.termText);
  json["term"] = report.termMoment ? Json{{"number", report.termNumber},
                                          {"name", report.termName},
                                          {"moment", IsoMomentText(*report.termMoment)}}
                                   : Json();
  json["officer"] = textOrNull(report.officer);
  json["advice"] = report.suitable.empty()
                       ? Json()
                       : Json{{"suitable", report.suitable}, {"unsuitable", textOrNull(report.unsuitable)}};
  return json;
}
