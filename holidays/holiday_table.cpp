#include "holidays/holiday_table.h"

#include <utility>

void HolidayTable::Put(int year, int month, int day, HolidayStatus status, std::string name) {
  if (year < kFirstYear || year > kLastYear) return;
  knownYears_.set(static_cast<std::size_t>(year));
  const int key = Key(year, month, day);
  if (status == HolidayStatus::None) {
    days_.erase(key);
    removed_.insert(key);
  } else {
    days_[key] = HolidayEntry{status, std::move(name)};
    removed_.erase(key);
  }
}

void HolidayTable::SetYearKnown(int year, bool known) {
  if (year < kFirstYear || year > kLastYear) return;
  knownYears_.set(static_cast<std::size_t>(year), known);
}

const HolidayEntry* HolidayTable::Find(int year, int month, int day) const {
  const auto it = days_.find(Key(year, month, day));
  return it == days_.end() ? nullptr : &it->second;
}

bool HolidayTable::YearKnown(int year) const {
  return year >= kFirstYear && year <= kLastYear && knownYears_.test(static_cast<std::size_t>(year));
}
