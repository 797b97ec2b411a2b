// Updating a region's holiday arrangement from where it is published: the
// address chosen (update_source_choice.h), the fetch (arrangement_fetch.h)
// and the import's own plan of what fetched text (holiday_import.h),
// through exactly the import's readers and checks. What qorvel-cal holidays
// update, the window's 从网上更新… and the tray's yearly check share; each
// face shows the plan and writes only when the user agrees
// (ImportUpdate). No Qt.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "holiday_import/arrangement_fetch.h"
#include "holiday_import/holiday_import.h"
#include "holiday_import/update_source_choice.h"
#include "holidays/holiday_calendar.h"

struct HolidayUpdateRequest {
  Region region = Region::CN;
  int year = 0;             // the year asked for (DefaultUpdateYear when the user names none)
  SourceInUse source;       // the address template and where it comes from
  HolidayEnvironment env;   // where the holiday files are
  std::string importDate;   // YYYY-MM-DD, for the comment of the import
  FetchLimits limits;
  const std::atomic<bool>* cancel = nullptr;
};

struct HolidayUpdatePlan {
  // One line, naming the address (or the template refused), when there is
  // nothing to show: no source for the region, an address refused, the
  // fetch failed, the text is not an arrangement or fails a check, or it
  // does not cover the year asked for.
  std::string error;
  int year = 0;           // the year asked for
  std::string address;    // the address asked ({year} put in)
  std::string warning;    // plain HTTP to another machine, or empty
  std::string text;       // what was fetched
  HolidayImportPlan plan; // its import, on the user's file as it is now
};

// PlanHolidayUpdate: the address made from the template and the year,
// fetched, read and planned; nothing is written. The three steps below, one
// after the other.
HolidayUpdatePlan PlanHolidayUpdate(const HolidayUpdateRequest& request);

// The steps apart, for a face that fetches off its GUI thread: the address
// (error, address and warning set), the fetch (text or error), which touches
// nothing but the network and may run on any thread, and the plan of the
// import (plan or error), which reads the user's files and asks the
// calendar's rules, whose caches take no lock (lunar_service/
// year_events_cache.h): it runs on the thread that draws the calendar. A
// step after a failed one leaves the plan as it is.
HolidayUpdatePlan UpdateAddress(const HolidayUpdateRequest& request);
void FetchUpdate(HolidayUpdatePlan& update, const FetchLimits& limits, const std::atomic<bool>* cancel = nullptr);
void PlanFetchedUpdate(HolidayUpdatePlan& update, const HolidayUpdateRequest& request);

// ImportUpdate: the plan's fetched text imported into the user's file
// (ImportArrangements), the lock taken and the plan made again under it;
// refused when the days it changes are no longer those the plan showed.
//
// Given:    seen   as ImportHolidays: the malformed lines the reader saw
HolidayImportResult ImportUpdate(const HolidayUpdatePlan& update, const HolidayEnvironment& env,
                                 std::string_view importDate, Region region, const MalformedLines* seen = nullptr);

// DefaultUpdateYear: the first year from `currentYear` + 1 on whose
// arrangement the calendar does not know; 0 when it knows every one up to
// 9999.
int DefaultUpdateYear(const HolidayCalendar& calendar, int currentYear);

// UpdateUserAgent: what a fetch calls itself: "Qorvel/" and the version.
std::string UpdateUserAgent();
