// ShenShaDayOf and the sets of a day; see shensha_day.h.
#include "almanac/shensha_day.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

#include "almanac/almanac_tables.h"
#include "core/date_conversions.h"
#include "core/date_value.h"
#include "core/day_officers.h"
#include "lunar_service/cycle_texts.h"
#include "lunar_service/day_cycle.h"
#include "lunar_service/day_pairs.h"
#include "lunar_service/folk_periods.h"
#include "lunar_service/lunar_service.h"
#include "lunar_service/moon_phases.h"
#include "lunar_service/solar_month.h"
#include "lunar_service/year_events_cache.h"

namespace {

constexpr int kLiChun = 1;     // term 1, 立春
constexpr int kChunFen = 4;    // 春分
constexpr int kQiuFen = 16;    // 秋分
constexpr int kWuStem = 4;     // 戊

// Place of the pair with stem s and branch b (same parity).
int PairIndex(int stem, int branch) { return CycleIndex(6 * stem - 5 * branch, 60); }

// The fields of a rule's days, separated by ASCII blanks.
std::vector<std::string_view> Fields(std::string_view when) {
  std::vector<std::string_view> fields;
  while (!when.empty()) {
    const auto blank = when.find(' ');
    fields.push_back(when.substr(0, blank));
    if (blank == std::string_view::npos) break;
    when.remove_prefix(blank + 1);
  }
  return fields;
}

int IndexIn(std::span<const std::string_view> names, std::string_view name) {
  const auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

// PairsOfField: the pairs a field of days names, a bit each (bit p for
// pair p): a stem names its six pairs, a branch its five, a stem followed
// by a branch its pair; "-" none. Each character is three bytes of UTF-8.
std::uint64_t PairsOfField(std::string_view field) {
  std::uint64_t pairs = 0;
  if (field == "-") return 0;
  for (std::size_t i = 0; i + 3 <= field.size(); i += 3) {
    const int stem = IndexIn(kStems, field.substr(i, 3));
    const int branch = stem < 0 ? IndexIn(kBranches, field.substr(i, 3)) : -1;
    const int nextBranch = stem >= 0 && i + 6 <= field.size() ? IndexIn(kBranches, field.substr(i + 3, 3)) : -1;
    for (int p = 0; p < 60; ++p) {
      const bool named = nextBranch >= 0 ? p == PairIndex(stem, nextBranch)
                         : stem >= 0     ? p % 10 == stem
                                         : p % 12 == branch;
      if (named) pairs |= std::uint64_t{1} << p;
    }
    if (nextBranch >= 0) i += 3;
  }
  return pairs;
}

// The numbers of a field (lunar days "2,5", or one number).
std::vector<int> NumbersOf(std::string_view field) {
  std::vector<int> numbers;
  while (!field.empty()) {
    int n = 0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), n);
    if (ec != std::errc()) break;
    numbers.push_back(n);
    field.remove_prefix(static_cast<std::size_t>(end - field.data()));
    if (!field.empty() && field.front() == ',') field.remove_prefix(1);
  }
  return numbers;
}

int TermNumber(std::string_view name) { return IndexIn(kTermNames, name) + 1; }

bool Named(std::uint64_t pairs, int pair) { return (pairs >> pair) & 1; }

// The rows that read only the month and the pair, per month.
bool IsMonthPairForm(ShenShaForm form) {
  switch (form) {
    case ShenShaForm::kMonth: case ShenShaForm::kSeason: case ShenShaForm::kEveryMonth:
    case ShenShaForm::kOfficer: case ShenShaForm::kDaySpirit:
      return true;
    default:
      return false;
  }
}

// The pairs a month-and-pair row names in month m.
std::uint64_t MonthPairsOfRow(const ShenShaRule& rule, int m) {
  const std::vector<std::string_view> fields = Fields(rule.when);
  const int monthBranch = (m + 2) % 12;
  switch (rule.form) {
    case ShenShaForm::kMonth: return PairsOfField(fields.at(static_cast<std::size_t>(m)));
    case ShenShaForm::kSeason: return PairsOfField(fields.at(static_cast<std::size_t>(m / 3)));
    case ShenShaForm::kEveryMonth: return PairsOfField(fields.at(0));
    case ShenShaForm::kOfficer: {
      int officer = 0;
      while (officer < kOfficerCount && OfficerNameText(officer) != rule.when) ++officer;
      return PairsOfField(kBranches[(monthBranch + officer) % 12]);
    }
    case ShenShaForm::kDaySpirit: {
      const int spirit = IndexIn(kDaySpirits, rule.when);
      std::uint64_t pairs = 0;
      for (int p = 0; p < 60; ++p)
        if (DaySpiritOf(p % 12, monthBranch) == spirit) pairs |= std::uint64_t{1} << p;
      return pairs;
    }
    default: return 0;
  }
}

// A row read from more than the month and the pair, its fields parsed once.
struct DayRow {
  const ShenShaRule* rule = nullptr;
  int id = 0;
  std::vector<std::uint64_t> pairs;       // per field: the pairs it names
  std::vector<std::vector<int>> numbers;  // per field: its numbers
  std::vector<int> terms;                 // the terms named, for the forms of terms
};

// The rows of the other forms in table order; row i is bit i of
// ShenShaDayMarks.
const std::vector<DayRow>& DayRows() {
  static const std::vector<DayRow> rows = [] {
    std::vector<DayRow> r;
    const auto rules = ShenShaRules();
    for (int i = 0; i < static_cast<int>(rules.size()); ++i) {
      const ShenShaRule& rule = rules[static_cast<std::size_t>(i)];
      if (IsMonthPairForm(rule.form)) continue;
      DayRow row{&rule, ShenShaIdOfRow(i), {}, {}, {}};
      for (const std::string_view field : Fields(rule.when)) {
        row.pairs.push_back(PairsOfField(field));
        row.numbers.push_back(NumbersOf(field));
        if (const int term = TermNumber(field); term > 0) row.terms.push_back(term);
      }
      r.push_back(std::move(row));
    }
    if (r.size() > 64) throw std::logic_error("more rows of the day than ShenShaDayMarks has bits");
    return r;
  }();
  return rows;
}

// 无禄 lifted by 卷十 f.67a-68a: the day's 禄 filled by the year's or the
// month's branch, or by the sun's sign (the 太阳 from a 中气 to the next),
// the meeting of 岁德合 and 月德合, of 天德合 and 岁德, or the three stems of
// year, month and day alike; 癸亥 never.
bool NoLuLifted(const ShenShaDay& d, int monthStem) {
  const std::string_view day = PairName(d.pair);
  if (day == "癸亥") return false;
  struct Filled {
    int branch;
    std::string_view days;
  };
  // 寅年月甲辰日 卯年月乙巳日 巳年月丙申戊戌日 午年月丁亥己丑日 申年月庚辰日 酉年月辛巳日 亥年月壬申日
  constexpr Filled kByYearOrMonth[] = {{2, "甲辰"}, {3, "乙巳"}, {5, "丙申戊戌"}, {6, "丁亥己丑"},
                                      {8, "庚辰"}, {9, "辛巳"}, {11, "壬申"}};
  for (const Filled& f : kByYearOrMonth) {
    if ((d.yearBranch == f.branch || d.MonthBranch() == f.branch) && Named(PairsOfField(f.days), d.pair))
      return true;
  }
  // 雨水后壬申日 谷雨后辛巳日 小满后庚辰日 大暑后丁亥己丑日 处暑后丙申戊戌日 霜降后乙巳日 小雪后甲辰日
  struct AfterZhongQi {
    int term;
    std::string_view days;
  };
  constexpr AfterZhongQi kBySun[] = {{2, "壬申"},      {6, "辛巳"},      {8, "庚辰"}, {12, "丁亥己丑"},
                                     {14, "丙申戊戌"}, {18, "乙巳"}, {20, "甲辰"}};
  const int zhongQi = d.latestTerm % 2 == 0 ? d.latestTerm : (d.latestTerm == 1 ? 24 : d.latestTerm - 1);
  for (const AfterZhongQi& s : kBySun)
    if (zhongQi == s.term && Named(PairsOfField(s.days), d.pair)) return true;
  // 甲己年亥卯未月己丑日 乙庚年巳酉丑月乙巳日 丙辛年寅午戌月辛巳日 丁壬年申子辰月丁亥日
  const int yearStem5 = d.yearStem % 5, mb = d.MonthBranch();
  constexpr std::string_view kDeHe[4] = {"己丑", "乙巳", "辛巳", "丁亥"};
  constexpr int kDeHeMonths[4] = {3, 1, 2, 0};  // 亥卯未 (卯 mod 4 = 3), 巳酉丑 (1), 寅午戌 (2), 申子辰 (0)
  if (yearStem5 < 4 && mb % 4 == kDeHeMonths[yearStem5] && day == kDeHe[yearStem5]) return true;
  // 乙庚年亥月庚辰日 丙辛年巳月丙申日 丁壬年寅月壬申日 戊癸年申月戊戌日
  constexpr int kTianDeHeMonth[5] = {-1, 11, 5, 2, 8};
  constexpr std::string_view kTianDeHeDay[5] = {"", "庚辰", "丙申", "壬申", "戊戌"};
  if (yearStem5 > 0 && mb == kTianDeHeMonth[yearStem5] && day == kTianDeHeDay[yearStem5]) return true;
  // 甲年月甲辰日 .. 壬年月壬申日: the year's, the month's and the day's stems alike
  return d.yearStem == d.Stem() && monthStem == d.Stem();
}

bool Contains(const std::vector<int>& numbers, int n) {
  return std::find(numbers.begin(), numbers.end(), n) != numbers.end();
}

// DayRowNames: whether a row of the other forms names the day.
bool DayRowNames(const DayRow& row, const ShenShaDay& d, const ShenShaSet& monthPair) {
  auto pairs = [&row](int i) { return row.pairs.at(static_cast<std::size_t>(i)); };
  auto numbers = [&row](int i) -> const std::vector<int>& { return row.numbers.at(static_cast<std::size_t>(i)); };
  switch (row.rule->form) {
    case ShenShaForm::kDaysAfterJie:
      // Counted from the 节's civil day; 丑月's count (小寒 + 30) may reach
      // into the next month, so the month before's is asked too.
      return Contains(numbers(d.month), d.daysAfterJie) ||
             Contains(numbers((d.month + 11) % 12), d.daysAfterPreviousJie);
    case ShenShaForm::kDayBeforeTerm:
      return d.termTomorrow != 0 && Contains(row.terms, d.termTomorrow);
    case ShenShaForm::kTermDay:
      return d.termToday != 0 && Contains(row.terms, d.termToday);
    case ShenShaForm::kTermWindow: {
      // From the first term's day to the day before the second's: the
      // latest term lies in first .. second - 1, counted round the year.
      const int first = row.terms.at(0), second = row.terms.at(1);
      return CycleIndex(d.latestTerm - first, 24) < CycleIndex(second - first, 24);
    }
    case ShenShaForm::kEarthRule:
      // The 18 days before a 四立, which opens the month after a 季 month.
      if (d.month % 3 != 2 || d.daysToNextJie < 1 || d.daysToNextJie > 18) return false;
      return row.rule->when.empty() || Named(pairs(0), d.pair);
    case ShenShaForm::kYearStem:
      return Named(pairs(d.yearStem), d.pair);
    case ShenShaForm::kLunarDays:
      return Contains(numbers(row.numbers.size() == 1 ? 0 : d.lunarMonth - 1), d.lunarDay);
    case ShenShaForm::kNewMoonBranch:
      return Contains(numbers(d.newMoonBranch), d.lunarDay);
    case ShenShaForm::kLastLunarDay:
      return d.lastLunarDay;
    case ShenShaForm::kMoonPhaseDay:
      return d.moonPhaseDay;
    case ShenShaForm::kFuSheDay:
      return d.fuSheDay;
    case ShenShaForm::kNoLu: {
      if (!Named(pairs(0), d.pair)) return false;
      // 与天德月德并则不以无禄论 (卷十 f.67a); 天德合 and 月德合 are not named.
      static const int tianDe = ShenShaId("天德"), yueDe = ShenShaId("月德");
      if (monthPair[static_cast<std::size_t>(tianDe)] || monthPair[static_cast<std::size_t>(yueDe)]) return false;
      const int monthStem = CycleIndex(2 * (d.yearStem % 5) + 2 + d.month, 10);  // 五虎遁: 甲己之年丙寅首
      return !NoLuLifted(d, monthStem);
    }
    default:
      return false;
  }
}

struct MonthPairSets {
  std::array<ShenShaSet, 12 * 60> sets;
};

const MonthPairSets& MonthPairTable() {
  static const MonthPairSets table = [] {
    MonthPairSets t;
    const auto rules = ShenShaRules();
    for (int row = 0; row < static_cast<int>(rules.size()); ++row) {
      const ShenShaRule& rule = rules[static_cast<std::size_t>(row)];
      if (!IsMonthPairForm(rule.form)) continue;
      const auto id = static_cast<std::size_t>(ShenShaIdOfRow(row));
      for (int m = 0; m < 12; ++m) {
        const std::uint64_t pairs = MonthPairsOfRow(rule, m);
        for (int p = 0; p < 60; ++p)
          if (Named(pairs, p)) t.sets[static_cast<std::size_t>(m * 60 + p)].set(id);
      }
    }
    return t;
  }();
  return table;
}

// The 戊 days nearest the civil days of 春分 and 秋分 of a Gregorian year.
bool IsSheDay(int d, const YearEvents& year) {
  for (const int term : {kChunFen, kQiuFen}) {
    const int t = year.termDay[term - 1];
    const int ahead = CycleIndex(kWuStem - DayStem(t), 10);  // days to the next 戊, 0..9
    if (ahead <= 5 && d == t + ahead) return true;
    if (ahead >= 5 && d == t + ahead - 10) return true;
  }
  return false;
}

}  // namespace

ShenShaDay ShenShaDayOf(int dayNumber) {
  const int d = std::clamp(dayNumber, static_cast<int>(kFirstDate), static_cast<int>(kLastDate));
  ShenShaDay day;
  day.dayNumber = d;
  const SolarMonth month = SolarMonthOfDay(d);
  day.month = CycleIndex(month.branch - 2, 12);
  day.pair = CycleIndex(d - kJiaziDay, 60);
  day.daysAfterJie = d - month.firstDay;
  day.daysToNextJie = month.nextFirstDay - d;
  day.daysAfterPreviousJie = d - SolarMonthOfDay(month.firstDay - 1).firstDay;
  const TermOnDay latest = LatestTermOnOrBefore(d);
  day.latestTerm = latest.term;
  day.termToday = latest.day == d ? latest.term : 0;
  const TermOnDay next = LatestTermOnOrBefore(d + 1);
  day.termTomorrow = next.day == d + 1 ? next.term : 0;

  const int year = YearOfDayNumber(d);
  const YearEvents& events = EventsOfYear(year);
  const int solarYear = d >= events.termDay[kLiChun - 1] ? year : year - 1;
  day.solarYear = solarYear;
  day.yearStem = CycleIndex(solarYear - 4, 10);  // 4 (and 1984) was a 甲子 year
  day.yearBranch = CycleIndex(solarYear - 4, 12);

  const LunarDate lunar = SolarToLunar(static_cast<DateValue>(d));
  day.lunarMonth = lunar.month;
  day.lunarDay = lunar.day;
  day.lastLunarDay = lunar.day == LunarMonthDays(lunar.year, lunar.month, lunar.leap);
  day.newMoonBranch = CycleIndex(d - lunar.day + 1 - kJiaziDay, 12);
  day.moonPhaseDay = MoonPhaseOfDay(static_cast<DateValue>(d)).has_value();
  const std::optional<FolkPeriodDay> fu = FolkPeriodPlaceOfDay(d);
  day.fuSheDay = (fu && fu->period <= kLastFu && fu->day == 1) || IsSheDay(d, events);
  return day;
}

const ShenShaSet& ShenShaMonthPair(int month, int pair) {
  return MonthPairTable().sets[static_cast<std::size_t>(CycleIndex(month, 12) * 60 + CycleIndex(pair, 60))];
}

std::uint64_t ShenShaDayMarks(const ShenShaDay& day) {
  const ShenShaSet& monthPair = ShenShaMonthPair(day.month, day.pair);
  const std::vector<DayRow>& rows = DayRows();
  std::uint64_t marks = 0;
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (DayRowNames(rows[i], day, monthPair)) marks |= std::uint64_t{1} << i;
  return marks;
}

ShenShaSet ShenShaOfKey(int month, int pair, std::uint64_t marks) {
  ShenShaSet set = ShenShaMonthPair(month, pair);
  const std::vector<DayRow>& rows = DayRows();
  for (std::size_t i = 0; i < rows.size(); ++i)
    if ((marks >> i) & 1) set.set(static_cast<std::size_t>(rows[i].id));
  return set;
}

ShenShaSet ShenShaOf(const ShenShaDay& day) { return ShenShaOfKey(day.month, day.pair, ShenShaDayMarks(day)); }
