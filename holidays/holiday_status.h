// The status of a day in the public-holiday arrangement of mainland China,
// as the State Council's yearly notice sets it.
#pragma once

#include <string_view>

// None: the day follows the ordinary week (Monday to Friday working,
// Saturday and Sunday off). Off (休): a day off within a holiday period,
// weekend days inside the period included. Work (班): a make-up working day,
// a Saturday or Sunday worked in exchange for a day of the period.
enum class HolidayStatus { None, Off, Work };

// HolidayMark: the mark of a status as calendars print it: "休", "班", or
// the empty text for None.
constexpr std::string_view HolidayMark(HolidayStatus status) {
  switch (status) {
    case HolidayStatus::Off: return "休";
    case HolidayStatus::Work: return "班";
    case HolidayStatus::None: break;
  }
  return "";
}
