#include "holidays/holidays_in_force.h"

#include <optional>
#include <utility>

#include "holidays/compiled_holidays.h"

namespace {

// Empty until a calendar is put in force or first asked for: a program that
// loads its files puts its own calendar first, and never builds the
// compiled one only to replace it.
std::optional<HolidayCalendar>& CalendarInForce() {
  static std::optional<HolidayCalendar> calendar;
  return calendar;
}

}  // namespace

const HolidayCalendar& HolidaysInForce() {
  std::optional<HolidayCalendar>& calendar = CalendarInForce();
  if (!calendar) calendar.emplace(Region::CN, BuildCompiledHolidayTable());
  return *calendar;
}

void PutHolidaysInForce(HolidayCalendar calendar) { CalendarInForce() = std::move(calendar); }
