// EventStream: a long run of increasing moments held compactly, as the
// committed table of the short lunar theory holds its events (one stream a
// solar term, year after year; one a lunar phase, month after month).
//
// Every kStreamKeyInterval-th moment is stored whole, a key; every other one
// as its step from the moment before, less the stream's least step, in 16
// bits. A moment is then a key and at most kStreamKeyInterval - 1 additions.
#pragma once

#include <cstdint>

#include "lunar_service/local_time.h"

constexpr int kStreamKeyInterval = 64;

struct EventStream {
  const LocalSeconds* keys = nullptr;    // [j]: moment j * kStreamKeyInterval
  const std::uint16_t* steps = nullptr;  // [i]: moment i - moment (i - 1) - leastStep;
                                         // 0 where moment i is a key
  int count = 0;                         // the number of moments
  LocalSeconds leastStep = 0;            // the least step between two moments, seconds
};

// StreamMoment: one moment of a stream.
//
// Given:    stream  a stream
//           i       0..stream.count - 1
// Returns:  moment i
LocalSeconds StreamMoment(const EventStream& stream, int i);

// StreamMomentsOfDays: the moments of a stream whose civil days lie in a
// span of days, in order.
//
// Given:    stream    a stream
//           firstDay  the first day number of the span
//           endDay    the day number after its last day
//           out       room for `capacity` moments
// Returns:  how many moments were written to `out`; a moment past `capacity`
//           is left out
int StreamMomentsOfDays(const EventStream& stream, int firstDay, int endDay, LocalSeconds* out,
                        int capacity);
