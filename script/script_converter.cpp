#include "script/script_converter.h"

#include <dlfcn.h>
#include <opencc.h>

#include <utility>

namespace {

// Taiwan takes s2tw.json, OpenCC's character standard of Taiwan, rather than
// s2twp.json: the latter also swaps mainland words for Taiwanese ones, which
// would reword the almanac's fixed vocabulary instead of writing it.
constexpr std::string_view kConfigNames[] = {"", "s2t.json", "s2hk.json", "s2tw.json"};

opencc_t Handle(void* opencc) { return static_cast<opencc_t>(opencc); }

// OpenCC's library is opened when a script other than simplified is first
// asked for, not linked: the calendar's own script, what most runs write,
// then loads neither it nor its dictionaries' reader. The soname comes from
// the build (QORVEL_OPENCC_SONAME, libopencc.so.1.1 on Debian 12).
struct OpenCCLibrary {
  decltype(&::opencc_open) open = nullptr;
  decltype(&::opencc_close) close = nullptr;
  decltype(&::opencc_convert_utf8) convert = nullptr;
  decltype(&::opencc_convert_utf8_free) free = nullptr;
  decltype(&::opencc_error) error = nullptr;
};

template <typename Function>
void Resolve(void* handle, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  if (function == nullptr) throw ScriptError(std::string("OpenCC's library (" QORVEL_OPENCC_SONAME ") has no ") + name);
}

OpenCCLibrary OpenLibrary() {
  void* handle = dlopen(QORVEL_OPENCC_SONAME, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* reason = dlerror();
    throw ScriptError(std::string("cannot load OpenCC's library (" QORVEL_OPENCC_SONAME "): ") +
                      (reason != nullptr ? reason : "unknown error") + " (Debian's libopencc1.1 installs it)");
  }
  OpenCCLibrary library;
  Resolve(handle, "opencc_open", library.open);
  Resolve(handle, "opencc_close", library.close);
  Resolve(handle, "opencc_convert_utf8", library.convert);
  Resolve(handle, "opencc_convert_utf8_free", library.free);
  Resolve(handle, "opencc_error", library.error);
  return library;
}

// Opened once per process and kept; a failed opening is tried again at the
// next converter.
const OpenCCLibrary& OpenCC() {
  static const OpenCCLibrary library = OpenLibrary();
  return library;
}

// KeepBranchChou: the converted text with 醜 put back where the text had
// 丑. OpenCC reads a lone 丑 as 醜 (ugly), the character it merged into in
// simplified script, outside the pairs and hours it knows as words (乙丑,
// 丑时); the calendar's 丑 is always the branch (旬空 子丑). The two texts
// are walked character by character; a conversion that changed their
// number of characters is left as it is.
std::string KeepBranchChou(std::string_view text, std::string converted) {
  constexpr std::string_view kChou = "丑", kUgly = "醜";
  if (text.find(kChou) == std::string_view::npos) return converted;
  // The length of the UTF-8 character that starts with byte c.
  auto length = [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
  };
  std::string kept;
  std::size_t i = 0, j = 0;
  while (i < text.size() && j < converted.size()) {
    const std::size_t a = static_cast<std::size_t>(length(text[i])), b = static_cast<std::size_t>(length(converted[j]));
    const std::string_view from = text.substr(i, a), to = std::string_view(converted).substr(j, b);
    kept += from == kChou && to == kUgly ? kChou : to;
    i += a;
    j += b;
  }
  if (i != text.size() || j != converted.size()) return converted;
  return kept;
}

bool HasNonAscii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  }
  return false;
}

}  // namespace

std::string_view OpenCCConfigName(Script script) { return kConfigNames[static_cast<int>(script)]; }

ScriptConverter::ScriptConverter(Script script, const std::string& configFolder) : script_(script) {
  if (script == Script::Simplified) return;
  const std::string name(OpenCCConfigName(script));
  const std::string path = configFolder.empty() ? name : configFolder + "/" + name;
  const OpenCCLibrary& opencc = OpenCC();
  const opencc_t opened = opencc.open(path.c_str());
  // opencc_open answers (opencc_t)-1 when it fails.
  if (opened == reinterpret_cast<opencc_t>(-1)) {
    const char* reason = opencc.error();
    // OpenCC's reason ends with a full stop; Debian ships the configurations
    // in libopencc-data, the dictionaries in libopencc1.1.
    throw ScriptError("cannot open the OpenCC configuration " + path + " for the " +
                   std::string(kScriptNames[static_cast<int>(script)]) + " script: " +
                   (reason != nullptr ? reason : "unknown error") +
                   " (Debian's libopencc-data and libopencc1.1 install them)");
  }
  opencc_ = opened;
}

ScriptConverter::~ScriptConverter() {
  if (opencc_ != nullptr) OpenCC().close(Handle(opencc_));
}

void ScriptConverter::Append(std::string& out, std::string_view text) const {
  if (opencc_ == nullptr || !HasNonAscii(text)) {
    out += text;
    return;
  }
  out += (*this)(text);
}

std::string ScriptConverter::operator()(std::string_view text) const {
  if (!kept_.empty()) return Keeping(text, kept_);
  return Converted(text);
}

void ScriptConverter::KeepTexts(std::vector<std::string> kept) { kept_ = std::move(kept); }

std::string ScriptConverter::Keeping(std::string_view text, const std::vector<std::string>& kept) const {
  if (opencc_ == nullptr || !HasNonAscii(text)) return std::string(text);
  std::string result;
  std::size_t from = 0;
  while (from < text.size()) {
    // The earliest kept text (the longest of those starting there): the
    // text before it is converted, it is copied.
    std::size_t at = std::string_view::npos, length = 0;
    for (const std::string& k : kept) {
      if (k.empty()) continue;
      const std::size_t i = text.find(k, from);
      if (i != std::string_view::npos && (i < at || (i == at && k.size() > length))) {
        at = i;
        length = k.size();
      }
    }
    if (at == std::string_view::npos) break;
    result += Converted(text.substr(from, at - from));
    result += text.substr(at, length);
    from = at + length;
  }
  return result + Converted(text.substr(from));
}

std::string ScriptConverter::Converted(std::string_view text) const {
  if (opencc_ == nullptr || !HasNonAscii(text)) return std::string(text);
  const std::string key(text);
  if (const auto found = converted_.find(key); found != converted_.end()) return found->second;
  const OpenCCLibrary& opencc = OpenCC();
  char* result = opencc.convert(Handle(opencc_), key.data(), key.size());
  if (result == nullptr) {
    const char* reason = opencc.error();
    throw ScriptError(std::string("OpenCC could not convert a text: ") + (reason != nullptr ? reason : "unknown error"));
  }
  std::string value = KeepBranchChou(text, result);
  opencc.free(result);
  return converted_.emplace(key, std::move(value)).first->second;
}

void ScriptConverter::ConvertValues(nlohmann::ordered_json& json) const {
  if (opencc_ == nullptr) return;
  if (json.is_string()) {
    json = (*this)(json.get_ref<const std::string&>());
  } else if (json.is_structured()) {
    for (auto& value : json) ConvertValues(value);
  }
}
