#include <gtest/gtest.h>

#include <vector>

#include "month_view/wheel_notches.h"

namespace {

struct WheelEvent {
  int delta;
  WheelPhase phase;
};

struct WheelCase {
  const char* name;
  std::vector<WheelEvent> events;
  int notches;  // all the events together
};

constexpr WheelPhase kNone = WheelPhase::kNone, kBegin = WheelPhase::kBegin, kUpdate = WheelPhase::kUpdate,
                     kEnd = WheelPhase::kEnd, kMomentum = WheelPhase::kMomentum;

}  // namespace

TEST(WheelNotches, Table) {
  const WheelCase cases[] = {
      {"one notch", {{120, kNone}}, 1},
      {"one notch towards the user", {{-120, kNone}}, -1},
      {"two notches in one event", {{240, kNone}}, 2},
      {"eight eighths of a notch", std::vector<WheelEvent>(8, {15, kNone}), 1},
      {"seven eighths are nothing yet", std::vector<WheelEvent>(7, {15, kNone}), 0},
      {"a turn back drops the part gathered", {{60, kNone}, {-60, kNone}, {60, kNone}}, 0},
      {"a turn back counts on its own", {{90, kNone}, {-120, kNone}}, -1},
      {"a swipe is one month however long",
       {{0, kBegin}, {200, kUpdate}, {200, kUpdate}, {400, kMomentum}, {0, kEnd}}, 1},
      {"its momentum after the end is still the same swipe",
       {{0, kBegin}, {150, kUpdate}, {0, kEnd}, {400, kMomentum}}, 1},
      {"two swipes", {{0, kBegin}, {150, kUpdate}, {0, kEnd}, {0, kBegin}, {-150, kUpdate}, {0, kEnd}}, 0},
      {"a short swipe is nothing", {{0, kBegin}, {50, kUpdate}, {0, kEnd}}, 0},
  };
  for (const WheelCase& c : cases) {
    WheelNotches wheel;
    int total = 0;
    for (const WheelEvent& e : c.events) total += wheel.Add(e.delta, e.phase);
    EXPECT_EQ(total, c.notches) << c.name;
  }
}
