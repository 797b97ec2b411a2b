#include <gtest/gtest.h>

#include "almanac/day_officer_name.h"
#include "core/branch_list.h"
#include "core/date_arithmetic.h"
#include "core/day_officers.h"
#include "core/gbk_text.h"
#include "core/solar_term_numbers.h"
#include "lunar_service/lunar_service.h"

namespace {

int OfficerNumber(const std::string& officer) {
  for (int i = 0; i < 12; ++i) {
    if (OfficerName(i) == officer) return i + 1;
  }
  return 0;
}

std::string Branch(DateValue date, bool month) {
  std::string monthPair, dayPair;
  SexagenaryParts(date, nullptr, &monthPair, &dayPair, nullptr);
  return LastCharacter(month ? monthPair : dayPair);
}

int AsPrinted(int year, int month, int day) {
  return OfficerNumber(::DayOfficerName(year, month, day, OfficerChangeover::kTermDay));
}

}  // namespace

// The officer rule said in words rather than by the formula: 建 is the day
// whose branch is the month's branch and the officers follow the branches;
// before the changeover day T the month's branch is the one in force on the
// 1st, from T on the next one, where T is the first day on or after the
// month-opening term's day whose branch is that next branch.
TEST(DayOfficerName, FollowsTheDayBranchesFromTheMonthsBranch) {
  for (int year = 1901; year <= 2048; year += 7) {
    for (int month = 1; month <= 12; ++month) {
      const int oldBranch = BranchPosition(Branch(MakeDate(year, month, 1, 0, 0, 0), true));
      ASSERT_NE(oldBranch, 0);
      const int newBranch = BranchAfter(oldBranch);
      const int termDay = DayOf(*SolarTermMoment(year, MonthOpeningTerm(month)));
      int changeover = termDay;
      while (BranchPosition(Branch(MakeDate(year, month, changeover, 0, 0, 0), false)) != newBranch) {
        ++changeover;
      }
      for (int day = 1; day <= DaysInMonth(year, month); ++day) {
        const int dayBranch = BranchPosition(Branch(MakeDate(year, month, day, 0, 0, 0), false));
        const int monthBranch = day < changeover ? oldBranch : newBranch;
        const int expected = BranchStepsForward(monthBranch, dayBranch) + 1;
        ASSERT_EQ(OfficerNumber(::DayOfficerName(year, month, day)), expected)
            << year << "-" << month << "-" << day << " (T = " << changeover << ")";
      }
    }
  }
}

// Day after day the officers advance by one, except at a changeover, where
// 建 repeats; from one month's last day to the next month's first the count
// runs on.
TEST(DayOfficerName, AdvancesDailyAndRepeatsOnlyAtTheChangeover) {
  int previous = OfficerNumber(::DayOfficerName(1949, 12, 31));
  int repeats = 0;
  for (int year = 1950; year <= 1960; ++year) {
    for (int month = 1; month <= 12; ++month) {
      int repeatsThisMonth = 0;
      for (int day = 1; day <= DaysInMonth(year, month); ++day) {
        const int k = OfficerNumber(::DayOfficerName(year, month, day));
        ASSERT_NE(k, 0);
        if (k == previous) {
          ASSERT_EQ(k, 1) << "only 建 repeats, at " << year << "-" << month << "-" << day;
          ++repeatsThisMonth;
        } else {
          ASSERT_EQ(k, previous % 12 + 1) << year << "-" << month << "-" << day;
        }
        previous = k;
      }
      EXPECT_EQ(repeatsThisMonth, 1) << year << "-" << month;
      repeats += repeatsThisMonth;
    }
  }
  EXPECT_EQ(repeats, 11 * 12);
}

// As printed almanacs give them the count turns on the 节's own day: 建 is
// the day whose branch is the branch of the month pair at the day's last
// second (the term's moment lies inside its civil day). So the 节's day
// repeats the officer of the day before, the month's only repeat; and the
// two rules differ exactly on the days from the 节's day J to T - 1, where
// the count turning at T is still one officer on.
TEST(DayOfficerName, AsPrintedTurnsOnTheTermDay) {
  int previous = AsPrinted(1900, 12, 31);
  for (int year = 1901; year <= 2048; ++year) {
    for (int month = 1; month <= 12; ++month) {
      const int termDay = DayOf(*SolarTermMoment(year, MonthOpeningTerm(month)));
      const int newBranch = BranchPosition(Branch(MakeDate(year, month, termDay, 23, 59, 59), true));
      int changeover = termDay;
      while (BranchPosition(Branch(MakeDate(year, month, changeover, 0, 0, 0), false)) != newBranch) ++changeover;
      for (int day = 1; day <= DaysInMonth(year, month); ++day) {
        SCOPED_TRACE(std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day));
        const int dayBranch = BranchPosition(Branch(MakeDate(year, month, day, 0, 0, 0), false));
        const int monthBranch = BranchPosition(Branch(MakeDate(year, month, day, 23, 59, 59), true));
        const int k = AsPrinted(year, month, day);
        ASSERT_EQ(k, BranchStepsForward(monthBranch, dayBranch) + 1);
        ASSERT_EQ(k == previous, day == termDay);
        const int byChangeover = OfficerNumber(::DayOfficerName(year, month, day));
        if (day >= termDay && day < changeover) {
          ASSERT_EQ(byChangeover, k % 12 + 1);
        } else {
          ASSERT_EQ(byChangeover, k);
        }
        previous = k;
      }
    }
  }
}

TEST(DayOfficerName, DaysOutsideTheMonthGiveTheEmptyText) {
  EXPECT_EQ(::DayOfficerName(2006, 2, 0), "");
  EXPECT_EQ(::DayOfficerName(2006, 2, 29), "");
  EXPECT_EQ(::DayOfficerName(2006, 2, -5), "");
  EXPECT_EQ(::DayOfficerName(2006, 13, 1), "");
  EXPECT_NE(::DayOfficerName(2006, 2, 28), "");
  EXPECT_FALSE(DailyAdviceFor(::DayOfficerName(2006, 2, 0)).has_value());
  EXPECT_EQ(::DayOfficerName(2006, 2, 29, OfficerChangeover::kTermDay), "");
  EXPECT_EQ(::DayOfficerName(2006, 13, 1, OfficerChangeover::kTermDay), "");
}

TEST(DayOfficerName, IsNeverEmptyForARealDayAnywhereInTheRange) {
  for (int year : {100, 1900, 2049, 9999}) {
    for (int month : {1, 2, 12}) {
      for (int day = 1; day <= DaysInMonth(year, month); ++day) {
        ASSERT_NE(OfficerNumber(::DayOfficerName(year, month, day)), 0) << year << "-" << month << "-" << day;
        ASSERT_NE(AsPrinted(year, month, day), 0) << year << "-" << month << "-" << day;
      }
    }
  }
}
