#include "holiday_import/region_holiday_names.h"

#include <array>
#include <optional>
#include <vector>

#include "holiday_import/holiday_names.h"

namespace {

struct KnownName {
  Region region;
  std::string_view folded;  // as Folded() folds it
  std::string_view name;
};

// The English (Singapore) and English or Malay (Malaysia) names of the
// holidays, as MOM's lists and BKPP's table write them, and the Chinese name
// each region's lists use.
constexpr std::array kKnownNames{
    KnownName{Region::SG, "newyearsday", "元旦"},
    KnownName{Region::SG, "chinesenewyear", "农历新年"},
    KnownName{Region::SG, "goodfriday", "耶稣受难日"},
    KnownName{Region::SG, "labourday", "劳动节"},
    KnownName{Region::SG, "harirayapuasa", "开斋节"},
    KnownName{Region::SG, "vesakday", "卫塞节"},
    KnownName{Region::SG, "harirayahaji", "哈芝节"},
    KnownName{Region::SG, "nationalday", "国庆日"},
    KnownName{Region::SG, "deepavali", "屠妖节"},
    KnownName{Region::SG, "christmasday", "圣诞节"},
    KnownName{Region::SG, "pollingday", "投票日"},

    KnownName{Region::MY, "newyearsday", "元旦"},
    KnownName{Region::MY, "tahunbaru", "元旦"},
    KnownName{Region::MY, "thaipusam", "大宝森节"},
    KnownName{Region::MY, "harithaipusam", "大宝森节"},
    KnownName{Region::MY, "hariwilayahpersekutuan", "联邦直辖区日"},
    KnownName{Region::MY, "federalterritoryday", "联邦直辖区日"},
    KnownName{Region::MY, "chinesenewyear", "农历新年"},
    KnownName{Region::MY, "tahunbarucina", "农历新年"},
    KnownName{Region::MY, "nuzulalquran", "可兰经降世日"},
    KnownName{Region::MY, "harinuzulalquran", "可兰经降世日"},
    KnownName{Region::MY, "labourday", "劳动节"},
    KnownName{Region::MY, "haripekerja", "劳动节"},
    KnownName{Region::MY, "wesak", "卫塞节"},
    KnownName{Region::MY, "wesakday", "卫塞节"},
    KnownName{Region::MY, "hariwesak", "卫塞节"},
    KnownName{Region::MY, "harikeputeraanseripadukabagindayangdipertuanagong", "国家元首华诞"},
    KnownName{Region::MY, "harirayaaidilfitri", "开斋节"},
    KnownName{Region::MY, "harirayapuasa", "开斋节"},
    KnownName{Region::MY, "harirayahaji", "哈芝节"},
    KnownName{Region::MY, "harirayaqurban", "哈芝节"},
    KnownName{Region::MY, "awalmuharram", "回历新年"},
    KnownName{Region::MY, "awalmuharam", "回历新年"},
    KnownName{Region::MY, "awalmuharammaalhijrah", "回历新年"},
    KnownName{Region::MY, "maalhijrah", "回历新年"},
    KnownName{Region::MY, "harikebangsaan", "国庆日"},
    KnownName{Region::MY, "nationalday", "国庆日"},
    KnownName{Region::MY, "harimalaysia", "马来西亚日"},
    KnownName{Region::MY, "malaysiaday", "马来西亚日"},
    KnownName{Region::MY, "maulidurrasul", "先知穆罕默德诞辰"},
    KnownName{Region::MY, "harikeputeraannabimuhammadsaw", "先知穆罕默德诞辰"},
    KnownName{Region::MY, "deepavali", "屠妖节"},
    KnownName{Region::MY, "harideepavali", "屠妖节"},
    KnownName{Region::MY, "harikrismas", "圣诞节"},
    KnownName{Region::MY, "christmasday", "圣诞节"},

    // The office calendar's CSV shortens the name the calendars print.
    KnownName{Region::TW, "開國紀念日", "中華民國開國紀念日"},
};

// The words of a day in lieu, folded, before or after the holiday's name.
constexpr std::string_view kInLieuBefore[] = {"publicholidayinlieuof", "dayinlieuof", "inlieuof"};
constexpr std::string_view kInLieuAfter[] = {"dayinlieu", "holidayinlieu", "inlieu", "observed"};

// Folded: FoldHolidayName's folding, brackets, dots and commas left out.
std::string Folded(std::string_view name) {
  std::string folded;
  for (char c : FoldHolidayName(name)) {
    if (c != '(' && c != ')' && c != '.' && c != ',') folded += c;
  }
  return folded;
}

std::optional<std::string_view> Known(Region region, std::string_view folded) {
  for (const KnownName& k : kKnownNames) {
    if (k.region == region && k.folded == folded) return k.name;
  }
  return std::nullopt;
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// InLieu: the Chinese name of a day in lieu (X补假, or 补假 alone), when
// `folded` names one of a holiday the region knows or of none. Each way of
// writing it is tried ("New Year's Day in lieu" ends in "day in lieu" too).
std::optional<std::string> InLieu(Region region, std::string_view folded) {
  std::vector<std::string_view> candidates;
  for (std::string_view words : kInLieuBefore) {
    if (folded.starts_with(words)) candidates.push_back(folded.substr(words.size()));
  }
  for (std::string_view words : kInLieuAfter) {
    if (folded.ends_with(words)) candidates.push_back(folded.substr(0, folded.size() - words.size()));
  }
  for (std::string_view of : candidates) {
    if (const std::optional<std::string_view> known = Known(region, of)) return std::string(*known) + "补假";
  }
  for (std::string_view of : candidates) {
    if (of.empty()) return "补假";
  }
  return std::nullopt;
}

}  // namespace

std::string RegionHolidayName(Region region, std::string_view name) {
  if (region == Region::CN) return CanonicalHolidayName(name);
  const std::string folded = Folded(name);
  if (const std::optional<std::string_view> known = Known(region, folded)) return std::string(*known);
  if (region == Region::SG || region == Region::MY) {
    if (std::optional<std::string> inLieu = InLieu(region, folded)) return *inLieu;
  }
  return std::string(Trimmed(name));
}
