// LunarDate: a date of the Chinese lunar calendar. A leap month carries the
// number of the month it follows (leap month 7 comes after month 7).
#pragma once

struct LunarDate {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..30
  bool leap = false;

  friend bool operator==(const LunarDate&, const LunarDate&) = default;
};
