/*
 * Reads moments back out of an EventStream: each moment is rebuilt from the key at or before it
 * plus every stored step after that key, each step added to the stream's least step.
 */
#include "lunar_service/event_table_stream.h"

#include <algorithm>

#include "core/date_conversions.h"

LocalSeconds StreamMoment(const EventStream& stream, int i) {
  // With an interval of 64, moment 130 starts from key 2 (moment 128) and adds steps 129 and 130;
  // the key's own step is skipped because the loop starts one past it.
  const int key = i / kStreamKeyInterval;
  LocalSeconds moment = stream.keys[key];
  for (int k = key * kStreamKeyInterval + 1; k <= i; ++k)
    moment += stream.leastStep + stream.steps[k];
  return moment;
}

int StreamMomentsOfDays(const EventStream& stream, int firstDay, int endDay, LocalSeconds* out,
                        int capacity) {
  if (stream.count <= 0) return 0;
  const LocalSeconds from = static_cast<LocalSeconds>(firstDay) * kSecondsPerDay;
  const LocalSeconds until = static_cast<LocalSeconds>(endDay) * kSecondsPerDay;
  // Start at the last key before the span (or the first key).
  const int keyCount = (stream.count + kStreamKeyInterval - 1) / kStreamKeyInterval;
  const LocalSeconds* keyEnd = stream.keys + keyCount;
  // lower_bound finds the first key not before the span's start, but the key before it can still
  // lead to moments inside the span, so the scan starts one key earlier (or at key 0).
  const int keysBefore = static_cast<int>(std::lower_bound(stream.keys, keyEnd, from) - stream.keys);
  const int key = std::max(0, keysBefore - 1);
  LocalSeconds moment = 0;
  int n = 0;
  for (int i = key * kStreamKeyInterval; i < stream.count && n < capacity; ++i) {
    moment = i % kStreamKeyInterval == 0 ? stream.keys[i / kStreamKeyInterval]
                                         : moment + stream.leastStep + stream.steps[i];
    if (moment >= until) break;
    if (moment >= from) out[n++] = moment;
  }
  return n;
}
