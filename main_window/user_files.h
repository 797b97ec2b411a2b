// Where the window finds the user's files: from the environment record its
// entry put in force (runtime/window_environment.h), never from the
// process's variables.
#pragma once

#include <string>

#include "holidays/holiday_files.h"

// WindowHolidayEnvironment: where the holiday files are looked for. The
// texts it points to belong to the record in force.
HolidayEnvironment WindowHolidayEnvironment();

// WindowSourceChoiceFile: the user's choice of where each region's holiday
// arrangement is fetched from (holiday_import/update_source_choice.h), the
// file qorvel-cal holidays source writes; empty when the user has no
// configuration folder.
std::string WindowSourceChoiceFile();

// WindowAnniversaryFile: the user's anniversary file
// (anniversaries/anniversary_store.h), or the empty text when the user has
// no data folder.
std::string WindowAnniversaryFile();
