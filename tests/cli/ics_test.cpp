// The iCalendar file of `qorvel-cal ics`, read back with libical: it parses,
// passes libical's RFC 5545 restriction check, holds every festival of the
// year once per day it falls on, the 24 solar terms at their moments, the
// holiday periods whole and the make-up working days.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <libical/ical.h>

#include "cli/ics_file.h"
#include "cli_test_support.h"
#include "core/date_text.h"
#include "lunar_service/lunar_service.h"

namespace {

// The calendar's own script: the texts as they are.
const ScriptConverter kSimplified(Script::Simplified);

constexpr std::time_t kStamp = 1136073600;  // 2006-01-01 00:00:00 UTC

struct Event {
  std::string uid, summary, category;
  icaltimetype start{}, end{};
};

struct ParsedCalendar {
  std::string version, prodid, name;
  bool restrictionsHold = false;
  std::vector<Event> events;
};

ParsedCalendar Parse(const std::string& text) {
  ParsedCalendar parsed;
  icalcomponent* root = icalparser_parse_string(text.c_str());
  if (root == nullptr) return parsed;
  parsed.restrictionsHold = icalrestriction_check(root) == 1;
  parsed.version = icalproperty_get_version(icalcomponent_get_first_property(root, ICAL_VERSION_PROPERTY));
  parsed.prodid = icalproperty_get_prodid(icalcomponent_get_first_property(root, ICAL_PRODID_PROPERTY));
  for (icalproperty* p = icalcomponent_get_first_property(root, ICAL_X_PROPERTY); p != nullptr;
       p = icalcomponent_get_next_property(root, ICAL_X_PROPERTY)) {
    if (std::string(icalproperty_get_x_name(p)) == "X-WR-CALNAME") parsed.name = icalproperty_get_x(p);
  }
  for (icalcomponent* e = icalcomponent_get_first_component(root, ICAL_VEVENT_COMPONENT); e != nullptr;
       e = icalcomponent_get_next_component(root, ICAL_VEVENT_COMPONENT)) {
    Event event;
    event.uid = icalcomponent_get_uid(e);
    event.summary = icalcomponent_get_summary(e);
    event.category = icalproperty_get_categories(icalcomponent_get_first_property(e, ICAL_CATEGORIES_PROPERTY));
    event.start = icalcomponent_get_dtstart(e);
    event.end = icalcomponent_get_dtend(e);
    EXPECT_NE(icalcomponent_get_first_property(e, ICAL_DTSTAMP_PROPERTY), nullptr) << event.uid;
    parsed.events.push_back(event);
  }
  icalcomponent_free(root);
  return parsed;
}

std::string DateOf(const icaltimetype& t) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.year, t.month, t.day);
  return text;
}

// The Beijing time (UTC+8) of a UTC time, as "YYYY-MM-DD HH:MM:SS".
std::string BeijingTextOf(icaltimetype utc) {
  icaltime_adjust(&utc, 0, 8, 0, 0);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", utc.year, utc.month, utc.day, utc.hour,
                utc.minute, utc.second);
  return text;
}

class IcsFile : public testing::Test {
 protected:

};

TEST_F(IcsFile, ParsesAndHoldsTheYearsFestivalsAndTerms) {
  const std::string text = IcsCalendar(2006, kStamp, kSimplified);
  ASSERT_NE(text.find("\r\n"), std::string::npos);
  const ParsedCalendar calendar = Parse(text);
  EXPECT_TRUE(calendar.restrictionsHold);
  EXPECT_EQ(calendar.version, "2.0");
  EXPECT_FALSE(calendar.prodid.empty());
  EXPECT_EQ(calendar.name, "Qorvel 2006 节日与节气");

  std::multimap<std::string, std::string> festivals;  // name -> date
  std::vector<const Event*> terms;
  std::set<std::string> uids;
  for (const Event& e : calendar.events) {
    EXPECT_TRUE(uids.insert(e.uid).second) << "duplicate UID " << e.uid;
    if (e.category == "节气") {
      terms.push_back(&e);
      continue;
    }
    if (e.category != "农历节日" && e.category != "公历节日") continue;
    EXPECT_TRUE(e.start.is_date) << e.summary;
    EXPECT_TRUE(e.end.is_date) << e.summary;
    EXPECT_EQ(icaltime_as_timet(e.end) - icaltime_as_timet(e.start), 86400) << e.summary;
    festivals.emplace(e.summary, DateOf(e.start));
  }

  // Nine lunar festivals fall in 2006: 腊八 of lunar 2005 (that of lunar
  // 2006 falls in 2007), and 七巧 twice (the seventh month and its leap month).
  const std::multimap<std::string, std::string> lunar = {
      {"腊八节", "2006-01-07"}, {"春节", "2006-01-29"},   {"元宵节", "2006-02-12"}, {"二月二", "2006-03-01"},
      {"端午节", "2006-05-31"}, {"七巧节", "2006-07-31"}, {"七巧节", "2006-08-30"}, {"中秋节", "2006-10-06"},
      {"重阳节", "2006-10-30"}};
  for (const auto& [name, date] : lunar) {
    const auto range = festivals.equal_range(name);
    bool found = false;
    for (auto it = range.first; it != range.second; ++it) found = found || it->second == date;
    EXPECT_TRUE(found) << name << " " << date;
  }
  // 16 Gregorian festivals on fixed dates and 3 on Sundays.
  EXPECT_EQ(festivals.size(), lunar.size() + 19);
  EXPECT_EQ(festivals.find("母亲节")->second, "2006-05-14");
  EXPECT_EQ(festivals.find("父亲节")->second, "2006-06-18");
  EXPECT_EQ(festivals.find("感恩节")->second, "2006-11-26");

  ASSERT_EQ(terms.size(), 24u);
  for (int i = 0; i < 24; ++i) {
    const Event& e = *terms[static_cast<std::size_t>(i)];
    const int number = (i + 22) % 24 + 1;
    EXPECT_FALSE(e.start.is_date);
    EXPECT_TRUE(icaltime_is_utc(e.start)) << e.summary;
    EXPECT_EQ(BeijingTextOf(e.start), DateTimeText(*SolarTermMoment(2006, number))) << e.summary;
  }
  EXPECT_EQ(terms.front()->summary, "小寒");
  EXPECT_EQ(terms.back()->summary, "冬至");
}

// Before 1900 a date is a negative day count; the moments must still come
// out right, and nothing falls before the lunar table's first day 1881-01-30.
TEST_F(IcsFile, FirstYearOfTheTable) {
  const ParsedCalendar calendar = Parse(IcsCalendar(1881, kStamp, kSimplified));
  EXPECT_TRUE(calendar.restrictionsHold);
  int terms = 0;
  for (const Event& e : calendar.events) {
    if (e.category == "节气") {
      const int number = (terms + 22) % 24 + 1;
      EXPECT_EQ(BeijingTextOf(e.start), DateTimeText(*SolarTermMoment(1881, number))) << e.summary;
      ++terms;
    } else {
      EXPECT_GE(DateOf(e.start), "1881-01-30") << e.summary;
    }
  }
  EXPECT_EQ(terms, 24);
}

// Holiday periods: one all-day event over all the days off, DTEND the day
// after the last; each make-up working day an event of its own. 元旦 2023
// began on 2022-12-31: the period stands whole in both years' files, under
// the same UID, so that importing both keeps one event.
TEST_F(IcsFile, HolidayPeriodsAndMakeUpDays) {
  struct Expected {
    std::string summary, category, start, end;
  };
  auto holidays = [](int year) {
    const ParsedCalendar calendar = Parse(IcsCalendar(year, kStamp, kSimplified));
    EXPECT_TRUE(calendar.restrictionsHold) << year;
    std::map<std::string, Expected> byUid;
    for (const Event& e : calendar.events) {
      if (e.category != "法定节假日" && e.category != "调休上班") continue;
      EXPECT_TRUE(e.start.is_date && e.end.is_date) << e.uid;
      EXPECT_TRUE(byUid.emplace(e.uid, Expected{e.summary, e.category, DateOf(e.start), DateOf(e.end)}).second)
          << "duplicate UID " << e.uid;
    }
    return byUid;
  };

  const auto of2024 = holidays(2024);
  EXPECT_EQ(of2024.size(), 7u + 8u);  // seven periods, eight make-up days
  const Expected spring = of2024.at("20240210-holiday@qorvel");
  EXPECT_EQ(spring.summary, "春节假期");
  EXPECT_EQ(spring.start, "2024-02-10");
  EXPECT_EQ(spring.end, "2024-02-18");  // the day after 02-17
  for (const auto& [uid, start, end] : {std::tuple{"20240204-workday@qorvel", "2024-02-04", "2024-02-05"},
                                        std::tuple{"20240218-workday@qorvel", "2024-02-18", "2024-02-19"}}) {
    const Expected work = of2024.at(uid);
    EXPECT_EQ(work.summary, "春节调休上班");
    EXPECT_EQ(work.category, "调休上班");
    EXPECT_EQ(work.start, start);
    EXPECT_EQ(work.end, end);
  }

  const auto of2022 = holidays(2022), of2023 = holidays(2023);
  const Expected newYear2022 = of2022.at("20221231-holiday@qorvel");
  const Expected newYear2023 = of2023.at("20221231-holiday@qorvel");
  EXPECT_EQ(newYear2023.summary, "元旦假期");
  EXPECT_EQ(newYear2023.start, "2022-12-31");
  EXPECT_EQ(newYear2023.end, "2023-01-03");
  EXPECT_EQ(newYear2022.end, newYear2023.end);

  // 中秋节 2023 (09-29) and 国庆节 (09-30..10-06) follow each other: two periods.
  EXPECT_EQ(of2023.at("20230929-holiday@qorvel").end, "2023-09-30");
  EXPECT_EQ(of2023.at("20230930-holiday@qorvel").summary, "国庆节假期");

  EXPECT_TRUE(holidays(2030).empty());  // a year not known: no holiday events
}

// Folk days are all-day events of their own category; one that falls on a
// festival stands beside the festival's event (寒衣节 and 万圣节 2024), and
// two on one day are two events (上巳节 and 寒食节 2003).
TEST_F(IcsFile, FolkDays) {
  auto folkDays = [](int year) {
    const ParsedCalendar calendar = Parse(IcsCalendar(year, kStamp, kSimplified));
    EXPECT_TRUE(calendar.restrictionsHold) << year;
    std::map<std::string, std::string> byUid;  // UID -> "date summary"
    for (const Event& e : calendar.events) {
      if (e.category != "民俗节日") continue;
      EXPECT_TRUE(e.start.is_date && e.end.is_date) << e.uid;
      EXPECT_EQ(icaltime_as_timet(e.end) - icaltime_as_timet(e.start), 86400) << e.uid;
      byUid.emplace(e.uid, DateOf(e.start) + " " + e.summary);
    }
    return byUid;
  };
  // Lunar 2024's 小年 and 除夕 fall in January 2025.
  EXPECT_EQ(folkDays(2024), (std::map<std::string, std::string>{
                                {"20240202-folk-xiaonian@qorvel", "2024-02-02 小年"},
                                {"20240203-folk-xiaonian-south@qorvel", "2024-02-03 南方小年"},
                                {"20240209-folk-chuxi@qorvel", "2024-02-09 除夕"},
                                {"20240403-folk-hanshi@qorvel", "2024-04-03 寒食节"},
                                {"20240411-folk-shangsi@qorvel", "2024-04-11 上巳节"},
                                {"20240818-folk-zhongyuan@qorvel", "2024-08-18 中元节"},
                                {"20241101-folk-hanyi@qorvel", "2024-11-01 寒衣节"},
                                {"20241115-folk-xiayuan@qorvel", "2024-11-15 下元节"},
                            }));
  const ParsedCalendar of2024 = Parse(IcsCalendar(2024, kStamp, kSimplified));
  const bool halloween = std::any_of(of2024.events.begin(), of2024.events.end(), [](const Event& e) {
    return e.uid == "20241101-gregorian-festival@qorvel" && e.summary == "万圣节";
  });
  EXPECT_TRUE(halloween);

  const auto of2003 = folkDays(2003);
  EXPECT_EQ(of2003.at("20030404-folk-shangsi@qorvel"), "2003-04-04 上巳节");
  EXPECT_EQ(of2003.at("20030404-folk-hanshi@qorvel"), "2003-04-04 寒食节");
}

// In traditional script every text of the file changes, its UIDs do not.
TEST_F(IcsFile, TraditionalScript) {
  const ParsedCalendar simplified = Parse(IcsCalendar(2024, kStamp, kSimplified));
  const ParsedCalendar traditional = Parse(IcsCalendar(2024, kStamp, ScriptConverter(Script::Traditional)));
  EXPECT_TRUE(traditional.restrictionsHold);
  EXPECT_EQ(traditional.name, "Qorvel 2024 節日與節氣");
  ASSERT_EQ(traditional.events.size(), simplified.events.size());
  std::map<std::string, std::string> summaries, categories;
  for (std::size_t i = 0; i < traditional.events.size(); ++i) {
    EXPECT_EQ(traditional.events[i].uid, simplified.events[i].uid);
    summaries[traditional.events[i].uid] = traditional.events[i].summary;
    categories[traditional.events[i].uid] = traditional.events[i].category;
  }
  EXPECT_EQ(summaries.at("20241101-folk-hanyi@qorvel"), "寒衣節");
  EXPECT_EQ(categories.at("20241101-folk-hanyi@qorvel"), "民俗節日");
  EXPECT_EQ(summaries.at("20240210-holiday@qorvel"), "春節假期");
  EXPECT_EQ(categories.at("20240210-holiday@qorvel"), "法定節假日");
  EXPECT_EQ(summaries.at("20240204-workday@qorvel"), "春節調休上班");
  EXPECT_EQ(categories.at("2024-term-14@qorvel"), "節氣");
  EXPECT_EQ(summaries.at("2024-term-14@qorvel"), "處暑");
}

// libical holds no time after the year 3000, yet the range runs to 9999:
// the terms of 3001 and of 9999 keep their moments, and an anniversary on
// 9999-12-31, whose DTEND would be 10000-01-01, lasts its one day.
TEST_F(IcsFile, YearsAfter3000KeepTheirMoments) {
  for (const int year : {3001, 9999}) {
    const std::string text = IcsCalendar(year, kStamp, kSimplified);
    EXPECT_EQ(text.find("00000000"), std::string::npos) << year;
    const ParsedCalendar calendar = Parse(text);
    EXPECT_TRUE(calendar.restrictionsHold) << year;
    int terms = 0;
    for (const Event& e : calendar.events) {
      if (e.category != "节气") continue;
      const int number = (terms + 22) % 24 + 1;
      EXPECT_EQ(BeijingTextOf(e.start), DateTimeText(*SolarTermMoment(year, number))) << year << " " << e.summary;
      ++terms;
    }
    EXPECT_EQ(terms, 24) << year;
  }

  const std::vector<Anniversary> list = {{{AnniversaryCalendar::Gregorian, 12, 31, false}, 0, "年末"}};
  const std::string text = IcsCalendar(0, kStamp, kSimplified, IcsAnniversaries{&list, 9998, 9999});
  EXPECT_EQ(text.find("00000000"), std::string::npos);
  const ParsedCalendar calendar = Parse(text);
  EXPECT_TRUE(calendar.restrictionsHold);
  ASSERT_EQ(calendar.events.size(), 2u);
  EXPECT_EQ(DateOf(calendar.events[0].start), "9998-12-31");
  EXPECT_EQ(DateOf(calendar.events[0].end), "9999-01-01");
  EXPECT_EQ(DateOf(calendar.events[1].start), "9999-12-31");
  EXPECT_NE(text.find("DURATION:P1D"), std::string::npos);
}

// A period of the user's holidays on the first or the last days of the range
// ends there; the last one's end, 10000-01-01, is written as its length.
TEST_F(IcsFile, HolidayPeriodsAtTheEndsOfTheRange) {
  const std::string home = ScratchDirectory("ics-holidays");
  std::filesystem::create_directories(home + "/qorvel");
  std::ofstream(home + "/qorvel/holidays.tsv") << "0100-01-01\t休\t开端\n0100-01-02\t休\t开端\n"
                                                  "9999-12-30\t休\t终了\n9999-12-31\t休\t终了\n";
  const CliRun first = RunCliWithDataFolders({"ics", "100"}, home, EmptyDataFolder());
  ASSERT_EQ(first.code, 0) << first.err;
  EXPECT_NE(first.out.find("UID:01000101-holiday@qorvel\r\n"), std::string::npos);
  EXPECT_NE(first.out.find("DTSTART;VALUE=DATE:01000101\r\nDTEND;VALUE=DATE:01000103\r\n"), std::string::npos);
  const CliRun last = RunCliWithDataFolders({"ics", "9999"}, home, EmptyDataFolder());
  ASSERT_EQ(last.code, 0) << last.err;
  EXPECT_NE(last.out.find("UID:99991230-holiday@qorvel\r\n"), std::string::npos);
  EXPECT_NE(last.out.find("DTSTART;VALUE=DATE:99991230\r\nDURATION:P2D\r\n"), std::string::npos);
  EXPECT_TRUE(Parse(last.out).restrictionsHold);
}

// The command writes the same file, whole, to --output.
TEST_F(IcsFile, CommandWritesTheFile) {
  const std::string path = ScratchDirectory("ics") + "/2006.ics";
  const CliRun run = RunCli({"ics", "2006", "--output", path});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(ReadFile(path), IcsCalendar(2006, kStamp, kSimplified));
}

}  // namespace
