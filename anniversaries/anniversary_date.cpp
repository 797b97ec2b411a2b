#include "anniversaries/anniversary_date.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/date_arithmetic.h"
#include "core/lunar_texts.h"
#include "core/numbers.h"
#include "script/script_forms.h"

namespace {

bool TakePrefix(std::string_view& text, std::string_view prefix) {
  if (text.substr(0, prefix.size()) != prefix) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// Number: exactly two decimal digits, or -1.
int TwoDigits(std::string_view s) {
  if (s.size() != 2 || s[0] < '0' || s[0] > '9' || s[1] < '0' || s[1] > '9') return -1;
  return (s[0] - '0') * 10 + (s[1] - '0');
}

std::optional<AnniversaryDate> ParseDigits(std::string_view text) {
  AnniversaryDate date;
  date.calendar = text.front() == 'G' ? AnniversaryCalendar::Gregorian : AnniversaryCalendar::Lunar;
  text.remove_prefix(1);
  if (date.calendar == AnniversaryCalendar::Lunar && !text.empty() && text.back() == '+') {
    date.leap = true;
    text.remove_suffix(1);
  }
  if (text.size() != 5 || text[2] != '-') return std::nullopt;
  date.month = TwoDigits(text.substr(0, 2));
  date.day = TwoDigits(text.substr(3, 2));
  if (date.month < 1 || date.month > 12 || date.day < 1) return std::nullopt;
  // Gregorian: the longest the month can be (2000 is a leap year).
  const int longest = date.calendar == AnniversaryCalendar::Lunar ? 30 : DaysInMonth(2000, date.month);
  if (date.day > longest) return std::nullopt;
  return date;
}

// A name of the lunar date's parts and the number it stands for.
struct PartName {
  std::string text;
  int number;
};

// LunarNames: the names a lunar date is read from, made from the names the
// calendar writes (core/lunar_texts.h): the leap mark 闰, the months (正 ..
// 腊, and the numerals 一 .. 十二), the word 月 and the days (初一 .. 三十,
// and 二十 for day 20). With everyScript each name is also taken in the
// forms OpenCC writes it in traditional, Hong Kong and Taiwan script (閏,
// 臘). Months longest first, so that 十一 is not read as 十.
struct LunarNames {
  std::vector<std::string> leapMarks, monthWords;
  std::vector<PartName> months, days;

  explicit LunarNames(bool everyScript) {
    const auto forms = [everyScript](const std::string& simplified) {
      return everyScript ? ScriptForms(simplified) : std::vector<std::string>{simplified};
    };
    leapMarks = forms("闰");
    monthWords = forms("月");
    for (int month = 1; month <= 12; ++month) {
      for (const std::string& name : {LunarMonthName(month), ChineseNumeral(month)}) {
        for (std::string& form : forms(name)) months.push_back({std::move(form), month});
      }
    }
    for (int day = 1; day <= 30; ++day) {
      for (std::string& form : forms(LunarDayName(day))) days.push_back({std::move(form), day});
    }
    for (std::string& form : forms(ChineseNumeral(20))) days.push_back({std::move(form), 20});
    const auto longerFirst = [](const PartName& a, const PartName& b) { return a.text.size() > b.text.size(); };
    std::stable_sort(months.begin(), months.end(), longerFirst);
  }
};

std::optional<AnniversaryDate> ParseChineseWith(std::string_view text, const LunarNames& names) {
  AnniversaryDate date;
  date.leap = std::any_of(names.leapMarks.begin(), names.leapMarks.end(),
                          [&text](const std::string& mark) { return TakePrefix(text, mark); });
  date.month = 0;
  for (const PartName& m : names.months) {
    if (TakePrefix(text, m.text)) {
      date.month = m.number;
      break;
    }
  }
  if (date.month == 0 || std::none_of(names.monthWords.begin(), names.monthWords.end(),
                                      [&text](const std::string& word) { return TakePrefix(text, word); })) {
    return std::nullopt;
  }
  for (const PartName& d : names.days) {
    if (text == d.text) {
      date.day = d.number;
      return date;
    }
  }
  return std::nullopt;
}

// ParseChinese: the calendar's own names first; only a text they do not
// read opens OpenCC, so a file in the calendar's own words never does.
std::optional<AnniversaryDate> ParseChinese(std::string_view text) {
  static const LunarNames simplified(false);
  if (std::optional<AnniversaryDate> date = ParseChineseWith(text, simplified)) return date;
  static const LunarNames everyScript(true);
  return ParseChineseWith(text, everyScript);
}

// ParseMonthDay: 5月12日 (one or two digits each), Gregorian.
std::optional<AnniversaryDate> ParseMonthDay(std::string_view text) {
  const std::size_t month = text.find("月");
  if (month == std::string_view::npos || month == 0 || month > 2 || !text.ends_with("日")) return std::nullopt;
  std::string_view monthDigits = text.substr(0, month);
  std::string_view dayDigits = text.substr(month + 3, text.size() - month - 6);
  if (dayDigits.empty() || dayDigits.size() > 2) return std::nullopt;
  const std::string code = "G" + std::string(monthDigits.size() == 1 ? "0" : "") + std::string(monthDigits) + "-" +
                           std::string(dayDigits.size() == 1 ? "0" : "") + std::string(dayDigits);
  return ParseDigits(code);
}

}  // namespace

std::optional<AnniversaryDate> ParseAnniversaryDate(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text.front() == 'L' || text.front() == 'G') return ParseDigits(text);
  if (text.front() >= '0' && text.front() <= '9') return ParseMonthDay(text);
  return ParseChinese(text);
}

std::string AnniversaryDateCode(const AnniversaryDate& date) {
  char code[16];
  const bool lunar = date.calendar == AnniversaryCalendar::Lunar;
  std::snprintf(code, sizeof code, "%c%02d-%02d%s", lunar ? 'L' : 'G', date.month, date.day,
                lunar && date.leap ? "+" : "");
  return code;
}

std::string AnniversaryDateText(const AnniversaryDate& date) {
  if (date.calendar == AnniversaryCalendar::Gregorian) {
    return std::to_string(date.month) + "月" + std::to_string(date.day) + "日";
  }
  return LunarDateText({0, date.month, date.day, date.leap});
}
