#include "holidays/holidays_in_force.h"

#include <optional>
#include <utility>

#include "holidays/compiled_holidays.h"

namespace {

// Empty until a table is put in force or first asked for: a program that
// loads its files puts its own table first, and never builds the compiled
// one only to replace it.
std::optional<HolidayTable>& TableInForce() {
  static std::optional<HolidayTable> table;
  return table;
}

}  // namespace

const HolidayTable& HolidaysInForce() {
  std::optional<HolidayTable>& table = TableInForce();
  if (!table) table = BuildCompiledHolidayTable();
  return *table;
}

void PutHolidaysInForce(HolidayTable table) { TableInForce() = std::move(table); }
