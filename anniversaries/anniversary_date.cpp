#include "anniversaries/anniversary_date.h"

#include <array>
#include <cstdio>

#include "core/date_arithmetic.h"
#include "core/lunar_texts.h"

namespace {

// The month names people write, longest first so that 十一 is not read as 十.
struct MonthName {
  std::string_view text;
  int month;
};
constexpr std::array<MonthName, 16> kMonthNames{{
    {"十一", 11}, {"十二", 12}, {"正", 1}, {"一", 1}, {"二", 2}, {"三", 3}, {"四", 4}, {"五", 5},
    {"六", 6}, {"七", 7}, {"八", 8}, {"九", 9}, {"十", 10}, {"冬", 11}, {"腊", 12}, {"臘", 12},
}};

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

std::optional<AnniversaryDate> ParseChinese(std::string_view text) {
  AnniversaryDate date;
  date.leap = TakePrefix(text, "闰") || TakePrefix(text, "閏");
  date.month = 0;
  for (const MonthName& m : kMonthNames) {
    if (TakePrefix(text, m.text)) {
      date.month = m.month;
      break;
    }
  }
  if (date.month == 0 || !TakePrefix(text, "月")) return std::nullopt;
  if (text == "二十") text = "廿十";  // the calendar's own name of day 20 is 廿十
  for (int day = 1; day <= 30; ++day) {
    if (text == LunarDayName(day)) {
      date.day = day;
      return date;
    }
  }
  return std::nullopt;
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
  return (date.leap ? "闰" : "") + LunarMonthName(date.month) + "月" + LunarDayName(date.day);
}
