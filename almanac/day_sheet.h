// DaySheetOf: the parts of a day's description that the calendar's rules
// alone fix, for the days of the lunar year table, worked out a Gregorian
// month at a time and kept, so that describing a day reads them by its
// number instead of searching tables and events again.
#pragma once

#include <cstdint>
#include <string_view>

// DaySheet: one day's fixed parts. Texts are kept as numbers of texts
// (SheetText names them), so that a day takes a few bytes; every member
// starts at zero.
struct DaySheet {
  std::int16_t year = 0;
  std::uint8_t month = 0;      // 1..12; 0 in a slot not worked out yet
  std::uint8_t day = 0;
  std::uint8_t weekday = 0;    // 1 = Sunday .. 7 = Saturday
  std::uint8_t isoWeek = 0;    // 1..53
  std::int16_t isoYear = 0;    // the ISO week-numbering year

  std::int16_t lunarYear = 0;  // from the lunar year table
  std::uint8_t lunarMonth = 0, lunarDay = 0, monthLength = 0;
  bool leap = false;
  std::uint8_t solarTerm = 0;  // 1..24 when a term's moment falls on the day, else 0
  bool eveOfQingming = false;  // 清明 falls on the next day
  bool hasFolkDays = false;    // FolkDaysOf names some day here

  // For the Gregorian years 1901..2048 only (else all 0).
  std::uint8_t yearPair = 0, monthPair = 0, dayPair = 0;  // places 0..59 at 00:00
  std::uint8_t officer = 0;                               // 0 建 .. 11 闭
  bool auspicious = false;
  std::uint8_t officerAsPrinted = 0;                      // the count turning on the 节's day
  bool auspiciousAsPrinted = false;

  // What DescribeDayInFull adds, from the lunar service's moments (all 0
  // until DaySheetInFullOf has worked them out).
  std::uint8_t moonPhase = 0;       // 1 + the kind of the phase whose moment falls on the day, else 0
  std::uint8_t folkPeriod = 0;      // 1 + the 伏 or 九 period holding the day, else 0
  std::uint8_t folkPeriodDay = 0;   // the day within that period, from 1
  bool monthStartDoubt = false;     // the day starts a lunar month whose start is in doubt

  std::uint8_t lowerLineInk = 0, lowerLineWithFolkDaysInk = 0;  // Ink values
  std::uint16_t lowerLine = 0, lowerLineWithFolkDays = 0;       // text numbers
  std::uint16_t lunarFestival = 0, gregorianFestival = 0;       // text numbers, 0 for none
};

// DaySheetOf: the sheet of a day of the lunar year table.
//
// Given:    dayNumber  days since 1899-12-30, within 1881-01-30..2060-12-31
//                      (kLunarTableFirst..kLunarTableLast)
// Returns:  the day's sheet, valid for the program's life
// Notes:    The first day asked for in a Gregorian month works out the
//           whole month (the part of it inside the table) from the same
//           rules DescribeDay reads: the lunar year table, the service's
//           term days and pairs, the officers, festivals and folk days. One
//           thread only, as the lunar service: the sheets take no lock.
const DaySheet& DaySheetOf(int dayNumber);

// DaySheetInFullOf: the same sheet, with the parts DescribeDayInFull adds
// (moon phase, 三伏/数九, a doubtful month start) worked out too, for the
// whole month the first time one of its days is asked for.
const DaySheet& DaySheetInFullOf(int dayNumber);

// ForgetDaySheets: drops every sheet worked out so far, so that the next
// day asked for works out its month again, as in a fresh process. For
// benchmarks and tests of the first description of a day; the texts the
// sheets name stay known, and so do the lunar service's caches.
void ForgetDaySheets();

// SheetText: the text a sheet's text number names (0 is the empty text),
// kept for the program's life.
std::string_view SheetText(std::uint16_t number);
