// qorvel-cal holidays update and holidays source, against a server the test
// starts on 127.0.0.1: the report as import --dry-run shows it, the write
// only with --yes or the user's yes at a terminal, nothing written and exit
// 1 without either, the same year a second time, the year asked for by
// default; every failure one line, exit 2, the user's file byte for byte as
// it was; the sources shown, kept and put back; the real program without a
// terminal and with the tests' short timeout.
#include <filesystem>
#include <optional>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli_test_support.h"
#include "core/date_arithmetic.h"
#include "fixture_http_server.h"

namespace {

struct Folders {
  std::string home, dirs, config, userFile, sourcesFile;
};

Folders MakeFolders(const std::string& name, const std::string& userText = {}) {
  const std::string root = ScratchDirectory("update-" + name);
  Folders f{root + "/home", root + "/dirs", root + "/config", root + "/home/qorvel/holidays.tsv",
            root + "/config/qorvel/holiday-sources.tsv"};
  for (const std::string& dir : {f.home, f.dirs, f.config}) std::filesystem::create_directories(dir);
  if (!userText.empty()) {
    std::filesystem::create_directories(f.home + "/qorvel");
    std::ofstream(f.userFile, std::ios::binary) << userText;
  }
  return f;
}

// How the user answers at the terminal, and what was shown before the
// question; no answer: standard input is not a terminal.
struct Terminal {
  explicit Terminal(bool yes) : answer(yes) {}
  std::optional<bool> answer;
  std::string shown, question;
};

CliRun RunIn(const Folders& f, const std::vector<std::string>& args, Terminal* terminal = nullptr,
             DateValue now = MakeDate(2026, 12, 14, 9, 0, 0)) {
  return RunCliWithEnvironment(args, [&](CliEnvironment& env) {
    env.holidays = {f.home.c_str(), f.dirs.c_str(), nullptr};
    env.configHome = f.config.c_str();
    env.now = now;
    env.fetchTimeout = std::chrono::milliseconds(300);
    if (terminal != nullptr && terminal->answer) {
      env.askUser = [terminal](std::string_view shown, std::string_view question) {
        terminal->shown = shown;
        terminal->question = question;
        return *terminal->answer;
      };
    }
  });
}

const std::string kUserText = "# mine\n2030-01-01\t休\t元旦\n";

TEST(HolidaysUpdate, ShownThenWrittenOnlyWithConsent) {
  FixtureHttpServer server;
  server.Serve("/2027.json", FixtureAnswer::Body(MadeUp2027("cn-2027.json")));
  const Folders f = MakeFolders("consent", kUserText);
  const std::string from = server.Url("/{year}.json");
  const std::string source = "source: " + server.Url("/2027.json") + " (--from)\n" + server.Url("/2027.json") +
                             ": the arrangement of 2027, 29 days\n";

  const CliRun dry = RunIn(f, {"holidays", "update", "--from", from, "--dry-run"});
  EXPECT_EQ(dry.code, 0) << dry.err;
  EXPECT_TRUE(dry.out.starts_with(source)) << dry.out;
  EXPECT_NE(dry.out.find("+ 2027-01-01 休 元旦\n"), std::string::npos) << dry.out;
  EXPECT_NE(dry.out.find("+ 2027-10-09 班 国庆节\n"), std::string::npos) << dry.out;
  EXPECT_TRUE(dry.out.ends_with("29 added, 0 removed, 0 changed; dry run, " + f.userFile + " is not written\n"))
      << dry.out;

  // No terminal, no --yes: shown, not written, and how to agree.
  const CliRun unasked = RunIn(f, {"holidays", "update", "--from", from});
  EXPECT_EQ(unasked.code, 1);
  EXPECT_TRUE(unasked.out.ends_with("29 added, 0 removed, 0 changed; not written: run it on a terminal to be asked, "
                                    "or again with --yes to write it\n")) << unasked.out;
  EXPECT_EQ(ReadFile(f.userFile), kUserText);

  // The user says no: the changes were shown, then the question.
  Terminal no(false);
  const CliRun declined = RunIn(f, {"holidays", "update", "--from", from}, &no);
  EXPECT_EQ(declined.code, 1);
  EXPECT_EQ(declined.out, "not written\n");
  EXPECT_TRUE(no.shown.starts_with(source)) << no.shown;
  EXPECT_TRUE(no.shown.ends_with("29 added, 0 removed, 0 changed\n")) << no.shown;
  EXPECT_EQ(no.question, "write these changes to " + f.userFile + "? [y/N] ");
  EXPECT_EQ(ReadFile(f.userFile), kUserText);

  // The user says yes: written.
  Terminal yes(true);
  const CliRun agreed = RunIn(f, {"holidays", "update", "--from", from}, &yes);
  EXPECT_EQ(agreed.code, 0) << agreed.err;
  EXPECT_EQ(agreed.out, "written to " + f.userFile + "\n");
  const std::string written = ReadFile(f.userFile);
  EXPECT_TRUE(written.starts_with(kUserText)) << written;
  EXPECT_NE(written.find("# 2027: imported from " + server.Url("/2027.json") + " on 2026-12-14\n"), std::string::npos);
  EXPECT_EQ(RunIn(f, {"workday", "2027-10-09"}).code, 0);  // the make-up working day is in force
  EXPECT_EQ(RunIn(f, {"workday", "2027-10-05"}).code, 1);

  // The same year again: said so, nothing written, nothing asked.
  Terminal again(true);
  const CliRun twice = RunIn(f, {"holidays", "update", "2027", "--from", from}, &again);
  EXPECT_EQ(twice.code, 0);
  EXPECT_TRUE(twice.out.ends_with("2027 is already known and unchanged; " + f.userFile + " is not written\n"))
      << twice.out;
  EXPECT_EQ(again.question, "");
  EXPECT_EQ(ReadFile(f.userFile), written);
}

TEST(HolidaysUpdate, YesWritesAndTheDefaultYearMovesOn) {
  FixtureHttpServer server;
  server.Serve("/2027.json", FixtureAnswer::Body(MadeUp2027("cn-2027.json")));
  const Folders f = MakeFolders("yes");
  const std::string from = server.Url("/{year}.json");
  const CliRun yes = RunIn(f, {"holidays", "update", "--from", from, "--yes"});
  EXPECT_EQ(yes.code, 0) << yes.err;
  EXPECT_TRUE(yes.out.ends_with("29 added, 0 removed, 0 changed; written to " + f.userFile + "\n")) << yes.out;
  // 2027 is known now: the next update asks for 2028, not published yet.
  const CliRun next = RunIn(f, {"holidays", "update", "--from", from, "--yes"});
  EXPECT_EQ(next.code, 2);
  EXPECT_EQ(next.err, "qorvel-cal: " + server.Url("/2028.json") +
                          ": not found (HTTP 404): the arrangement of 2028 is not published there (yet); nothing written\n");
  // In March the default is still next year.
  const CliRun march = RunIn(f, {"holidays", "update", "--from", from, "--dry-run"}, nullptr, MakeDate(2027, 3, 1, 9, 0, 0));
  EXPECT_NE(march.err.find("/2028.json: not found"), std::string::npos) << march.err;
}

TEST(HolidaysUpdate, FailuresExitTwoAndWriteNothing) {
  FixtureHttpServer server;
  server.Serve("/moved/2027.json", FixtureAnswer::Redirect(302, "/real/2027.json"));
  server.Serve("/real/2027.json", FixtureAnswer::Body(MadeUp2027("cn-2027.json")));
  server.Serve("/page/2027.json", FixtureAnswer::Body("<html><body>Please sign in</body></html>"));
  server.Serve("/big/2027.json", FixtureAnswer::Repeated(std::string(1 << 20, '\n'), 5, false));
  server.Serve("/silent/2027.json", FixtureAnswer::Silent());
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string error;  // the whole line
  };
  const std::string refused = RefusedUrl("/{year}.json");
  std::string refusedUrl = refused;
  refusedUrl.replace(refusedUrl.find("{year}"), 6, "2027");
  const Case cases[] = {
      {"404", {"--from", server.Url("/{year}.json")},
       server.Url("/2027.json") + ": not found (HTTP 404): the arrangement of 2027 is not published there (yet)"},
      {"not the format", {"--from", server.Url("/page/{year}.json")},
       server.Url("/page/2027.json") + ": not a holiday arrangement: a web page or XML, not JSON, iCalendar or a list"},
      {"over the limit", {"--from", server.Url("/big/{year}.json")},
       server.Url("/big/2027.json") + ": larger than 4 MiB, the most Qorvel reads of a file"},
      {"no answer", {"--from", server.Url("/silent/{year}.json")},
       server.Url("/silent/2027.json") + ": too slow: no whole answer within 300 ms"},
      {"refused", {"--from", refused}, refusedUrl + ": connection refused"},
      {"file:", {"--from", "file:///etc/{year}"},
       "file:///etc/{year}: the scheme file: is not fetched; only https: (and http:) is (--from)"},
      {"ftp:", {"--from", "ftp://127.0.0.1/{year}"},
       "ftp://127.0.0.1/{year}: the scheme ftp: is not fetched; only https: (and http:) is (--from)"},
      {"credentials", {"--from", "https://me:pw@127.0.0.1/{year}"},
       "https://me:pw@127.0.0.1/{year}: a user name or password in the address: Qorvel sends none; leave it out (--from)"},
      {"a newline", {"--from", "https://127.0.0.1/{year}\nHost: evil"},
       "https://127.0.0.1/{year}\\x0AHost:\\x20evil: a line end in the address (--from)"},
      {"a fragment", {"--from", "https://127.0.0.1/{year}#x"},
       "https://127.0.0.1/{year}#x: a fragment (#...) in the address: it is never sent; leave it out (--from)"},
      {"no source for Macau", {"--region", "MO"}, "MO: no source to update from: no stable machine-readable source"},
      {"a year out of range", {"1900", "--from", server.Url("/{year}.json")}, "year 1900 is outside 1949..9999"},
      {"--from without an address", {"--from", ""}, "--from needs an address"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Folders f = MakeFolders("failures", kUserText);
    std::vector<std::string> args = {"holidays", "update"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliRun run = RunIn(f, args);
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("qorvel-cal: ")) << run.err;
    EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;  // one line
    EXPECT_EQ(ReadFile(f.userFile), kUserText);
    EXPECT_FALSE(FileExists(f.sourcesFile));
  }
  // A redirect is followed.
  const Folders f = MakeFolders("redirect", kUserText);
  const CliRun moved = RunIn(f, {"holidays", "update", "--from", server.Url("/moved/{year}.json"), "--yes"});
  EXPECT_EQ(moved.code, 0) << moved.err;
  EXPECT_NE(ReadFile(f.userFile).find("# 2027: imported from " + server.Url("/moved/2027.json")), std::string::npos);
}

TEST(HolidaysUpdate, OptionsBelongToTheirActions) {
  const Folders f = MakeFolders("options");
  EXPECT_EQ(RunIn(f, {"holidays", "list", "--yes"}).err, "qorvel-cal: --yes is for holidays update\n");
  EXPECT_EQ(RunIn(f, {"holidays", "import", "x", "--from", "https://h.example/"}).err,
            "qorvel-cal: --from is for holidays update\n");
  EXPECT_EQ(RunIn(f, {"holidays", "update", "--dry-run", "--yes"}).code, 2);
  EXPECT_EQ(RunIn(f, {"holidays", "update", "2027", "2028"}).err, "qorvel-cal: holidays update takes one YEAR\n");
}

TEST(HolidaysSource, ShownKeptAndPutBack) {
  FixtureHttpServer server;
  server.Serve("/hk.ics", FixtureAnswer::Body(MadeUp2027("hk-2027.ics")));
  const Folders f = MakeFolders("source");
  const CliRun shown = RunIn(f, {"holidays", "source"});
  EXPECT_EQ(shown.code, 0);
  EXPECT_EQ(shown.out,
            "region: CN 内地\n"
            "in use: https://cdn.jsdelivr.net/gh/NateScarlet/holiday-cn@master/{year}.json (the default)\n"
            "default: https://cdn.jsdelivr.net/gh/NateScarlet/holiday-cn@master/{year}.json (holiday-cn (GitHub: "
            "NateScarlet/holiday-cn), on jsDelivr's CDN; per-year JSON)\n"
            "also: https://raw.githubusercontent.com/NateScarlet/holiday-cn/master/{year}.json (holiday-cn (GitHub: "
            "NateScarlet/holiday-cn), its raw file on GitHub; per-year JSON)\n");
  EXPECT_TRUE(RunIn(f, {"holidays", "source", "--region", "TW"})
                  .out.starts_with("region: TW 台湾\nin use: none: Taiwan's office calendar"));

  // Hong Kong's source kept, then used by update without --from.
  const CliRun kept = RunIn(f, {"holidays", "source", server.Url("/hk.ics"), "--region", "HK"});
  EXPECT_EQ(kept.code, 0) << kept.err;
  EXPECT_EQ(kept.out, "HK: " + server.Url("/hk.ics") + " kept in " + f.sourcesFile + "\n");
  EXPECT_NE(RunIn(f, {"holidays", "source", "--region", "HK"}).out.find("in use: " + server.Url("/hk.ics") +
                                                                         " (your choice in " + f.sourcesFile + ")\n"),
            std::string::npos);
  const CliRun update = RunIn(f, {"holidays", "update", "--region", "HK", "--yes"});
  EXPECT_EQ(update.code, 0) << update.err;
  EXPECT_TRUE(update.out.starts_with("source: " + server.Url("/hk.ics") + " (your choice in " + f.sourcesFile + ")\n"))
      << update.out;
  EXPECT_NE(update.out.find("2027: its announced days are known from now on\n"), std::string::npos) << update.out;

  const CliRun hostile = RunIn(f, {"holidays", "source", "file:///etc/passwd", "--region", "HK"});
  EXPECT_EQ(hostile.code, 2);
  EXPECT_NE(ReadFile(f.sourcesFile).find(server.Url("/hk.ics")), std::string::npos);  // the choice stays

  const CliRun back = RunIn(f, {"holidays", "source", "default", "--region", "HK"});
  EXPECT_EQ(back.out, "HK: the default source from now on; " + f.sourcesFile + " holds no choice for it\n");
  EXPECT_NE(RunIn(f, {"holidays", "source", "--region", "HK"}).out.find("(the default)"), std::string::npos);
}

// The real program: without a terminal it writes nothing and exits 1; the
// tests' timeout comes from QORVEL_TEST_FETCH_TIMEOUT_MS.
TEST(HolidaysUpdate, ProgramWithoutTerminal) {
  FixtureHttpServer server;
  server.Serve("/2027.json", FixtureAnswer::Body(MadeUp2027("cn-2027.json")));
  server.Serve("/silent/2027.json", FixtureAnswer::Silent());
  const Folders f = MakeFolders("binary", kUserText);
  const std::string environment =
      "XDG_DATA_HOME=" + f.home + " XDG_CONFIG_HOME=" + f.config + " QORVEL_TEST_FETCH_TIMEOUT_MS=300";
  const CliRun unasked = RunBinary({"holidays", "update", "2027", "--from", server.Url("/{year}.json")}, environment);
  EXPECT_EQ(unasked.code, 1) << unasked.err;
  EXPECT_NE(unasked.out.find("not written: run it on a terminal"), std::string::npos) << unasked.out;
  EXPECT_EQ(ReadFile(f.userFile), kUserText);
  const CliRun silent = RunBinary({"holidays", "update", "2027", "--from", server.Url("/silent/{year}.json")}, environment);
  EXPECT_EQ(silent.code, 2);
  EXPECT_EQ(silent.err, "qorvel-cal: " + server.Url("/silent/2027.json") +
                            ": too slow: no whole answer within 300 ms; nothing written\n");
  EXPECT_EQ(ReadFile(f.userFile), kUserText);
}

}  // namespace
