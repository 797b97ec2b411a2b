// The year page and the month page on A4, Letter and A3, upright and on
// their sides: every text fits its box at a size that can be read, no two
// text boxes overlap, and nothing crosses the margin; and the pages carry
// the days' texts as the descriptions give them.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "anniversaries/anniversaries_in_force.h"
#include "holidays/compiled_holidays.h"
#include "holidays/holiday_calendar.h"
#include "holidays/holidays_in_force.h"
#include "printing/month_page.h"
#include "printing/text_fit.h"
#include "printing/year_page.h"
#include "script/script_converter.h"

namespace {

const ScriptConverter& Simplified() {
  static const ScriptConverter script(Script::Simplified);
  return script;
}

bool Overlap(const PageRect& a, const PageRect& b) {
  constexpr double kTouch = 1e-6;  // boxes that share an edge do not overlap
  return a.x < b.Right() - kTouch && b.x < a.Right() - kTouch && a.y < b.Bottom() - kTouch &&
         b.y < a.Bottom() - kTouch;
}

bool InsideMargin(const Page& page, const PageRect& r) {
  constexpr double kSlack = 1e-6;
  return r.x >= page.margin - kSlack && r.y >= page.margin - kSlack &&
         r.Right() <= page.width - page.margin + kSlack && r.Bottom() <= page.height - page.margin + kSlack;
}

// CheckPage: the page's geometry holds together; `leastPoints` is the
// smallest size any text may be shrunk to.
void CheckPage(const Page& page, double leastPoints, const std::string& what) {
  ASSERT_FALSE(page.texts.empty()) << what;
  for (const TextRun& run : page.texts) {
    EXPECT_TRUE(TextFits(run.text, run.points, run.box))
        << what << ": " << run.text << " at " << run.points << " pt in " << run.box.width << " x " << run.box.height;
    EXPECT_GE(run.points, leastPoints) << what << ": " << run.text;
    EXPECT_TRUE(InsideMargin(page, run.box)) << what << ": " << run.text;
  }
  for (const PageBox& box : page.boxes) EXPECT_TRUE(InsideMargin(page, box.rect)) << what << ": a box";
  for (const PageLine& line : page.lines) {
    EXPECT_TRUE(InsideMargin(page, {std::min(line.x1, line.x2), std::min(line.y1, line.y2),
                                    std::abs(line.x2 - line.x1), std::abs(line.y2 - line.y1)}))
        << what << ": a line";
  }
  int overlaps = 0;
  for (std::size_t i = 0; i < page.texts.size(); ++i) {
    for (std::size_t j = i + 1; j < page.texts.size(); ++j) {
      if (Overlap(page.texts[i].box, page.texts[j].box) && ++overlaps <= 5) {
        ADD_FAILURE() << what << ": " << page.texts[i].text << " overlaps " << page.texts[j].text;
      }
    }
  }
  EXPECT_EQ(overlaps, 0) << what;
}

std::vector<std::string> Texts(const Page& page) {
  std::vector<std::string> texts;
  for (const TextRun& run : page.texts) texts.push_back(run.text);
  return texts;
}

bool Has(const Page& page, const std::string& text) {
  const std::vector<std::string> texts = Texts(page);
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The runs in the anniversaries' rose.
std::vector<std::string> RoseTexts(const Page& page) {
  std::vector<std::string> texts;
  for (const TextRun& run : page.texts) {
    if (run.colour.red == kRoseRgb.red && run.colour.green == kRoseRgb.green && run.colour.blue == kRoseRgb.blue) {
      texts.push_back(run.text);
    }
  }
  return texts;
}

int RoseMarks(const Page& page) {
  return static_cast<int>(std::count_if(page.boxes.begin(), page.boxes.end(), [](const PageBox& box) {
    return box.fill && box.fill->red == kRoseRgb.red && box.fill->blue == kRoseRgb.blue;
  }));
}

// Anniversaries puts a list in force for one test.
class Anniversaries {
 public:
  explicit Anniversaries(std::vector<Anniversary> list) { PutAnniversariesInForce(std::move(list)); }
  ~Anniversaries() { PutAnniversariesInForce({}); }
};

Anniversary Gregorian(int month, int day, int firstYear, std::string name) {
  return {{AnniversaryCalendar::Gregorian, month, day, false}, firstYear, std::move(name)};
}

// A busy list: four on 2026-02-17 (more than a cell has rows for), a name
// longer than any cell, and days in August 2026, a month of six weeks.
std::vector<Anniversary> BusyList() {
  return {Gregorian(2, 17, 1956, "妈妈生日"), Gregorian(2, 17, 0, "第二个"), Gregorian(2, 17, 0, "第三个"),
          Gregorian(2, 17, 0, "第四个"),
          Gregorian(2, 5, 0, "爷爷奶奶从老家搬到城里的那一天，全家人第一次一起吃团圆饭"),
          Gregorian(8, 30, 1996, "结婚纪念日"), Gregorian(8, 31, 0, "Grandfather's long English name day")};
}

struct Sheet {
  Paper paper;
  bool landscape;
  const char* name;
};

constexpr Sheet kSheets[] = {
    {Paper::A4, false, "A4"},         {Paper::A4, true, "A4 landscape"}, {Paper::Letter, false, "Letter"},
    {Paper::Letter, true, "Letter landscape"}, {Paper::A3, false, "A3"},  {Paper::A3, true, "A3 landscape"},
};

TEST(PageLayout, YearPageFitsEveryPaper) {
  for (const Sheet& sheet : kSheets) {
    for (const bool monday : {false, true}) {
      const Page page = LayOutYearPage(2026, {sheet.paper, sheet.landscape, monday}, Simplified());
      CheckPage(page, 4.0, std::string("2026 on ") + sheet.name + (monday ? ", Monday first" : ""));
    }
  }
  // A year whose every month starts late in the week takes the sixth row
  // (2022: January, May, July and October).
  CheckPage(LayOutYearPage(2022, {}, Simplified()), 4.0, "2022 on A4");
}

TEST(PageLayout, MonthPageFitsEveryPaper) {
  for (const Sheet& sheet : kSheets) {
    // February 2026 takes four rows Sunday first; August 2026 six.
    for (const int month : {2, 8}) {
      for (const bool extras : {false, true}) {
        const PageOptions options{sheet.paper, sheet.landscape, extras, extras, extras};
        CheckPage(LayOutMonthPage(2026, month, options, Simplified()), 6.0,
                  std::string("2026-") + std::to_string(month) + " on " + sheet.name + (extras ? " with pairs" : ""));
      }
    }
  }
}

TEST(PageLayout, AnniversariesAndAdviceFitEveryPaper) {
  const Anniversaries list(BusyList());
  for (const Sheet& sheet : kSheets) {
    PageOptions options{sheet.paper, sheet.landscape, false, true, true};
    options.anniversaries = true;
    options.advice = true;
    for (const int month : {2, 8}) {
      CheckPage(LayOutMonthPage(2026, month, options, Simplified()), 6.0,
                std::string("2026-") + std::to_string(month) + " on " + sheet.name + " with anniversaries and advice");
    }
    CheckPage(LayOutYearPage(2026, options, Simplified()), 4.0, std::string("2026 on ") + sheet.name + " with anniversaries");
  }
}

TEST(PageLayout, MonthPageNamesTheAnniversariesAndGivesTheAdvice) {
  const Anniversaries list(BusyList());
  PageOptions options;
  options.anniversaries = true;
  options.advice = true;
  const Page page = LayOutMonthPage(2026, 2, options, Simplified());
  const std::vector<std::string> rose = RoseTexts(page);
  // Three rows of names: the fourth name shares the third's row; the long
  // name is cut short.
  EXPECT_NE(std::find(rose.begin(), rose.end(), "妈妈 70 岁生日"), rose.end());
  EXPECT_NE(std::find(rose.begin(), rose.end(), "第三个 第四个"), rose.end());
  const auto cut = std::find_if(rose.begin(), rose.end(), [](const std::string& t) { return t.rfind("爷爷", 0) == 0; });
  ASSERT_NE(cut, rose.end());
  EXPECT_TRUE(cut->ends_with("…")) << *cut;
  EXPECT_EQ(RoseMarks(page), 2);
  // 2026-02-01 is a 执 day (宜 捕捉、攻猎、取物, no 忌): its first words,
  // cut or whole; every day of the month has its 宜.
  const std::vector<std::string> texts = Texts(page);
  const auto first = std::find_if(texts.begin(), texts.end(), [](const std::string& t) { return t.rfind("宜 ", 0) == 0; });
  ASSERT_NE(first, texts.end());
  EXPECT_TRUE(*first == "宜 捕捉、攻猎、取物" || (first->rfind("宜 捕捉、攻", 0) == 0 && first->ends_with("…"))) << *first;
  EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const std::string& t) { return t.rfind("宜 ", 0) == 0; }), 28);
  EXPECT_GT(std::count_if(texts.begin(), texts.end(), [](const std::string& t) { return t.rfind("忌 ", 0) == 0; }), 10);

  // Not asked for: neither names nor advice, nor marks.
  const Page plain = LayOutMonthPage(2026, 2, {}, Simplified());
  EXPECT_TRUE(RoseTexts(plain).empty());
  EXPECT_EQ(RoseMarks(plain), 0);
  for (const std::string& text : Texts(plain)) EXPECT_NE(text.rfind("宜 ", 0), 0u) << text;
}

TEST(PageLayout, YearPageMarksTheDaysAndListsThemInTheFoot) {
  {
    const Anniversaries list(BusyList());
    PageOptions options;
    options.anniversaries = true;
    const Page page = LayOutYearPage(2026, options, Simplified());
    EXPECT_EQ(RoseMarks(page), 4);  // 2-5, 2-17, 8-30, 8-31
    EXPECT_TRUE(Has(page, "2月17日 妈妈 70 岁生日"));
    EXPECT_TRUE(Has(page, "8月30日 结婚纪念日 30 周年"));
    EXPECT_FALSE(Has(page, "另有1个纪念日"));
  }
  // More than three rows of four hold: the twelfth place says how many more.
  std::vector<Anniversary> many;
  for (int day = 1; day <= 20; ++day) many.push_back(Gregorian(3, day, 0, "纪念" + std::to_string(day)));
  const Anniversaries list(std::move(many));
  PageOptions options;
  options.anniversaries = true;
  const Page page = LayOutYearPage(2026, options, Simplified());
  EXPECT_EQ(RoseMarks(page), 20);
  EXPECT_TRUE(Has(page, "3月11日 纪念11"));
  EXPECT_FALSE(Has(page, "3月12日 纪念12"));
  EXPECT_TRUE(Has(page, "另有9个纪念日"));
  CheckPage(page, 4.0, "2026 with twenty anniversaries");
}

TEST(PageLayout, YearsOutsideTheTablesHaveTheirNumbersAlone) {
  for (const int year : {100, 1700, 9999}) {
    const Page page = LayOutYearPage(year, {}, Simplified());
    CheckPage(page, 4.0, std::to_string(year));
    EXPECT_TRUE(Has(page, std::to_string(year) + "年")) << year;
    EXPECT_TRUE(Has(page, "31")) << year;
    EXPECT_FALSE(Has(page, "立春")) << year;
  }
}

TEST(PageLayout, YearPageCarriesTheDescriptions) {
  const Page page = LayOutYearPage(2026, {}, Simplified());
  EXPECT_TRUE(Has(page, "2026年  丙午年 马"));
  EXPECT_TRUE(Has(page, "节假日 内地"));
  EXPECT_TRUE(Has(page, "立春"));
  EXPECT_TRUE(Has(page, "春节"));
  EXPECT_TRUE(Has(page, "立春 2月4日"));
  EXPECT_TRUE(Has(page, "冬至 12月22日"));
  EXPECT_TRUE(Has(page, "二月小"));  // 2026-03-19 starts a 29-day month
  const std::vector<std::string> texts = Texts(page);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "班"), 6);  // the mainland's 2026 make-up days
  // A make-up Saturday's number (2026-02-14) is black, not a Saturday's
  // blue; a Sunday off (2026-02-15) red. The day runs are in the order of
  // the days, so February's are the second of each number.
  const auto second = [&page](const std::string& text) -> Rgb {
    int seen = 0;
    for (const TextRun& run : page.texts) {
      if (run.text == text && ++seen == 2) return run.colour;
    }
    return kWhiteRgb;
  };
  EXPECT_EQ(second("14").blue, 0);
  EXPECT_EQ(second("14").red, 0);
  EXPECT_EQ(second("15").red, 255);
}

TEST(PageLayout, RegionInForceMarksItsOwnDays) {
  PutHolidaysInForce(HolidayCalendar(Region::HK, BuildCompiledHolidayTable(Region::HK)));
  const Page page = LayOutYearPage(2026, {}, Simplified());
  PutHolidaysInForce(HolidayCalendar(Region::CN, BuildCompiledHolidayTable()));
  EXPECT_TRUE(Has(page, "节假日 香港"));
  const std::vector<std::string> texts = Texts(page);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "班"), 0);  // Hong Kong has no make-up days
  EXPECT_GT(std::count(texts.begin(), texts.end(), "休"), 10);
}

TEST(PageLayout, MonthPageFootListsTermsAndPhases) {
  const Page page = LayOutMonthPage(2026, 2, {}, Simplified());
  int terms = 0, phases = 0;
  for (const TextRun& run : page.texts) {
    if (run.text.rfind("立春  2026-02-04 ", 0) == 0 || run.text.rfind("雨水  2026-02-18 ", 0) == 0) ++terms;
    if (run.text.find("  2026-02-") != std::string::npos &&
        (run.text.rfind("朔", 0) == 0 || run.text.rfind("望", 0) == 0 || run.text.find("弦") != std::string::npos)) {
      ++phases;
    }
  }
  EXPECT_EQ(terms, 2);
  EXPECT_EQ(phases, 4);
  EXPECT_TRUE(Has(page, "2026年2月"));
  EXPECT_TRUE(Has(page, "乙巳年 蛇 → 丙午年 马"));
}

TEST(PageLayout, FittedPointsShrinkToTheBox) {
  const PageRect box{0, 0, 10, 5};
  EXPECT_DOUBLE_EQ(FittedPoints("1", 10, box), 10);  // fits as asked
  const double shrunk = FittedPoints("十一月大", 10, box);  // 4 em at 10 pt = 14.1 mm
  EXPECT_LT(shrunk, 10);
  EXPECT_TRUE(TextFits("十一月大", shrunk, box));
  EXPECT_FALSE(TextFits("十一月大", shrunk + 0.25, box));
  EXPECT_DOUBLE_EQ(EstimatedEms("立春 2月4日"), 4 + 3 * 0.55);
}

TEST(PageLayout, ShortenedTextCutsAtAWholeCharacter) {
  const PageRect box{0, 0, 20, 5};  // at 8 pt, 7 ems
  // Fits as asked, or shrunk no lower than the least size.
  EXPECT_EQ(ShortenedText("妈妈生日", box, 8, 6, kBlackRgb).text, "妈妈生日");
  const TextRun shrunk = ShortenedText("妈妈的七十岁生日", box, 8, 6, kBlackRgb);
  EXPECT_EQ(shrunk.text, "妈妈的七十岁生日");
  EXPECT_LT(shrunk.points, 8);
  // Cut: whole characters, the 、 before the cut dropped, then the ellipsis.
  const TextRun cut = ShortenedText("宜 上官赴任、临政亲民", box, 8, 8, kBlackRgb);
  EXPECT_EQ(cut.text, "宜 上官赴任…");
  EXPECT_DOUBLE_EQ(cut.points, 8);
  EXPECT_TRUE(TextFits(cut.text, cut.points, box));
  EXPECT_EQ(ShortenedText("abcdefghijklmnopqrstuvwxyz", box, 8, 8, kBlackRgb).text, "abcdefghijk…");
  // A box lower than the least size: the size the box allows.
  const TextRun low = ShortenedText("很长很长很长很长很长很长很长很长很长很长", {0, 0, 20, 1.5}, 8, 6, kBlackRgb);
  EXPECT_TRUE(TextFits(low.text, low.points, {0, 0, 20, 1.5}));
  EXPECT_TRUE(low.text.ends_with("…"));
  EXPECT_LE(low.points, 1.5 / kMillimetresPerPoint);
  EXPECT_EQ(ShortenedText("很长", {0, 0, 1, 5}, 8, 8, kBlackRgb).text, "…");  // the ellipsis alone
}

}  // namespace
