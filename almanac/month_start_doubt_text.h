// The words for a lunar month start that Delta T's uncertainty could move
// (lunar_service/month_start_doubt.h). No Qt.
#pragma once

#include <string>

#include "lunar_service/month_start_doubt.h"

// MonthStartDoubtCauseText: the event: 朔 for the new moon, the principal
// term's name (冬至) for a term.
std::string MonthStartDoubtCauseText(const MonthStartDoubt& doubt);

// MonthStartDoubtText: the sentence a day's description shows:
// "这一天的农历月首取决于ΔT：朔在 2057-09-29 00:00:30，距午夜 30 秒，不足该年ΔT的
// 不确定度 60 秒" (a principal term: "中气秋分在 …，距月首的午夜 15 秒 …").
std::string MonthStartDoubtText(const MonthStartDoubt& doubt);

// UncertaintySecondsText: Delta T's uncertainty as the texts write it: whole
// seconds from 10 s on, tenths below ("0.1", "5", "5.3", "60").
std::string UncertaintySecondsText(double seconds);

// RoundedUncertaintySeconds: the same value as a number, for JSON (0.1, 5.3,
// 47.0), never more digits than the text shows.
double RoundedUncertaintySeconds(double seconds);

// MonthStartDoubtShortText: the event and its margin for a table cell:
// "朔距午夜30秒", "秋分距午夜15秒".
std::string MonthStartDoubtShortText(const MonthStartDoubt& doubt);
