#include "holiday_import/check_arrangement.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <set>

#include "core/date_conversions.h"
#include "core/iso_date.h"

namespace {

int DayNumberOf(const ImportedDay& d) { return DayNumberOfDate(d.year, d.month, d.day); }

bool IsWeekend(int dayNumber) {
  const std::chrono::weekday w{SysDaysOfDayNumber(dayNumber)};
  return w == std::chrono::Saturday || w == std::chrono::Sunday;
}

std::string DateOf(int dayNumber) {
  const std::chrono::year_month_day ymd{SysDaysOfDayNumber(dayNumber)};
  return IsoDateText(static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                 static_cast<int>(static_cast<unsigned>(ymd.day())));
}

// RunGroup: the days off of one holiday form one run per group: 元旦's per
// the new year they belong to (a late-December day belongs to the next), so
// a year's file may hold both its own 元旦 and the next one's first days.
std::pair<std::string, int> RunGroup(const ImportedDay& d) {
  if (d.name == "元旦") return {d.name, d.month == 12 ? d.year + 1 : d.year};
  return {d.name, 0};
}

// StatusWords: a status as the checks name it.
std::string StatusWords(HolidayStatus status) {
  switch (status) {
    case HolidayStatus::Off: return "a day off (休)";
    case HolidayStatus::Work: return "a make-up working day (班)";
    case HolidayStatus::Half: return "an afternoon off (半)";
    case HolidayStatus::None: break;
  }
  return "no day";
}

// ByDate: each date once, with the first status and name it is listed
// with; an error when a date is listed with two statuses.
std::string ByDate(const ImportedArrangement& arrangement, std::map<int, ImportedDay>& byDay) {
  for (const ImportedDay& d : arrangement.days) {
    const auto [it, fresh] = byDay.emplace(DayNumberOf(d), d);
    if (!fresh && it->second.status != d.status) {
      // The statuses in one order, whichever the file gave first.
      const HolidayStatus a = std::min(it->second.status, d.status), b = std::max(it->second.status, d.status);
      return IsoDateText(d.year, d.month, d.day) + ": listed both as " + StatusWords(a) + " and as " + StatusWords(b);
    }
  }
  return {};
}

// SkipWeekdayWork: 班 on a Monday to Friday taken out, and the line that
// says so.
void SkipWeekdayWork(std::map<int, ImportedDay>& byDay, CheckedArrangement& checked) {
  std::vector<std::string> skipped;
  for (auto it = byDay.begin(); it != byDay.end();) {
    if (it->second.status == HolidayStatus::Work && !IsWeekend(it->first)) {
      skipped.push_back(DateOf(it->first));
      it = byDay.erase(it);
    } else {
      ++it;
    }
  }
  if (!skipped.empty()) {
    checked.skipped = "skipped " + std::to_string(skipped.size()) + " make-up working day" +
                      (skipped.size() == 1 ? "" : "s") + " on a weekday, an ordinary working day anyway:";
    for (const std::string& date : skipped) checked.skipped += " " + date;
    checked.skippedDates = skipped;
  }
}

constexpr std::string_view kNothingLeft = "it lists no day off and no make-up working day on a weekend";

// The regions whose law knows no make-up working day (only the mainland's
// notices and Taiwan's Executive Yuan swap a working day for a weekend
// day), and the one with afternoons off (Macau's public administration),
// in English for the check's line.
std::string_view RegionWithoutWorkdays(Region region) {
  switch (region) {
    case Region::HK: return "Hong Kong";
    case Region::MO: return "Macau";
    case Region::SG: return "Singapore";
    case Region::MY: return "Malaysia";
    case Region::CN:
    case Region::TW: break;
  }
  return {};
}

}  // namespace

CheckedArrangement CheckArrangement(const ImportedArrangement& arrangement) {
  CheckedArrangement checked;
  std::map<int, ImportedDay> byDay;
  checked.error = ByDate(arrangement, byDay);
  if (!checked.error.empty()) return checked;
  SkipWeekdayWork(byDay, checked);
  if (byDay.empty()) {
    checked.error = kNothingLeft;
    return checked;
  }

  // One run per holiday: between two of its days off lie only weekend days
  // and other days off.
  std::map<std::pair<std::string, int>, std::vector<int>> offDays;
  for (const auto& [number, d] : byDay) {
    if (d.status == HolidayStatus::Off) offDays[RunGroup(d)].push_back(number);
  }
  for (const auto& [group, days] : offDays) {
    for (std::size_t i = 1; i < days.size(); ++i) {
      for (int between = days[i - 1] + 1; between < days[i]; ++between) {
        const auto listed = byDay.find(between);
        const bool off = listed != byDay.end() && listed->second.status == HolidayStatus::Off;
        if (!off && !IsWeekend(between)) {
          checked.error = DateOf(days[i]) + ": the days off of " + group.first + " do not form one run (" +
                          DateOf(between) + ", a working day, lies between " + DateOf(days[i - 1]) + " and " +
                          DateOf(days[i]) + ")";
          return checked;
        }
      }
    }
  }

  // The year covered: declared, else where most days lie.
  checked.year = arrangement.declaredYear;
  if (checked.year == 0) {
    std::map<int, int> perYear;
    for (const auto& [number, d] : byDay) ++perYear[d.year];
    int most = 0;
    for (const auto& [year, count] : perYear) {
      if (count >= most) most = count, checked.year = year;
    }
  }
  const bool yearListed = std::any_of(byDay.begin(), byDay.end(), [&](const auto& e) { return e.second.year == checked.year; });
  if (!yearListed) {
    checked.error = "it declares the year " + std::to_string(checked.year) + " but lists no day of it";
    return checked;
  }
  for (const auto& [number, d] : byDay) {
    if (d.year < checked.year - 1 || d.year > checked.year + 1) {
      checked.error = IsoDateText(d.year, d.month, d.day) + ": more than a year away from " +
                      std::to_string(checked.year) + ", the year the file covers";
      return checked;
    }
  }
  for (auto& [number, d] : byDay) checked.days.push_back(std::move(d));
  checked.years = {checked.year};
  return checked;
}

CheckedArrangement CheckRegionArrangement(const ImportedArrangement& arrangement, Region region) {
  CheckedArrangement checked;
  std::map<int, ImportedDay> byDay;
  checked.error = ByDate(arrangement, byDay);
  if (!checked.error.empty()) return checked;
  const std::string_view without = RegionWithoutWorkdays(region);
  for (const auto& [number, d] : byDay) {
    const std::string where = DateOf(number) + ": ";
    if (d.status == HolidayStatus::Work && !without.empty()) {
      checked.error = where + StatusWords(d.status) + ", which " + std::string(without) +
                      "'s public holidays never have: the file looks like another region's";
      return checked;
    }
    if (d.status == HolidayStatus::Half && region != Region::MO) {
      checked.error = where + StatusWords(d.status) + ", which only Macau's public holidays have: the file looks "
                      "like another region's";
      return checked;
    }
  }
  if (region == Region::CN) return CheckArrangement(arrangement);
  SkipWeekdayWork(byDay, checked);
  if (byDay.empty()) {
    checked.error = kNothingLeft;
    return checked;
  }
  for (auto& [number, d] : byDay) {
    if (checked.years.empty() || checked.years.back() != d.year) checked.years.push_back(d.year);
    checked.days.push_back(std::move(d));
  }
  checked.year = checked.years.front();
  return checked;
}
