// The reader's time zone (--tz): the moments qorvel-cal shows (terms, moon
// phases) written in another zone than Beijing time, by the time zone
// database the C library reads (cli/zone_rules.h reads its files the same
// way, without setting TZ). The calendar's days stay Beijing's: only the
// clock face of a moment changes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cli/zone_rules.h"
#include "core/date_value.h"

struct ReaderZone {
  std::string name;    // the IANA name, "local", or empty for Beijing time (no --tz)
  std::shared_ptr<const ZoneRules> rules;  // a named zone's, read once
  bool Beijing() const { return name.empty(); }
};

// ReaderZoneOf: the zone a --tz value names.
//
// Given:    name  an IANA name (Asia/Kolkata, America/Los_Angeles, UTC),
//                 "local" for the system's zone, or empty for Beijing time
// Returns:  the zone
// Notes:    Throws CliError for a name the time zone database
//           (/usr/share/zoneinfo) does not hold as a well-formed zone file,
//           and for one that is not a plain name (a leading /, a "..", a
//           character outside letters, digits and _ + - /): the name is
//           never read as a path elsewhere. "local" is the C library's own
//           zone (TZ as the process has it, else /etc/localtime).
ReaderZone ReaderZoneOf(const std::string& name);

// ZoneOffsetSeconds: the zone's offset from UTC at a moment, in seconds
// (east positive: 19800 for Asia/Kolkata).
//
// Given:    zone    a zone from ReaderZoneOf
//           moment  a DateValue in Beijing time, 0100-01-01..9999-12-31
int ZoneOffsetSeconds(const ReaderZone& zone, DateValue moment);

// OffsetText: "UTC+08:00", "UTC-07:00", "UTC+05:30" ("UTC-07:52:58" for a
// local mean time).
std::string OffsetText(int offsetSeconds);

// ZoneMomentText: the moment on the zone's clock and its offset,
// "2024-03-09 23:57:24 UTC-08:00"; Beijing time's own text
// ("2024-03-10 15:57:24", no offset) for Beijing time.
std::string ZoneMomentText(const ReaderZone& zone, DateValue moment);

// ZoneIsoMomentText: the same as ISO 8601, "2024-03-09T23:57:24-08:00"
// ("...+08:00" for Beijing time).
std::string ZoneIsoMomentText(const ReaderZone& zone, DateValue moment);

// ZoneHeading: the zone for a list's title: "北京时间 UTC+8" for Beijing time,
// else its name and each offset the moments show, in their order:
// "America/Los_Angeles UTC-08:00/UTC-07:00".
std::string ZoneHeading(const ReaderZone& zone, const std::vector<DateValue>& moments);
