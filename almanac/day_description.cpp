#include "almanac/day_description.h"

#include <array>
#include <chrono>

#include "almanac/day_officer_name.h"
#include "almanac/lower_line.h"
#include "anniversaries/anniversaries_in_force.h"
#include "core/date_arithmetic.h"
#include "core/date_conversions.h"
#include "core/day_names.h"
#include "core/day_officers.h"
#include "core/festivals.h"
#include "core/folk_days.h"
#include "core/lunar_year_table.h"
#include "core/solar_term_numbers.h"
#include "core/text_trim.h"
#include "lunar_service/cycle_texts.h"
#include "lunar_service/day_pairs.h"
#include "lunar_service/folk_periods.h"
#include "lunar_service/lunar_service.h"
#include "lunar_service/moon_phases.h"
#include "lunar_service/term_of_day.h"
#include "lunar_service/year_events_cache.h"

namespace {

// The 宜 and 忌 parts of each officer's advice, split once: the advice is
// the 宜 part, then CR LF CR LF and the 忌 part where there is one, and each
// part is shown without its trailing blanks.
struct AdviceParts {
  std::string_view suitable, unsuitable;
};

const std::array<AdviceParts, kOfficerCount>& OfficerAdviceParts() {
  static const std::array<AdviceParts, kOfficerCount> parts = [] {
    std::array<AdviceParts, kOfficerCount> all;
    auto trimmed = [](std::string_view part) { return part.substr(0, TrimRight(part).size()); };
    for (int k = 0; k < kOfficerCount; ++k) {
      const std::string_view advice = OfficerAdviceText(k);
      const std::size_t split = advice.find("\r\n\r\n");
      AdviceParts& p = all[static_cast<std::size_t>(k)];
      p.suitable = trimmed(advice.substr(0, split));
      if (split != std::string_view::npos) p.unsuitable = trimmed(advice.substr(split + 4));
    }
    return all;
  }();
  return parts;
}

// The term whose moment falls on day n of Gregorian year `year`, and
// whether 清明 falls on the day after (the eve of 清明 is 寒食节).
struct TermsAround {
  int term = 0;
  bool eveOfQingming = false;
};

TermsAround TermsAroundDay(int n, int year) {
  TermsAround t;
  t.term = SolarTermOfDayNumber(n);
  // 清明 falls in early April, never on 1 January: day n + 1 lies in `year`
  // whenever it can be 清明's day.
  t.eveOfQingming = EventsOfYear(year).termDay[kQingmingTerm - 1] == n + 1;
  return t;
}

}  // namespace

DayDescription DescribeLunarDay(DateValue day) {
  DayDescription d;
  const int n = DayNumber(day);  // clamped into 0100-01-01..9999-12-31
  const std::chrono::sys_days sysDay = SysDaysOfDayNumber(n);
  const std::chrono::year_month_day ymd{sysDay};
  d.year = static_cast<int>(ymd.year());
  d.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  d.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  d.date = static_cast<DateValue>(n);
  d.weekday = static_cast<int>(std::chrono::weekday{sysDay}.c_encoding()) + 1;
  d.weekdayName = WeekdayText(d.weekday);
  d.isoWeek = IsoWeekOfDate(d.year, d.month, d.day);
  d.numberInk = d.weekday == 1 ? Ink::Red : d.weekday == 7 ? Ink::Blue : Ink::Black;
  d.holiday = DescribeHoliday(d.year, d.month, d.day, d.weekday);
  for (AnniversaryOccurrence& o : AnniversariesOnDay(d.date)) d.anniversaries.push_back(std::move(o.title));

  d.inLunarTable = n >= kLunarTableFirst && n <= kLunarTableLast;
  if (!d.inLunarTable) return d;
  const TableLunarResult lunar = TableLunarDateOfDayNumber(n);
  d.lunar = lunar.date;
  d.monthLength = lunar.monthLength;
  const TermsAround terms = TermsAroundDay(n, d.year);
  d.solarTerm = terms.term;
  if (d.solarTerm != 0) d.solarTermName = kTermNames[d.solarTerm - 1];
  d.lunarFestival = LunarFestivalName(lunar.date.month, lunar.date.day);  // leap months too
  d.gregorianFestival = SolarFestivalName(d.month, d.day, d.weekday);
  d.lowerLine = LowerLine(lunar, d.solarTermName, d.lunarFestival, d.gregorianFestival);
  d.lowerLineInk = LowerLineInk(d.lowerLine);
  d.folkDays = FolkDaysOf(lunar.date, lunar.monthLength, terms.eveOfQingming);
  if (d.folkDays.empty()) {
    d.lowerLineWithFolkDays = d.lowerLine;
    d.lowerLineWithFolkDaysInk = d.lowerLineInk;
  } else {
    d.folkDayNames = FolkDayNames(d.folkDays);
    d.lowerLineWithFolkDays =
        LowerLine(lunar, d.solarTermName, d.lunarFestival, d.gregorianFestival, d.folkDays.front().name);
    d.lowerLineWithFolkDaysInk = LowerLineInk(d.lowerLineWithFolkDays);
  }
  return d;
}

DayDescription DescribeDay(DateValue day) {
  DayDescription d = DescribeLunarDay(day);
  d.inAlmanacYears = InAlmanacYears(d.year);
  if (!d.inAlmanacYears) return d;
  const DayPairPlaces pairs = PairPlacesOfDay(static_cast<int>(d.date));
  d.yearPair = PairName(pairs.year);
  d.monthPair = PairName(pairs.month);
  d.dayPair = PairName(pairs.day);
  d.zodiac = kAnimals[pairs.year % 12];  // the animal changes with the year pair
  const int officer = DayOfficerNumber(d.year, d.month, d.day);
  d.officer = OfficerNameText(officer);
  d.auspicious = IsAuspiciousOfficer(d.officer);
  d.advice = OfficerAdviceText(officer);
  if (officer >= 0) {
    const AdviceParts& parts = OfficerAdviceParts()[static_cast<std::size_t>(officer)];
    d.suitable = parts.suitable;
    d.unsuitable = parts.unsuitable;
  }
  return d;
}

DayDescription DescribeDayInFull(DateValue day) {
  DayDescription d = DescribeDay(day);
  if (const std::optional<MoonPhase> phase = MoonPhaseOfDay(d.date)) {
    d.moonPhase = phase->kind;
    d.moonPhaseName = kMoonPhaseNames[phase->kind];
    d.moonPhaseMoment = phase->moment;
  }
  if (std::optional<FolkPeriodDay> folk = FolkPeriodOfDay(d.date)) {
    d.folkPeriod = std::move(folk->text);
    d.inDogDays = folk->period <= kLastFu;
  }
  d.monthStartDoubt = MonthStartDoubtOfDay(d.date);
  return d;
}
