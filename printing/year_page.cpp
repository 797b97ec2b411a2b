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

struct TermDay {
  std::string_view name;
  int month = 0, day = 0;
};

// A month's block: its title, the weekday row and six rows of weeks.
void LayOutMonthBlock(Page& page, int year, int month, const PageRect& block, const PageOptions& options,
                      const ScriptConverter& script, std::vector<TermDay>& terms, DayDescription& lastDay) {
  const double titleHeight = block.height * 0.11;
  const double weekdayHeight = block.height * 0.08;
  const double rowHeight = (block.height - titleHeight - weekdayHeight) / 6;
  const double cellWidth = block.width / 7;
  // Sizes grow with the block: the number's em about a third of a row.
  const double numberPoints = std::clamp(rowHeight * 0.42 / kMillimetresPerPoint, 5.0, 16.0);
  const DayCellStyle style{numberPoints, numberPoints * 0.68};

  page.boxes.push_back({block, std::nullopt, kSilverRgb, 0.2});
  page.texts.push_back(FittedText(script(std::to_string(month) + "月"),
                                  {block.x + cellWidth * 0.2, block.y, block.width - cellWidth * 0.4, titleHeight},
                                  titleHeight * 0.62 / kMillimetresPerPoint, kBlackRgb, TextAlign::Left, true));
  const PageRect weekdays{block.x, block.y + titleHeight, block.width, weekdayHeight};
  AddWeekdayRow(page, weekdays, options.mondayFirst, style.textPoints, script);
  page.lines.push_back({block.x, weekdays.Bottom(), block.Right(), weekdays.Bottom(), 0.2, kSilverRgb});

  const int first = FirstColumnOfMonth(year, month, options.mondayFirst);
  for (int day = 1; day <= DaysInMonth(year, month); ++day) {
    const int place = first + day - 1;
    const PageRect cell{block.x + cellWidth * (place % 7), weekdays.Bottom() + rowHeight * (place / 7), cellWidth,
                        rowHeight};
    DayDescription described = DescribeDay(MakeDate(year, month, day, 0, 0, 0));
    LayOutDayCell(page, described, cell, style, script);
    if (described.solarTerm != 0) terms.push_back({described.solarTermName, month, day});
    lastDay = std::move(described);
  }
}

}  // namespace

Page LayOutYearPage(int year, const PageOptions& options, const ScriptConverter& script) {
  Page page;
  const PageSize size = PaperSize(options.paper, options.landscape);
  page.width = size.width;
  page.height = size.height;
  page.margin = kPageMargin;
  const PageRect area = PageArea(page);

  const double headHeight = std::clamp(area.height * 0.05, 10.0, 18.0);
  const int termRows = options.landscape ? 2 : 3;
  const int termColumns = 24 / termRows;
  const double termRowHeight = std::clamp(area.height * 0.017, 4.0, 7.0);
  const double gap = std::clamp(area.width * 0.02, 3.0, 6.0);
  const PageRect months{area.x, area.y + headHeight + gap / 2, area.width,
                        area.height - headHeight - termRowHeight * termRows - gap * 1.5};

  const int columns = options.landscape ? 4 : 3;
  const int rows = 12 / columns;
  const double blockWidth = (months.width - gap * (columns - 1)) / columns;
  const double blockHeight = (months.height - gap * 0.75 * (rows - 1)) / rows;
  std::vector<TermDay> terms;
  DayDescription lastDay;
  for (int month = 1; month <= 12; ++month) {
    const int column = (month - 1) % columns, row = (month - 1) / columns;
    LayOutMonthBlock(page, year, month,
                     {months.x + column * (blockWidth + gap), months.y + row * (blockHeight + gap * 0.75), blockWidth,
                      blockHeight},
                     options, script, terms, lastDay);
  }

  // The head: the year with its pair and zodiac, and the region.
  std::string title = script(std::to_string(year) + "年");
  if (const std::string pair = YearPairText(year, script); !pair.empty()) title += "  " + pair;
  const double headPoints = headHeight * 0.6 / kMillimetresPerPoint;
  page.texts.push_back(FittedText(title, {area.x, area.y, area.width * 0.65, headHeight}, headPoints, kBlackRgb,
                                  TextAlign::Left, true));
  page.texts.push_back(FittedText(RegionLine(lastDay, script),
                                  {area.x + area.width * 0.65, area.y, area.width * 0.35, headHeight},
                                  headPoints * 0.55, kBlackRgb, TextAlign::Right));

  // The foot: each term's day, in the order they fall.
  const double footTop = area.Bottom() - termRowHeight * termRows;
  page.lines.push_back({area.x, footTop - gap * 0.4, area.Right(), footTop - gap * 0.4, 0.2, kSilverRgb});
  const double termWidth = area.width / termColumns;
  for (std::size_t i = 0; i < terms.size() && i < 24; ++i) {
    const int column = static_cast<int>(i) % termColumns, row = static_cast<int>(i) / termColumns;
    const TermDay& term = terms[i];
    page.texts.push_back(FittedText(
        script(std::string(term.name)) + " " + script(std::to_string(term.month) + "月" + std::to_string(term.day) + "日"),
        {area.x + termWidth * column, footTop + termRowHeight * row, termWidth, termRowHeight},
        termRowHeight * 0.6 / kMillimetresPerPoint, kBlackRgb));
  }
  return page;
}
