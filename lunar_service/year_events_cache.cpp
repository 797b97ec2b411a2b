#include "lunar_service/year_events_cache.h"

#include <memory>
#include <vector>

#include "core/date_conversions.h"
#include "lunar_service/event_table.h"
#include "lunar_service/event_table_short.h"

namespace {

// What is known of a year so far: everything (`events`), or the new moons
// and some terms.
struct YearSlot {
  YearEvents events;
  bool complete = false;
  bool hasNewMoons = false;
  PhaseMoments newMoons;
  bool hasNewMoonDays = false;
  PhaseDays newMoonDays;
  bool hasTerm[kTermCount] = {};
};

int ClampedYear(int year) {
  return year < kFirstEventYear ? kFirstEventYear : year > kLastEventYear ? kLastEventYear : year;
}

YearSlot& SlotOfYear(int year) {
  static std::vector<std::unique_ptr<YearSlot>> cache(kLastEventYear - kFirstEventYear + 1);
  year = ClampedYear(year);
  std::unique_ptr<YearSlot>& slot = cache[year - kFirstEventYear];
  if (!slot) {
    slot = std::make_unique<YearSlot>();
    if (TabulatedYearEvents(year, slot->events) || ShortTableYearEvents(year, slot->events)) {
      slot->complete = true;
      slot->hasNewMoons = true;
      slot->newMoons.count = slot->events.newMoonCount;
      for (int i = 0; i < slot->events.newMoonCount; ++i) {
        slot->newMoons.moment[i] = slot->events.newMoon[i];
        slot->newMoons.day[i] = slot->events.newMoonDay[i];
      }
    }
  }
  return *slot;
}

}  // namespace

const PhaseMoments& NewMoonsOfYear(int year) {
  YearSlot& slot = SlotOfYear(year);
  if (!slot.hasNewMoons) {
    slot.newMoons = ComputePhaseMoments(ClampedYear(year), 0, MoonTheory::kShort);
    slot.hasNewMoons = true;
  }
  return slot.newMoons;
}

const PhaseDays& NewMoonDaysOfYear(int year) {
  YearSlot& slot = SlotOfYear(year);
  if (!slot.hasNewMoonDays) {
    if (slot.hasNewMoons) {
      for (int i = 0; i < slot.newMoons.count; ++i) slot.newMoonDays.day[i] = slot.newMoons.day[i];
      slot.newMoonDays.count = slot.newMoons.count;
    } else {
      slot.newMoonDays = ComputePhaseDays(ClampedYear(year), 0, MoonTheory::kShort);
    }
    slot.hasNewMoonDays = true;
  }
  return slot.newMoonDays;
}

int TermDayOfYear(int year, int term) {
  YearSlot& slot = SlotOfYear(year);
  if (!slot.complete && !slot.hasTerm[term - 1]) {
    slot.events.term[term - 1] = SolarTermSeconds(ClampedYear(year), term);
    slot.events.termDay[term - 1] = DayNumberOfSeconds(slot.events.term[term - 1]);
    slot.hasTerm[term - 1] = true;
  }
  return slot.events.termDay[term - 1];
}

const YearEvents& EventsOfYear(int year) {
  YearSlot& slot = SlotOfYear(year);
  if (!slot.complete) {
    // The same values ComputeYearEvents gives, reusing what is known.
    for (int term = 1; term <= kTermCount; ++term) TermDayOfYear(year, term);
    const PhaseMoments& newMoons = NewMoonsOfYear(year);
    for (int i = 0; i < newMoons.count; ++i) {
      slot.events.newMoon[i] = newMoons.moment[i];
      slot.events.newMoonDay[i] = newMoons.day[i];
    }
    slot.events.newMoonCount = newMoons.count;
    slot.complete = true;
  }
  return slot.events;
}
