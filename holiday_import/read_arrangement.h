// Reading a published holiday arrangement: the file, its format recognised
// from its content, and the importer of that format.
//
// Formats (by the first characters after a byte-order mark and blanks):
//   {                 JSON, either shape (json_arrangement.h)
//   BEGIN:VCALENDAR   iCalendar (ics_arrangement.h)
//   西元日期           Taiwan's office calendar, CSV (taiwan_calendar_csv.h):
//                     read for Taiwan only, refused for any other region
//                     as another region's file
//   <                 refused: a web page or XML (what a server may send
//                     instead of the file asked for)
//   anything else     Qorvel's tab-separated format (tsv_arrangement.h)
// Each reader reads for the region the import is for (`region`: the names
// it gives, and in iCalendar what an event's days are).
// A file that is not UTF-8 text (binary data, a NUL byte), nested more than
// kDeepestNesting levels, larger than any file Qorvel reads (kLargestFile,
// core/file_writing.h), empty, missing, unreadable or not a regular file is
// refused with one line, and so is one that lists no day.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "holiday_import/imported_arrangement.h"
#include "holidays/region.h"

// The JSON shapes nest 3 levels, iCalendar 3 (a calendar, an event, an
// alarm); a deeper file is not an arrangement, and is refused before a
// parser recurses into it.
constexpr int kDeepestNesting = 16;

// ReadArrangementText: the days of a file's content (the error without the
// file's name).
ArrangementRead ReadArrangementText(std::string_view text, Region region = Region::CN);

// ReadArrangementFile: the same for a file; the error says why the file
// cannot be read (without its name).
ArrangementRead ReadArrangementFile(const std::string& path, Region region = Region::CN);
