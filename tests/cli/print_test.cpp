// qorvel-cal print: the pages as PDF read back by poppler's pdftotext and
// pdffonts (real text, where the days put it, in embedded fonts), PNG at its
// pixel sizes, SVG, and the errors (one line, exit code 2, no file).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "cli_test_support.h"

namespace {

// A word pdftotext -bbox finds: its text and its box in points from the
// page's top-left corner.
struct Word {
  std::string text;
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  double Centre() const { return (xMin + xMax) / 2; }
};

std::string ToolOutput(const std::string& command) {
  const std::string out = ScratchDirectory("tool") + "/out";
  EXPECT_EQ(std::system((command + " >" + out + " 2>&1").c_str()), 0) << command << ": " << ReadFile(out);
  return ReadFile(out);
}

std::vector<Word> Words(const std::string& pdf) {
  const std::string html = ToolOutput("pdftotext -bbox '" + pdf + "' -");
  static const std::regex word(
      "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
  std::vector<Word> words;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator(); ++it) {
    words.push_back({(*it)[5], std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
  }
  return words;
}

int Count(const std::vector<Word>& words, const std::string& text) {
  return static_cast<int>(std::count_if(words.begin(), words.end(), [&](const Word& w) { return w.text == text; }));
}

// Below: some `lower` stands right under a `number` in its column, as a
// cell's lower line under its day number, at most `within` points lower.
bool Below(const std::vector<Word>& words, const std::string& number, const std::string& lower, double within = 20) {
  for (const Word& l : words) {
    if (l.text != lower) continue;
    for (const Word& n : words) {
      if (n.text == number && std::abs(n.Centre() - l.Centre()) < 4 && l.yMin > n.yMin && l.yMin - n.yMin < within) {
        return true;
      }
    }
  }
  return false;
}

// Beside: some `mark` stands at the left of a `number` on its line, as a
// cell's 休/班 badge beside its day number.
bool Beside(const std::vector<Word>& words, const std::string& mark, const std::string& number) {
  for (const Word& m : words) {
    if (m.text != mark) continue;
    for (const Word& n : words) {
      if (n.text == number && n.xMin > m.xMax - 1 && n.xMin - m.xMax < 10 && std::abs(n.yMin - m.yMin) < 6) {
        return true;
      }
    }
  }
  return false;
}

// MarkedDays: how many days of 2026 the export marks 休 and 班 in a region:
// the same arrangement, through another face.
std::pair<int, int> MarkedDays(const std::string& region) {
  const CliRun run = RunCli({"export", "2026-01-01", "2026-12-31", "--region", region});
  EXPECT_EQ(run.code, 0) << run.err;
  int off = 0, work = 0;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> columns;
    std::istringstream fields(line);
    for (std::string field; std::getline(fields, field, '\t');) columns.push_back(field);
    if (columns.size() > 16 && columns[16] == "休") ++off;
    if (columns.size() > 16 && columns[16] == "班") ++work;
  }
  return {off, work};
}

std::string PrintTo(const std::string& name, std::vector<std::string> args) {
  const std::string file = ScratchDirectory("print-" + name) + "/" + name;
  args.insert(args.begin(), "print");
  args.push_back("-o");
  args.push_back(file);
  const CliRun run = RunBinary(args);
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "");
  return file;
}

TEST(PrintYear, DaysMarksAndTermsAreTextWhereTheGridPutsThem) {
  const std::vector<Word> words = Words(PrintTo("2026.pdf", {"2026"}));
  EXPECT_EQ(Count(words, "2026年"), 1);
  EXPECT_EQ(Count(words, "丙午年"), 1);
  EXPECT_EQ(Count(words, "内地"), 1);
  EXPECT_EQ(Count(words, "31"), 7);  // the months of 31 days
  EXPECT_TRUE(Below(words, "4", "立春"));
  EXPECT_TRUE(Below(words, "17", "春节"));
  EXPECT_TRUE(Below(words, "22", "冬至"));
  EXPECT_EQ(Count(words, "2月4日"), 1);  // the foot's 立春
  const auto [off, work] = MarkedDays("cn");
  EXPECT_EQ(Count(words, "休"), off);
  EXPECT_EQ(Count(words, "班"), work);
  EXPECT_TRUE(Beside(words, "班", "14"));  // 2026-02-14, a make-up Saturday
}

TEST(PrintYear, HongKongMarksItsOwnDays) {
  const std::vector<Word> words = Words(PrintTo("2026-hk.pdf", {"2026", "--region", "hk"}));
  EXPECT_EQ(Count(words, "香港"), 1);
  const auto [off, work] = MarkedDays("hk");
  EXPECT_EQ(work, 0);
  EXPECT_EQ(Count(words, "休"), off);
  EXPECT_EQ(Count(words, "班"), 0);
  EXPECT_TRUE(Beside(words, "休", "26"));  // 2026-09-26, 中秋節翌日
}

// Every font is embedded, and it is the face of the script's glyph forms:
// the mainland's for simplified, Taiwan's for traditional and Taiwan
// script, Hong Kong's for Hong Kong script.
TEST(PrintYear, EveryFontIsEmbeddedInTheScriptsForms) {
  const std::pair<const char*, const char*> cases[] = {
      {"hans", "UMingCN"}, {"hant", "UMingTW"}, {"tw", "UMingTW"}, {"hk", "UMingHK"}};
  for (const auto& [script, face] : cases) {
    const std::string fonts =
        ToolOutput("pdffonts '" + PrintTo(std::string("fonts-") + script + ".pdf", {"2026", "--script", script}) + "'");
    static const std::regex row(" (yes|no) +(yes|no) +(yes|no) +[0-9]+ +[0-9]+ *$");
    int rows = 0;
    std::istringstream lines(fonts);
    for (std::string line; std::getline(lines, line);) {
      std::smatch m;
      if (!std::regex_search(line, m, row)) continue;
      ++rows;
      EXPECT_EQ(m[1], "yes") << script << ": " << line;
      if (line.find("UMing") != std::string::npos) {
        EXPECT_NE(line.find(face), std::string::npos) << script << ": " << line;
      }
    }
    EXPECT_GT(rows, 0) << fonts;
    EXPECT_NE(fonts.find(face), std::string::npos) << script << ":\n" << fonts;
  }
}

TEST(PrintYear, TextsFollowTheScript) {
  const std::vector<Word> words = Words(PrintTo("hant.pdf", {"2026", "--script", "hant"}));
  EXPECT_EQ(Count(words, "春節"), 1);
  EXPECT_EQ(Count(words, "春节"), 0);
}

TEST(PrintYear, StandardOutputUnlessATerminal) {
  const CliRun piped = RunCli({"print", "2026"});
  ASSERT_EQ(piped.code, 0) << piped.err;
  EXPECT_EQ(piped.out.rfind("%PDF-", 0), 0u);

  const CliRun terminal = RunCliWithEnvironment({"print", "2026"}, [](CliEnvironment& env) {
    env.stdoutIsTerminal = true;
  });
  EXPECT_EQ(terminal.code, 2);
  EXPECT_EQ(terminal.out, "");
  EXPECT_NE(terminal.err.find("-o FILE"), std::string::npos) << terminal.err;
}

TEST(PrintMonth, GridFootAndTwelvePages) {
  const std::vector<Word> words = Words(PrintTo("2026-2.pdf", {"2026", "2", "--pairs", "--officers"}));
  EXPECT_EQ(Count(words, "2026年2月"), 1);
  EXPECT_TRUE(Below(words, "17", "春节", 80));
  EXPECT_EQ(Count(words, "23:51:55"), 1);  // 雨水, 2026-02-18 23:51:55
  EXPECT_EQ(Count(words, "20:01:09"), 1);  // 朔, 2026-02-17 20:01:09

  const std::string info = ToolOutput("pdfinfo '" + PrintTo("months.pdf", {"2026", "--months", "--paper", "a3"}) + "'");
  EXPECT_TRUE(std::regex_search(info, std::regex("Pages: +12\n"))) << info;
  EXPECT_NE(info.find("841.89 x 1190.55 pts (A3)"), std::string::npos) << info;
}

// As the font really draws them: no word of a page, as pdftotext finds its
// box, runs into another, and every one stays inside the page's 10 mm
// margin; and poppler renders each page (pdftoppm), at A4 and Letter, the
// year and a month with every line a cell can carry.
TEST(PrintPages, NoTextRunsIntoAnother) {
  const std::vector<std::vector<std::string>> cases = {
      {"2026"},
      {"2026", "--paper", "letter"},
      {"2026", "--landscape", "--script", "hk", "--region", "HK"},
      {"2026", "2", "--pairs", "--officers", "--advice"},
      {"2026", "8", "--paper", "letter", "--pairs", "--officers", "--advice", "--monday"},
  };
  constexpr double kMarginPoints = 10 * 72 / 25.4;
  constexpr double kTolerance = 0.3;  // points; pdftotext rounds its boxes
  int n = 0;
  for (const std::vector<std::string>& args : cases) {
    const std::string pdf = PrintTo("overlap-" + std::to_string(++n) + ".pdf", args);
    std::string what;
    for (const std::string& a : args) what += a + " ";
    const std::string info = ToolOutput("pdfinfo '" + pdf + "'");
    std::smatch size;
    ASSERT_TRUE(std::regex_search(info, size, std::regex("Page size: +([0-9.]+) x ([0-9.]+) pts"))) << info;
    const double width = std::stod(size[1]), height = std::stod(size[2]);
    const std::vector<Word> words = Words(pdf);
    EXPECT_GT(words.size(), 50u) << what;
    for (std::size_t i = 0; i < words.size(); ++i) {
      const Word& a = words[i];
      EXPECT_TRUE(a.xMin > kMarginPoints - kTolerance && a.yMin > kMarginPoints - kTolerance &&
                  a.xMax < width - kMarginPoints + kTolerance && a.yMax < height - kMarginPoints + kTolerance)
          << what << ": " << a.text << " crosses the margin";
      for (std::size_t j = i + 1; j < words.size(); ++j) {
        const Word& b = words[j];
        const double across = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
        const double down = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
        EXPECT_FALSE(across > kTolerance && down > kTolerance) << what << ": " << a.text << " runs into " << b.text;
      }
    }
    ToolOutput("pdftoppm -r 50 -png '" + pdf + "' '" + pdf + "-page'");
  }
}

// AnniversaryHome: an XDG_DATA_HOME whose anniversary file has two days in
// February 2026: a name the traditional script would write otherwise (发 →
// 發), and one on 春节.
std::string AnniversaryHome() {
  const std::string home = ScratchDirectory("print-anniversaries");
  std::filesystem::create_directories(home + "/qorvel");
  std::ofstream(home + "/qorvel/anniversaries.tsv", std::ios::binary)
      << "# 打印\n"
         "G02-10\t\t发哥开业\n"
         "正月初一\t1990\t小红生日\n";
  return home;
}

TEST(PrintAnniversaries, NamedInTheMonthKeptAsTyped) {
  const std::string env = "XDG_DATA_HOME=" + AnniversaryHome();
  for (const char* script : {"hans", "hant"}) {
    const std::string file = ScratchDirectory(std::string("print-anniversaries-") + script) + "/2026-2.pdf";
    const CliRun run = RunBinary({"print", "2026", "2", "--anniversaries", "--advice", "--script", script, "-o", file}, env);
    ASSERT_EQ(run.code, 0) << run.err;
    const std::vector<Word> words = Words(file);
    EXPECT_EQ(Count(words, "发哥开业"), 1) << script;
    EXPECT_EQ(Count(words, "發哥開業"), 0) << script;
    EXPECT_TRUE(Below(words, "10", "发哥开业", 80)) << script;
    // 小红 36 岁生日 on 2026-02-17: the name as typed, the rest in the script.
    EXPECT_EQ(Count(words, "小红"), 1) << script;
    EXPECT_EQ(Count(words, std::string(script) == "hant" ? "歲生日" : "岁生日"), 1) << script;
  }
  // The advice's first words under each day: 2026-02-01 is a 执 day.
  const std::vector<Word> words = Words(PrintTo("advice.pdf", {"2026", "2", "--advice"}));
  EXPECT_TRUE(std::any_of(words.begin(), words.end(), [](const Word& w) { return w.text.rfind("捕捉", 0) == 0; }));
  // Without --anniversaries the file is not read.
  const std::string plain = ScratchDirectory("print-plain") + "/p.pdf";
  ASSERT_EQ(RunBinary({"print", "2026", "2", "-o", plain}, env).code, 0);
  EXPECT_EQ(Count(Words(plain), "发哥开业"), 0);
}

TEST(PrintAnniversaries, YearFootListsThem) {
  const std::string file = ScratchDirectory("print-anniversaries-year") + "/2026.pdf";
  const CliRun run =
      RunBinary({"print", "2026", "--anniversaries", "-o", file}, "XDG_DATA_HOME=" + AnniversaryHome());
  ASSERT_EQ(run.code, 0) << run.err;
  const std::vector<Word> words = Words(file);
  EXPECT_EQ(Count(words, "发哥开业"), 1);
  EXPECT_EQ(Count(words, "2月10日"), 1);
  EXPECT_EQ(Count(words, "2月17日"), 1);
  EXPECT_EQ(Count(words, "2月4日"), 1);  // the terms still there: 立春
}

// The PNG's width and height from its IHDR chunk.
std::pair<int, int> PngSize(const std::string& png) {
  const auto at = [&png](std::size_t i) {
    return (static_cast<unsigned char>(png[i]) << 24) | (static_cast<unsigned char>(png[i + 1]) << 16) |
           (static_cast<unsigned char>(png[i + 2]) << 8) | static_cast<unsigned char>(png[i + 3]);
  };
  return png.size() < 24 ? std::pair{0, 0} : std::pair{at(16), at(20)};
}

TEST(PrintPictures, PngAtItsPixelRatioAndSvg) {
  // A4 at 96 pixels to the inch: 793.7 x 1122.5, rounded up; 1587.4 x
  // 2245.0 at 2.
  EXPECT_EQ(PngSize(ReadFile(PrintTo("a4.png", {"2026"}))), (std::pair{794, 1123}));
  EXPECT_EQ(PngSize(ReadFile(PrintTo("a4-2x.png", {"2026", "2", "--pixel-ratio", "2"}))), (std::pair{1588, 2246}));
  EXPECT_EQ(PngSize(ReadFile(PrintTo("wide", {"2026", "--format", "png", "--landscape"}))), (std::pair{1123, 794}));
  const std::string svg = ReadFile(PrintTo("2026.svg", {"2026", "--paper", "letter"}));
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("width=\"612pt\""), std::string::npos);
}

struct ErrorCase {
  std::vector<std::string> args;
  const char* message;
};

TEST(PrintErrors, OneLineExitTwoNoFile) {
  const std::string dir = ScratchDirectory("print-errors");
  const std::string file = dir + "/x.pdf";
  const ErrorCase cases[] = {
      {{"print", "99", "-o", file}, "year 99 is outside 100..9999"},
      {{"print", "10000", "-o", file}, "year 10000 is outside 100..9999"},
      {{"print", "2026", "13", "-o", file}, "month 13 is outside 1..12"},
      {{"print", "2026", "0", "-o", file}, "month 0 is outside 1..12"},
      {{"print", "2026", "2", "--months", "-o", file}, "--months"},
      {{"print", "2026", "--months", "--format", "png", "-o", file}, "--months"},
      {{"print", "2026", "--paper", "a5", "-o", file}, "a5"},
      {{"print", "2026", "--pixel-ratio", "0", "-o", file}, "--pixel-ratio"},
      {{"print", "2026", "-o", dir + "/missing/x.pdf"}, "cannot write"},
      {{"print", "2026", "-o", dir}, "it is a directory"},
  };
  for (const ErrorCase& c : cases) {
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.code, 2) << c.args[1];
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_TRUE(std::filesystem::is_empty(dir)) << run.err;
  }
}

}  // namespace
