#include <QString>
#include <algorithm>

#include "core/app_state.h"
#include "core/date_arithmetic.h"
#include "core/date_text.h"
#include "core/day_names.h"
#include "core/lunar_texts.h"
#include "core/panel_texts.h"
#include "lunar_service/lunar_service.h"
#include "main_window/calendar_handlers.h"
#include "main_window/field_numbers.h"
#include "month_view/calendar_controls.h"
#include "month_view/call_counts.h"
#include "runtime/control_text.h"

namespace {

void SetText(QWidget* control, const std::string& text) {
  SetControlText(control, QString::fromStdString(text));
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
  bool leap = false;
  const int status = SolarToLunar(appState.selectedDate, appState.lunarYear, appState.lunarMonth,
                                  appState.lunarDay, leap);
  appState.lunarLeap = leap ? 1 : 0;
  if (status != 1) return;
  appState.leapMark = leap ? "闰" : "";
  if (calendarControls.leapMonthBox) calendarControls.leapMonthBox->setChecked(leap);
}

// RefreshInfoPanel: y is the number in 年编辑框; nothing changes for a y
// outside 100..9999. The range tests on y (1881..2060 for the weekday and the
// term line, 1901..2048 for the pairs, the animal and the lunar line) have a
// tolerance of 1e-7 and include their bounds.
void RefreshInfoPanel() {
  ++calendarCallCounts.refreshInfoPanel;
  const CalendarControls& c = calendarControls;
  if (!c.yearField) return;
  const double y = FieldNumber(c.yearField);
  c.yearField->SetSpinBounds(100, 9999);
  if (!InRange(y, 100, 9999)) return;

  const int year = TruncToInt(y);
  SetText(c.leapYearLabel, IsGregorianLeapYear(year) ? "闰年" : "");

  if (!IsTicked(c.lunarMode)) {
    c.leapMonthBox->setEnabled(false);
    EntryToSelectedDate();
    ConvertSelectedToLunar();
  } else {
    // The day's spin bound is the length of the lunar month being entered,
    // leap or not as 闰月选择框 says.
    const int lunarMonth = std::clamp(FieldInteger(c.monthField), 1, 12);
    c.dayField->SetSpinBounds(
        1, LunarMonthDays(year, lunarMonth, IsTicked(c.leapMonthBox)));
    EntryToSelectedDate();
    ConvertSelectedToLunar();
  }
  // The lunar line names the lunar date of selectedDate in both modes; for a
  // valid lunar entry that is the entry itself, and for one that is not, it
  // is the date the entry was brought to. The double hour is that of the
  // selected time (the hour field held in 0..23).
  DoubleHourName(std::to_string(HourOf(appState.selectedDate)));
  appState.panelYearText = std::to_string(appState.lunarYear);
  YearInChineseNumerals();
  appState.panelLunarDay = appState.lunarDay;
  appState.panelLunarMonth = appState.lunarMonth;

  if (InRange(y, 1881, 2060)) {
    SetText(c.weekLabel, "  " + ConstellationName(appState.selectedDate) + "  " +
                             WeekdayName(appState.selectedDate));
    SetTermForSelectedDate();
    c.termField->setEnabled(true);
  } else {
    SetText(c.weekLabel, "");
    SetText(c.termLabel, "");
    c.termField->setEnabled(false);
  }

  SetText(c.dateLabel, "公元" + DateTimeText(appState.selectedDate));

  if (InRange(y, 1901, 2048)) {
    SexagenaryParts(appState.selectedDate, &appState.yearPair, &appState.monthPair,
                    &appState.dayPair, &appState.hourPair);
    SetText(c.pairsLabel, std::string(13, ' ') + PairsText());
    SetText(c.zodiacLabel, ZodiacAnimal(appState.selectedDate));
    LunarMonthDayText();
    SetText(c.lunarLabel, LunarLineText());
  } else {
    SetText(c.pairsLabel, "");
    SetText(c.zodiacLabel, "");
    SetText(c.lunarLabel, "");
  }
}
