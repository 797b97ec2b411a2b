// DescribeAlmanacPage and the lines of the almanac page; see almanac_page.h.
#include "almanac/almanac_page.h"

#include "almanac/lunar_date_text.h"
#include "core/date_arithmetic.h"
#include "core/day_names.h"
#include "lunar_service/lunar_service.h"

const AlmanacHourRow kAlmanacHourHeader = {"时辰", "时间", "干支", "纳音", "值神", "黄黑", "冲煞"};

std::vector<AlmanacLine> AlmanacDayLines(const DayAlmanac& a, bool withNayin) {
  std::vector<AlmanacLine> lines;
  lines.push_back({"冲煞", a.clashText});
  if (withNayin) {
    std::string text;
    const std::string* pairs[] = {&a.yearPair, &a.monthPair, &a.dayPair, &a.hourPair};
    const std::string* nayins[] = {&a.yearNayin, &a.monthNayin, &a.dayNayin, &a.hourNayin};
    for (int i = 0; i < 4; ++i) {
      if (pairs[i]->empty()) continue;
      if (!text.empty()) text += ' ';
      text += *pairs[i] + *nayins[i];
    }
    lines.push_back({"纳音", text});
  }
  lines.push_back({"星宿", a.mansionText});
  lines.push_back({"值神", a.spiritText});
  lines.push_back({"彭祖", a.pengzu});
  lines.push_back({"胎神", a.fetusSpirit});
  lines.push_back({"方位", a.directionsText});
  lines.push_back({"物候", a.pentadText});
  lines.push_back({"梅雨", a.plumRainsText + (a.plumRainsMark.empty() ? "" : "（今日" + a.plumRainsMark + "）")});
  return lines;
}

AlmanacHourRow AlmanacHourRowOf(const AlmanacHour& h) {
  return {h.name, h.span, h.pair, h.nayin, h.spirit, h.yellowPath ? "黄道" : "黑道", h.clash + "煞" + h.sha};
}

AlmanacPage DescribeAlmanacPage(DateValue day) {
  const DateValue start = static_cast<DateValue>(DayNumber(ClampDate(day)));
  AlmanacPage page;
  page.almanac = DescribeAlmanac(start);
  page.day = DescribeDay(start);
  const DayAlmanac& a = page.almanac;
  page.dateText = std::to_string(page.day.year) + "年" + std::to_string(page.day.month) + "月" +
                  std::to_string(page.day.day) + "日 " + page.day.weekdayName;
  page.lunarText = a.yearPair + "年" + LunarDateText(SolarToLunar(start));
  page.pairs = {a.yearPair + "年", a.monthPair + "月", a.dayPair + "日", a.hourPair + "时"};
  page.nayins = {a.yearNayin, a.monthNayin, a.dayNayin, a.hourNayin};
  page.suitable = page.day.suitable;
  page.unsuitable = page.day.unsuitable;
  page.lines = AlmanacDayLines(a, false);
  for (std::size_t h = 0; h < a.hours.size(); ++h) {
    page.hours[h] = AlmanacHourRowOf(a.hours[h]);
    page.yellowHours[h] = a.hours[h].yellowPath;
  }
  return page;
}
