#include "holidays/holiday_table.h"

#include <utility>

void HolidayTable::Put(int year, int month, int day, HolidayStatus status, std::string name) {
  if (year < kFirstYear || year > kLastYear) return;
  knownYears_.set(static_cast<std::size_t>(year));
  if (status == HolidayStatus::None) {
    days_.erase(Key(year, month, day));
  } else {
    days_[Key(year, month, day)] = HolidayEntry{status, std::move(name)};
  }
}

const HolidayEntry* HolidayTable::Find(int year, int month, int day) const {
  const auto it = days_.find(Key(year, month, day));
  return it == days_.end() ? nullptr : &it->second;
}

bool HolidayTable::YearKnown(int year) const {
  return year >= kFirstYear && year <= kLastYear && knownYears_.test(static_cast<std::size_t>(year));
}
