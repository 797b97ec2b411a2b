// The zone files read without TZ (cli/zone_rules.h): every zone of the
// database shows the clock face and offset the C library shows with TZ set
// to it, the second before and at each of its transitions, at the changes
// its rule makes after the last one (found by the C library), and across
// the years 0100..9999. Only this test sets TZ, in its own process, to ask
// the C library.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/zone_rules.h"
#include "core/file_writing.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kZoneFolder = "/usr/share/zoneinfo";
constexpr std::int64_t kFirst = -59011459200;  // 0100-01-01 00:00 UTC
constexpr std::int64_t kLast = 253402300799;   // 9999-12-31 23:59:59 UTC

struct Zone {
  std::string name;
  ZoneRules rules;
};

// Every zone file of the database: the right/ zones (leap seconds) by a
// few, the posix/ copies not at all.
std::vector<Zone> Zones() {
  std::vector<Zone> zones;
  const std::vector<std::string> someRight = {"right/UTC", "right/America/New_York", "right/Australia/Sydney"};
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(kZoneFolder)) {
    if (!e.is_regular_file()) continue;
    const std::string name = fs::relative(e.path(), kZoneFolder).string();
    if (name.starts_with("posix/")) continue;
    if (name.starts_with("right/") && std::find(someRight.begin(), someRight.end(), name) == someRight.end()) continue;
    const std::string bytes = ReadWholeFile(e.path().string()).text;
    if (!bytes.starts_with("TZif")) continue;  // zone.tab, leapseconds, tzdata.zi
    std::optional<ZoneRules> rules = ReadZoneRules(bytes);
    if (!rules) {
      ADD_FAILURE() << name << ": not read";
      continue;
    }
    zones.push_back({name, std::move(*rules)});
  }
  return zones;
}

// TzScope: TZ set to a zone while it lives, then put back.
class TzScope {
 public:
  explicit TzScope(const std::string& zone) {
    if (const char* old = std::getenv("TZ")) saved_ = old;
    setenv("TZ", zone.c_str(), 1);
    tzset();
  }
  ~TzScope() {
    if (saved_) setenv("TZ", saved_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> saved_;
};

std::tm Library(std::int64_t utc) {
  const std::time_t t = static_cast<std::time_t>(utc);
  std::tm face{};
  localtime_r(&t, &face);
  return face;
}

int LibraryOffset(std::int64_t utc) { return static_cast<int>(Library(utc).tm_gmtoff); }

// Same: the face and offset agree; one line naming the zone and moment
// otherwise.
testing::AssertionResult Same(const Zone& zone, std::int64_t utc) {
  const std::tm l = Library(utc);
  const ZoneClock c = ClockOf(zone.rules, utc);
  if (c.year == l.tm_year + 1900 && c.month == l.tm_mon + 1 && c.day == l.tm_mday && c.hour == l.tm_hour &&
      c.minute == l.tm_min && c.second == l.tm_sec && c.offset == l.tm_gmtoff) {
    return testing::AssertionSuccess();
  }
  char text[200];
  std::snprintf(text, sizeof text, "%s at %lld: C library %04d-%02d-%02d %02d:%02d:%02d %+ld, read %04d-%02d-%02d "
                "%02d:%02d:%02d %+d", zone.name.c_str(), static_cast<long long>(utc), l.tm_year + 1900, l.tm_mon + 1,
                l.tm_mday, l.tm_hour, l.tm_min, l.tm_sec, l.tm_gmtoff, c.year, c.month, c.day, c.hour, c.minute,
                c.second, c.offset);
  return testing::AssertionFailure() << text;
}

// Moments: where a zone's clock is worth comparing.
std::vector<std::int64_t> Moments(const Zone& zone) {
  std::vector<std::int64_t> moments;
  for (const std::int64_t t : zone.rules.transitions) {
    if (t > kFirst && t <= kLast) moments.insert(moments.end(), {t - 1, t});
  }
  for (const ZoneRules::Leap& leap : zone.rules.leaps) moments.insert(moments.end(), {leap.at - 1, leap.at, leap.at + 1});
  // The modern years about every two months, the whole range about every
  // seven years; odd steps so that the time of day varies.
  for (std::int64_t t = -5364662400; t < 7258118400; t += 61 * 86400 + 10807) moments.push_back(t);  // 1800..2200
  for (std::int64_t t = kFirst; t < kLast; t += 2557 * 86400 + 3607) moments.push_back(t);
  return moments;
}

// RuleChanges: the seconds at which the C library's offset changes in a
// year after the last transition (where the rule decides), found day by
// day and then to the second.
std::vector<std::int64_t> RuleChanges(std::int64_t yearStart) {
  std::vector<std::int64_t> changes;
  int offset = LibraryOffset(yearStart);
  for (std::int64_t t = yearStart; t < yearStart + 366 * 86400; t += 86400) {
    const int next = LibraryOffset(t + 86400);
    if (next == std::exchange(offset, next)) continue;
    std::int64_t before = t, after = t + 86400;  // the offset changes in (before, after]
    while (after - before > 1) {
      const std::int64_t middle = before + (after - before) / 2;
      (LibraryOffset(middle) == LibraryOffset(before) ? before : after) = middle;
    }
    changes.push_back(after);
  }
  return changes;
}

TEST(ZoneRules, EveryZoneAsTheCLibraryShowsIt) {
  const std::vector<Zone> zones = Zones();
  ASSERT_GT(zones.size(), 300u) << "the time zone database (Debian's tzdata) is installed";
  bool ruleChangesSeen = false, leapSecondsSeen = false;
  for (const Zone& zone : zones) {
    const TzScope scope(zone.name);
    int failures = 0;
    for (const std::int64_t t : Moments(zone)) {
      const testing::AssertionResult same = Same(zone, t);
      EXPECT_TRUE(same);
      if (!same && ++failures > 5) break;
    }
    leapSecondsSeen = leapSecondsSeen || !zone.rules.leaps.empty();
    if (zone.rules.rule.empty() || zone.rules.transitions.empty()) continue;
    // Years the rule decides: just after the last transition, and far on.
    for (const std::int64_t yearStart : {zone.rules.transitions.back() + 400 * 86400, std::int64_t{4102444800},
                                         std::int64_t{253370764800}}) {  // 2100, 9999
      for (const std::int64_t change : RuleChanges(yearStart)) {
        ruleChangesSeen = true;
        EXPECT_TRUE(Same(zone, change - 1));
        EXPECT_TRUE(Same(zone, change));
      }
    }
  }
  EXPECT_TRUE(ruleChangesSeen);
  EXPECT_TRUE(leapSecondsSeen) << "the right/ zones of tzdata";
}

// A file that is not a zone file, or is cut short, is refused rather than
// read as UTC.
TEST(ZoneRules, MalformedFilesAreRefused) {
  const std::string utc = ReadWholeFile(std::string(kZoneFolder) + "/UTC").text;
  ASSERT_TRUE(ReadZoneRules(utc).has_value());
  EXPECT_FALSE(ReadZoneRules("").has_value());
  EXPECT_FALSE(ReadZoneRules("TZif2 not a zone").has_value());
  EXPECT_FALSE(ReadZoneRules("PK\x03\x04" + utc.substr(4)).has_value());
  for (const std::size_t cut : {std::size_t{20}, std::size_t{44}, utc.size() / 2}) {
    EXPECT_FALSE(ReadZoneRules(utc.substr(0, cut)).has_value()) << cut;
  }
}

}  // namespace
