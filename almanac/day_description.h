// What every face of Qorvel shows of one Gregorian day: the grid's cell,
// qorvel-cal's month view and its export rows. No Qt, no AppState: a face
// copies or formats what it needs; a new field is added here once.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/day_officer_name.h"
#include "almanac/holiday_arrangement.h"
#include "core/date_value.h"
#include "core/folk_days.h"
#include "core/lunar_date.h"
#include "core/palette.h"
#include "lunar_service/month_start_doubt.h"
#include "core/weeks.h"

// The texts are views of texts compiled in or made once and kept for the
// program's life (names of weekdays, lunar days, terms, festivals, pairs,
// officers and their advice), so a description is a plain value that costs
// no allocation on an ordinary day; the few texts that are put together for
// one day (folk day names, the holiday's name, anniversaries, the 三伏/数九
// day) are strings.
struct DayDescription {
  DateValue date = 0;        // the day at 00:00
  int year = 0, month = 0, day = 0;
  int weekday = 0;           // 1 = Sunday .. 7 = Saturday
  std::string_view weekdayName;  // 星期日 .. 星期六
  Ink numberInk = Ink::Black;  // the day number: Sunday red, Saturday blue
  IsoWeek isoWeek;           // the ISO 8601 week (Monday first) and its year

  // From the lunar year table, inside its 1881-01-30..2060-12-31 only
  // (otherwise inLunarTable is false and every text below is empty).
  bool inLunarTable = false;
  LunarDate lunar;
  int monthLength = 0;       // 29 or 30
  std::string_view lowerLine;  // the grid's lower line
  Ink lowerLineInk = Ink::Black;
  int solarTerm = 0;         // 1..24, the term whose moment falls on this day, else 0
  std::string_view solarTermName;
  std::string_view lunarFestival, gregorianFestival;
  // The folk days (除夕, 小年, 寒食节 ..; core/folk_days.h) that almanacs
  // print beside the festivals; qorvel-cal names them, the grid does not.
  std::vector<FolkDay> folkDays;
  std::string folkDayNames;  // their names, separated by a blank
  // The lower line and its colour with the first folk day ranked below the
  // lunar festival and above the term (the grid's 显示民俗节日); the same as
  // lowerLine on a day without a folk day.
  std::string_view lowerLineWithFolkDays;
  Ink lowerLineWithFolkDaysInk = Ink::Black;

  // The public-holiday arrangement, for any year (see DescribeHoliday).
  HolidayArrangement holiday;

  // The user's anniversaries on this day, for any year, from the list in
  // force (anniversaries/anniversaries_in_force.h): their titles, with the
  // years they mark (妈妈 70 岁生日), in the file's order.
  std::vector<std::string> anniversaries;

  // For the Gregorian years 1901..2048 only (otherwise false and empty).
  bool inAlmanacYears = false;
  std::string_view yearPair, monthPair, dayPair;  // at 00:00
  std::string_view zodiac;
  // The day officer (建除十二神) by the rule asked for (OfficerChangeover),
  // whether it is auspicious, and its advice.
  std::string_view officer;
  bool auspicious = false;   // 除 定 执 危 成 开
  std::string_view advice;   // the officer's advice: 宜 part, CR LF CR LF, 忌 part
  std::string_view suitable, unsuitable;  // the 宜 and 忌 parts, trailing blanks cut
  // The officer as printed almanacs give it (the count turning on the 节's
  // day); the same as officer but on the days from a 节's day to the day
  // before T when the count turns at T.
  std::string_view officerAsPrinted;

  // For every day 0100-01-01..9999-12-31, by DescribeDayInFull only.
  int moonPhase = -1;        // 0 朔, 1 上弦, 2 望, 3 下弦 when one falls on the day, else -1
  std::string_view moonPhaseName;
  std::optional<DateValue> moonPhaseMoment;  // Beijing time, to the second
  std::string folkPeriod;    // 三伏 or 数九: 初伏第1天, 三九第5天; empty in neither
  bool inDogDays = false;    // folkPeriod is one of the 伏 (else one of the 九)
  // On the first day of a lunar month whose start Delta T's uncertainty
  // could move (lunar_service/month_start_doubt.h); its words are in
  // almanac/month_start_doubt_text.h.
  std::optional<MonthStartDoubt> monthStartDoubt;
};

// DescribeDay: everything a face shows of a Gregorian day.
//
// Given:    day         any DateValue; its time of day is not used, and a
//                       value outside 0100-01-01..9999-12-31 is clamped into it
//           changeover  the day the officers' count turns to a new solar
//                       month (almanac/day_officer_name.h), for officer and
//                       its advice
// Returns:  the description above
// Notes:    The lunar texts come from the program's own lunar year table,
//           the term of the day from the lunar service's moments (the civil
//           day of the moment in Beijing time), so a row of the table that
//           starts a lunar year a day apart from the service never moves a
//           term off its day.
DayDescription DescribeDay(DateValue day, OfficerChangeover changeover = OfficerChangeover::kFirstBranchDay);

// DescribeDayInFull: DescribeDay, and the moon phase and the 三伏/数九 day
// that almanacs print beside it (the window's grid shows neither), and
// whether Delta T could move the lunar month that starts on it.
DayDescription DescribeDayInFull(DateValue day);

// DescribeLunarDay: DescribeDay without the pairs, zodiac and officer (the
// fields of the Gregorian years 1901..2048 are left empty); cheaper, for a
// face that shows the lower line alone.
DayDescription DescribeLunarDay(DateValue day);

// DescribeCalendarDay: DescribeLunarDay without the holiday arrangement and
// the anniversaries: what the calendar's rules alone fix (the lunar date,
// festivals, folk days, the term). It reads neither list in force, for a
// rule that is given its own lists (reminders/reminder_plan.h).
DayDescription DescribeCalendarDay(DateValue day);
