// Updating from a source: the made-up 2027 of each format served on
// 127.0.0.1, planned through the import and written only by ImportUpdate;
// the same year a second time changing nothing; a failure of every kind
// (404, not the format, over the limit, no answer, refused, the wrong
// year, no source) leaving the user's file byte for byte as it was; an
// update refused when the file changed since its plan was shown; the year
// an update asks for by default.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "core/file_writing.h"
#include "fixture_http_server.h"
#include "holiday_import/holiday_update.h"
#include "holiday_import/update_sources.h"
#include "holidays/compiled_holidays.h"
#include "holidays/holiday_files.h"

namespace {

using std::chrono::milliseconds;

struct Folders {
  std::string root, home, dirs, userFile;
  HolidayEnvironment env() const { return {home.c_str(), dirs.c_str(), nullptr}; }
};

Folders MakeFolders(const std::string& name, const std::string& userText = {}, Region region = Region::CN) {
  Folders f;
  f.root = ::testing::TempDir() + "/holiday_update/" + name;
  std::filesystem::remove_all(f.root);
  f.home = f.root + "/home";
  f.dirs = f.root + "/dirs";
  std::filesystem::create_directories(f.home);
  std::filesystem::create_directories(f.dirs);
  f.userFile = UserHolidayFilePath(f.env(), region);
  if (!userText.empty()) {
    std::filesystem::create_directories(f.home + "/qorvel");
    std::ofstream(f.userFile, std::ios::binary) << userText;
  }
  return f;
}

std::string Read(const std::string& path) { return ReadWholeFile(path).text; }

HolidayUpdateRequest Request(const Folders& f, const std::string& address, int year = 2027,
                             Region region = Region::CN) {
  HolidayUpdateRequest r;
  r.region = region;
  r.year = year;
  r.source = {address, "--from"};
  r.env = f.env();
  r.importDate = "2026-12-14";
  r.limits.total = milliseconds(300);
  return r;
}

// A user's file with a year of its own, which every failure must leave as
// it was, byte for byte.
const std::string kUserText = "# my own lines\n2030-01-01\t休\t元旦\n";

TEST(HolidayUpdate, MainlandYearFetchedPlannedAndWrittenOnce) {
  FixtureHttpServer server;
  server.Serve("/2027.json", FixtureAnswer::Body(MadeUp2027("cn-2027.json")));
  const Folders f = MakeFolders("mainland", kUserText);
  const std::string address = server.Url("/{year}.json");

  const HolidayUpdatePlan update = PlanHolidayUpdate(Request(f, address));
  ASSERT_EQ(update.error, "");
  EXPECT_EQ(update.address, server.Url("/2027.json"));
  EXPECT_EQ(update.warning, "");  // plain HTTP to this machine
  ASSERT_EQ(update.plan.files.size(), 1u);
  EXPECT_EQ(update.plan.files[0].path, server.Url("/2027.json"));
  EXPECT_EQ(update.plan.files[0].year, 2027);
  EXPECT_EQ(update.plan.changes.size(), 29u);
  EXPECT_TRUE(PlanWrites(update.plan));
  EXPECT_EQ(Read(f.userFile), kUserText);  // planned, not written

  const HolidayImportResult done = ImportUpdate(update, f.env(), "2026-12-14", Region::CN);
  ASSERT_EQ(done.failure, "");
  const std::string written = Read(f.userFile);
  EXPECT_TRUE(written.starts_with(kUserText)) << written;
  EXPECT_NE(written.find("# 2027: imported from " + server.Url("/2027.json") + " on 2026-12-14\n"),
            std::string::npos) << written;
  EXPECT_NE(written.find("2027-10-09\t班\t国庆节\n"), std::string::npos) << written;

  // The same year again: nothing changes, nothing is written.
  const HolidayUpdatePlan again = PlanHolidayUpdate(Request(f, address));
  ASSERT_EQ(again.error, "");
  EXPECT_FALSE(PlanWrites(again.plan));
  EXPECT_TRUE(again.plan.changes.empty());
  EXPECT_EQ(ImportUpdate(again, f.env(), "2026-12-15", Region::CN).failure, "");
  EXPECT_EQ(Read(f.userFile), written);
}

TEST(HolidayUpdate, EachRegionsFormat) {
  FixtureHttpServer server;
  server.Serve("/hk.ics", FixtureAnswer::Body(MadeUp2027("hk-2027.ics")));
  server.Serve("/sg-2027.ics", FixtureAnswer::Body(MadeUp2027("sg-2027.ics")));
  server.Serve("/tw-2027.csv", FixtureAnswer::Body(MadeUp2027("tw-2027-office-calendar.csv")));
  struct Case {
    Region region;
    std::string address;
  };
  const Case cases[] = {
      {Region::HK, server.Url("/hk.ics")},  // one file of the years it lists, no {year}
      {Region::SG, server.Url("/sg-{year}.ics")},
      {Region::TW, server.Url("/tw-{year}.csv")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(RegionCode(c.region)));
    const Folders f = MakeFolders(std::string("region-") + std::string(RegionCode(c.region)), {}, c.region);
    const HolidayUpdatePlan update = PlanHolidayUpdate(Request(f, c.address, 2027, c.region));
    ASSERT_EQ(update.error, "");
    EXPECT_TRUE(PlanWrites(update.plan));
    ASSERT_EQ(ImportUpdate(update, f.env(), "2026-12-14", c.region).failure, "");
    EXPECT_NE(Read(f.userFile).find("# 2027: imported from " + update.address), std::string::npos);
    EXPECT_FALSE(PlanWrites(PlanHolidayUpdate(Request(f, c.address, 2027, c.region)).plan));
  }
}

TEST(HolidayUpdate, FailuresLeaveTheFileAsItWas) {
  FixtureHttpServer server;
  std::string y2026 = MadeUp2027("cn-2027.json");
  for (std::size_t at = y2026.find("2027"); at != std::string::npos; at = y2026.find("2027", at)) y2026.replace(at, 4, "2026");
  server.Serve("/html/2027.json", FixtureAnswer::Body("<!DOCTYPE html><html><body>Rate limited</body></html>"));
  server.Serve("/other/2027.json", FixtureAnswer::Body("{\"message\": \"API rate limit exceeded\"}"));
  server.Serve("/binary/2027.json", FixtureAnswer::Body(std::string("\x89PNG\r\n\x1a\n\0\0", 10)));
  server.Serve("/big/2027.json", FixtureAnswer::Repeated(std::string(1024 * 1024, ' '), 5, true));
  const FixtureAnswer silent = FixtureAnswer::Silent();
  server.Serve("/silent/2027.json", silent);
  server.Serve("/year/2027.json", FixtureAnswer::Body(y2026));
  server.Serve("/bad-day/2027.json", FixtureAnswer::Body("{\"year\":2027,\"days\":[{\"name\":\"春节\",\"date\":\"2027-02-30\",\"isOffDay\":true}]}"));
  struct Case {
    const char* name;
    std::string address;
    std::string error;
  };
  const Case cases[] = {
      {"404", server.Url("/{year}.json"),
       server.Url("/2027.json") + ": not found (HTTP 404): the arrangement of 2027 is not published there (yet)"},
      {"a web page", server.Url("/html/{year}.json"),
       server.Url("/html/2027.json") + ": not a holiday arrangement: a web page or XML, not JSON, iCalendar or a list"},
      {"another JSON", server.Url("/other/{year}.json"),
       server.Url("/other/2027.json") + ": a JSON object without \"days\""},
      {"binary data", server.Url("/binary/{year}.json"),
       server.Url("/binary/2027.json") + ": not a holiday arrangement: binary data, not UTF-8 text"},
      {"over the limit", server.Url("/big/{year}.json"), server.Url("/big/2027.json") + ": " + TooLargeReason()},
      {"no answer", server.Url("/silent/{year}.json"),
       server.Url("/silent/2027.json") + ": too slow: no whole answer within 300 ms"},
      {"refused", RefusedUrl("/{year}.json"), ": connection refused"},
      {"another year", server.Url("/year/{year}.json"),
       server.Url("/year/2027.json") + ": it holds the arrangement of 2026, not of 2027"},
      {"a check fails", server.Url("/bad-day/{year}.json"), "2027-02-30"},
      {"a refused address", "ftp://127.0.0.1/{year}", "ftp://127.0.0.1/{year}: the scheme ftp: is not fetched"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Folders f = MakeFolders("failures", kUserText);
    const HolidayUpdatePlan update = PlanHolidayUpdate(Request(f, c.address));
    EXPECT_NE(update.error.find(c.error), std::string::npos) << update.error;
    EXPECT_EQ(Read(f.userFile), kUserText);
    EXPECT_EQ(std::filesystem::exists(f.userFile + ".lock"), false);  // not even the lock was taken
  }
}

TEST(HolidayUpdate, RegionWithoutSourceSaysWhy) {
  const Folders f = MakeFolders("no-source");
  for (Region region : {Region::MO, Region::TW, Region::MY}) {
    HolidayUpdateRequest r = Request(f, "", 2027, region);
    r.source = ChosenSource(region, {}, {}, "");
    const HolidayUpdatePlan update = PlanHolidayUpdate(r);
    EXPECT_NE(update.error.find("no source to update from: " + std::string(WhyNoUpdateSource(region))),
              std::string::npos) << update.error;
    EXPECT_NE(update.error.find("holidays import FILE --region " + std::string(RegionCode(region))),
              std::string::npos);
  }
}

// Another writer lists 2027 between the plan shown and the user's yes: the
// changes under the lock are not those agreed to, so nothing is written.
TEST(HolidayUpdate, FileChangedSinceShownIsRefused) {
  FixtureHttpServer server;
  server.Serve("/2027.json", FixtureAnswer::Body(MadeUp2027("cn-2027.json")));
  const Folders f = MakeFolders("changed", kUserText);
  const HolidayUpdatePlan update = PlanHolidayUpdate(Request(f, server.Url("/{year}.json")));
  ASSERT_EQ(update.error, "");
  const std::string meanwhile = kUserText + "2027-01-01\t休\t元旦\n";
  std::ofstream(f.userFile, std::ios::binary) << meanwhile;
  const HolidayImportResult done = ImportUpdate(update, f.env(), "2026-12-14", Region::CN);
  EXPECT_EQ(done.failure, f.userFile + " changed since its changes were shown; nothing written, run it again");
  EXPECT_EQ(Read(f.userFile), meanwhile);
}

TEST(HolidayUpdate, DefaultYearIsTheFirstUnknownFromNextYear) {
  HolidayTable table = BuildCompiledHolidayTable(Region::CN);  // 2004..2026
  EXPECT_EQ(DefaultUpdateYear(HolidayCalendar(table), 2026), 2027);
  EXPECT_EQ(DefaultUpdateYear(HolidayCalendar(table), 2010), 2027);  // not the current year, known or not
  EXPECT_EQ(DefaultUpdateYear(HolidayCalendar(table), 2030), 2031);
  table.Put(2027, 1, 1, HolidayStatus::Off, "元旦");
  EXPECT_EQ(DefaultUpdateYear(HolidayCalendar(table), 2026), 2028);
  EXPECT_EQ(DefaultUpdateYear(HolidayCalendar(table), 9999), 0);
}

TEST(HolidayUpdate, UserAgentNamesTheVersion) {
  EXPECT_TRUE(UpdateUserAgent().starts_with("Qorvel/")) << UpdateUserAgent();
  EXPECT_EQ(UpdateUserAgent().find(' '), std::string::npos);
}

}  // namespace
