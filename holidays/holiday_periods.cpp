#include "holidays/holiday_periods.h"

#include <string>

#include "core/date_arithmetic.h"

namespace {

// OffEntry: the entry of a 休 day, else nullptr (also outside 0100..9999).
const HolidayEntry* OffEntry(const HolidayCalendar& table, DateValue day) {
  if (DateEarlier(day, kFirstDate) || DateEarlier(kLastDate, day)) return nullptr;
  const HolidayEntry* e = table.Find(YearOf(day), MonthOf(day), DayOf(day));
  return e != nullptr && e->status == HolidayStatus::Off ? e : nullptr;
}

// RunEnd: the last day of the run of 休 days named as `day`'s, walking in
// steps of `step` (+1 forwards, -1 backwards).
DateValue RunEnd(const HolidayCalendar& table, DateValue day, int step) {
  const HolidayEntry* e = OffEntry(table, day);
  if (e == nullptr) return day;
  const std::string name = e->name;
  DateValue end = day;
  // The bound only guards a table that lists a whole year as one holiday.
  for (int i = 0; i < 400; ++i) {
    const HolidayEntry* next = OffEntry(table, end + step);
    if (next == nullptr || next->name != name) break;
    end += step;
  }
  return end;
}

}  // namespace

bool StartsHolidayPeriod(const HolidayCalendar& table, DateValue day) {
  const HolidayEntry* e = OffEntry(table, day);
  if (e == nullptr) return false;
  const HolidayEntry* before = OffEntry(table, day - 1);
  return before == nullptr || before->name != e->name;
}

DateValue HolidayPeriodStart(const HolidayCalendar& table, DateValue day) { return RunEnd(table, day, -1); }

DateValue HolidayPeriodEnd(const HolidayCalendar& table, DateValue first) { return RunEnd(table, first, +1); }
