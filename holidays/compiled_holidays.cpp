#include "holidays/compiled_holidays.h"

namespace {

struct CompiledDay {
  int date;  // year * 10000 + month * 100 + day
  HolidayStatus status;
  const char* name;
};

// One line of the data file each, in its order.
constexpr CompiledDay kCompiledDays[] = {
#include "compiled_holidays.inc"
};

}  // namespace

HolidayTable BuildCompiledHolidayTable() {
  HolidayTable table;
  for (const CompiledDay& d : kCompiledDays) {
    table.Put(d.date / 10000, d.date / 100 % 100, d.date % 100, d.status, d.name);
  }
  return table;
}
