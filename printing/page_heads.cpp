#include "printing/page_heads.h"

#include "core/date_arithmetic.h"
#include "core/day_names.h"
#include "core/weeks.h"
#include "holidays/region.h"
#include "printing/text_fit.h"

std::string PairOfDayText(const DayDescription& day, const ScriptConverter& script) {
  if (!day.inAlmanacYears || day.yearPair.empty()) return {};
  return script(std::string(day.yearPair) + "年 " + std::string(day.zodiac));
}

std::string YearPairText(int year, const ScriptConverter& script) {
  // Every lunar new year falls in January or February.
  return PairOfDayText(DescribeDay(MakeDate(year, 7, 1, 0, 0, 0)), script);
}

std::string RegionLine(const DayDescription& anyDay, const ScriptConverter& script) {
  return script("节假日 " + std::string(RegionName(anyDay.holiday.region)));
}

void AddWeekdayRow(Page& page, const PageRect& row, bool mondayFirst, double points, const ScriptConverter& script) {
  const double width = row.width / 7;
  for (int weekday = 1; weekday <= 7; ++weekday) {
    // The last character of 星期日 .. 星期六.
    const std::string_view name = WeekdayText(weekday);
    const std::string letter(name.substr(name.size() >= 3 ? name.size() - 3 : 0));
    const PageRect box{row.x + width * WeekColumn(weekday, mondayFirst), row.y, width, row.height};
    page.texts.push_back(FittedText(script(letter), box, points, weekday == 1 ? kRedRgb : kBlackRgb));
  }
}

Page BlankPage(const PageOptions& options, const ScriptConverter& script) {
  Page page;
  page.face = PrintFace(script.script());
  const PageSize size = PaperSize(options.paper, options.landscape);
  page.width = size.width;
  page.height = size.height;
  page.margin = kPageMargin;
  return page;
}

PageRect PageArea(const Page& page) {
  return {page.margin, page.margin, page.width - 2 * page.margin, page.height - 2 * page.margin};
}
