// XunKong; see xun_kong.h.
#include "almanac/xun_kong.h"

#include "lunar_service/cycle_texts.h"

std::array<int, 2> XunKong(int pair) {
  // The 旬 opens on the 甲 day at or before the pair; its ten branches run
  // from that day's, so the two after them are left out.
  const int opening = CycleIndex(pair, 60) / 10 * 10;
  const int first = opening % 12;
  return {CycleIndex(first + 10, 12), CycleIndex(first + 11, 12)};
}
