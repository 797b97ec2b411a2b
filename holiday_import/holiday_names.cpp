#include "holiday_import/holiday_names.h"

#include <array>

namespace {

struct Alias {
  std::string_view alias;  // folded as Fold() folds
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

// Fold: ASCII letters in lower case; blanks, hyphens, apostrophes (also the
// typographic ’) and underscores left out; a trailing 假期, 放假 or 假日
// left out.
std::string Fold(std::string_view name) {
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

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

std::string CanonicalHolidayName(std::string_view name) {
  const std::string folded = Fold(name);
  for (const Alias& a : kAliases) {
    if (folded == a.alias) return std::string(a.name);
  }
  return std::string(Trimmed(name));
}
