#include "printing/year_page.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "almanac/day_description.h"
#include "core/date_arithmetic.h"
#include "core/weeks.h"
#include "printing/day_cell.h"
#include "printing/page_heads.h"
#include "printing/text_fit.h"

namespace {

// The smallest size of the foot's anniversaries; a longer one is shortened.
constexpr double kLeastFootPoints = 6;

// The days of a month, described.
std::vector<DayDescription> DescribeMonth(int year, int month) {
  std::vector<DayDescription> days;
  for (int day = 1; day <= DaysInMonth(year, month); ++day) days.push_back(DescribeDay(MakeDate(year, month, day, 0, 0, 0)));
  return days;
}

// A month's block: its title, the weekday row and six rows of weeks.
void LayOutMonthBlock(Page& page, const std::vector<DayDescription>& days, const PageRect& block,
                      const PageOptions& options, const ScriptConverter& script) {
  const double titleHeight = block.height * 0.11;
  const double weekdayHeight = block.height * 0.08;
  const double rowHeight = (block.height - titleHeight - weekdayHeight) / 6;
  const double cellWidth = block.width / 7;
  // Sizes grow with the block: the number's em about a third of a row.
  const double numberPoints = std::clamp(rowHeight * 0.42 / kMillimetresPerPoint, 5.0, 16.0);
  DayCellStyle style{numberPoints, numberPoints * 0.68};
  style.anniversaryMark = options.anniversaries;

  page.boxes.push_back({block, std::nullopt, kSilverRgb, 0.2});
  const int year = days.front().year, month = days.front().month;
  page.texts.push_back(FittedText(script(std::to_string(month) + "月"),
                                  {block.x + cellWidth * 0.2, block.y, block.width - cellWidth * 0.4, titleHeight},
                                  titleHeight * 0.62 / kMillimetresPerPoint, kBlackRgb, TextAlign::Left, true));
  const PageRect weekdays{block.x, block.y + titleHeight, block.width, weekdayHeight};
  AddWeekdayRow(page, weekdays, options.mondayFirst, style.textPoints, script);
  page.lines.push_back({block.x, weekdays.Bottom(), block.Right(), weekdays.Bottom(), 0.2, kSilverRgb});

  const int first = FirstColumnOfMonth(year, month, options.mondayFirst);
  for (const DayDescription& day : days) {
    const int place = first + day.day - 1;
    const PageRect cell{block.x + cellWidth * (place % 7), weekdays.Bottom() + rowHeight * (place / 7), cellWidth,
                        rowHeight};
    LayOutDayCell(page, day, cell, style, script);
  }
}

// The foot's texts in rows of `columns` places under `top`, each place
// `width` by `height`; shortened (…) rather than smaller than `least`.
void LayOutFootRows(Page& page, const std::vector<std::string>& texts, const PageRect& area, double top, int columns,
                    double height, double least, TextAlign align) {
  const double width = area.width / columns;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    const TextRun run = ShortenedText(texts[i], {area.x + width * column, top + height * row, width, height},
                                      height * 0.6 / kMillimetresPerPoint, least, kBlackRgb, align);
    if (!run.text.empty()) page.texts.push_back(run);
  }
}

}  // namespace

Page LayOutYearPage(int year, const PageOptions& options, const ScriptConverter& script) {
  Page page = BlankPage(options, script);
  const PageRect area = PageArea(page);

  const double headHeight = std::clamp(area.height * 0.05, 10.0, 18.0);
  const int termRows = options.landscape ? 2 : 3;
  const int termColumns = 24 / termRows;
  const double termRowHeight = std::clamp(area.height * 0.017, 4.0, 7.0);
  const double gap = std::clamp(area.width * 0.02, 3.0, 6.0);

  std::vector<std::vector<DayDescription>> days;
  std::vector<std::string> terms, anniversaries;
  for (int month = 1; month <= 12; ++month) {
    days.push_back(DescribeMonth(year, month));
    for (const DayDescription& day : days.back()) {
      const std::string date = script(std::to_string(month) + "月" + std::to_string(day.day) + "日");
      if (day.solarTerm != 0) terms.push_back(script(day.solarTermName) + " " + date);
      if (!options.anniversaries) continue;
      for (const std::string& title : day.anniversaries) anniversaries.push_back(date + " " + script(title));
    }
  }
  terms.resize(std::min<std::size_t>(terms.size(), 24));
  // The year's anniversaries with their days, under the terms: as many rows
  // as they take, up to as many as the terms have; when there are more, the
  // last place says how many are left out.
  const int anniversaryColumns = options.landscape ? 6 : 4;
  const int anniversaryRows = std::min(termRows, static_cast<int>(anniversaries.size() + anniversaryColumns - 1) /
                                                     anniversaryColumns);
  const std::size_t places = static_cast<std::size_t>(anniversaryRows * anniversaryColumns);
  if (anniversaries.size() > places) {
    const std::size_t shown = places - 1;
    anniversaries[shown] = script("另有" + std::to_string(anniversaries.size() - shown) + "个纪念日");
    anniversaries.resize(places);
  }
  const double footHeight = termRowHeight * (termRows + anniversaryRows);
  const PageRect months{area.x, area.y + headHeight + gap / 2, area.width, area.height - headHeight - footHeight - gap * 1.5};

  const int columns = options.landscape ? 4 : 3;
  const int rows = 12 / columns;
  const double blockWidth = (months.width - gap * (columns - 1)) / columns;
  const double blockHeight = (months.height - gap * 0.75 * (rows - 1)) / rows;
  for (int month = 1; month <= 12; ++month) {
    const int column = (month - 1) % columns, row = (month - 1) / columns;
    LayOutMonthBlock(page, days[month - 1],
                     {months.x + column * (blockWidth + gap), months.y + row * (blockHeight + gap * 0.75), blockWidth,
                      blockHeight},
                     options, script);
  }

  // The head: the year with its pair and zodiac, and the region.
  std::string title = script(std::to_string(year) + "年");
  if (const std::string pair = YearPairText(year, script); !pair.empty()) title += "  " + pair;
  const double headPoints = headHeight * 0.6 / kMillimetresPerPoint;
  page.texts.push_back(FittedText(title, {area.x, area.y, area.width * 0.65, headHeight}, headPoints, kBlackRgb,
                                  TextAlign::Left, true));
  page.texts.push_back(FittedText(RegionLine(days.back().back(), script),
                                  {area.x + area.width * 0.65, area.y, area.width * 0.35, headHeight},
                                  headPoints * 0.55, kBlackRgb, TextAlign::Right));

  // The foot: each term's day, in the order they fall; then the
  // anniversaries.
  const double footTop = area.Bottom() - footHeight;
  page.lines.push_back({area.x, footTop - gap * 0.4, area.Right(), footTop - gap * 0.4, 0.2, kSilverRgb});
  LayOutFootRows(page, terms, area, footTop, termColumns, termRowHeight, 0, TextAlign::Centre);
  // A long name shrinks a little, then is shortened.
  const double footPoints = termRowHeight * 0.6 / kMillimetresPerPoint;
  LayOutFootRows(page, anniversaries, area, footTop + termRowHeight * termRows, anniversaryColumns, termRowHeight,
                 std::max(kLeastFootPoints, footPoints * 0.8), TextAlign::Left);
  return page;
}
