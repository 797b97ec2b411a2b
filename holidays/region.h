// The regions whose public holidays Qorvel knows: the mainland, Hong Kong,
// Macau, Taiwan, Singapore and Malaysia (as Kuala Lumpur keeps them). No Qt.
#pragma once

#include <array>
#include <optional>
#include <string_view>

enum class Region { CN, HK, MO, TW, SG, MY };

// Every region, in the order menus and help texts list them.
constexpr std::array<Region, 6> kRegions = {Region::CN, Region::HK, Region::MO,
                                            Region::TW, Region::SG, Region::MY};

// RegionCode: CN, HK, MO, TW, SG or MY, as --region and the settings keep it.
std::string_view RegionCode(Region region);

// RegionName: 内地, 香港, 澳门, 台湾, 新加坡 or 马来西亚 (simplified Chinese;
// a face writes it in the script in force).
std::string_view RegionName(Region region);

// RegionAnnouncedDays: what the region's law leaves to a yearly
// announcement, as a face names what a year lacks until it is read:
// 增补假日 (HK), 补假和豁免上班 (MO), 调整放假和补行上班 (TW), the dates of
// the religious holidays (SG, MY); 节假日安排 for the mainland.
std::string_view RegionAnnouncedDays(Region region);

// RegionFromCode: the region of a code in any case (hk, Hk, HK); nothing for
// any other text.
std::optional<Region> RegionFromCode(std::string_view code);

// RegionOfLocale: the region a locale name implies (zh_HK.UTF-8 -> HK,
// zh_MO -> MO, zh_TW -> TW, zh_SG and en_SG -> SG, zh_MY, ms_MY and en_MY ->
// MY); CN for every other name, the empty one included.
Region RegionOfLocale(std::string_view locale);

// RegionOfLocales: RegionOfLocale of the first of LC_ALL, LC_MESSAGES and
// LANG that is set and not empty (null when unset), as the script is chosen;
// CN when none is.
Region RegionOfLocales(const char* lcAll, const char* lcMessages, const char* lang);
