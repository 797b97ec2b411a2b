// The anniversary file's lines: what is read, what is reported, and edits
// that keep every other byte.
#include <gtest/gtest.h>

#include "anniversaries/anniversary_file.h"

namespace {

const Anniversary kMother{{AnniversaryCalendar::Lunar, 8, 21, false}, 1956, "妈妈生日"};
const Anniversary kWedding{{AnniversaryCalendar::Gregorian, 5, 12, false}, 0, "结婚纪念日"};

// A file as people keep it: a comment, a blank line, a malformed line,
// blanks around columns, CR LF on one line, a leap month in digits.
const std::string kFile =
    "# 家里的日子\n"
    "八月廿一\t1956\t妈妈生日\n"
    "\n"
    "八月卅一\t\t坏日子\n"
    " G05-12 \t \t结婚纪念日\r\n"
    "L04-10+\t2020\t小明生日\n"
    "腊月三十\t12\t太早\n"
    "正月初一\t\n";

}  // namespace

TEST(AnniversaryFile, ReadsGoodLinesAndReportsTheOthers) {
  const ParsedAnniversaries parsed = ParseAnniversaries(kFile);
  ASSERT_EQ(parsed.anniversaries.size(), 3u);
  EXPECT_EQ(parsed.anniversaries[0], kMother);
  EXPECT_EQ(parsed.anniversaries[1], kWedding);
  EXPECT_EQ(parsed.anniversaries[2], (Anniversary{{AnniversaryCalendar::Lunar, 4, 10, true}, 2020, "小明生日"}));
  ASSERT_EQ(parsed.problems.size(), 3u);
  EXPECT_EQ(parsed.problems[0].lineNumber, 4);
  EXPECT_NE(parsed.problems[0].message.find("bad date \"八月卅一\""), std::string::npos);
  EXPECT_EQ(parsed.problems[1].lineNumber, 7);
  EXPECT_NE(parsed.problems[1].message.find("outside 100..9999"), std::string::npos);
  EXPECT_EQ(parsed.problems[2].lineNumber, 8);
}

TEST(AnniversaryFile, RefusesBadLines) {
  const char* const bad[] = {
      "八月廿一\t1956",              // two columns
      "八月廿一\t1956\t妈妈\t生日",  // four
      "八月廿一\t1956\t",            // no name
      "八月廿一\t19x6\t妈妈生日",    // first year not a number
      "八月廿一\t99999999999\t妈妈生日",
      "八月廿一\t\t妈妈\x1b[31m生日",  // an escape sequence
      "八月廿一\t\t\xff\xfe",          // not UTF-8
  };
  for (const char* line : bad) {
    const ParsedAnniversaries parsed = ParseAnniversaries(line);
    EXPECT_TRUE(parsed.anniversaries.empty()) << line;
    EXPECT_EQ(parsed.problems.size(), 1u) << line;
  }
}

// Adding then removing gives the file back byte for byte; removing a line
// keeps every other one, the malformed line and the comments included.
TEST(AnniversaryFile, AddAndRemoveKeepEveryOtherByte) {
  const Anniversary added{{AnniversaryCalendar::Lunar, 12, 30, false}, 0, "除夕守岁"};
  const std::string withAdded = WithAnniversaryAdded(kFile, added);
  EXPECT_EQ(withAdded, kFile + "腊月三十\t\t除夕守岁\n");
  EXPECT_EQ(WithAnniversaryRemoved(withAdded, added), kFile);

  std::string expected = kFile;
  expected.erase(expected.find(" G05-12"), std::string(" G05-12 \t \t结婚纪念日\r\n").size());
  EXPECT_EQ(WithAnniversaryRemoved(kFile, kWedding), expected);
  EXPECT_EQ(ParseAnniversaries(expected).problems.size(), 3u);

  EXPECT_FALSE(WithAnniversaryRemoved(kFile, added));
  // The first of two equal lines goes; a form in digits names the same date.
  EXPECT_EQ(WithAnniversaryRemoved("L08-21\t1956\t妈妈生日\n八月廿一\t1956\t妈妈生日\n", kMother),
            "八月廿一\t1956\t妈妈生日\n");
}

TEST(AnniversaryFile, AddFollowsTheFilesLineEnds) {
  EXPECT_EQ(WithAnniversaryAdded("", kWedding), "G05-12\t\t结婚纪念日\n");
  EXPECT_EQ(WithAnniversaryAdded("# a\r\n# b", kMother), "# a\r\n# b\r\n八月廿一\t1956\t妈妈生日\r\n");
  EXPECT_EQ(WithAnniversaryAdded("# no end", kMother), "# no end\n八月廿一\t1956\t妈妈生日\n");
  // A last line that stops on a CR keeps its reading: its CR gets an LF.
  const std::string endsInCr = "# a\r\nG05-12\t\t结婚纪念日\r";
  ASSERT_EQ(ParseAnniversaries(endsInCr).anniversaries.size(), 1u);
  const std::string withCr = WithAnniversaryAdded(endsInCr, kMother);
  EXPECT_EQ(withCr, endsInCr + "\n八月廿一\t1956\t妈妈生日\r\n");
  EXPECT_EQ(ParseAnniversaries(withCr).anniversaries, (std::vector<Anniversary>{kWedding, kMother}));
  const std::string bom = "\xef\xbb\xbf" "八月廿一\t1956\t妈妈生日\n";
  EXPECT_EQ(ParseAnniversaries(bom).anniversaries.size(), 1u);
  EXPECT_EQ(WithAnniversaryRemoved(bom, kMother), "\xef\xbb\xbf");
}
