// The status of a day in a region's public-holiday arrangement: for mainland
// China as the State Council's yearly notice sets it, for the other regions
// as their laws and yearly notices do (holidays/region.h).
#pragma once

#include <string_view>

// None: the day follows the ordinary week (Monday to Friday working,
// Saturday and Sunday off). Off (休): a day off within a holiday period,
// weekend days inside the period included. Work (班): a make-up working day,
// a Saturday or Sunday worked in exchange for a day of the period. Half (半):
// a working day whose afternoon is given off (Macau's public administration,
// on the eves of the new years); the morning is worked.
enum class HolidayStatus { None, Off, Work, Half };

// HolidayMark: the mark of a status as calendars print it: "休", "班", "半",
// or the empty text for None.
constexpr std::string_view HolidayMark(HolidayStatus status) {
  switch (status) {
    case HolidayStatus::Off: return "休";
    case HolidayStatus::Work: return "班";
    case HolidayStatus::Half: return "半";
    case HolidayStatus::None: break;
  }
  return "";
}
