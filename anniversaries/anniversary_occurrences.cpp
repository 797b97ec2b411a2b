#include "anniversaries/anniversary_occurrences.h"

#include <algorithm>
#include <optional>

#include "anniversaries/anniversary_day.h"
#include "core/date_arithmetic.h"

namespace {

constexpr std::string_view kBirthday = "生日";

}  // namespace

std::string AnniversaryTitle(const std::string& name, int count) {
  if (count < 1) return name;
  const std::string years = std::to_string(count);
  if (name.size() > kBirthday.size() && name.ends_with(kBirthday)) {
    return name.substr(0, name.size() - kBirthday.size()) + " " + years + " 岁生日";
  }
  return name + " " + years + " 周年";
}

std::vector<std::string> AnniversaryNameTexts(const std::vector<Anniversary>& list) {
  std::vector<std::string> texts;
  for (const Anniversary& a : list) {
    texts.push_back(a.name);
    if (a.name.size() > kBirthday.size() && a.name.ends_with(kBirthday)) {
      texts.push_back(a.name.substr(0, a.name.size() - kBirthday.size()));
    }
  }
  return texts;
}

std::vector<AnniversaryOccurrence> AnniversariesInYear(const std::vector<Anniversary>& list, int year) {
  std::vector<AnniversaryOccurrence> found;
  if (year < kFirstYear || year > kLastYear) return found;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Anniversary& a = list[i];
    const bool lunar = a.date.calendar == AnniversaryCalendar::Lunar;
    for (int marked = lunar ? year - 1 : year; marked <= year; ++marked) {
      if (a.firstYear > 0 && marked < a.firstYear) continue;
      const std::optional<AnniversaryDayResult> day = AnniversaryDay(a.date, marked);
      if (!day || YearOf(day->day) != year) continue;
      AnniversaryOccurrence o;
      o.index = i;
      o.day = day->day;
      o.year = marked;
      o.count = a.firstYear > 0 ? marked - a.firstYear : -1;
      o.fallsOn = day->fallsOn;
      o.title = AnniversaryTitle(a.name, o.count);
      found.push_back(std::move(o));
    }
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const AnniversaryOccurrence& x, const AnniversaryOccurrence& y) { return x.day < y.day; });
  return found;
}
