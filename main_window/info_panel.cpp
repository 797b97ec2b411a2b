#include <QString>
#include <algorithm>

#include "almanac/moment_description.h"
#include "core/date_arithmetic.h"
#include "lunar_service/lunar_service.h"
#include "main_window/calendar_controls.h"
#include "main_window/calendar_handlers.h"
#include "main_window/field_numbers.h"
#include "month_view/test_seam.h"
#include "runtime/app_state.h"
#include "runtime/control_text.h"
#include "runtime/drawing_board.h"
#include "runtime/window_script.h"

namespace {

void SetText(QWidget* control, const std::string& text) {
  SetScriptText(control, QString::fromStdString(text));
}

}  // namespace

// EntryToSelectedDate: Gregorian mode takes the fields as year, month, day,
// hour and minute; lunar mode converts the lunar year, month and day of the
// fields (leap month as 闰月选择框 says) and adds the hour and minute.
//
// Fields that do not form a valid date are brought to the nearest valid
// one, so selectedDate is always a valid date between 0100-01-01 and
// 9999-12-31: each number is cut toward zero and held in its range (year
// 100..9999, month 1..12, day 1..the month's length, hour 0..23, minute
// 0..59), so an empty or 0 day is day 1 and day 31 of April is 30 April.
// In lunar mode the month is held in 1..12 and the day in 1..30; the lunar
// service converts a day past the month's end as the month's last day and a
// leap flag on a month without a leap month as the month itself, and holds
// dates past 9999-12-31 to that day. The fields keep the text as typed.
void EntryToSelectedDate() {
  const CalendarControls& c = calendarControls;
  const int year = std::clamp(FieldInteger(c.yearField), kFirstYear, kLastYear);
  const int month = std::clamp(FieldInteger(c.monthField), 1, 12);
  const int hour = std::clamp(FieldInteger(c.hourField), 0, 23);
  const int minute = std::clamp(FieldInteger(c.minuteField), 0, 59);
  if (IsTicked(c.lunarMode)) {
    const int day = std::clamp(FieldInteger(c.dayField), 1, 30);
    DateValue solar = 0;
    LunarToSolar(year, month, day, IsTicked(c.leapMonthBox), solar);
    appState.selectedDate =
        MakeDate(YearOf(solar), MonthOf(solar), DayOf(solar), hour, minute, 0);
  } else {
    const int day = std::clamp(FieldInteger(c.dayField), 1, DaysInMonth(year, month));
    appState.selectedDate = MakeDate(year, month, day, hour, minute, 0);
  }
}

void ConvertSelectedToLunar() {
  const LunarDate lunar = SolarToLunar(appState.selectedDate);
  appState.lunarYear = lunar.year;
  appState.lunarMonth = lunar.month;
  appState.lunarDay = lunar.day;
  appState.lunarLeap = lunar.leap ? 1 : 0;
  appState.leapMark = lunar.leap ? "闰" : "";
  if (calendarControls.leapMonthBox) calendarControls.leapMonthBox->setChecked(lunar.leap);
}

// RefreshInfoPanel: y is the number in 年编辑框; nothing changes for a y
// outside 100..9999. Every text comes from the description of selectedDate,
// whose ranges (1881..2060 for the weekday and the term line, 1901..2048 for
// the pairs, the animal and the lunar line) are judged on y: the Gregorian
// year, or the lunar year in lunar mode. The description is taken once,
// before anything is written, so the term line's own conversion (which
// ShowTermMoment keeps in appState's lunar fields) cannot leak into the
// panel's lunar line.
void RefreshInfoPanel() {
  ++testSeamCounts.refreshInfoPanel;
  const CalendarControls& c = calendarControls;
  if (!c.yearField) return;
  const double y = FieldNumber(c.yearField);
  c.yearField->SetSpinBounds(kFirstYear, kLastYear);
  if (!InRange(y, kFirstYear, kLastYear)) return;

  if (!IsTicked(c.lunarMode)) {
    c.leapMonthBox->setEnabled(false);
  } else {
    // The day's spin bound is the length of the lunar month being entered,
    // leap or not as 闰月选择框 says.
    const int lunarMonth = std::clamp(FieldInteger(c.monthField), 1, 12);
    c.dayField->SetSpinBounds(
        1, LunarMonthDays(TruncToInt(y), lunarMonth, IsTicked(c.leapMonthBox)));
  }
  EntryToSelectedDate();
  ConvertSelectedToLunar();

  // The lunar line names the lunar date of selectedDate in both modes; for a
  // valid lunar entry that is the entry itself, and for one that is not, it
  // is the date the entry was brought to. The double hour is that of the
  // selected time (the hour field held in 0..23).
  const MomentDescription m = DescribeMoment(appState.selectedDate, TruncToInt(y));
  appState.panelDoubleHour = m.doubleHour;
  appState.panelYearText = m.lunarYearText;
  appState.panelLunarMonth = m.lunar.month;
  appState.panelLunarDay = m.lunar.day;
  appState.panelMonthText = m.lunarMonthText;
  appState.panelDayText = m.lunarDayText;
  appState.yearPair = m.yearPair;
  appState.monthPair = m.monthPair;
  appState.dayPair = m.dayPair;
  appState.hourPair = m.hourPair;

  SetText(c.leapYearLabel, m.leapYearText);
  SetText(c.weekLabel, m.weekday.empty() ? "" : "  " + m.constellation + "  " + m.weekday);
  if (m.termMoment) {
    SetTermForSelectedDate();
    c.termField->setEnabled(true);
  } else {
    SetText(c.termLabel, "");
    c.termField->setEnabled(false);
  }
  SetText(c.dateLabel, m.gregorianText);
  SetText(c.pairsLabel, m.pairsText.empty() ? "" : std::string(13, ' ') + m.pairsText);
  SetText(c.zodiacLabel, m.zodiac);
  SetText(c.lunarLabel, m.lunarText);
  c.dateBoard->SetAccessibleValue(InWindowScript(SelectedDateSpeech(m)));
}
