// The stem-branch pairs of a civil day at 00:00 as places in the cycle of
// sixty, for a face that describes many days: no text is built, PairName
// gives each place's text compiled in.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "core/date_value.h"
#include "lunar_service/cycle_texts.h"

struct DayPairPlaces {
  int year = 0, month = 0, day = 0;  // 0 甲子 .. 59 癸亥
};

// PairPlacesOfDay: the places of the year, month and day pairs at 00:00.
//
// Given:    dayNumber  days since 1899-12-30, a day of 0100-01-01..9999-12-31
// Returns:  the places SexagenaryParts names at 00:00 of that day: the year
//           pair changes at 正月初一, the month pair at each odd-numbered
//           term's moment, the day pair at midnight
DayPairPlaces PairPlacesOfDay(int dayNumber);

// PairPlacesOfDays: PairPlacesOfDay of the days in a row from firstDay, one
// for each element of `places`, stepping from day to day: the day pair
// moves by one, the month pair looks at the year's terms once, the year
// pair at the lunar month's bounds.
void PairPlacesOfDays(int firstDay, std::span<DayPairPlaces> places);

// MomentPairPlaces, PairPlacesOfMoment: the places of the four pairs that
// SexagenaryParts names at a moment (DateValue, Beijing time, clamped and
// taken to the second as there).
struct MomentPairPlaces {
  int year = 0, month = 0, day = 0, hour = 0;
};
MomentPairPlaces PairPlacesOfMoment(DateValue moment);

// MonthPairPlaceOfDay: the month pair's place alone, as PairPlacesOfDay has it.
int MonthPairPlaceOfDay(int dayNumber);

namespace pair_names_detail {
// Every stem and branch is one character of three bytes in UTF-8.
static_assert([] {
  for (std::string_view t : kStems)
    if (t.size() != 3) return false;
  for (std::string_view t : kBranches)
    if (t.size() != 3) return false;
  return true;
}());

// Every pair's six bytes (a stem's three and a branch's three), place 0 first.
inline constexpr std::array<char, 60 * 6> kPairBytes = [] {
  std::array<char, 60 * 6> bytes{};
  for (int p = 0; p < 60; ++p) {
    const std::string_view stem = kStems[p % 10], branch = kBranches[p % 12];
    for (int i = 0; i < 3; ++i) {
      bytes[static_cast<std::size_t>(6 * p + i)] = stem[static_cast<std::size_t>(i)];
      bytes[static_cast<std::size_t>(6 * p + 3 + i)] = branch[static_cast<std::size_t>(i)];
    }
  }
  return bytes;
}();
}  // namespace pair_names_detail

// PairName: the text of a place in the cycle (reduced into 0..59), as
// PairText writes it.
constexpr std::string_view PairName(long long place) {
  return {pair_names_detail::kPairBytes.data() + 6 * CycleIndex(place, 60), 6};
}
