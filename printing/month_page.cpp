#include "printing/month_page.h"

#include <algorithm>
#include <string>
#include <vector>

#include "almanac/day_description.h"
#include "almanac/term_line.h"
#include "core/date_arithmetic.h"
#include "core/date_text.h"
#include "core/weeks.h"
#include "printing/day_cell.h"
#include "printing/page_heads.h"
#include "printing/text_fit.h"

namespace {

// The smallest size of a cell's names and advice: six points, what a printed
// almanac's small print comes to; a longer text is shortened.
constexpr double kLeastCellPoints = 6;

// The foot's column of lines under its heading.
void LayOutList(Page& page, const PageRect& column, const std::string& heading, const std::vector<std::string>& lines,
                double lineHeight) {
  const double points = lineHeight * 0.62 / kMillimetresPerPoint;
  page.texts.push_back(FittedText(heading, {column.x, column.y, column.width, lineHeight}, points, kBlackRgb,
                                  TextAlign::Left, true));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    page.texts.push_back(FittedText(lines[i],
                                    {column.x, column.y + lineHeight * static_cast<double>(i + 1), column.width,
                                     lineHeight},
                                    points, kBlackRgb, TextAlign::Left));
  }
}

}  // namespace

Page LayOutMonthPage(int year, int month, const PageOptions& options, const ScriptConverter& script) {
  Page page = BlankPage(options, script);
  const PageRect area = PageArea(page);

  const int days = DaysInMonth(year, month);
  std::vector<DayDescription> described;
  for (int day = 1; day <= days; ++day) described.push_back(DescribeDayInFull(MakeDate(year, month, day, 0, 0, 0)));

  // The foot's lines: a month holds at most two terms and five phases.
  std::vector<std::string> terms, phases;
  for (const DayDescription& day : described) {
    if (day.solarTerm != 0) {
      const TermLine line = TermLineOf(year, day.solarTerm);
      if (line.moment) terms.push_back(script(line.name) + "  " + DateTimeText(*line.moment));
    }
    if (day.moonPhase >= 0 && day.moonPhaseMoment) {
      phases.push_back(script(day.moonPhaseName) + "  " + DateTimeText(*day.moonPhaseMoment));
    }
  }

  const double headHeight = std::clamp(area.height * 0.08, 14.0, 28.0);
  const double lineHeight = std::clamp(area.height * 0.022, 4.5, 8.0);
  const double footHeight = lineHeight * 6;
  const double gap = std::clamp(area.height * 0.015, 3.0, 6.0);
  const double weekdayHeight = std::clamp(area.height * 0.035, 6.0, 12.0);

  // The head: the month at the left; the lunar years' pairs over the region
  // at the right.
  page.texts.push_back(FittedText(script(std::to_string(year) + "年" + std::to_string(month) + "月"),
                                  {area.x, area.y, area.width * 0.55, headHeight},
                                  headHeight * 0.7 / kMillimetresPerPoint, kBlackRgb, TextAlign::Left, true));
  std::string pairs = PairOfDayText(described.front(), script);
  if (const std::string last = PairOfDayText(described.back(), script); last != pairs) pairs += " → " + last;
  const PageRect right{area.x + area.width * 0.55, area.y, area.width * 0.45, headHeight / 2};
  const double rightPoints = headHeight * 0.3 / kMillimetresPerPoint;
  if (!pairs.empty()) page.texts.push_back(FittedText(pairs, right, rightPoints, kBlackRgb, TextAlign::Right));
  page.texts.push_back(FittedText(RegionLine(described.front(), script),
                                  {right.x, right.Bottom(), right.width, right.height}, rightPoints * 0.8, kBlackRgb,
                                  TextAlign::Right));

  // The grid.
  const int first = FirstColumnOfMonth(year, month, options.mondayFirst);
  const int rows = (first + days + 6) / 7;
  const PageRect weekdays{area.x, area.y + headHeight + gap, area.width, weekdayHeight};
  const PageRect grid{area.x, weekdays.Bottom(), area.width,
                      area.Bottom() - footHeight - gap - weekdays.Bottom()};
  const double cellWidth = grid.width / 7, cellHeight = grid.height / rows;
  AddWeekdayRow(page, weekdays, options.mondayFirst, weekdayHeight * 0.6 / kMillimetresPerPoint, script);
  page.boxes.push_back({grid, std::nullopt, kSilverRgb, 0.3});
  for (int column = 1; column < 7; ++column) {
    const double x = grid.x + cellWidth * column;
    page.lines.push_back({x, grid.y, x, grid.Bottom(), 0.2, kSilverRgb});
  }
  for (int row = 1; row < rows; ++row) {
    const double y = grid.y + cellHeight * row;
    page.lines.push_back({grid.x, y, grid.Right(), y, 0.2, kSilverRgb});
  }
  const double numberPoints = std::clamp(std::min(cellHeight * 0.3, cellWidth * 0.35) / kMillimetresPerPoint, 8.0, 28.0);
  // The rows of names: as many as the busiest day has, up to three.
  std::size_t mostNames = 0;
  if (options.anniversaries) {
    for (const DayDescription& day : described) mostNames = std::max(mostNames, day.anniversaries.size());
  }
  DayCellStyle style{numberPoints, numberPoints * 0.5, options.pairs, options.officers};
  style.anniversaryMark = options.anniversaries;
  style.anniversaryRows = static_cast<int>(std::min<std::size_t>(mostNames, 3));
  style.advice = options.advice;
  style.leastPoints = kLeastCellPoints;
  for (const DayDescription& day : described) {
    const int place = first + day.day - 1;
    LayOutDayCell(page, day,
                  {grid.x + cellWidth * (place % 7), grid.y + cellHeight * (place / 7), cellWidth, cellHeight}, style,
                  script);
  }

  // The foot: the terms at the left, the moon phases at the right.
  const PageRect foot{area.x, area.Bottom() - footHeight, area.width, footHeight};
  LayOutList(page, {foot.x, foot.y, foot.width / 2, foot.height}, script("节气"), terms, lineHeight);
  LayOutList(page, {foot.x + foot.width / 2, foot.y, foot.width / 2, foot.height}, script("月相"), phases,
             lineHeight);
  return page;
}
