// qorvel-cal and the user's anniversaries: the list of a year, the marks of
// the month view, the iCalendar events read back with libical (dates, UIDs,
// alarms), a malformed line reported once, and bad input.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <libical/ical.h>
#include <nlohmann/json.hpp>

#include "cli_test_support.h"
#include "core/date_arithmetic.h"
#include "lunar_service/lunar_service.h"

namespace {

// The data folder of these tests, its anniversary file written anew by each.
std::string DataHome(const std::string& fileText) {
  static const std::string home = ScratchDirectory("anniversary-commands");
  std::filesystem::create_directories(home + "/qorvel");
  std::ofstream(home + "/qorvel/anniversaries.tsv", std::ios::binary | std::ios::trunc) << fileText;
  return home;
}

CliRun RunWithFile(const std::vector<std::string>& args, const std::string& fileText) {
  return RunCliWithDataFolders(args, DataHome(fileText), EmptyDataFolder());
}

const std::string kFile =
    "# 家里的日子\n"
    "闰四月初十\t2020\t小明生日\n"
    "八月廿一\t1936\t妈妈生日\n"
    "腊月三十\t\t守岁\n"
    "G08-24\t1996\t结婚纪念日\n"
    "八月卅一\t\t坏日子\n";

struct Alarm {
  std::string action, trigger, description;
};

struct Event {
  std::string uid, summary, description, category, start, end;
  std::vector<Alarm> alarms;
};

std::string DateOf(icaltimetype t) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.year, t.month, t.day);
  return text;
}

std::vector<Event> ParseEvents(const std::string& text, bool* restrictionsHold = nullptr) {
  std::vector<Event> events;
  icalcomponent* root = icalparser_parse_string(text.c_str());
  EXPECT_NE(root, nullptr);
  if (root == nullptr) return events;
  if (restrictionsHold) *restrictionsHold = icalrestriction_check(root) == 1;
  for (icalcomponent* e = icalcomponent_get_first_component(root, ICAL_VEVENT_COMPONENT); e != nullptr;
       e = icalcomponent_get_next_component(root, ICAL_VEVENT_COMPONENT)) {
    Event event{icalcomponent_get_uid(e), icalcomponent_get_summary(e), "", "", "", "", {}};
    if (const char* d = icalcomponent_get_description(e)) event.description = d;
    event.category = icalproperty_get_categories(icalcomponent_get_first_property(e, ICAL_CATEGORIES_PROPERTY));
    if (event.category == "纪念日") {
      EXPECT_TRUE(icalcomponent_get_dtstart(e).is_date);
    }
    event.start = DateOf(icalcomponent_get_dtstart(e));
    event.end = DateOf(icalcomponent_get_dtend(e));
    for (icalcomponent* a = icalcomponent_get_first_component(e, ICAL_VALARM_COMPONENT); a != nullptr;
         a = icalcomponent_get_next_component(e, ICAL_VALARM_COMPONENT)) {
      const icaltriggertype trigger = icalproperty_get_trigger(icalcomponent_get_first_property(a, ICAL_TRIGGER_PROPERTY));
      event.alarms.push_back(
          {icalproperty_as_ical_string(icalcomponent_get_first_property(a, ICAL_ACTION_PROPERTY)),
           icaldurationtype_as_ical_string(trigger.duration),
           icalproperty_get_description(icalcomponent_get_first_property(a, ICAL_DESCRIPTION_PROPERTY))});
    }
    events.push_back(event);
  }
  icalcomponent_free(root);
  return events;
}

LunarDate LunarOf(const std::string& date) {
  return SolarToLunar(MakeDate(std::stoi(date.substr(0, 4)), std::stoi(date.substr(5, 2)), std::stoi(date.substr(8, 2)), 0, 0, 0));
}

}  // namespace

// The list of a year ("now" is 2006-08-24 10:30 in these runs), soonest
// first, the days counted from today, the malformed line one warning.
TEST(AnniversaryCommands, ListsTheYear) {
  const CliRun run = RunWithFile({"anniversaries"}, kFile);
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.err, "qorvel-cal: " + DataHome(kFile) +
                         "/qorvel/anniversaries.tsv:6: bad date \"八月卅一\" (expected e.g. 八月廿一, 闰四月初十, "
                         "L08-21, L04-10+ or G05-12); line skipped\n");
  // 2006: 腊月 of lunar 2005 has 29 days, so 腊月三十 is its 廿九, 01-28
  // (除夕); 八月廿一 is 10-12 (2006 has a leap month 7); 小明 begins in
  // 2020; 结婚纪念日 is today.
  EXPECT_EQ(run.out,
            "2006-01-28  星期六  208天前   农历腊月三十→腊月廿九  守岁\n"
            "2006-08-24  星期四  今天      公历8月24日             结婚纪念日 10 周年\n"
            "2006-10-12  星期四  49天后    农历八月廿一            妈妈 70 岁生日\n");

  const nlohmann::json json = nlohmann::json::parse(RunWithFile({"anniversaries", "2021", "--json"}, kFile).out);
  EXPECT_EQ(json["year"], 2021);
  EXPECT_EQ(json["today"], "2006-08-24");
  ASSERT_EQ(json["anniversaries"].size(), 4u);  // 腊月三十 of lunar 2021 falls in 2022
  const nlohmann::json& leap = json["anniversaries"][1];
  EXPECT_EQ(leap["name"], "小明生日");
  EXPECT_EQ(leap["title"], "小明 1 岁生日");
  EXPECT_EQ(leap["years"], 1);
  EXPECT_EQ(leap["firstYear"], 2020);
  EXPECT_EQ(leap["calendar"], "lunar");
  EXPECT_EQ(leap["anniversaryDate"], "闰四月初十");
  EXPECT_EQ(leap["code"], "L04-10+");
  EXPECT_EQ(leap["fallsOn"], "四月初十");
  EXPECT_EQ(leap["daysUntil"], DaysBetween(MakeDate(2021, 5, 21, 0, 0, 0), MakeDate(2006, 8, 24, 0, 0, 0)));
  EXPECT_EQ(leap["date"], "2021-05-21");
  EXPECT_TRUE(json["anniversaries"][0]["years"].is_null());

  EXPECT_EQ(RunWithFile({"anniversaries", "2006"}, "").out, "");  // an empty file
}

// today and upcoming name the user's anniversaries ("now" is 2006-08-24,
// the wedding's 10th year; 妈妈's 70th on 10-12, 49 days on); the broken
// line is skipped with its warning.
TEST(AnniversaryCommands, TodayAndUpcomingNameThem) {
  const CliRun today = RunWithFile({"today"}, kFile);
  ASSERT_EQ(today.code, 0) << today.err;
  EXPECT_EQ(today.out, "8月24日 星期四 闰七月初一 结婚纪念日 10 周年\n");
  EXPECT_NE(today.err.find("八月卅一"), std::string::npos) << today.err;
  EXPECT_EQ(RunWithFile({"today", "--format", "{anniversaries}"}, kFile).out, "结婚纪念日 10 周年\n");

  const CliRun upcoming = RunWithFile({"upcoming", "60", "--json"}, kFile);
  ASSERT_EQ(upcoming.code, 0) << upcoming.err;
  std::vector<std::string> anniversaries;
  const nlohmann::json json = nlohmann::json::parse(upcoming.out);
  for (const auto& e : json["events"]) {
    if (e["kind"] == "anniversary") anniversaries.push_back(e["date"].get<std::string>() + " " + e["name"].get<std::string>());
  }
  EXPECT_EQ(anniversaries, (std::vector<std::string>{"2006-08-24 结婚纪念日 10 周年", "2006-10-12 妈妈 70 岁生日"}));
}

// In traditional script the calendar's words are converted and the user's
// names are not, and the columns stay aligned; 49天后 becomes 49天後 although
// OpenCC keeps the phrase 天后 (a goddess) as it is.
TEST(AnniversaryCommands, ListsTheYearInTraditionalScript) {
  const CliRun run = RunWithFile({"anniversaries", "2006", "--script", "hant"}, kFile);
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out,
            "2006-01-28  星期六  208天前   農曆臘月三十→臘月廿九  守岁\n"
            "2006-08-24  星期四  今天      公曆8月24日             结婚纪念日 10 週年\n"
            "2006-10-12  星期四  49天後    農曆八月廿一            妈妈 70 歲生日\n");
}

// A user's names are the user's own text: in traditional script the words
// around them are converted and they are not, in every output that names
// them ("now" is 2006-08-24). OpenCC would write 发 as 發 and 后妈 as 後媽.
TEST(AnniversaryCommands, NamesStayAsTypedInAnotherScript) {
  const std::string file = "G08-24\t\t发财日\n八月廿一\t1936\t后妈生日\n";
  const auto run = [&file](std::vector<std::string> args) {
    args.insert(args.end(), {"--script", "hant"});
    const CliRun r = RunWithFile(args, file);
    EXPECT_EQ(r.code, 0) << r.err;
    return r.out;
  };
  // The name a title shortens (后妈生日 → 后妈 70 岁生日) is kept too.
  EXPECT_EQ(run({"anniversaries", "2006"}),
            "2006-08-24  星期四  今天      公曆8月24日   发财日\n"
            "2006-10-12  星期四  49天後    農曆八月廿一  后妈 70 歲生日\n");
  const nlohmann::json list = nlohmann::json::parse(run({"anniversaries", "2006", "--json"}));
  EXPECT_EQ(list["anniversaries"][1]["name"], "后妈生日");
  EXPECT_EQ(list["anniversaries"][1]["title"], "后妈 70 歲生日");
  EXPECT_EQ(list["anniversaries"][1]["anniversaryDate"], "八月廿一");

  EXPECT_EQ(run({"today", "--format", "{lunar} {anniversaries}"}), "閏七月初一 发财日\n");
  EXPECT_EQ(nlohmann::json::parse(run({"today", "--json"}))["anniversaries"], nlohmann::json::array({"发财日"}));
  EXPECT_EQ(nlohmann::json::parse(run({"2006", "10", "--json"}))["days"][11]["anniversaries"],
            nlohmann::json::array({"后妈 70 歲生日"}));

  std::vector<std::string> upcoming;
  const nlohmann::json events60 = nlohmann::json::parse(run({"upcoming", "60", "--json"}));
  for (const auto& e : events60["events"]) {
    if (e["kind"] == "anniversary") upcoming.push_back(e["name"].get<std::string>() + " | " + e["text"].get<std::string>());
  }
  EXPECT_EQ(upcoming, (std::vector<std::string>{"发财日 | 发财日", "后妈 70 歲生日 | 后妈 70 歲生日（農曆八月廿一）"}));

  const std::vector<Event> events = ParseEvents(run({"ics", "--anniversaries", "2006", "2006", "--remind", "1"}));
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].summary, "发财日");
  EXPECT_EQ(events[1].summary, "后妈 70 歲生日");
  EXPECT_EQ(events[1].alarms.at(0).description, "后妈 70 歲生日");
  EXPECT_EQ(events[1].category, "紀念日");
  EXPECT_EQ(events[1].description, "農曆八月廿一");
}

// The month view marks a day with an anniversary (念 before the number), and
// its JSON names the anniversaries.
TEST(AnniversaryCommands, MonthViewMarksTheDays) {
  const CliRun run = RunWithFile({"2006", "8"}, kFile);
  EXPECT_NE(run.out.find("念24"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("念", run.out.find("念24") + 1), std::string::npos);  // one mark only
  const nlohmann::json json = nlohmann::json::parse(RunWithFile({"2006", "10", "--json"}, kFile).out);
  EXPECT_EQ(json["days"][11]["anniversaries"], nlohmann::json::array({"妈妈 70 岁生日"}));
  EXPECT_EQ(json["days"][12]["anniversaries"], nlohmann::json::array());
}

// One event per anniversary per year on its day, read back with libical:
// the leap-month birthday on 四月初十 in 2021..2030, none before its first
// year, UIDs fixed per anniversary and year, a VALARM with --remind.
TEST(AnniversaryCommands, IcsEventsReadBack) {
  const CliRun run = RunWithFile({"ics", "--anniversaries", "2019", "2030", "--remind", "3"}, kFile);
  ASSERT_EQ(run.code, 0) << run.err;
  bool restrictionsHold = false;
  const std::vector<Event> events = ParseEvents(run.out, &restrictionsHold);
  EXPECT_TRUE(restrictionsHold);

  std::vector<Event> birthday;
  std::set<std::string> uids;
  for (const Event& e : events) {
    EXPECT_TRUE(uids.insert(e.uid).second) << e.uid;
    EXPECT_EQ(e.category, "纪念日");
    ASSERT_EQ(e.alarms.size(), 1u);
    EXPECT_EQ(e.alarms[0].action, "ACTION:DISPLAY\r\n");
    EXPECT_EQ(e.alarms[0].trigger, "-P3D");
    EXPECT_EQ(e.alarms[0].description, e.summary);
    if (e.description.starts_with("农历闰四月初十")) birthday.push_back(e);
  }
  // 4 anniversaries a year over 12 years, the leap birthday from 2020 only;
  // 守岁 of lunar 2018 falls in 2019 and that of lunar 2030 in 2031.
  EXPECT_EQ(events.size(), 12u * 3 + 11);
  ASSERT_EQ(birthday.size(), 11u);
  EXPECT_EQ(birthday[0].start, "2020-06-01");  // 闰四月初十 of 2020 itself
  EXPECT_EQ(birthday[0].summary, "小明生日");
  EXPECT_EQ(birthday[0].description, "农历闰四月初十");
  EXPECT_EQ(LunarOf(birthday[0].start), (LunarDate{2020, 4, 10, true}));
  for (int year = 2021; year <= 2030; ++year) {
    const Event& e = birthday[static_cast<std::size_t>(year - 2020)];
    EXPECT_EQ(LunarOf(e.start), (LunarDate{year, 4, 10, false})) << e.start;
    EXPECT_EQ(e.summary, "小明 " + std::to_string(year - 2020) + " 岁生日");
    EXPECT_EQ(e.description, "农历闰四月初十（" + std::to_string(year) + "年无此日，在四月初十）");
    EXPECT_NE(e.uid.find("-" + std::to_string(year) + "-anniversary@qorvel"), std::string::npos) << e.uid;
  }
  EXPECT_EQ(birthday[1].start, "2021-05-21");
  EXPECT_EQ(birthday[1].end, "2021-05-22");

  // Exported again, with the first year changed and written in digits: the
  // same UIDs; a reminder of 0 days alarms at the day's start.
  std::string edited = kFile;
  edited.replace(edited.find("闰四月初十\t2020"), std::string("闰四月初十\t2020").size(), "L04-10+\t2019");
  const std::vector<Event> again = ParseEvents(RunWithFile({"ics", "--anniversaries", "2019", "2030", "--remind", "0"}, edited).out);
  std::set<std::string> againUids;
  for (const Event& e : again) {
    againUids.insert(e.uid);
    EXPECT_EQ(e.alarms.at(0).trigger, "PT0S");
  }
  for (const Event& e : birthday) EXPECT_TRUE(againUids.contains(e.uid)) << e.uid;

  // Without --remind no alarm; with YEAR the year's festivals come too.
  const std::vector<Event> both = ParseEvents(RunWithFile({"ics", "2024", "--anniversaries", "2024", "2024"}, kFile).out);
  std::size_t anniversaries = 0;
  for (const Event& e : both) {
    EXPECT_TRUE(e.alarms.empty());
    anniversaries += e.category == "纪念日";
  }
  EXPECT_EQ(anniversaries, 4u);
  EXPECT_GT(both.size(), 40u);
}

TEST(AnniversaryCommands, BadInputIsOneLineAndExitTwo) {
  const std::vector<std::vector<std::string>> bad = {
      {"ics"},
      {"ics", "--anniversaries", "2030", "2021"},
      {"ics", "--anniversaries", "2021"},
      {"ics", "--anniversaries", "99", "2021"},
      {"ics", "--anniversaries", "2021", "2022", "--remind", "x"},
      {"ics", "--anniversaries", "2021", "2022", "--remind", "400"},
      {"ics", "2024", "--remind", "3"},
      {"anniversaries", "10000"},
      {"anniversaries", "abc"},
      {"anniversaries", "2024", "--remind", "3"},
  };
  for (const auto& args : bad) {
    const CliRun run = RunWithFile(args, "");
    EXPECT_EQ(run.code, 2) << args[1];
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}
