#include "anniversaries/anniversary_file.h"

#include "anniversaries/anniversary_date.h"
#include "core/date_value.h"
#include "core/printable_text.h"
#include "core/tsv_columns.h"
#include "core/tsv_lines.h"

namespace {

// ParseLine: one line that is neither blank nor a comment; the empty text
// on success, else what is wrong.
std::string ParseLine(std::string_view content, Anniversary& a) {
  const std::vector<std::string_view> fields = TsvColumns(content);
  if (fields.size() != 3) {
    return "expected 3 tab-separated columns (date, first year, name), found " + std::to_string(fields.size());
  }
  const std::optional<AnniversaryDate> date = ParseAnniversaryDate(fields[0]);
  if (!date) return "bad date " + QuotedColumn(fields[0]) + " (expected e.g. 八月廿一, 闰四月初十, L08-21, L04-10+ or G05-12)";
  a.date = *date;

  a.firstYear = 0;
  if (!fields[1].empty()) {
    int year = 0;
    for (char c : fields[1]) {
      if (c < '0' || c > '9' || year > kLastYear) return "bad first year " + QuotedColumn(fields[1]);
      year = year * 10 + (c - '0');
    }
    if (year < kFirstYear || year > kLastYear) return "first year " + QuotedColumn(fields[1]) + " is outside 100..9999";
    a.firstYear = year;
  }

  if (fields[2].empty()) return "the name is missing";
  if (!IsPrintableText(fields[2])) return "the name is not valid UTF-8 text";
  a.name = std::string(fields[2]);
  return {};
}

// Names: whether the line (not blank, not a comment) names `a`.
bool Names(std::string_view content, const Anniversary& a) {
  Anniversary parsed;
  return ParseLine(content, parsed).empty() && parsed == a;
}

}  // namespace

ParsedAnniversaries ParseAnniversaries(std::string_view text) {
  ParsedAnniversaries parsed;
  for (const TsvLine& line : TsvDataLines(text)) {
    Anniversary a;
    std::string problem = ParseLine(line.content, a);
    if (problem.empty()) parsed.anniversaries.push_back(std::move(a));
    else parsed.problems.push_back({line.number, std::move(problem)});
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
  for (const TsvLine& line : TsvDataLines(text)) {
    if (!Names(line.content, a)) continue;
    // Only the line goes: a byte-order mark before the first line stays.
    std::string result(text);
    result.erase(line.start, line.length);
    return result;
  }
  return std::nullopt;
}
