// RegionRuleDays: the days off that a region's holiday law makes by itself
// in a Gregorian year: its fixed days, its lunar days (from the lunar
// service), its term days (清明, 冬至: the civil day, UTC+8, of the term's
// moment), its Easter days, and the substitute days its rules give for a
// holiday on a rest day or on another holiday. No Qt.
//
// Given:    region      any region; the mainland's law leaves every day to
//                       the State Council's yearly notice, so CN has none
//           year        a Gregorian year 100..9999
//           announced   the days announced for the region (compiled in and
//                       imported: holidays/holiday_table.h). Rules that move
//                       a holiday past another (Singapore's and Malaysia's
//                       Sunday rule) count these days as holidays too, and
//                       give a substitute for an announced day on a Sunday.
// Returns:  the rule-made days that fall in `year`, in date order, one per
//           day, each with its status (Off) and the name the region's own
//           lists give it (traditional Chinese for HK, MO and TW, simplified
//           for SG and MY). A substitute for a holiday of the year before or
//           after that falls in `year` is included (Taiwan's 2021-12-31 for
//           2022-01-01). Empty for a year outside RegionRuleYears.
// Notes:    Announced days are not repeated here: the caller lays them over
//           these days (holidays/holiday_calendar.h).
#pragma once

#include <string>
#include <vector>

#include "holidays/holiday_status.h"
#include "holidays/holiday_table.h"
#include "holidays/region.h"

struct RuleMadeDay {
  int year = 0, month = 0, day = 0;
  HolidayStatus status = HolidayStatus::Off;
  std::string name;

  friend bool operator==(const RuleMadeDay&, const RuleMadeDay&) = default;
};

std::vector<RuleMadeDay> RegionRuleDays(Region region, int year, const HolidayTable& announced);

// The years a region's rules are written for, first..last; for CN an empty
// range (first > last).
struct RuleYears {
  int first = 1, last = 0;
  bool Holds(int year) const { return year >= first && year <= last; }
};
RuleYears RegionRuleYears(Region region);
