// DescribeAlmanac: the almanac page of a day; see day_almanac.h.
#include "almanac/day_almanac.h"

#include <algorithm>
#include <chrono>

#include "almanac/almanac_tables.h"
#include "core/date_arithmetic.h"
#include "core/date_conversions.h"
#include "lunar_service/cycle_texts.h"
#include "lunar_service/day_cycle.h"
#include "lunar_service/day_pairs.h"
#include "lunar_service/lunar_service.h"
#include "lunar_service/solar_month.h"
#include "lunar_service/year_events_cache.h"

namespace {

// The mansions run in an unbroken cycle of 28 days, so each keeps its
// weekday (角 on Thursdays, 房 虚 昴 星 on Sundays). Anchor: 2024-09-18, a
// Wednesday, was 轸水蚓, as the almanac pages print it (huangli pages of
// 2024-09-18; 2024-09-21 氐土貉 follows three days on).
constexpr int kMansionAnchorDay = DayNumberOfDate(2024, 9, 18);
constexpr int kMansionAnchor = 27;  // 轸

constexpr int kBingStem = 2;    // 丙
constexpr int kWeiBranch = 7;   // 未
constexpr int kGrainInEar = 9;  // term 9, 芒种
constexpr int kSlightHeat = 11; // term 11, 小暑
constexpr std::string_view kPlumRainsIn = "入梅", kPlumRainsOut = "出梅";

// PairIndex: the place 0..59 of the pair with stem s (0..9) and branch b
// (0..11); stem and branch have the same parity in every pair.
int PairIndex(int stem, int branch) { return CycleIndex(6 * stem - 5 * branch, 60); }

// The pair a pair clashes with: the branch opposite and the stem four on
// (甲子 冲 戊午), six places back in the cycle.
int ClashPairIndex(int pairIndex) { return CycleIndex(pairIndex + 54, 60); }

// The first day on or after `from` whose stem (or branch) is `target`.
int FirstStemDayFrom(int from, int target) { return from + CycleIndex(target - DayStem(from), 10); }
int FirstBranchDayFrom(int from, int target) {
  return from + CycleIndex(target - CycleIndex(from - kJiaziDay, 12), 12);
}

// MM-DD of a day number, written at `out` (five characters).
void WriteMonthDay(int dayNumber, char* out) {
  const auto ymd = std::chrono::year_month_day{SysDaysOfDayNumber(dayNumber)};
  const unsigned m = static_cast<unsigned>(ymd.month()), d = static_cast<unsigned>(ymd.day());
  out[0] = static_cast<char>('0' + m / 10);
  out[1] = static_cast<char>('0' + m % 10);
  out[2] = '-';
  out[3] = static_cast<char>('0' + d / 10);
  out[4] = static_cast<char>('0' + d % 10);
}

// The texts that follow from a pair, a stem, a mansion or an hour alone,
// made once from the rules and tables above, so that describing a day only
// copies them (every day of 1881..2060 in a few tens of milliseconds).
struct FixedTexts {
  std::string pair[60], nayin[60], clash[60], dayClash[60], pengzu[60], fetus[60];
  std::string directions[10];
  std::string mansion[28], mansionWithLuck[28];
  std::string pentad[72];
  std::string hourName[12], hourSpan[12];
  std::string spiritWithPath[12];
  bool yellowPath[12];
  // The hour table of each day pair: the stems of the hours follow the
  // day's stem, their spirits the day's branch.
  AlmanacHour hours[60][12];
};

const FixedTexts& Texts() {
  static const FixedTexts texts = [] {
    FixedTexts t;
    for (int p = 0; p < 60; ++p) {
      const int clash = ClashPairIndex(p);
      t.pair[p] = PairText(p);
      t.nayin[p] = kNayin[p / 2];
      t.clash[p] = "冲" + std::string(kAnimals[clash % 12]) + "(" + PairText(clash) + ")";
      t.dayClash[p] = t.clash[p] + " 煞" + std::string(kShaDirection[p % 12]);
      t.pengzu[p] = std::string(kPengzuStem[p % 10]) + " " + std::string(kPengzuBranch[p % 12]);
      t.fetus[p] = std::string(kFetusSpirit[p].place) + std::string(kFetusSpirit[p].direction);
    }
    for (int s = 0; s < 10; ++s) {
      t.directions[s] = "喜神" + std::string(kJoySpirit[s]) + " 福神" + std::string(kFortuneSpirit[s]) + " 财神" +
                        std::string(kWealthSpirit[s]) + " 阳贵神" + std::string(kYangNoble[s]) + " 阴贵神" +
                        std::string(kYinNoble[s]);
    }
    for (int m = 0; m < 28; ++m) {
      const MansionEntry& e = kMansions[m];
      t.mansion[m] = std::string(e.name) + std::string(e.planet) + std::string(e.animal);
      t.mansionWithLuck[m] = t.mansion[m] + (e.lucky ? " 吉" : " 凶");
    }
    for (int k = 0; k < 72; ++k)
      t.pentad[k] = std::string(kTermNames[k / 3]) + " " + std::string(kPentadNames[k % 3]) + " " + std::string(kPentads[k]);
    for (int k = 0; k < 12; ++k) {
      t.yellowPath[k] = IsYellowPathSpirit(k);
      t.spiritWithPath[k] = std::string(kDaySpirits[k]) + (t.yellowPath[k] ? " 黄道" : " 黑道");
    }
    for (int b = 0; b < 12; ++b) {
      // 子 is 23:00-00:59, 丑 01:00-02:59 .. 亥 21:00-22:59.
      const int start = CycleIndex(2 * b - 1, 24), end = CycleIndex(start + 1, 24);
      t.hourName[b] = std::string(kBranches[b]) + "时";
      t.hourSpan[b] = {static_cast<char>('0' + start / 10), static_cast<char>('0' + start % 10), ':', '0', '0', '-',
                       static_cast<char>('0' + end / 10), static_cast<char>('0' + end % 10), ':', '5', '9'};
    }
    for (int day = 0; day < 60; ++day) {
      const int firstHourStem = CycleIndex(2 * (day % 10), 10);  // 甲己 甲子, 乙庚 丙子 .. (五鼠遁)
      for (int b = 0; b < 12; ++b) {
        AlmanacHour& h = t.hours[day][b];
        const int pair = PairIndex(CycleIndex(firstHourStem + b, 10), b);
        const int hourSpirit = DaySpiritOf(b, day % 12);
        h.branch = b;
        h.name = t.hourName[b];
        h.span = t.hourSpan[b];
        h.pair = t.pair[pair];
        h.nayin = t.nayin[pair];
        h.spirit = kDaySpirits[hourSpirit];
        h.yellowPath = IsYellowPathSpirit(hourSpirit);
        h.clash = t.clash[pair];
        h.sha = kShaDirection[b];
      }
    }
    return t;
  }();
  return texts;
}

}  // namespace

DayAlmanac DescribeAlmanac(DateValue moment) {
  const FixedTexts& texts = Texts();
  moment = ClampDate(moment);
  const int d = DayNumber(moment);
  const MomentPairPlaces places = PairPlacesOfMoment(moment);
  const int dayIndex = CycleIndex(d - kJiaziDay, 60);
  const int stem = dayIndex % 10, branch = dayIndex % 12;
  const int clash = ClashPairIndex(dayIndex);
  const int mansion = CycleIndex(static_cast<long long>(d) - kMansionAnchorDay + kMansionAnchor, 28);

  const YearEvents& year = EventsOfYear(YearOfDayNumber(d));
  const int monthBranch = SolarMonthBranch(d);  // from the civil day of the month's 节
  const int spirit = DaySpiritOf(branch, monthBranch);
  const TermOnDay term = LatestTermOnOrBefore(d);
  const int pentad = (d - term.day) / 5 < 2 ? (d - term.day) / 5 : 2;

  const int plumIn = FirstStemDayFrom(year.termDay[kGrainInEar - 1], kBingStem);
  const int plumOut = FirstBranchDayFrom(year.termDay[kSlightHeat - 1], kWeiBranch);

  // Every field named once, so that the value is written once.
  return DayAlmanac{
      .day = static_cast<DateValue>(d),
      .yearPair = PairName(places.year),
      .monthPair = PairName(places.month),
      .dayPair = PairName(places.day),
      .hourPair = PairName(places.hour),
      .yearNayin = texts.nayin[places.year],
      .monthNayin = texts.nayin[places.month],
      .dayNayin = texts.nayin[dayIndex],
      .hourNayin = texts.nayin[places.hour],
      .clashAnimal = kAnimals[clash % 12],
      .clashPair = texts.pair[clash],
      .sha = kShaDirection[branch],
      .clash = texts.clash[dayIndex],
      .clashText = texts.dayClash[dayIndex],
      .mansion = mansion,
      .mansionName = texts.mansion[mansion],
      .mansionLucky = kMansions[mansion].lucky,
      .mansionText = texts.mansionWithLuck[mansion],
      .spirit = kDaySpirits[spirit],
      .yellowPath = texts.yellowPath[spirit],
      .spiritText = texts.spiritWithPath[spirit],
      .monthBranch = monthBranch,
      .pengzu = texts.pengzu[dayIndex],
      .fetusSpirit = texts.fetus[dayIndex],
      .joySpirit = kJoySpirit[stem],
      .fortuneSpirit = kFortuneSpirit[stem],
      .wealthSpirit = kWealthSpirit[stem],
      .yangNoble = kYangNoble[stem],
      .yinNoble = kYinNoble[stem],
      .directionsText = texts.directions[stem],
      .pentadTerm = term.term,
      .pentad = pentad,
      .pentadText = texts.pentad[(term.term - 1) * 3 + pentad],
      .plumRainsIn = static_cast<DateValue>(plumIn),
      .plumRainsOut = static_cast<DateValue>(plumOut),
      .plumRainsMark = d == plumIn ? kPlumRainsIn : d == plumOut ? kPlumRainsOut : std::string_view(),
      .hours = texts.hours[dayIndex],
      .guidance = DescribeGuidance(d),
  };
}

std::string PlumRainsText(const DayAlmanac& a) {
  constexpr std::string_view kIn = "入梅 ", kOut = " 出梅 ";
  char text[kIn.size() + 5 + kOut.size() + 5];
  char* at = std::copy(kIn.begin(), kIn.end(), text);
  WriteMonthDay(DayNumber(a.plumRainsIn), at);
  at = std::copy(kOut.begin(), kOut.end(), at + 5);
  WriteMonthDay(DayNumber(a.plumRainsOut), at);
  return std::string(text, sizeof text);
}
