// The anniversaries in force: the list every description of a day reads
// (the grid's marks and tooltip, qorvel-cal's month view).
//
// Empty until a program installs the list it loaded (anniversary_store.h):
// the window at start and after each change, qorvel-cal once. The days of a
// Gregorian year are worked out on first use and kept until the list
// changes. One thread runs each program, so there is no lock.
#pragma once

#include <vector>

#include "anniversaries/anniversary.h"
#include "anniversaries/anniversary_occurrences.h"
#include "core/date_value.h"

const std::vector<Anniversary>& AnniversariesInForce();

// PutAnniversariesInForce: makes `list` the list in force.
void PutAnniversariesInForce(std::vector<Anniversary> list);

// AnniversariesOnDay: the occurrences on the day of `day` (its time of day
// is not used), in list order; each one's `index` is its anniversary's
// place in AnniversariesInForce().
std::vector<AnniversaryOccurrence> AnniversariesOnDay(DateValue day);
