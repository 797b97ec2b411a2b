#include "anniversaries/anniversary_file.h"

#include "anniversaries/anniversary_date.h"
#include "core/date_value.h"
#include "core/printable_text.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// A line of the text: where it starts, its content without the line end,
// and its length with the line end.
struct RawLine {
  std::size_t start = 0;
  std::string_view content;
  std::size_t length = 0;
};

std::vector<RawLine> SplitLines(std::string_view text) {
  std::vector<RawLine> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    const std::size_t stop = end == std::string_view::npos ? text.size() : end;
    std::string_view content = text.substr(start, stop - start);
    if (!content.empty() && content.back() == '\r') content.remove_suffix(1);
    const std::size_t length = (end == std::string_view::npos ? text.size() : end + 1) - start;
    lines.push_back({start, content, length});
    start += length;
  }
  return lines;
}

bool Skipped(std::string_view content) {
  const std::size_t first = content.find_first_not_of(" \t");
  return first == std::string_view::npos || content[first] == '#';
}

// ParseLine: one line that is neither blank nor a comment; the empty text
// on success, else what is wrong.
std::string ParseLine(std::string_view content, Anniversary& a) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = content.find('\t', start);
    fields.push_back(TrimBlanks(content.substr(start, tab == std::string_view::npos ? tab : tab - start)));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  if (fields.size() != 3) {
    return "expected 3 tab-separated columns (date, first year, name), found " + std::to_string(fields.size());
  }
  const std::optional<AnniversaryDate> date = ParseAnniversaryDate(fields[0]);
  if (!date) return "bad date " + Quoted(fields[0]) + " (expected e.g. 八月廿一, 闰四月初十, L08-21, L04-10+ or G05-12)";
  a.date = *date;

  a.firstYear = 0;
  if (!fields[1].empty()) {
    int year = 0;
    for (char c : fields[1]) {
      if (c < '0' || c > '9' || year > kLastYear) return "bad first year " + Quoted(fields[1]);
      year = year * 10 + (c - '0');
    }
    if (year < kFirstYear || year > kLastYear) return "first year " + Quoted(fields[1]) + " is outside 100..9999";
    a.firstYear = year;
  }

  if (fields[2].empty()) return "the name is missing";
  if (!IsPrintableText(fields[2])) return "the name is not valid UTF-8 text";
  a.name = std::string(fields[2]);
  return {};
}

// Names: whether the line (not blank, not a comment) names `a`.
bool Names(std::string_view content, const Anniversary& a) {
  if (Skipped(content)) return false;
  Anniversary parsed;
  return ParseLine(content, parsed).empty() && parsed == a;
}

}  // namespace

ParsedAnniversaries ParseAnniversaries(std::string_view text) {
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  ParsedAnniversaries parsed;
  int number = 0;
  for (const RawLine& line : SplitLines(text)) {
    ++number;
    if (Skipped(line.content)) continue;
    Anniversary a;
    std::string problem = ParseLine(line.content, a);
    if (problem.empty()) parsed.anniversaries.push_back(std::move(a));
    else parsed.problems.push_back({number, std::move(problem)});
  }
  return parsed;
}

std::string AnniversaryLine(const Anniversary& a) {
  const std::string date =
      a.date.calendar == AnniversaryCalendar::Lunar ? AnniversaryDateText(a.date) : AnniversaryDateCode(a.date);
  return date + "\t" + (a.firstYear > 0 ? std::to_string(a.firstYear) : "") + "\t" + a.name;
}

std::string WithAnniversaryAdded(std::string_view text, const Anniversary& a) {
  const std::size_t firstEnd = text.find('\n');
  const bool crlf = firstEnd != std::string_view::npos && firstEnd > 0 && text[firstEnd - 1] == '\r';
  const std::string_view end = crlf ? "\r\n" : "\n";
  std::string result(text);
  // A last line without an end is ended first. One that stops on a CR was
  // read as ending there; an LF completes its end, where a whole CR LF would
  // leave the CR in the line and change how it reads.
  if (!result.empty() && result.back() != '\n') result += result.back() == '\r' ? "\n" : end;
  return result + AnniversaryLine(a) + std::string(end);
}

std::optional<std::string> WithAnniversaryRemoved(std::string_view text, const Anniversary& a) {
  // Line positions are counted after a byte-order mark, which stays.
  const std::size_t skip = text.substr(0, kByteOrderMark.size()) == kByteOrderMark ? kByteOrderMark.size() : 0;
  for (const RawLine& line : SplitLines(text.substr(skip))) {
    if (!Names(line.content, a)) continue;
    std::string result(text);
    result.erase(skip + line.start, line.length);
    return result;
  }
  return std::nullopt;
}
