#include "holiday_import/read_arrangement.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sys/stat.h>

#include "core/file_writing.h"
#include "core/utf8.h"
#include "holiday_import/ics_arrangement.h"
#include "holiday_import/json_arrangement.h"
#include "holiday_import/taiwan_calendar_csv.h"
#include "holiday_import/tsv_arrangement.h"

namespace {

// IsUtf8Text: well-formed UTF-8 without NUL bytes (control characters are
// left to each format's own checks).
bool IsUtf8Text(std::string_view s) { return s.find('\0') == std::string_view::npos && IsWellFormedUtf8(s); }

// JsonNesting: the deepest nesting of brackets outside strings.
int JsonNesting(std::string_view s) {
  int depth = 0, deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      deepest = std::max(deepest, ++depth);
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return deepest;
}

// IcsNesting: the deepest nesting of BEGIN: and END: lines.
int IcsNesting(std::string_view s) {
  int depth = 0, deepest = 0;
  for (std::size_t start = 0; start < s.size();) {
    std::size_t end = s.find('\n', start);
    if (end == std::string_view::npos) end = s.size();
    const std::string_view line = s.substr(start, end - start);
    if (line.starts_with("BEGIN:")) deepest = std::max(deepest, ++depth);
    else if (line.starts_with("END:")) --depth;
    start = end + 1;
  }
  return deepest;
}

}  // namespace

ArrangementRead ReadArrangementText(std::string_view text, Region region) {
  if (text.size() > kLargestFile) return {{}, TooLargeReason()};
  if (!IsUtf8Text(text)) return {{}, "not a holiday arrangement: binary data, not UTF-8 text"};
  std::string_view body = text;
  if (body.starts_with("\xEF\xBB\xBF")) body.remove_prefix(3);
  while (!body.empty() && (body.front() == ' ' || body.front() == '\t' || body.front() == '\r' || body.front() == '\n')) {
    body.remove_prefix(1);
  }
  if (body.empty()) return {{}, "empty: it lists no day"};

  // A web page where a file was expected: what a server sends for a
  // missing file or a refused request, told apart from a malformed list.
  if (body.front() == '<') return {{}, "not a holiday arrangement: a web page or XML, not JSON, iCalendar or a list"};
  ArrangementRead read;
  if (body.front() == '{' || body.front() == '[') {
    if (JsonNesting(body) > kDeepestNesting) return {{}, "JSON nested more deeply than a holiday arrangement is"};
    read = ReadJsonArrangement(body, region);
  } else if (body.starts_with("BEGIN:VCALENDAR") || body.starts_with("BEGIN:VEVENT")) {
    if (IcsNesting(body) > kDeepestNesting) return {{}, "iCalendar nested more deeply than a holiday arrangement is"};
    read = ReadIcsArrangement(body, region);
  } else if (LooksLikeTaiwanCalendarCsv(body)) {
    if (region != Region::TW) {
      return {{}, "Taiwan's office calendar (政府行政機關辦公日曆表): another region's days; import it for Taiwan (TW)"};
    }
    read = ReadTaiwanCalendarCsv(body);
  } else {
    read = ReadTsvArrangement(text, region);
  }
  if (read.error.empty() && read.arrangement.days.empty()) read.error = "it lists no day off or make-up working day";
  return read;
}

ArrangementRead ReadArrangementFile(const std::string& path, Region region) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return {{}, std::string("cannot read it: ") + std::strerror(errno)};
  if (S_ISDIR(info.st_mode)) return {{}, "cannot read it: it is a folder"};
  if (!S_ISREG(info.st_mode)) return {{}, "cannot read it: not a regular file"};
  WholeFile file = ReadWholeFile(path);
  if (!file.error.empty()) {
    // ReadWholeFile names the path; the caller names the file once.
    const std::size_t colon = file.error.rfind(": ");
    return {{}, "cannot read it" + (colon == std::string::npos ? std::string() : file.error.substr(colon))};
  }
  return ReadArrangementText(file.text, region);
}
