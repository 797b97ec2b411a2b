// Which Chinese script the calendar writes, in qorvel-cal and in the window:
// simplified (the texts as the calendar holds them), traditional, or the
// Hong Kong or Taiwan standard.
#pragma once

#include <optional>
#include <string_view>

enum class Script { Simplified, Traditional, HongKong, Taiwan };

// The names --script takes, in the order of the enum: hans hant hk tw.
inline constexpr std::string_view kScriptNames[] = {"hans", "hant", "hk", "tw"};

// ScriptFromName: the script a --script value names, or nothing.
std::optional<Script> ScriptFromName(std::string_view name);

// ScriptFromLocale: the script of the locale that decides messages.
//
// Given:    lcAll, lcMessages, lang   the values of LC_ALL, LC_MESSAGES and
//           LANG, null when unset
// Returns:  from the first of them that is set and not empty (as POSIX
//           reads them): Taiwan for Chinese of region TW (zh_TW,
//           zh_TW.UTF-8), Hong Kong for region HK or MO, traditional for
//           other Chinese in the Hant script (zh_Hant, zh-Hant-SG);
//           simplified for everything else (zh_CN, zh_SG, en_US.UTF-8, C).
// Notes:    A named script outranks the region: zh-Hans-HK is simplified.
//           Codeset (.UTF-8) and modifier (@...) are ignored; case too.
Script ScriptFromLocale(const char* lcAll, const char* lcMessages, const char* lang);
