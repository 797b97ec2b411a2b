// ReadIcsArrangement: a holiday arrangement from an iCalendar file
// (RFC 5545), read by libical.
//
// Given:    text   the file's content, text starting with BEGIN:VCALENDAR
//                  (read_arrangement.h has checked that it is text and not
//                  nested deeply)
// Returns:  the days, or one line saying what is wrong
// Notes:    Every all-day event (DTSTART a DATE) whose SUMMARY says what its
//           days are gives one day per day it spans (DTEND, the day after
//           its last, or DURATION; one day without either):
//             班, 上班, 补班           a make-up working day (班)
//             放假, 放假调休           a day off (休)
//             调休 alone               a make-up working day (班)
//             休 or 假期               a day off (休)
//           tried in that order (調休 is make-up work, though it holds 休;
//           the notices' 国庆节放假调休 is a period off). The summary without
//           those words and brackets names the holiday (春节假期 → 春节,
//           春节调休上班 → 春节, 上班(补春节假期) → 春节). Events at a time of day, and events whose
//           summary says neither, are passed over (a festival, a solar
//           term). An event may span at most 60 days.
//           For another region (a government's calendar of its public
//           holidays: Hong Kong's 1823, Singapore's MOM, Macau's gov.mo)
//           every all-day event is a day of it:
//             豁免上班 with 下午     an afternoon off (半), without: a day off
//             班 in any other form   a make-up working day (班: 補行上班)
//             anything else          a day off (休)
//           named by RegionHolidayName (region_holiday_names.h) from the
//           summary, without the words of 半 and 班 for those days.
#pragma once

#include <string_view>

#include "holiday_import/imported_arrangement.h"
#include "holidays/region.h"

ArrangementRead ReadIcsArrangement(std::string_view text, Region region = Region::CN);
