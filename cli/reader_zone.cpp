#include "cli/reader_zone.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <utility>

#include "cli/cli_error.h"
#include "cli/date_time_text.h"
#include "core/date_conversions.h"
#include "core/date_seconds.h"
#include "core/file_writing.h"

namespace {

// Where Debian's tzdata keeps the compiled zones, the C library's default.
constexpr const char* kZoneFolder = "/usr/share/zoneinfo/";

bool PlainZoneName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.size() > 128) return false;
  if (name.find("..") != std::string::npos) return false;
  for (const char c : name) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '+' || c == '-' || c == '/';
    if (!ok) return false;
  }
  return true;
}

// ZoneFile: the rules of a zone file under the database's folder, or
// nothing when there is no regular, well-formed file of that name.
std::shared_ptr<const ZoneRules> ZoneFile(const std::string& name) {
  const WholeFile file = ReadWholeFile(kZoneFolder + name);
  if (!file.error.empty()) return nullptr;
  std::optional<ZoneRules> rules = ReadZoneRules(file.text);
  if (!rules) return nullptr;
  return std::make_shared<const ZoneRules>(std::move(*rules));
}

ZoneClock OnZoneClock(const ReaderZone& zone, DateValue moment) {
  const DateSeconds beijing = LocalSecondsOf(moment);
  const std::int64_t utc = UtcOfBeijingSeconds(beijing).time_since_epoch().count();
  if (zone.rules) return ClockOf(*zone.rules, utc);
  // "local": the C library's own zone, which no command changes.
  const std::time_t t = static_cast<std::time_t>(utc);
  std::tm face{};
  if (!localtime_r(&t, &face)) gmtime_r(&t, &face);  // cannot fail for 0100..9999 with a 64-bit time_t
  return {face.tm_year + 1900, face.tm_mon + 1, face.tm_mday, face.tm_hour, face.tm_min, face.tm_sec,
          static_cast<int>(face.tm_gmtoff)};
}

std::string FaceText(const ZoneClock& face, char separator) {
  char text[80];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d%c%02d:%02d:%02d", face.year, face.month, face.day, separator,
                face.hour, face.minute, face.second);
  return text;
}

// +05:30, -07:52:58.
std::string SignedOffset(int seconds) {
  const char sign = seconds < 0 ? '-' : '+';
  const int a = std::abs(seconds);
  char text[48];
  if (a % 60 != 0)
    std::snprintf(text, sizeof text, "%c%02d:%02d:%02d", sign, a / 3600, a / 60 % 60, a % 60);
  else
    std::snprintf(text, sizeof text, "%c%02d:%02d", sign, a / 3600, a / 60 % 60);
  return text;
}

}  // namespace

ReaderZone ReaderZoneOf(const std::string& name) {
  if (name.empty() || name == "local") return {name, nullptr};
  std::shared_ptr<const ZoneRules> rules = PlainZoneName(name) ? ZoneFile(name) : nullptr;
  if (!rules) throw CliError("unknown time zone \"" + name + "\"");
  return {name, std::move(rules)};
}

int ZoneOffsetSeconds(const ReaderZone& zone, DateValue moment) {
  if (zone.Beijing()) return static_cast<int>(kBeijingOffset);
  return OnZoneClock(zone, moment).offset;
}

std::string OffsetText(int offsetSeconds) { return "UTC" + SignedOffset(offsetSeconds); }

std::string ZoneMomentText(const ReaderZone& zone, DateValue moment) {
  if (zone.Beijing()) return DateTimeText(moment);
  const ZoneClock clock = OnZoneClock(zone, moment);
  return FaceText(clock, ' ') + " " + OffsetText(clock.offset);
}

std::string ZoneIsoMomentText(const ReaderZone& zone, DateValue moment) {
  if (zone.Beijing()) return IsoMomentText(moment);
  const ZoneClock clock = OnZoneClock(zone, moment);
  return FaceText(clock, 'T') + SignedOffset(clock.offset);
}

std::string ZoneHeading(const ReaderZone& zone, const std::vector<DateValue>& moments) {
  if (zone.Beijing()) return "北京时间 UTC+8";
  std::vector<int> offsets;
  for (const DateValue moment : moments) {
    const int offset = ZoneOffsetSeconds(zone, moment);
    bool seen = false;
    for (const int o : offsets) seen = seen || o == offset;
    if (!seen) offsets.push_back(offset);
  }
  std::string text = zone.name == "local" ? std::string("本地时间") : zone.name;
  for (size_t i = 0; i < offsets.size(); ++i) text += (i == 0 ? " " : "/") + OffsetText(offsets[i]);
  return text;
}
