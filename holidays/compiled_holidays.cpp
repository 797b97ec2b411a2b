#include "holidays/compiled_holidays.h"

#include <span>

namespace {

struct CompiledDay {
  int date;  // year * 10000 + month * 100 + day
  HolidayStatus status;
  const char* name;
};

// One line of each data file, in its order. The regions' files may list no
// day yet, hence the closing marker that keeps every array non-empty.
constexpr CompiledDay kEnd{0, HolidayStatus::None, nullptr};
constexpr CompiledDay kMainland[] = {
#include "compiled_cn.inc"
    kEnd};
constexpr CompiledDay kHongKong[] = {
#include "compiled_hk.inc"
    kEnd};
constexpr CompiledDay kMacau[] = {
#include "compiled_mo.inc"
    kEnd};
constexpr CompiledDay kTaiwan[] = {
#include "compiled_tw.inc"
    kEnd};
constexpr CompiledDay kSingapore[] = {
#include "compiled_sg.inc"
    kEnd};
constexpr CompiledDay kMalaysia[] = {
#include "compiled_my.inc"
    kEnd};

// The years whose announcements were read whole, per region.
constexpr int kHongKongYears[] = {
#include "compiled_hk_years.inc"
};
constexpr int kMacauYears[] = {
#include "compiled_mo_years.inc"
};
constexpr int kTaiwanYears[] = {
#include "compiled_tw_years.inc"
};
constexpr int kSingaporeYears[] = {
#include "compiled_sg_years.inc"
};
constexpr int kMalaysiaYears[] = {
#include "compiled_my_years.inc"
};

struct CompiledData {
  std::span<const CompiledDay> days;
  std::span<const int> yearsRead;  // empty: the years the lines cover
};

CompiledData DataOf(Region region) {
  switch (region) {
    case Region::CN: break;
    case Region::HK: return {kHongKong, kHongKongYears};
    case Region::MO: return {kMacau, kMacauYears};
    case Region::TW: return {kTaiwan, kTaiwanYears};
    case Region::SG: return {kSingapore, kSingaporeYears};
    case Region::MY: return {kMalaysia, kMalaysiaYears};
  }
  return {kMainland, {}};
}

}  // namespace

HolidayTable BuildCompiledHolidayTable(Region region) {
  const CompiledData data = DataOf(region);
  HolidayTable table;
  for (const CompiledDay& d : data.days) {
    if (d.name == nullptr) break;
    table.Put(d.date / 10000, d.date / 100 % 100, d.date % 100, d.status, d.name);
  }
  if (region != Region::CN) {
    for (int year = kFirstYear; year <= kLastYear; ++year) table.SetYearKnown(year, false);
    for (int year : data.yearsRead) table.SetYearKnown(year, true);
  }
  return table;
}
