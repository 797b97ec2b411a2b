#include "script/script_choice.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// The parts of a locale name before its codeset and modifier, split at '_'
// and '-': "zh_Hant_TW.UTF-8@euro" gives zh, hant, tw.
std::vector<std::string> LocaleParts(std::string_view locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  std::vector<std::string> parts;
  while (true) {
    const std::size_t end = locale.find_first_of("_-");
    parts.push_back(Lower(locale.substr(0, end)));
    if (end == std::string_view::npos) break;
    locale.remove_prefix(end + 1);
  }
  return parts;
}

}  // namespace

std::optional<Script> ScriptFromName(std::string_view name) {
  const auto found = std::find(std::begin(kScriptNames), std::end(kScriptNames), name);
  if (found == std::end(kScriptNames)) return std::nullopt;
  return static_cast<Script>(found - std::begin(kScriptNames));
}

Script ScriptFromLocale(const char* lcAll, const char* lcMessages, const char* lang) {
  const char* locale = nullptr;
  for (const char* value : {lcAll, lcMessages, lang}) {
    if (value != nullptr && *value != '\0') {
      locale = value;
      break;
    }
  }
  if (locale == nullptr) return Script::Simplified;
  const std::vector<std::string> parts = LocaleParts(locale);
  if (parts.front() != "zh") return Script::Simplified;
  auto has = [&parts](const char* part) { return std::find(parts.begin() + 1, parts.end(), part) != parts.end(); };
  if (has("hans")) return Script::Simplified;
  if (has("tw")) return Script::Taiwan;
  if (has("hk") || has("mo")) return Script::HongKong;
  if (has("hant")) return Script::Traditional;
  return Script::Simplified;
}
