#include "holiday_import/update_sources.h"

namespace {

// https://github.com/NateScarlet/holiday-cn, README "通过互联网使用"
//: both addresses with {年份}; MIT licence.
constexpr UpdateSource kMainland[] = {
    {"https://cdn.jsdelivr.net/gh/NateScarlet/holiday-cn@master/{year}.json",
     "holiday-cn (GitHub: NateScarlet/holiday-cn), on jsDelivr's CDN", "per-year JSON"},
    {"https://raw.githubusercontent.com/NateScarlet/holiday-cn/master/{year}.json",
     "holiday-cn (GitHub: NateScarlet/holiday-cn), its raw file on GitHub", "per-year JSON"},
};

// 1823's "Hong Kong Public Holidays iCal" (data.gov.hk dataset
// hk-effo-statistic-cal): en.ics, tc.ics and sc.ics; the traditional
// Chinese names are the ones the region's rules give.
constexpr UpdateSource kHongKong[] = {
    {"https://www.1823.gov.hk/common/ical/tc.ics", "the 1823 call centre of the Hong Kong government", "iCalendar"},
};

// The Ministry of Manpower's public holidays page offers each year's list
// as public-holidays-sg-YEAR.ics.
constexpr UpdateSource kSingapore[] = {
    {"https://www.mom.gov.sg/-/media/mom/documents/employment-practices/public-holidays/public-holidays-sg-{year}.ics",
     "Singapore's Ministry of Manpower", "iCalendar"},
};

}  // namespace

std::span<const UpdateSource> RegionUpdateSources(Region region) {
  switch (region) {
    case Region::CN: return kMainland;
    case Region::HK: return kHongKong;
    case Region::SG: return kSingapore;
    case Region::MO:
    case Region::TW:
    case Region::MY: return {};
  }
  return {};
}

std::string_view WhyNoUpdateSource(Region region) {
  switch (region) {
    case Region::MO:
      return "no stable machine-readable source of Macau's holidays, 補假 and afternoons off was found; import the "
             "public administration's table yourself: qorvel-cal holidays import FILE --region MO";
    case Region::TW:
      return "Taiwan's office calendar (data.gov.tw dataset 14718) has a new download address for each year and "
             "each revision, so no address with {year} names it; download the year's CSV and import it: qorvel-cal "
             "holidays import FILE --region TW, or give its address with --from";
    case Region::MY:
      return "no stable machine-readable source of Malaysia's holidays was found; import a list yourself: "
             "qorvel-cal holidays import FILE --region MY";
    default:
      return {};
  }
}
