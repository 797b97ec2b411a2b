// `qorvel-cal ics`: an iCalendar file (RFC 5545) of a Gregorian year's
// festivals and solar terms, built and written by libical.
//
// - every lunar festival (from the lunar year table, leap months included,
//   as the grid finds them) and every Gregorian festival: an all-day event;
// - every solar term: an event at its moment, written in UTC (the moments are
//   Beijing time, UTC+8), so that each calendar program shows it in its own
//   time zone;
// - every holiday period of the holiday arrangement (consecutive 休 days of
//   one holiday) that has a day in the year: one all-day event over all its
//   days, also those in the year before or after ("春节假期");
// - every make-up working day (班): an all-day event ("春节调休上班");
// - every folk day (除夕, 小年, 寒食节 ..; core/folk_days.h) inside the lunar
//   year table: an all-day event of its own category, 民俗节日.
//
// Every text (names, categories, descriptions) is in the reader's script.
// UIDs are fixed per day and kind ("20060129-lunar-festival@qorvel"; a
// holiday period by its first day), so that importing a file again updates
// the events instead of adding copies.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "anniversaries/anniversary.h"
#include "script/script_converter.h"

// The user's anniversaries for `--anniversaries FROM_YEAR TO_YEAR`: one
// all-day event per anniversary per Gregorian year FROM..TO on the day it
// falls (anniversaries/anniversary_occurrences.h), the title (with the years
// it marks) as SUMMARY, the date kept as DESCRIPTION, and with remindDays
// (0 or more) a VALARM that many days before the day's start. The UID
// ("<hash>-<year>-anniversary@qorvel") hashes the date's digits form and
// the name, and adds the year the occurrence marks, so exporting again (also
// after editing the first year) updates the same events.
struct IcsAnniversaries {
  const std::vector<Anniversary>* list = nullptr;
  int fromYear = 0, toYear = 0;
  int remindDays = -1;  // -1: no alarm
};

// IcsCalendar: the VCALENDAR text (CRLF line ends) for a year in 100..9999:
// its solar terms in every year, its festivals where the window names them
// (inside the lunar year table's 1881-01-30..2060-12-31); with
// `anniversaries`, their events too. A year of 0 leaves out everything but
// the anniversaries.
// Given:    year    the Gregorian year, or 0
//           stamp   the DTSTAMP of every event, seconds since 1970 UTC
//           script  writes the texts in the reader's script
std::string IcsCalendar(int year, std::time_t stamp, const ScriptConverter& script,
                        const std::optional<IcsAnniversaries>& anniversaries = {});

// IcsHolidayCalendar: the VCALENDAR text of a year's holiday arrangement
// alone: the same holiday periods and make-up working days as IcsCalendar
// writes, with the same UIDs (`qorvel-cal holidays export --format ics`).
std::string IcsHolidayCalendar(int year, std::time_t stamp, const ScriptConverter& script);

// AnniversaryUid: the UID of an anniversary's occurrence in the year it marks.
std::string AnniversaryUid(const Anniversary& a, int year);
