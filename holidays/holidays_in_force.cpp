#include "holidays/holidays_in_force.h"

#include <utility>

#include "holidays/compiled_holidays.h"

namespace {

HolidayTable& TableInForce() {
  static HolidayTable table = BuildCompiledHolidayTable();
  return table;
}

}  // namespace

const HolidayTable& HolidaysInForce() { return TableInForce(); }

void PutHolidaysInForce(HolidayTable table) { TableInForce() = std::move(table); }
