// ZoneRules: a zone of the time zone database, read from its compiled file
// (the TZif format of RFC 8536, as /usr/share/zoneinfo holds it), and the
// clock face it shows at a moment. It gives what the C library's
// localtime_r gives with TZ set to the zone, without setting TZ: no
// command of qorvel-cal changes its process's environment.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ZoneRules {
  struct Type {
    std::int32_t offset = 0;  // seconds east of UTC
    bool daylight = false;
  };
  struct Leap {
    std::int64_t at = 0;          // the UTC second it takes effect
    std::int64_t correction = 0;  // leap seconds in total from then on
  };
  std::vector<std::int64_t> transitions;  // UTC seconds since 1970, ascending
  std::vector<std::uint8_t> typeAfter;    // the type each transition leads to
  std::vector<Type> types;
  std::vector<Leap> leaps;                // only the right/ zones have any
  std::string rule;  // the POSIX TZ rule after the last transition ("PST8PDT,M3.2.0,M11.1.0"), maybe empty
};

// ReadZoneRules: the rules of a compiled zone file's bytes.
//
// Given:    bytes  the whole file
// Returns:  its rules (the 64-bit data of a version 2 or later file, the
//           32-bit data of a version 1 file), or nothing for bytes that are
//           not a well-formed zone file (a wrong magic, a cut-off block, a
//           type index past the types).
std::optional<ZoneRules> ReadZoneRules(std::string_view bytes);

// ZoneClock: a moment on a zone's clock.
struct ZoneClock {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;
  int second = 0;  // 60 during an inserted leap second of a right/ zone
  int offset = 0;  // seconds east of UTC
};

// ClockOf: the zone's clock at a moment.
//
// Given:    rules  a zone's rules
//           utc    seconds since 1970-01-01 00:00 UTC, of the years
//                  0100..9999 or near them
// Returns:  the clock face and the offset from UTC in force.
// Notes:    The C library's rules, which this follows to the second: before
//           the first transition, the first type that is not daylight
//           time; from the last transition on, the POSIX rule (its changes
//           worked out in the UTC year of the moment, with the C library's
//           count of days from 1970 that starts every year up to 1970 on
//           1970-01-01), or the last type when there is no rule; a leap
//           second's correction taken off the face, and the inserted second
//           shown as :60.
ZoneClock ClockOf(const ZoneRules& rules, std::int64_t utc);
