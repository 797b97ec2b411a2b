#include "main_window/window_clock.h"

#include <utility>

#include "core/date_arithmetic.h"

namespace {

std::function<DateValue()>& Clock() {
  static std::function<DateValue()> clock;
  return clock;
}

}  // namespace

DateValue WindowNow() { return Clock() ? Clock()() : CurrentDateTime(); }

void SetWindowClock(std::function<DateValue()> clock) { Clock() = std::move(clock); }
