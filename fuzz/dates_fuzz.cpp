// Fuzz target: Gregorian and lunar dates into the conversions, the pairs, the
// officer and the descriptions of a day and a moment, over 0100..9999 and
// far beyond it (any int year, any double date, NaN and infinities included).
//
// Checks: a lunar date converts to a day inside 0100-01-01..9999-12-31 with
//         a status; one that exists converts back to itself, one that was
//         adjusted to a lunar date that exists; every day's lunar date
//         converts back to that day; a description names its own day and
//         shows only texts from the allowed sets, in the ranges its header
//         gives; the book's guidance of the day names only things and
//         spirits of its tables, 诸事不宜 alone where nothing is 宜, a day's
//         宜 never also 忌, its stars 1..9 and its 旬空 two branches its
//         旬 does not reach.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "almanac/activity_table.h"
#include "almanac/almanac_tables.h"
#include "almanac/day_almanac.h"
#include "almanac/day_description.h"
#include "almanac/moment_description.h"
#include "almanac/shensha_table.h"
#include "almanac/xun_kong.h"
#include "core/date_arithmetic.h"
#include "core/day_officers.h"
#include "core/lunar_year_table.h"
#include "fuzz/fuzz_checks.h"
#include "lunar_service/cycle_texts.h"
#include "lunar_service/day_cycle.h"
#include "lunar_service/lunar_service.h"
#include "lunar_service/moon_phases.h"

namespace {

constexpr std::string_view kWeekdays[7] = {"星期日", "星期一", "星期二", "星期三",
                                           "星期四", "星期五", "星期六"};

bool ValidLunar(const LunarDate& l) {
  return l.year >= kFirstYear - 1 && l.year <= kLastYear && l.month >= 1 && l.month <= 12 &&
         l.day >= 1 && l.day <= LunarMonthDays(l.year, l.month, l.leap);
}

bool IsPair(std::string_view pair) {
  return pair.size() == 6 && OneOf(pair.substr(0, 3), kStems) && OneOf(pair.substr(3), kBranches);
}

bool IsOfficer(std::string_view officer) {
  for (int k = 0; k < kOfficerCount; ++k)
    if (officer == OfficerName(k)) return true;
  return false;
}

// The day (00:00) that a date's descriptions and conversions are about: that
// of the moment rounded to the second, as every date part is read.
DateValue DayOfValue(DateValue x) { return DayNumber(ClampDate(x)); }

void CheckLunarDate(int year, int month, int day, bool leap) {
  DateValue solar = -1e9;
  const int status = LunarToSolar(year, month, day, leap, solar);
  FUZZ_CHECK(status == kLunarConverted || status == kLunarAdjusted);
  FUZZ_CHECK(solar >= kFirstDate && solar <= kLastDate && solar == std::trunc(solar));
  const LunarDate back = SolarToLunar(solar);
  FUZZ_CHECK(ValidLunar(back));
  if (status == kLunarConverted) FUZZ_CHECK((back == LunarDate{year, month, day, leap}));
  DateValue again = 0;
  FUZZ_CHECK(LunarToSolar(back.year, back.month, back.day, back.leap, again) == kLunarConverted);
  FUZZ_CHECK(again == solar);
  const int length = LunarMonthDays(year, month, leap);
  FUZZ_CHECK(length == 29 || length == 30);
}

// The guidance of a day as almanac/day_guidance.h describes it.
void CheckGuidance(const DayAlmanac& a) {
  const DayGuidance& g = a.guidance;
  FUZZ_CHECK(g.verdicts != nullptr && g.spirits != nullptr);
  const ActivityVerdicts& v = *g.verdicts;
  FUZZ_CHECK((v.suitable & v.unsuitable).none());
  for (const std::string_view thing : g.suitable)
    FUZZ_CHECK(ActivityIndex(thing) >= 0 || (thing == "馀事勿取" && v.restNotNoted));
  if (v.nothingSuitable) {
    FUZZ_CHECK(g.suitable.empty() && g.unsuitable.size() == 1 && g.unsuitable[0] == "诸事不宜");
  } else {
    FUZZ_CHECK(g.unsuitable.size() == v.unsuitable.count());
    for (const std::string_view thing : g.unsuitable) FUZZ_CHECK(ActivityIndex(thing) >= 0);
  }
  const auto rules = ShenShaRules();
  for (const std::string_view name : g.goodSpirits) {
    const int id = ShenShaId(name);
    FUZZ_CHECK(id >= 0 && rules[static_cast<std::size_t>(id)].kind == ShenShaKind::kGood);
  }
  for (const std::string_view name : g.badSpirits) {
    const int id = ShenShaId(name);
    FUZZ_CHECK(id >= 0 && rules[static_cast<std::size_t>(id)].kind == ShenShaKind::kBad);
  }
  FUZZ_CHECK(g.yearStar >= 1 && g.yearStar <= 9 && g.monthStar >= 1 && g.monthStar <= 9);
  FUZZ_CHECK(g.officer >= 0 && g.officer < kOfficerCount);
  // The day's own branch is never its 旬空.
  const int pair = CycleIndex(DayNumber(a.day) - kJiaziDay, 60);
  const auto empty = XunKong(pair);
  const std::string_view branch = kBranches[pair % 12];
  FUZZ_CHECK(g.xunKong.size() == 6 && g.xunKong.substr(0, 3) == kBranches[empty[0]] &&
             g.xunKong.substr(3) == kBranches[empty[1]] && g.xunKong.find(branch) == std::string_view::npos);
}

void CheckDay(DateValue x) {
  const DateValue day = DayOfValue(x);
  const LunarDate lunar = SolarToLunar(x);
  FUZZ_CHECK(ValidLunar(lunar));
  DateValue back = 0;
  FUZZ_CHECK(LunarToSolar(lunar.year, lunar.month, lunar.day, lunar.leap, back) == kLunarConverted);
  FUZZ_CHECK(back == day);
  FUZZ_CHECK(OneOf(ZodiacAnimal(x), kAnimals));

  const DayDescription d = DescribeDayInFull(x);
  FUZZ_CHECK(d.date == day);
  FUZZ_CHECK(d.year == YearOf(day) && d.month == MonthOf(day) && d.day == DayOf(day));
  FUZZ_CHECK(d.weekday >= 1 && d.weekday <= 7 && d.weekdayName == kWeekdays[d.weekday - 1]);
  FUZZ_CHECK(d.inLunarTable == (day >= kLunarTableFirst && day <= kLunarTableLast));
  if (d.inLunarTable) {
    FUZZ_CHECK(!d.lowerLine.empty() && (d.monthLength == 29 || d.monthLength == 30));
    FUZZ_CHECK(d.lunar.month >= 1 && d.lunar.month <= 12);
    FUZZ_CHECK(d.lunar.day >= 1 && d.lunar.day <= d.monthLength);
    FUZZ_CHECK(d.solarTerm == SolarTermOfDay(day));
    FUZZ_CHECK(d.solarTermName == SolarTermTitle(d.solarTerm));
  } else {
    FUZZ_CHECK(d.lowerLine.empty() && d.solarTermName.empty() && d.lunarFestival.empty());
  }
  FUZZ_CHECK(d.inAlmanacYears == InAlmanacYears(d.year));
  if (d.inAlmanacYears) {
    FUZZ_CHECK(IsPair(d.yearPair) && IsPair(d.monthPair) && IsPair(d.dayPair));
    FUZZ_CHECK(OneOf(d.zodiac, kAnimals) && IsOfficer(d.officer));
    FUZZ_CHECK(d.auspicious == IsAuspiciousOfficer(d.officer));
  } else {
    FUZZ_CHECK(d.yearPair.empty() && d.dayPair.empty() && d.officer.empty() && d.zodiac.empty());
  }
  FUZZ_CHECK(d.moonPhase >= -1 && d.moonPhase <= 3);
  if (d.moonPhase >= 0) {
    FUZZ_CHECK(d.moonPhaseName == kMoonPhaseNames[d.moonPhase] && d.moonPhaseMoment);
    FUZZ_CHECK(DayNumber(*d.moonPhaseMoment) == day);
  } else {
    FUZZ_CHECK(d.moonPhaseName.empty() && !d.moonPhaseMoment);
  }
  if (!d.folkPeriod.empty()) FUZZ_CHECK(d.folkPeriod.ends_with("天"));

  // The almanac page of the same day: every field filled, the mansion on its
  // weekday, 入梅 before 出梅 in the day's year.
  const DayAlmanac a = DescribeAlmanac(x);
  constexpr std::string_view kPlanets[7] = {"日", "月", "火", "水", "木", "金", "土"};
  FUZZ_CHECK(a.day == day && IsPair(a.dayPair) && IsPair(a.hourPair));
  FUZZ_CHECK(kMansions[a.mansion].planet == kPlanets[d.weekday - 1]);
  FUZZ_CHECK(!a.clashText.empty() && !a.spiritText.empty() && !a.pengzu.empty() && !a.fetusSpirit.empty());
  FUZZ_CHECK(!a.yearNayin.empty() && !a.hourNayin.empty() && !a.directionsText.empty());
  FUZZ_CHECK(a.pentadTerm >= 1 && a.pentadTerm <= 24 && a.pentad >= 0 && a.pentad <= 2);
  FUZZ_CHECK(a.plumRainsIn < a.plumRainsOut);
  CheckGuidance(a);
}

void CheckMoment(DateValue x, int enteredYear) {
  const MomentDescription m = DescribeMoment(x, enteredYear);
  const std::string gregorian = "公元" + std::to_string(10000 + YearOf(x)).substr(1);
  FUZZ_CHECK(m.gregorianText.starts_with(gregorian) && m.gregorianText.size() == gregorian.size() + 15);
  FUZZ_CHECK(m.lunar == SolarToLunar(x));
  FUZZ_CHECK((m.leapYearText == "闰年") == IsGregorianLeapYear(enteredYear));
  FUZZ_CHECK(m.day.date == DayOfValue(x));
  FUZZ_CHECK(!m.doubleHour.empty() && m.doubleHour.ends_with("时"));
  if (InAlmanacYears(enteredYear)) {
    FUZZ_CHECK(IsPair(m.yearPair) && IsPair(m.monthPair) && IsPair(m.dayPair) && IsPair(m.hourPair));
    // The hour pair's branch is the double hour's.
    FUZZ_CHECK(m.hourPair.substr(3) == m.doubleHour.substr(0, 3));
    FUZZ_CHECK(OneOf(m.zodiac, kAnimals) && !m.lunarText.empty());
  } else {
    FUZZ_CHECK(m.pairsText.empty() && m.zodiac.empty() && m.lunarText.empty());
  }
  if (InTermLineYears(enteredYear)) {
    FUZZ_CHECK(OneOf(m.weekday, kWeekdays) && m.termMoment.has_value());
    FUZZ_CHECK(m.termNumber >= 1 && m.termNumber <= 24 && m.termName == SolarTermTitle(m.termNumber));
  } else {
    FUZZ_CHECK(m.weekday.empty() && !m.termMoment && m.termText.empty());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  // Mostly the calendar's own years, sometimes any int at all.
  auto year = [&] {
    return in.ConsumeBool() ? in.ConsumeIntegral<int>() : in.ConsumeIntegralInRange(90, 10010);
  };
  auto small = [&](int lo, int hi) {
    return in.ConsumeBool() ? in.ConsumeIntegral<int>() : in.ConsumeIntegralInRange(lo, hi);
  };
  const int lunarYear = year();
  const int lunarMonth = small(-1, 14);
  const int lunarDay = small(-1, 32);
  const bool leap = in.ConsumeBool();
  CheckLunarDate(lunarYear, lunarMonth, lunarDay, leap);

  DateValue x;
  switch (in.ConsumeIntegralInRange(0, 2)) {
    case 0:  // a moment made of parts (they roll over and are clamped)
      x = MakeDate(year(), small(0, 13), small(0, 32), small(0, 24), small(0, 60), small(0, 60));
      break;
    case 1:  // any real number of days, NaN and infinities included
      x = in.ConsumeFloatingPoint<double>();
      break;
    default:  // a day of the range and a time of day
      x = in.ConsumeIntegralInRange<int>(static_cast<int>(kFirstDate) - 5, static_cast<int>(kLastDate) + 5) +
          in.ConsumeProbability<double>() * (in.ConsumeBool() ? 1 : -1);
  }
  CheckDay(x);
  CheckMoment(x, in.ConsumeBool() ? YearOf(x) : year());
  return 0;
}
