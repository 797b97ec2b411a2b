// The grid menu's 从网上更新… (under 导入节假日安排…), and the update the
// tray's yearly offer shows when it is taken: the region's arrangement
// fetched off the GUI thread from the region's source (the user's choice
// kept with qorvel-cal holidays source, else the default), planned through
// the import's checks, shown with what it would change, and written only
// on 导入 (holiday_import/holiday_update.h, the boxes in
// secondary_windows/holiday_update_window.h).
#pragma once

#include "holiday_import/holiday_update.h"

// WindowHolidayUpdateRequest: the update of `year` for `region`, with the
// window's folders, the region's source (a choice of sources that cannot
// be read counts as none), its clock's day and the limits in force.
HolidayUpdateRequest WindowHolidayUpdateRequest(Region region, int year);

// UpdateHolidaysFromSource: 从网上更新…: the first year not known from next
// year on (the window's clock), of the window's region (地区). A box says
// what is being fetched (its 取消 stops it); when the answer is in, the
// update is shown (ShowFetchedHolidayUpdate). A region without a source,
// an address refused or a choice of sources that cannot be read is said in
// a box at once. A second choice while a
// fetch runs brings nothing new.
void UpdateHolidaysFromSource();

// ShowFetchedHolidayUpdate: a fetched update planned on the user's file as
// it is now and shown: a failure, the year unchanged, or the changes with
// 导入 and 取消; on 导入 imported under the file's lock (refused when the
// file changed since the plan shown), the grid redrawn when the region is
// the window's, and the import's box says what was written.
void ShowFetchedHolidayUpdate(HolidayUpdatePlan update, const HolidayUpdateRequest& request);

// SetHolidayFetchLimits: the limits of the window's and the tray's fetches
// (tests give a short timeout); HolidayFetchLimits: those in force, the
// defaults (10 s, 30 s, 4 MiB) until set.
void SetHolidayFetchLimits(FetchLimits limits);
FetchLimits HolidayFetchLimits();
