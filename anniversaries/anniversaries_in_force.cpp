#include "anniversaries/anniversaries_in_force.h"

#include <algorithm>
#include <map>
#include <utility>

#include "core/date_arithmetic.h"

namespace {

struct InForce {
  std::vector<Anniversary> list;
  std::map<int, std::vector<AnniversaryOccurrence>> years;  // by Gregorian year, worked out on first use
};

InForce& State() {
  static InForce state;
  return state;
}

// Earlier: orders occurrences and days by the day.
struct Earlier {
  bool operator()(const AnniversaryOccurrence& o, DateValue day) const { return o.day < day; }
  bool operator()(DateValue day, const AnniversaryOccurrence& o) const { return day < o.day; }
};

}  // namespace

const std::vector<Anniversary>& AnniversariesInForce() { return State().list; }

void PutAnniversariesInForce(std::vector<Anniversary> list) {
  State().list = std::move(list);
  State().years.clear();
}

std::vector<AnniversaryOccurrence> AnniversariesOnDay(DateValue day) {
  InForce& state = State();
  std::vector<AnniversaryOccurrence> found;
  if (state.list.empty()) return found;
  const DateValue date = MakeDate(YearOf(day), MonthOf(day), DayOf(day), 0, 0, 0);
  auto year = state.years.find(YearOf(date));
  if (year == state.years.end()) {
    year = state.years.emplace(YearOf(date), AnniversariesInYear(state.list, YearOf(date))).first;
  }
  // The year's occurrences are in date order, each day's in list order.
  const auto [first, last] = std::equal_range(
      year->second.begin(), year->second.end(), date, Earlier{});
  found.assign(first, last);
  return found;
}
