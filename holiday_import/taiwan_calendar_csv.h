// ReadTaiwanCalendarCsv: Taiwan's days off from the office calendar that the
// Directorate-General of Personnel Administration publishes each year,
// 中華民國政府行政機關辦公日曆表, as its CSV file (data.gov.tw dataset 14718).
//
// Given:    text   the file's content, UTF-8 (read_arrangement.h has checked
//                  it; a byte-order mark and lines ending in CR LF are read)
// Returns:  the days, or one line naming the first malformed line ("line 5:
//           20250230: no such day")
// Notes:    The header is 西元日期,星期,是否放假,備註; then one row a day: the
//           date as YYYYMMDD, the weekday (一 .. 六, 日, checked against the
//           date), 是否放假 0 (working) or 2 (off), and a remark (a festival's
//           name, 補假, 調整放假, 補行上班 or, 2017-2020, 調整上班). A field
//           may be quoted ("..", "" for a quote). The days taken:
//             a Monday to Friday with 2          休
//             a Saturday or Sunday with 0        班
//             a Saturday or Sunday with 2 whose remark names a holiday
//                                                休 (the holiday on a rest day)
//           Other rows are ordinary days (a weekend off without a holiday's
//           name, a working weekday). Names: a festival's own (開國紀念日 as
//           中華民國開國紀念日, region_holiday_names.h); a 補假 the name of
//           the holiday on a rest day next to it in its run of days off with
//           補假 (國慶日補假, as the rules name it); an 調整放假, or a day off
//           without a remark, the nearest holiday of its run; a working
//           Saturday the name of the nearest 調整放假 day it is worked for.
//           A remark that finds no holiday is kept as the name.
#pragma once

#include <string_view>

#include "holiday_import/imported_arrangement.h"

ArrangementRead ReadTaiwanCalendarCsv(std::string_view text);

// LooksLikeTaiwanCalendarCsv: the text (after a byte-order mark and blanks)
// starts with the office calendar's header, 西元日期.
bool LooksLikeTaiwanCalendarCsv(std::string_view body);
