#include "almanac/day_description.h"

#include <array>
#include <chrono>

#include "almanac/day_sheet.h"
#include "anniversaries/anniversaries_in_force.h"
#include "core/date_arithmetic.h"
#include "core/date_conversions.h"
#include "core/day_names.h"
#include "core/day_officers.h"
#include "core/folk_days.h"
#include "core/lunar_year_table.h"
#include "core/text_trim.h"
#include "lunar_service/cycle_texts.h"
#include "lunar_service/day_pairs.h"
#include "lunar_service/folk_periods.h"
#include "lunar_service/lunar_service.h"
#include "lunar_service/moon_phases.h"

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

// The parts of a day outside the lunar year table: its date, weekday and
// ISO week (inside it, the day's sheet holds them).
void DescribeCivilDay(int n, DayDescription& d) {
  const std::chrono::sys_days sysDay = SysDaysOfDayNumber(n);
  const std::chrono::year_month_day ymd{sysDay};
  d.year = static_cast<int>(ymd.year());
  d.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  d.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  d.weekday = static_cast<int>(std::chrono::weekday{sysDay}.c_encoding()) + 1;
  d.isoWeek = IsoWeekOfDate(d.year, d.month, d.day);
}

// The parts of a day of the lunar year table, read from its sheet.
void DescribeTableDay(const DaySheet& s, DayDescription& d) {
  d.year = s.year;
  d.month = s.month;
  d.day = s.day;
  d.weekday = s.weekday;
  d.isoWeek = {s.isoYear, s.isoWeek};
  d.lunar = {s.lunarYear, s.lunarMonth, s.lunarDay, s.leap};
  d.monthLength = s.monthLength;
  d.solarTerm = s.solarTerm;
  if (d.solarTerm != 0) d.solarTermName = kTermNames[d.solarTerm - 1];
  d.lunarFestival = SheetText(s.lunarFestival);
  d.gregorianFestival = SheetText(s.gregorianFestival);
  d.lowerLine = SheetText(s.lowerLine);
  d.lowerLineInk = static_cast<Ink>(s.lowerLineInk);
  d.lowerLineWithFolkDays = SheetText(s.lowerLineWithFolkDays);
  d.lowerLineWithFolkDaysInk = static_cast<Ink>(s.lowerLineWithFolkDaysInk);
  if (s.hasFolkDays) {
    d.folkDays = FolkDaysOf(d.lunar, d.monthLength, s.eveOfQingming);
    d.folkDayNames = FolkDayNames(d.folkDays);
  }
}

}  // namespace

DayDescription DescribeCalendarDay(DateValue day) {
  DayDescription d;
  const int n = DayNumber(day);  // clamped into 0100-01-01..9999-12-31
  d.date = static_cast<DateValue>(n);
  d.inLunarTable = n >= kLunarTableFirst && n <= kLunarTableLast;
  if (d.inLunarTable) {
    DescribeTableDay(DaySheetOf(n), d);
  } else {
    DescribeCivilDay(n, d);
  }
  d.weekdayName = WeekdayText(d.weekday);
  d.numberInk = d.weekday == 1 ? Ink::Red : d.weekday == 7 ? Ink::Blue : Ink::Black;
  return d;
}

DayDescription DescribeLunarDay(DateValue day) {
  DayDescription d = DescribeCalendarDay(day);
  d.holiday = DescribeHoliday(d.year, d.month, d.day, d.weekday);
  for (AnniversaryOccurrence& o : AnniversariesOnDay(d.date)) d.anniversaries.push_back(std::move(o.title));
  return d;
}

DayDescription DescribeDay(DateValue day, OfficerChangeover changeover) {
  DayDescription d = DescribeLunarDay(day);
  d.inAlmanacYears = InAlmanacYears(d.year);  // inside the lunar year table
  if (!d.inAlmanacYears) return d;
  const DaySheet& s = DaySheetOf(static_cast<int>(d.date));
  d.yearPair = PairName(s.yearPair);
  d.monthPair = PairName(s.monthPair);
  d.dayPair = PairName(s.dayPair);
  d.zodiac = kAnimals[s.yearPair % 12];  // the animal changes with the year pair
  const bool asPrinted = changeover == OfficerChangeover::kTermDay;
  const int officer = asPrinted ? s.officerAsPrinted : s.officer;
  d.officer = OfficerNameText(officer);
  d.auspicious = asPrinted ? s.auspiciousAsPrinted : s.auspicious;
  d.advice = OfficerAdviceText(officer);
  const AdviceParts& parts = OfficerAdviceParts()[static_cast<std::size_t>(officer)];
  d.suitable = parts.suitable;
  d.unsuitable = parts.unsuitable;
  d.officerAsPrinted = OfficerNameText(s.officerAsPrinted);
  return d;
}

DayDescription DescribeDayInFull(DateValue day) {
  DayDescription d = DescribeDay(day);
  // Inside the lunar year table the day's sheet says which of these the day
  // has: only a day that has one asks the service for it.
  const DaySheet* s = d.inLunarTable ? &DaySheetInFullOf(static_cast<int>(d.date)) : nullptr;
  if (!s || s->moonPhase != 0) {
    if (const std::optional<MoonPhase> phase = MoonPhaseOfDay(d.date)) {
      d.moonPhase = phase->kind;
      d.moonPhaseName = kMoonPhaseNames[phase->kind];
      d.moonPhaseMoment = phase->moment;
    }
  }
  if (s) {
    if (s->folkPeriod != 0) {
      d.folkPeriod = FolkPeriodText(s->folkPeriod - 1, s->folkPeriodDay);
      d.inDogDays = s->folkPeriod - 1 <= kLastFu;
    }
  } else if (std::optional<FolkPeriodDay> folk = FolkPeriodOfDay(d.date)) {
    d.folkPeriod = std::move(folk->text);
    d.inDogDays = folk->period <= kLastFu;
  }
  if (!s || s->monthStartDoubt) d.monthStartDoubt = MonthStartDoubtOfDay(d.date);
  return d;
}
