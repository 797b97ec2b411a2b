#include "holidays/holiday_lines.h"

#include <optional>
#include <string>

#include "core/date_value.h"
#include "core/iso_date.h"
#include "core/printable_text.h"
#include "core/tsv_columns.h"
#include "core/tsv_lines.h"

namespace {

// ParseLine: the columns of one line that is neither empty, a comment nor
// the header; the empty text on success, else what is wrong.
std::string ParseLine(const std::vector<std::string_view>& fields, HolidayLine& line) {
  const bool removal = fields.size() >= 2 && fields[1] == "-";
  if (fields.size() != 3 && !(removal && fields.size() == 2)) {
    return "expected 3 tab-separated columns (date, status, holiday), found " + std::to_string(fields.size());
  }

  const std::string_view date = fields[0];
  const std::optional<IsoDay> d = ReadIsoDate(date);
  if (!d) return "bad date " + QuotedColumn(date) + " (expected YYYY-MM-DD)";
  if (d->year < kFirstYear || d->year > kLastYear) {
    return "date " + QuotedColumn(date) + " is outside 0100-01-01..9999-12-31";
  }
  if (!DayExists(*d)) return "bad date " + QuotedColumn(date) + ": no such day";

  const std::string_view status = fields[1];
  if (status == "休") line.status = HolidayStatus::Off;
  else if (status == "班") line.status = HolidayStatus::Work;
  // Macau's afternoons off, as the compiled data and an import for Macau
  // write them; the line below names the statuses of the other regions.
  else if (status == "半") line.status = HolidayStatus::Half;
  else if (status == "-") line.status = HolidayStatus::None;
  else return "unknown status " + QuotedColumn(status) + " (expected 休, 班 or -)";

  if (line.status != HolidayStatus::None) {
    const std::string_view name = fields[2];
    if (name.empty()) return "the holiday's name is missing";
    if (!IsPrintableText(name)) return "the holiday's name is not valid UTF-8 text";
    line.name = std::string(name);
  }
  line.year = d->year;
  line.month = d->month;
  line.day = d->day;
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
