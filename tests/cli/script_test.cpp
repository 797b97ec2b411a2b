// The script of qorvel-cal's texts: --script, the locale rules, OpenCC's
// configuration files, and the month view's alignment in traditional script.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/text_width.h"
#include "script/script_choice.h"
#include "script/script_converter.h"
#include "cli_test_support.h"

namespace {

// LC_ALL, then LC_MESSAGES, then LANG; a variable set to "" counts as unset,
// as POSIX reads them.
TEST(ScriptChoice, LocaleRules) {
  struct Case {
    const char* name;
    const char *lcAll, *lcMessages, *lang;
    Script script;
  } const cases[] = {
      {"nothing set", nullptr, nullptr, nullptr, Script::Simplified},
      {"zh_TW", nullptr, nullptr, "zh_TW", Script::Taiwan},
      {"zh_TW.UTF-8", nullptr, nullptr, "zh_TW.UTF-8", Script::Taiwan},
      {"zh_TW.Big5", nullptr, nullptr, "zh_TW.Big5", Script::Taiwan},
      {"zh_HK.UTF-8", nullptr, nullptr, "zh_HK.UTF-8", Script::HongKong},
      {"zh_HK with a modifier", nullptr, nullptr, "zh_HK.UTF-8@stroke", Script::HongKong},
      {"zh_MO", nullptr, nullptr, "zh_MO.UTF-8", Script::HongKong},
      {"zh_Hant", nullptr, nullptr, "zh_Hant", Script::Traditional},
      {"zh-Hant (BCP 47)", nullptr, nullptr, "zh-Hant", Script::Traditional},
      {"zh_Hant_SG", nullptr, nullptr, "zh_Hant_SG.UTF-8", Script::Traditional},
      {"zh-Hant-TW is Taiwan's", nullptr, nullptr, "zh-Hant-TW", Script::Taiwan},
      {"zh-Hans-HK: the script outranks the region", nullptr, nullptr, "zh-Hans-HK", Script::Simplified},
      {"zh_SG is simplified", nullptr, nullptr, "zh_SG.UTF-8", Script::Simplified},
      {"zh_CN", nullptr, nullptr, "zh_CN.UTF-8", Script::Simplified},
      {"zh alone", nullptr, nullptr, "zh", Script::Simplified},
      {"lower-case region", nullptr, nullptr, "zh_tw.utf8", Script::Taiwan},
      {"another language", nullptr, nullptr, "en_US.UTF-8", Script::Simplified},
      {"tw is no language", nullptr, nullptr, "tw_TW", Script::Simplified},
      {"C", nullptr, nullptr, "C", Script::Simplified},
      {"LC_ALL before LANG", "en_US.UTF-8", nullptr, "zh_TW.UTF-8", Script::Simplified},
      {"LC_ALL before LC_MESSAGES", "zh_HK.UTF-8", "zh_TW.UTF-8", nullptr, Script::HongKong},
      {"LC_MESSAGES before LANG", nullptr, "zh_TW.UTF-8", "zh_HK.UTF-8", Script::Taiwan},
      {"empty LC_ALL counts as unset", "", nullptr, "zh_HK.UTF-8", Script::HongKong},
      {"empty LC_MESSAGES counts as unset", "", "", "zh_TW.UTF-8", Script::Taiwan},
      {"all empty", "", "", "", Script::Simplified},
      {"LC_ALL=C wins over a Chinese LANG", "C", nullptr, "zh_TW.UTF-8", Script::Simplified},
  };
  for (const Case& c : cases) EXPECT_EQ(ScriptFromLocale(c.lcAll, c.lcMessages, c.lang), c.script) << c.name;
}

// The locale reaches the program: LANG alone decides the script and the
// region without --script and --region, and each option outranks it.
TEST(ScriptChoice, FromTheLocaleUnlessGiven) {
  auto withLang = [](const char* lang) { return [lang](CliEnvironment& env) { env.lang = lang; }; };
  const std::string traditional = RunCli({"2024", "2", "--script", "tw", "--region", "tw"}).out;
  EXPECT_EQ(RunCliWithEnvironment({"2024", "2"}, withLang("zh_TW.UTF-8")).out, traditional);
  EXPECT_EQ(RunCliWithEnvironment({"2024", "2", "--script", "hans"}, withLang("zh_TW.UTF-8")).out,
            RunCli({"2024", "2", "--region", "TW"}).out);
  EXPECT_EQ(RunCliWithEnvironment({"2024", "2", "--script", "hans", "--region", "cn"}, withLang("zh_TW.UTF-8")).out,
            RunCli({"2024", "2"}).out);
  EXPECT_NE(traditional.find("春節"), std::string::npos);

  // The real program reads the variables of its process.
  const CliRun process = RunBinary({"2024", "2"}, "LC_ALL= LANG=zh_TW.UTF-8");
  ASSERT_EQ(process.code, 0) << process.err;
  EXPECT_EQ(process.out, traditional);
}

// --script is taken after every command and before it; JSON keys and
// dates stay as they are.
TEST(ScriptChoice, EveryCommandTakesIt) {
  const std::vector<std::vector<std::string>> runs = {
      {"2024", "2", "--script", "hant"},        {"--script", "hant", "day", "2024-02-09"},
      {"day", "2024-02-09", "--script", "hant"}, {"terms", "2024", "--script", "hant"},
      {"moons", "2024", "--script", "hant"},     {"export", "2024-02-09", "2024-02-10", "--script", "hant"},
      {"ics", "2024", "--script", "hant"},       {"workday", "2024-02-04", "--script", "hant"},
      {"workdays", "2024-02-01", "2024-02-29", "--script", "hant"},
  };
  for (const auto& args : runs) {
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.code, 0) << args[0] << " " << run.err;
  }
  EXPECT_NE(RunCli({"terms", "2024", "--script", "hant"}).out.find("二十四節氣"), std::string::npos);
  EXPECT_NE(RunCli({"moons", "2024", "--script", "hant"}).out.find("北京時間"), std::string::npos);
  EXPECT_EQ(RunCli({"workday", "2024-02-04", "--script", "hant"}).out, "2024-02-04 星期日 上班（調休 春節 班）\n");

  const std::string json = RunCli({"export", "2024-02-09", "2024-02-09", "--format", "json", "--script", "tw"}).out;
  EXPECT_NE(json.find("\"folkDays\":\"除夕\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"date\":\"2024-02-09\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"monthPair\":\"丙寅\""), std::string::npos) << json;
}

// A traditional month keeps every cell in its columns: each blank-separated
// text starts at the same display column as in simplified script. The whole
// of 2024 with pairs and officers, in each script.
std::vector<int> TextColumns(const std::string& line) {
  std::vector<int> columns;
  int column = 0;
  bool inText = false;
  for (std::size_t i = 0; i < line.size();) {
    std::size_t length = 1;
    const auto lead = static_cast<unsigned char>(line[i]);
    if (lead >= 0xF0) length = 4;
    else if (lead >= 0xE0) length = 3;
    else if (lead >= 0xC0) length = 2;
    const bool blank = line[i] == ' ';
    if (!blank && !inText) columns.push_back(column);
    inText = !blank;
    column += DisplayWidth(line.substr(i, length));
    i += length;
  }
  return columns;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

TEST(ScriptChoice, TraditionalMonthStaysAligned) {
  const std::vector<std::string> simplified = Lines(RunCli({"2024", "-g", "-o"}).out);
  for (const char* script : {"hant", "hk", "tw"}) {
    const std::string text = RunCli({"2024", "-g", "-o", "--script", script}).out;
    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), simplified.size()) << script;
    int changed = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(TextColumns(lines[i]), TextColumns(simplified[i])) << script << "\n" << lines[i] << "\n" << simplified[i];
      EXPECT_EQ(DisplayWidth(lines[i]), DisplayWidth(simplified[i])) << script << "\n" << lines[i];
      changed += lines[i] != simplified[i];
    }
    EXPECT_GT(changed, 50) << script;  // the texts did change
  }
}

// Without OpenCC's configuration file: one line naming it, exit 2, nothing
// on standard output, for the file asked by --script and by the locale.
TEST(ScriptChoice, MissingConfigurationIsAnError) {
  const std::string empty = ScratchDirectory("no-opencc");
  auto noOpenCC = [&](const char* lang) {
    return [&empty, lang](CliEnvironment& env) {
      env.openccFolder = empty;
      env.lang = lang;
    };
  };
  struct Case {
    std::vector<std::string> args;
    const char* lang;
    std::string file;
  } const cases[] = {
      {{"2024", "2", "--script", "hant"}, nullptr, "s2t.json"},
      {{"day", "2024-02-09", "--script", "hk"}, nullptr, "s2hk.json"},
      {{"export", "2024-02-09", "2024-02-10"}, "zh_TW.UTF-8", "s2tw.json"},
  };
  for (const Case& c : cases) {
    const CliRun run = RunCliWithEnvironment(c.args, noOpenCC(c.lang));
    EXPECT_EQ(run.code, 2) << c.file;
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_EQ(run.err.find("qorvel-cal: cannot open the OpenCC configuration " + empty + "/" + c.file), 0u)
        << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  }
  // Simplified opens nothing, so it needs no configuration.
  EXPECT_EQ(RunCliWithEnvironment({"2024", "2"}, noOpenCC(nullptr)).code, 0);
}

// The branch 丑 stays 丑 in every script, also alone, where OpenCC would
// write 醜 (the 旬空 of 甲寅旬 is 子丑); a pair it knows stays as it was.
TEST(ScriptConverter, KeepsTheBranchChou) {
  for (const Script script : {Script::Traditional, Script::HongKong, Script::Taiwan}) {
    const ScriptConverter convert(script);
    EXPECT_EQ(convert("子丑"), "子丑");
    EXPECT_EQ(convert("旬空 子丑 乙丑 丑时"), convert("旬空") + " 子丑 乙丑 " + convert("丑时"));
    EXPECT_EQ(convert("鸣吠对"), "鳴吠對");
  }
}

}  // namespace
