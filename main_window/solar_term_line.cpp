#include <QString>

#include "almanac/term_line.h"
#include "core/date_arithmetic.h"
#include "core/solar_term_numbers.h"
#include "lunar_service/lunar_service.h"
#include "main_window/calendar_controls.h"
#include "main_window/calendar_handlers.h"
#include "main_window/field_numbers.h"
#include "runtime/app_state.h"
#include "runtime/control_text.h"
#include "runtime/window_script.h"

// SetTermForSelectedDate: the half-month term of (m, d) of selectedDate:
// the month-opening term for days 1..15, the mid-month term from day 16 on
// (15 March gives 3, 16 March 4, 16 January 24). Writing the box raises its
// change event, so ShowTermMoment runs twice with the same result.
void SetTermForSelectedDate() {
  const int term = HalfMonthTerm(MonthOf(appState.selectedDate), DayOf(appState.selectedDate));
  calendarControls.termField->SetText(QString::number(term));
  ShowTermMoment();
}

// ShowTermMoment: the year is the number in 年编辑框 in Gregorian mode and
// the Gregorian year of selectedDate in lunar mode (the typed lunar year may
// differ near the turn of the year). The moment's lunar date is kept in
// appState's lunar fields, the most recent Gregorian-to-lunar conversion.
//
// Notes:    A term number outside 1..24 or a year outside 100..9999 has no
//           moment: the label is emptied.
void ShowTermMoment() {
  const CalendarControls& c = calendarControls;
  const int year = IsTicked(c.lunarMode) ? YearOf(appState.selectedDate) : FieldInteger(c.yearField);
  const TermLine line = TermLineOf(year, FieldInteger(c.termField));
  if (!line.moment) {
    SetScriptText(c.termLabel, QString());
    return;
  }
  const LunarDate lunar = SolarToLunar(*line.moment);
  appState.lunarYear = lunar.year;
  appState.lunarMonth = lunar.month;
  appState.lunarDay = lunar.day;
  appState.lunarLeap = lunar.leap ? 1 : 0;
  SetScriptText(c.termLabel, QString::fromStdString(line.text));
}
