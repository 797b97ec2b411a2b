// DescribeAlmanacPage and the lines of the almanac page; see almanac_page.h.
#include "almanac/almanac_page.h"

#include "core/date_arithmetic.h"
#include "core/day_names.h"
#include "core/day_officers.h"
#include "core/lunar_texts.h"
#include "lunar_service/lunar_service.h"

const AlmanacHourRow kAlmanacHourHeader = {"时辰", "时间", "干支", "纳音", "值神", "黄黑", "冲煞"};

std::vector<AlmanacLine> GuidanceLines(const DayGuidance& g) {
  return {{"吉神", JoinedWords(g.goodSpirits)},
          {"凶煞", JoinedWords(g.badSpirits)},
          {"九星", std::string(g.nineStars)},
          {"旬空", std::string(g.xunKong)}};
}

std::vector<AlmanacLine> AlmanacDayLines(const DayAlmanac& a, bool withNayin, std::string_view officerText) {
  std::vector<AlmanacLine> lines;
  auto add = [&lines](const char* head, std::string_view text) { lines.push_back({head, std::string(text)}); };
  add("冲煞", a.clashText);
  if (withNayin) {
    std::string text;
    const std::string_view pairs[] = {a.yearPair, a.monthPair, a.dayPair, a.hourPair};
    const std::string_view nayins[] = {a.yearNayin, a.monthNayin, a.dayNayin, a.hourNayin};
    for (int i = 0; i < 4; ++i) {
      if (pairs[i].empty()) continue;
      if (!text.empty()) text += ' ';
      text += pairs[i];
      text += nayins[i];
    }
    add("纳音", text);
  }
  add("星宿", a.mansionText);
  if (!officerText.empty()) add("建除", officerText);
  add("值神", a.spiritText);
  add("彭祖", a.pengzu);
  add("胎神", a.fetusSpirit);
  add("方位", a.directionsText);
  add("物候", a.pentadText);
  const std::string plumRains = PlumRainsText(a);
  add("梅雨", a.plumRainsMark.empty() ? plumRains : plumRains + "（今日" + std::string(a.plumRainsMark) + "）");
  return lines;
}

AlmanacHourRow AlmanacHourRowOf(const AlmanacHour& h) {
  return {std::string(h.name),   std::string(h.span),
          std::string(h.pair),   std::string(h.nayin),
          std::string(h.spirit), h.yellowPath ? "黄道" : "黑道",
          std::string(h.clash) + "煞" + std::string(h.sha)};
}

std::string OfficerLineText(const DayDescription& d) {
  std::string text(d.officer);
  if (d.officerAsPrinted != d.officer) (text += "（通书作") += std::string(d.officerAsPrinted) + "）";
  return text;
}

AlmanacPage DescribeAlmanacPage(DateValue moment, PageHour hour, OfficerChangeover changeover) {
  moment = ClampDate(moment);
  const DateValue start = static_cast<DateValue>(DayNumber(moment));
  AlmanacPage page;
  page.almanac = DescribeAlmanac(hour == PageHour::kMoment ? moment : start);
  page.day = DescribeDay(start, changeover);
  const DayAlmanac& a = page.almanac;
  page.dateText = std::to_string(page.day.year) + "年" + std::to_string(page.day.month) + "月" +
                  std::to_string(page.day.day) + "日 " + std::string(page.day.weekdayName);
  page.lunarText = std::string(a.yearPair) + "年" + LunarDateText(SolarToLunar(start));
  page.pairs = {std::string(a.yearPair) + "年", std::string(a.monthPair) + "月", std::string(a.dayPair) + "日",
                std::string(a.hourPair) + "时"};
  page.nayins = {std::string(a.yearNayin), std::string(a.monthNayin), std::string(a.dayNayin),
                 std::string(a.hourNayin)};
  if (hour == PageHour::kNone) page.pairs[3].clear(), page.nayins[3].clear();
  const DayGuidance& g = a.guidance;
  if (!g.suitable.empty()) page.suitable = "宜 " + JoinedWords(g.suitable);
  if (!g.unsuitable.empty()) page.unsuitable = "忌 " + JoinedWords(g.unsuitable);
  page.lines = GuidanceLines(g);
  // The 建除 line names the officer the 宜 and 忌 read, in every year.
  std::string officer = OfficerLineText(page.day);
  if (officer.empty()) officer = std::string(OfficerNameText(g.officer));
  for (AlmanacLine& line : AlmanacDayLines(a, false, officer)) page.lines.push_back(std::move(line));
  for (std::size_t h = 0; h < a.hours.size(); ++h) {
    page.hours[h] = AlmanacHourRowOf(a.hours[h]);
    page.yellowHours[h] = a.hours[h].yellowPath;
  }
  return page;
}
