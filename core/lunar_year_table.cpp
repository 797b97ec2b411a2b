#include "core/lunar_year_table.h"

#include <array>

#include "core/date_arithmetic.h"

namespace {

// Lunar years 1881 to 2060, one row each, in order. Four rows differ from
// older printed tables so that every month starts on the civil day of its new
// moon in Beijing time and the leap month is the first month without a
// principal term, as modern published calendars have it:
//   1989: month 7 begins 1989-08-02 (new moon 00:05 UTC+8), not 08-01;
//   2033: the leap month follows month 11 and begins 2033-12-22;
//   2035: month 4 begins 2035-05-08 (new moon 04:04 UTC+8), not 05-07;
//   2055: the leap month 6 has 30 days, which closes what was a one-day gap
//         before 2056-02-15 (2056-02-14 is lunar 2055, month 12, day 29).
// With these rows the months of every row add up to the next row's new year.
constexpr std::array<const char*, kLunarYearRows> kLunarYearRowTexts = {
    "18810130010101811010", "18820218010101011011", "18830208001001011101", "18840128100141011011", "18850215100100101011", "18860204101010010101",
    "18870124110810010101", "18880212101101001010", "18890131101101010101", "18900121081011010101", "18910209010101011011", "18920130001008110111",
    "18930217001001010111", "18940206010100101011", "18950126101080101010", "18960213111010010101", "18970202011010101010", "18980122108110101010",
    "18990210101010110101", "19000131010010181101", "19010219010010101110", "19020208101001010111", "19030129010141001101", "19040216110100100110",
    "19050204110110010101", "19060125011501010101", "19070213010101101010", "19080202100110101101", "19090122080101011101", "19100210010010101110",
    "19110130101008011011", "19120218101001001101", "19130206110100100101", "19140126110150101001", "19150214101101010101", "19160204010101101010",
    "19170123141011011010", "19180211100101011011", "19190201010010510111", "19200220010010011011", "19210208101001001011", "19220128101141001011",
    "19230216011010100101", "19240205011011010100", "19250124101510110101", "19260213001010110110", "19270202100101010111", "19280123080100101111",
    "19290210010010010111", "19300130011008010110", "19310217110101001010", "19320206111010100101", "19330126011090101001", "19340214010110101101",
    "19350204001010110110", "19360124105001101110", "19370211100100101110", "19380131110010501101", "19390219110010010101", "19400208110101001010",
    "19410127110115001010", "19420215101101010101", "19430205010101101010", "19440125101501011011", "19450213001001011101", "19460202100100101101",
    "19470122180100101011", "19480210101010010101", "19490129101101410101", "19500217011011001010", "19510206101101010101", "19520127010150110101",
    "19530214010011011010", "19540203101001011011", "19550124015001010111", "19560212010100101011", "19570131101010081010", "19580218111010010101",
    "19590208011010101010", "19600128101018101010", "19610215101010110101", "19620205010010110110", "19630125101410101110", "19640213101001010111",
    "19650202010100100110", "19660121118100100110", "19670209110110010101", "19680130010110810101", "19690217010101101010", "19700206100101101101",
    "19710127010081011101", "19720215010010101101", "19730203101001001101", "19740123110801001101", "19750211110100100101", "19760131110101080101",
    "19770218101101010100", "19780207101101101010", "19790128100109011010", "19800216100101011011", "19810205010010011011", "19820125101410010111",
    "19830213101001001011", "19840202101100100811", "19850220011010100101", "19860209011011010100", "19870129101018110100", "19880217101010110110",
    "19890206100101010111", "19900127010080101111", "19910215010010010111", "19920204011001001011", "19930123018101001010", "19940210111010100101",
    "19950131011010180101", "19960219010110101100", "19970207101010110110", "19980128100141101101", "19990216100100101110", "20000205110010010110",
    "20010124110810010101", "20020212110101001010", "20030201110110100101", "20040122081101010101", "20050209010101101010", "20060129101010811011",
    "20070218001001011101", "20080207100100101101", "20090126110080101011", "20100214101010010101", "20110203101101001010", "20120123101810101010",
    "20130210101011010101", "20140131010101018101", "20150219010010111010", "20160208101001011011", "20170128010105010111", "20180216010100101011",
    "20190205101010010011", "20200125011810010101", "20210212011010101010", "20220201101011010101", "20230122080110110101", "20240210010010110110",
    "20250129101008101110", "20260217101001001110", "20270206110100100110", "20280126111080100110", "20290213110101010011", "20300203010110101010",
    "20310123018101101010", "20320211100101101101", "20330131010010101181", "20340219010010101101", "20350208101001001101", "20360128110105001011",
    "20370215110100100101", "20380204110101010010", "20390124110181010100", "20400212101101011010", "20410201010101101101", "20420122080101011011",
    "20430210010010011011", "20440130101001410111", "20450217101001001011", "20460206101010100101", "20470126101150100101", "20480214011011010010",
    "20490202101011011010", "20500123015010110110", "20510211100100110111", "20520201010010081111", "20530219010010010111", "20540208011001001011",
    "20550128011015001010", "20560215111010100101", "20570204011010110010", "20580124101501101100", "20590212101010101110", "20600202100100101110",
};

int Digits(std::string_view text, std::size_t first, std::size_t count) {
  int value = 0;
  for (std::size_t i = first; i < first + count && i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
  }
  return value;
}

bool HasThirtyDays(int code) { return code == 1 || code == 8 || code == 9; }
bool LeapOfTwentyNine(int code) { return code == 4 || code == 8; }
bool LeapOfThirty(int code) { return code == 5 || code == 9; }

}  // namespace

std::string_view LunarYearRowText(int k) {
  return k >= 0 && k < kLunarYearRows ? kLunarYearRowTexts[k] : "";
}

bool InLunarTable(DateValue day) {
  const int n = DayNumber(day);
  return n >= DayNumber(kLunarTableFirst) && n <= DayNumber(kLunarTableLast);
}

LunarYearRow ParseLunarYearRow(std::string_view row) {
  LunarYearRow parsed;
  parsed.newYear = MakeDate(Digits(row, 0, 4), Digits(row, 4, 2), Digits(row, 6, 2), 0, 0, 0);
  for (int i = 1; i <= 12; ++i) parsed.monthCode[i] = Digits(row, 7 + i, 1);
  return parsed;
}

namespace {

// The rows parsed once: each row's new-year day and its months in order
// (each regular month before its leap month), with the day each starts on
// counted from the new year.
struct ParsedMonth {
  int start = 0;   // 0 on the new-year day
  int length = 0;  // 29 or 30
  int number = 0;  // 1..12
  bool leap = false;
};

struct ParsedRow {
  int newYear = 0;  // day number
  int count = 0;    // 12 or 13
  ParsedMonth months[13];
};

const std::array<ParsedRow, kLunarYearRows>& ParsedRows() {
  static const std::array<ParsedRow, kLunarYearRows> rows = [] {
    std::array<ParsedRow, kLunarYearRows> parsed{};
    for (int k = 0; k < kLunarYearRows; ++k) {
      const LunarYearRow row = ParseLunarYearRow(kLunarYearRowTexts[static_cast<std::size_t>(k)]);
      ParsedRow& p = parsed[static_cast<std::size_t>(k)];
      p.newYear = DayNumber(row.newYear);
      int used = 0;
      for (int i = 1; i <= 12; ++i) {
        const int code = row.monthCode[i];
        const int length = HasThirtyDays(code) ? 30 : 29;
        p.months[p.count++] = {used, length, i, false};
        used += length;
        if (LeapOfTwentyNine(code) || LeapOfThirty(code)) {
          const int leapLength = LeapOfThirty(code) ? 30 : 29;
          p.months[p.count++] = {used, leapLength, i, true};
          used += leapLength;
        }
      }
    }
    return parsed;
  }();
  return rows;
}

}  // namespace

// TableLunarDate: the lunar date of a Gregorian day, from the lunar year table.
//
// Given:    day   a DateValue between 1881-01-30 and 2060-12-31 (its time of
//                 day is not used)
// Returns:  the lunar year, month (1..12), day (1..30) and leap flag, and the
//           length (29 or 30) of the lunar month holding the day.
// Notes:    A day belongs to the last row whose lunar new year is on or
//           before it. Months are walked in order, each regular month
//           before its leap month. A day outside the table's range gives
//           the nearest row's first or last month rather than reading past
//           the table.
TableLunarResult TableLunarDate(DateValue day) {
  // Days are compared as calendar day numbers, which orders them as the
  // ordering rule does for dates at 00:00 and ignores the time of day.
  return TableLunarDateOfDayNumber(DayNumber(day));
}

TableLunarResult TableLunarDateOfDayNumber(int dayNumber) {
  const auto& rows = ParsedRows();
  // A lunar year is 354 to 384 days long: start from the row the day's
  // distance from the first new year suggests and step to the right one.
  long long guess = (static_cast<long long>(dayNumber) - rows[0].newYear) / 366;
  int index = static_cast<int>(guess < 0 ? 0 : guess >= kLunarYearRows ? kLunarYearRows - 1 : guess);
  while (index + 1 < kLunarYearRows && dayNumber >= rows[static_cast<std::size_t>(index + 1)].newYear) ++index;
  while (index > 0 && dayNumber < rows[static_cast<std::size_t>(index)].newYear) --index;
  const ParsedRow& row = rows[static_cast<std::size_t>(index)];
  const int year = kLunarTableFirstYear + index;
  const int n = dayNumber - row.newYear;  // 0 on the new-year day

  if (n < 0) return {{year, 1, 1, false}, 29};
  for (int i = 0; i < row.count; ++i) {
    const ParsedMonth& m = row.months[i];
    if (n < m.start + m.length) return {{year, m.number, n - m.start + 1, m.leap}, m.length};
  }
  // Past the row's last month (only after 2060-12-31): the last day of month 12.
  const ParsedMonth& last = row.months[row.count - 1];
  const int lastLength = last.leap ? row.months[row.count - 2].length : last.length;
  return {{year, 12, lastLength, false}, lastLength};
}
