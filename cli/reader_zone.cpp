#include "cli/reader_zone.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>

#include "cli/cli_error.h"
#include "cli/date_time_text.h"
#include "core/date_conversions.h"
#include "core/date_seconds.h"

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

// A compiled zone file starts with "TZif".
bool ZoneFileExists(const std::string& name) {
  const std::string path = kZoneFolder + name;
  struct stat info {};
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  std::ifstream file(path, std::ios::binary);
  char magic[4] = {};
  file.read(magic, 4);
  return file && magic[0] == 'T' && magic[1] == 'Z' && magic[2] == 'i' && magic[3] == 'f';
}

// TZ set to the zone while it lives, then put back as it was: the C library
// converts through the process's TZ only.
class ZoneScope {
 public:
  explicit ZoneScope(const ReaderZone& zone) : local_(zone.name == "local") {
    if (local_) return;
    if (const char* old = std::getenv("TZ")) saved_ = old;
    setenv("TZ", zone.name.c_str(), 1);
    tzset();
  }
  ~ZoneScope() {
    if (local_) return;
    if (saved_)
      setenv("TZ", saved_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  ZoneScope(const ZoneScope&) = delete;
  ZoneScope& operator=(const ZoneScope&) = delete;

 private:
  bool local_;
  std::optional<std::string> saved_;
};

struct ZoneClock {
  std::tm face{};
  int offset = 0;
};

ZoneClock OnZoneClock(const ReaderZone& zone, DateValue moment) {
  const DateSeconds beijing = LocalSecondsOf(moment);
  const std::time_t utc = static_cast<std::time_t>(UtcOfBeijingSeconds(beijing).time_since_epoch().count());
  ZoneScope scope(zone);
  ZoneClock clock;
  if (!localtime_r(&utc, &clock.face)) {
    // Cannot happen for 0100..9999 with a 64-bit time_t; read it as UTC.
    gmtime_r(&utc, &clock.face);
    return clock;
  }
  clock.offset = static_cast<int>(clock.face.tm_gmtoff);
  return clock;
}

std::string FaceText(const std::tm& face, char separator) {
  char text[80];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d%c%02d:%02d:%02d", face.tm_year + 1900, face.tm_mon + 1,
                face.tm_mday, separator, face.tm_hour, face.tm_min, face.tm_sec);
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
  if (name.empty() || name == "local") return {name};
  if (!PlainZoneName(name) || !ZoneFileExists(name)) throw CliError("unknown time zone \"" + name + "\"");
  return {name};
}

int ZoneOffsetSeconds(const ReaderZone& zone, DateValue moment) {
  if (zone.Beijing()) return static_cast<int>(kBeijingOffset);
  return OnZoneClock(zone, moment).offset;
}

std::string OffsetText(int offsetSeconds) { return "UTC" + SignedOffset(offsetSeconds); }

std::string ZoneMomentText(const ReaderZone& zone, DateValue moment) {
  if (zone.Beijing()) return DateTimeText(moment);
  const ZoneClock clock = OnZoneClock(zone, moment);
  return FaceText(clock.face, ' ') + " " + OffsetText(clock.offset);
}

std::string ZoneIsoMomentText(const ReaderZone& zone, DateValue moment) {
  if (zone.Beijing()) return IsoMomentText(moment);
  const ZoneClock clock = OnZoneClock(zone, moment);
  return FaceText(clock.face, 'T') + SignedOffset(clock.offset);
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
