#include "almanac/month_start_doubt_text.h"

#include <cmath>

#include "core/date_text.h"
#include "lunar_service/lunar_service.h"

double RoundedUncertaintySeconds(double seconds) {
  if (seconds < 10.0) return static_cast<double>(std::llround(seconds * 10.0)) / 10.0;
  return static_cast<double>(std::llround(seconds));
}

std::string UncertaintySecondsText(double seconds) {
  if (seconds < 10.0) {
    const long long tenths = std::llround(seconds * 10.0);
    return std::to_string(tenths / 10) + (tenths % 10 != 0 ? "." + std::to_string(tenths % 10) : "");
  }
  return std::to_string(std::llround(seconds));
}

std::string MonthStartDoubtCauseText(const MonthStartDoubt& doubt) {
  return doubt.cause == DoubtCause::kNewMoon ? std::string("朔") : SolarTermTitle(doubt.term);
}

std::string MonthStartDoubtText(const MonthStartDoubt& doubt) {
  const bool newMoon = doubt.cause == DoubtCause::kNewMoon;
  return "这一天的农历月首取决于ΔT：" + std::string(newMoon ? "" : "中气") + MonthStartDoubtCauseText(doubt) + "在 " +
         DateTimeText(doubt.moment) + "，距" + (newMoon ? "午夜 " : "月首的午夜 ") +
         std::to_string(doubt.marginSeconds) + " 秒，不足该年ΔT的不确定度 " +
         UncertaintySecondsText(doubt.uncertaintySeconds) + " 秒";
}

std::string MonthStartDoubtShortText(const MonthStartDoubt& doubt) {
  return MonthStartDoubtCauseText(doubt) + "距午夜" + std::to_string(doubt.marginSeconds) + "秒";
}
