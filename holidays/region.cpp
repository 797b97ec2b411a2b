#include "holidays/region.h"

#include <cctype>

namespace {

struct RegionTexts {
  Region region;
  std::string_view code;
  std::string_view name;
  std::string_view announced;
};

constexpr std::array<RegionTexts, 6> kTexts = {{
    {Region::CN, "CN", "内地", "节假日安排"},
    {Region::HK, "HK", "香港", "增补假日"},
    {Region::MO, "MO", "澳门", "补假和豁免上班"},
    {Region::TW, "TW", "台湾", "调整放假和补行上班"},
    {Region::SG, "SG", "新加坡", "开斋节、哈芝节、卫塞节、屠妖节的日期"},
    {Region::MY, "MY", "马来西亚", "大宝森节、开斋节、卫塞节、哈芝节等的日期"},
}};

const RegionTexts& TextsOf(Region region) {
  for (const RegionTexts& texts : kTexts) {
    if (texts.region == region) return texts;
  }
  return kTexts[0];
}

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string_view RegionCode(Region region) { return TextsOf(region).code; }

std::string_view RegionName(Region region) { return TextsOf(region).name; }

std::string_view RegionAnnouncedDays(Region region) { return TextsOf(region).announced; }

std::optional<Region> RegionFromCode(std::string_view code) {
  for (const RegionTexts& texts : kTexts) {
    if (SameLetters(code, texts.code)) return texts.region;
  }
  return std::nullopt;
}

Region RegionOfLocale(std::string_view locale) {
  // language_TERRITORY[.codeset][@modifier]: the territory decides, for the
  // languages written there.
  const std::size_t end = locale.find_first_of(".@");
  const std::string_view name = locale.substr(0, end);
  const std::size_t underscore = name.find('_');
  if (underscore == std::string_view::npos) return Region::CN;
  const std::string_view language = name.substr(0, underscore), territory = name.substr(underscore + 1);
  if (language == "zh") {
    for (Region region : {Region::HK, Region::MO, Region::TW, Region::SG, Region::MY}) {
      if (territory == RegionCode(region)) return region;
    }
  }
  if (territory == "SG" && language == "en") return Region::SG;
  if (territory == "MY" && (language == "ms" || language == "en")) return Region::MY;
  return Region::CN;
}

Region RegionOfLocales(const char* lcAll, const char* lcMessages, const char* lang) {
  for (const char* value : {lcAll, lcMessages, lang}) {
    if (value != nullptr && *value != '\0') return RegionOfLocale(value);
  }
  return Region::CN;
}
