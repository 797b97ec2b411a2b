#include "script/script_forms.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include "script/script_converter.h"

namespace {

constexpr Script kOtherScripts[] = {Script::Traditional, Script::HongKong, Script::Taiwan};

// The converters of the folder named last, opened on first use; null where
// OpenCC refused.
struct Converters {
  std::mutex lock;  // a converter remembers its texts, so one caller at a time
  std::string folder;
  bool opened = false;
  std::unique_ptr<ScriptConverter> of[std::size(kOtherScripts)];

  void Open() {
    for (std::size_t i = 0; i < std::size(kOtherScripts); ++i) {
      try {
        of[i] = std::make_unique<ScriptConverter>(kOtherScripts[i], folder);
      } catch (const ScriptError&) {
        // left out: the text is still read in the scripts that open
      }
    }
    opened = true;
  }
};

Converters& Shared() {
  static Converters converters;
  return converters;
}

}  // namespace

std::vector<std::string> ScriptForms(std::string_view simplified) {
  std::vector<std::string> forms{std::string(simplified)};
  Converters& c = Shared();
  const std::lock_guard<std::mutex> hold(c.lock);
  if (!c.opened) c.Open();
  for (const auto& convert : c.of) {
    if (!convert) continue;
    try {
      std::string form = (*convert)(simplified);
      if (std::find(forms.begin(), forms.end(), form) == forms.end()) forms.push_back(std::move(form));
    } catch (const ScriptError&) {
      // a text OpenCC cannot convert has no other form
    }
  }
  return forms;
}

void UseOpenCCFolder(const std::string& folder) {
  Converters& c = Shared();
  const std::lock_guard<std::mutex> hold(c.lock);
  if (folder == c.folder) return;
  for (auto& convert : c.of) convert.reset();
  c.folder = folder;
  c.opened = false;
}
