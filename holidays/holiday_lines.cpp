#include "holidays/holiday_lines.h"

#include <string>

#include "core/date_arithmetic.h"
#include "core/date_value.h"
#include "core/printable_text.h"
#include "core/tsv_columns.h"
#include "core/tsv_lines.h"

namespace {

// Digits: the value of exactly `count` decimal digits, or -1.
int Digits(std::string_view s, std::size_t count) {
  if (s.size() != count) return -1;
  int value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// ParseLine: the columns of one line that is neither empty, a comment nor
// the header; the empty text on success, else what is wrong.
std::string ParseLine(const std::vector<std::string_view>& fields, HolidayLine& line) {
  const bool removal = fields.size() >= 2 && fields[1] == "-";
  if (fields.size() != 3 && !(removal && fields.size() == 2)) {
    return "expected 3 tab-separated columns (date, status, holiday), found " + std::to_string(fields.size());
  }

  const std::string_view date = fields[0];
  const int year = date.size() == 10 && date[4] == '-' && date[7] == '-' ? Digits(date.substr(0, 4), 4) : -1;
  const int month = year < 0 ? -1 : Digits(date.substr(5, 2), 2);
  const int day = year < 0 ? -1 : Digits(date.substr(8, 2), 2);
  if (year < 0 || month < 0 || day < 0) return "bad date " + QuotedColumn(date) + " (expected YYYY-MM-DD)";
  if (year < kFirstYear || year > kLastYear) return "date " + QuotedColumn(date) + " is outside 0100-01-01..9999-12-31";
  if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
    return "bad date " + QuotedColumn(date) + ": no such day";
  }

  const std::string_view status = fields[1];
  if (status == "休") line.status = HolidayStatus::Off;
  else if (status == "班") line.status = HolidayStatus::Work;
  else if (status == "-") line.status = HolidayStatus::None;
  else return "unknown status " + QuotedColumn(status) + " (expected 休, 班 or -)";

  if (line.status != HolidayStatus::None) {
    const std::string_view name = fields[2];
    if (name.empty()) return "the holiday's name is missing";
    if (!IsPrintableText(name)) return "the holiday's name is not valid UTF-8 text";
    line.name = std::string(name);
  }
  line.year = year;
  line.month = month;
  line.day = day;
  return {};
}

}  // namespace

ParsedHolidayLines ParseHolidayLines(std::string_view text) {
  ParsedHolidayLines parsed;
  for (const TsvLine& raw : TsvDataLines(text)) {
    const std::vector<std::string_view> columns = TsvColumns(raw.content);
    if (columns == std::vector<std::string_view>{"date", "status", "holiday"}) continue;
    HolidayLine line;
    line.lineNumber = raw.number;
    std::string problem = ParseLine(columns, line);
    if (problem.empty()) parsed.lines.push_back(std::move(line));
    else parsed.problems.push_back({raw.number, std::move(problem)});
  }
  return parsed;
}
