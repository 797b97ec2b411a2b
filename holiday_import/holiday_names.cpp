#include "holiday_import/holiday_names.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <vector>

namespace {

struct Alias {
  std::string_view alias;  // folded as FoldHolidayName folds
  std::string_view name;
};

// Names and their spellings in the published data sets and notices.
constexpr std::array kAliases{
    Alias{"元旦", "元旦"},           Alias{"元旦节", "元旦"},         Alias{"新年", "元旦"},
    Alias{"newyearsday", "元旦"},    Alias{"newyear", "元旦"},
    Alias{"春节", "春节"},           Alias{"春節", "春节"},           Alias{"农历新年", "春节"},
    Alias{"springfestival", "春节"}, Alias{"chinesenewyear", "春节"}, Alias{"lunarnewyear", "春节"},
    Alias{"清明", "清明节"},         Alias{"清明节", "清明节"},       Alias{"清明節", "清明节"},
    Alias{"tombsweepingday", "清明节"}, Alias{"qingmingfestival", "清明节"},
    Alias{"劳动节", "劳动节"},       Alias{"勞動節", "劳动节"},       Alias{"五一", "劳动节"},
    Alias{"五一劳动节", "劳动节"},   Alias{"国际劳动节", "劳动节"},   Alias{"labourday", "劳动节"},
    Alias{"laborday", "劳动节"},     Alias{"mayday", "劳动节"},
    Alias{"端午", "端午节"},         Alias{"端午节", "端午节"},       Alias{"端午節", "端午节"},
    Alias{"dragonboatfestival", "端午节"},
    Alias{"中秋", "中秋节"},         Alias{"中秋节", "中秋节"},       Alias{"中秋節", "中秋节"},
    Alias{"midautumnfestival", "中秋节"}, Alias{"midautumnday", "中秋节"},
    Alias{"国庆", "国庆节"},         Alias{"国庆节", "国庆节"},       Alias{"國慶節", "国庆节"},
    Alias{"nationalday", "国庆节"},
    Alias{"中秋节、国庆节", "中秋节、国庆节"}, Alias{"中秋、国庆", "中秋节、国庆节"},
    Alias{"中秋国庆", "中秋节、国庆节"},       Alias{"中秋节国庆节", "中秋节、国庆节"},
    Alias{"国庆节、中秋节", "中秋节、国庆节"}, Alias{"国庆、中秋", "中秋节、国庆节"},
    Alias{"国庆中秋", "中秋节、国庆节"},       Alias{"中秋節、國慶節", "中秋节、国庆节"},
    Alias{"midautumnfestivalandnationalday", "中秋节、国庆节"},
    Alias{"nationaldayandmidautumnfestival", "中秋节、国庆节"},
    Alias{"midautumnfestival&nationalday", "中秋节、国庆节"},
    Alias{"nationalday&midautumnfestival", "中秋节、国庆节"},
};

}  // namespace

std::string FoldHolidayName(std::string_view name) {
  std::string folded;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (c == ' ' || c == '-' || c == '\'' || c == '_') continue;
    if (name.substr(i, 3) == "\xE2\x80\x99") {  // ’
      i += 2;
      continue;
    }
    folded += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  for (std::string_view suffix : {"假期", "放假", "假日"}) {
    if (folded.size() > suffix.size() && folded.ends_with(suffix)) folded.resize(folded.size() - suffix.size());
  }
  return folded;
}

namespace {

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The order Qorvel writes the holidays of a combined name in: that of
// their days in the year (中秋节、国庆节, as the notices of most such years
// write it).
constexpr std::string_view kYearOrder[] = {"元旦", "春节", "清明节", "劳动节", "端午节", "中秋节", "国庆节"};

std::size_t YearOrderOf(std::string_view name) {
  for (std::size_t i = 0; i < std::size(kYearOrder); ++i) {
    if (kYearOrder[i] == name) return i;
  }
  return std::size(kYearOrder);
}

// Known: Qorvel's name for a spelling of the alias list, or nothing.
std::optional<std::string_view> Known(std::string_view name) {
  const std::string folded = FoldHolidayName(name);
  for (const Alias& a : kAliases) {
    if (folded == a.alias) return a.name;
  }
  return std::nullopt;
}

// OneName: a single holiday's name, canonical when it is one of Qorvel's.
std::string OneName(std::string_view name) { return std::string(Known(name).value_or(Trimmed(name))); }

// Parts: the names of a combined name, split at 、 (blanks around each
// part removed); one part when it has no 、.
std::vector<std::string_view> Parts(std::string_view name) {
  std::vector<std::string_view> parts;
  for (std::size_t at = name.find("、"); at != std::string_view::npos; at = name.find("、")) {
    parts.push_back(Trimmed(name.substr(0, at)));
    name.remove_prefix(at + std::string_view("、").size());
  }
  parts.push_back(Trimmed(name));
  return parts;
}

}  // namespace

std::string CanonicalHolidayName(std::string_view name) {
  if (const std::optional<std::string_view> known = Known(name)) return std::string(*known);
  // A combined name in another order or spelling (国庆节、中秋节, 國慶節、中秋節):
  // each part canonical, the known ones in the order of the year.
  const std::vector<std::string_view> given = Parts(name);
  if (given.size() < 2 || std::find(given.begin(), given.end(), std::string_view()) != given.end()) {
    return std::string(Trimmed(name));
  }
  std::vector<std::string> parts;
  for (std::string_view part : given) parts.push_back(OneName(part));
  std::stable_sort(parts.begin(), parts.end(),
                   [](const std::string& a, const std::string& b) { return YearOrderOf(a) < YearOrderOf(b); });
  std::string joined;
  for (const std::string& part : parts) joined += (joined.empty() ? "" : "、") + part;
  return joined;
}

bool SameHolidayName(std::string_view a, std::string_view b) {
  std::vector<std::string_view> left = Parts(a), right = Parts(b);
  std::sort(left.begin(), left.end());
  std::sort(right.begin(), right.end());
  return left == right;
}
