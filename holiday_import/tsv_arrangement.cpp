#include "holiday_import/tsv_arrangement.h"

#include "core/iso_date.h"
#include "holiday_import/arrangement_date.h"
#include "holiday_import/region_holiday_names.h"
#include "holidays/holiday_lines.h"

ArrangementRead ReadTsvArrangement(std::string_view text, Region region) {
  ArrangementRead read;
  read.arrangement.format = "tsv";
  ParsedHolidayLines parsed = ParseHolidayLines(text);
  if (!parsed.problems.empty()) {
    const TsvLineProblem& first = parsed.problems.front();
    return {{}, "line " + std::to_string(first.lineNumber) + ": " + first.message};
  }
  for (HolidayLine& line : parsed.lines) {
    const std::string date = IsoDateText(line.year, line.month, line.day);
    if (line.status == HolidayStatus::None) {
      return {{}, "line " + std::to_string(line.lineNumber) + ": " + date + ": status - removes a day; an imported file lists days"};
    }
    ImportedDay day;
    if (std::string wrong = ParseArrangementDate(date, day); !wrong.empty()) return {{}, date + ": " + wrong};
    day.status = line.status;
    day.name = RegionHolidayName(region, line.name);
    read.arrangement.days.push_back(std::move(day));
  }
  return read;
}
