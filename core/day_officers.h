// Day officers (建除十二神) and the daily advice of each.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// InitDayOfficerTables: the twelve officer names and advice texts into
// appState.DayOfficerTable and DailyAdviceTable.
void InitDayOfficerTables();

// IsAuspiciousOfficer: true exactly for 除 定 执 危 成 开.
bool IsAuspiciousOfficer(std::string_view officer);

// DailyAdviceFor: the advice of the officer named exactly by the text, or
// nothing (the empty text included).
std::optional<std::string> DailyAdviceFor(std::string_view officer);

// DayOfficerName: the officer of a Gregorian date from the lunar service's
// month pairs, day pairs and term moments; empty for a day outside the month.
std::string DayOfficerName(int year, int month, int day);
