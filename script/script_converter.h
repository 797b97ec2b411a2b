// ScriptConverter: writes the calendar's texts, qorvel-cal's and the
// window's, in the script the reader asked for, through OpenCC (Debian's
// libopencc1.1) and its own configuration files: s2t.json (traditional), s2hk.json (Hong Kong), s2tw.json (Taiwan).
// Simplified is the calendar's own script and opens nothing.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "script/script_choice.h"

// ScriptError: OpenCC could not open a configuration or convert a text.
struct ScriptError : std::runtime_error {
  explicit ScriptError(const std::string& message) : std::runtime_error(message) {}
};

class ScriptConverter {
 public:
  // Opens OpenCC's configuration of the script, by name from OpenCC's data
  // folder (/usr/share/opencc), or from `configFolder` when it is not empty.
  // Throws ScriptError, naming the file and OpenCC's reason, when the
  // configuration or a dictionary it names cannot be opened.
  explicit ScriptConverter(Script script, const std::string& configFolder = {});
  ~ScriptConverter();
  ScriptConverter(const ScriptConverter&) = delete;
  ScriptConverter& operator=(const ScriptConverter&) = delete;

  // The text in the script. Texts without Chinese (dates, numbers, ASCII
  // names) come back as they are; each other text is converted once per run
  // and remembered, since the calendar's texts repeat (weekdays, lunar days).
  // The branch 丑 stays 丑 (OpenCC writes a lone 丑 as 醜).
  // The texts given to KeepTexts stay as they are inside it (Keeping).
  std::string operator()(std::string_view text) const;

  // KeepTexts: the user's own texts (the anniversaries' names) that every
  // text converted from now on keeps exactly as typed.
  void KeepTexts(std::vector<std::string> kept);

  // Keeping: the text in the script, except each place where one of `kept`
  // occurs, which is copied as it is; only the text around it is converted.
  // Where two kept texts start at one place the longer wins; empty ones are
  // passed over. The calendar's own words are kept too where a name holds
  // them whole (a name 春节 keeps 春节 in the festival's line).
  std::string Keeping(std::string_view text, const std::vector<std::string>& kept) const;

  // Append: the text in the script, added to the end of `out` (in the
  // calendar's own script without making a copy first).
  void Append(std::string& out, std::string_view text) const;

  // ConvertValues: every string value of a JSON document in the script;
  // keys are never touched.
  void ConvertValues(nlohmann::ordered_json& json) const;

  // script: the script the texts are written in.
  Script script() const { return script_; }

 private:
  // The text converted whole, remembered.
  std::string Converted(std::string_view text) const;

  Script script_;
  void* opencc_ = nullptr;  // opencc_t, null for simplified
  std::vector<std::string> kept_;
  mutable std::unordered_map<std::string, std::string> converted_;
};

// OpenCCConfigName: the configuration file OpenCC reads for a script
// (empty for simplified).
std::string_view OpenCCConfigName(Script script);
