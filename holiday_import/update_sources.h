// Where each region's published arrangement is fetched from by default
// (qorvel-cal holidays update, the window's 从网上更新…), and why a region
// has no such place. Each address was read on the publisher's own pages;
// docs/data-sources.md names each with its licence and format. No Qt.
//
// The mainland: holiday-cn, a data set kept from the State Council's
// notices, one per-year JSON file a year (json_arrangement.h), on jsDelivr's
// CDN first, its GitHub raw address second. jsDelivr is the default
// because the mainland is where its readers are: GitHub's raw addresses
// are often slow or unreachable from there, while jsDelivr serves mainland
// traffic from nearby. The raw address is the same repository's file, not
// a CDN's copy of it (a branch's file on jsDelivr may be cached for days).
// Hong Kong: the 1823 call centre's general holidays calendar in
// traditional Chinese, one iCalendar file of the years it lists (no
// {year}). Singapore: the Ministry of Manpower's iCalendar of a year.
// Macau, Taiwan, Malaysia: none (RegionHasNoUpdateSource says why).
#pragma once

#include <span>
#include <string_view>

#include "holidays/region.h"

struct UpdateSource {
  std::string_view address;  // a template with {year} (source_address.h)
  std::string_view name;     // who keeps it, where: "holiday-cn (GitHub), on jsDelivr's CDN"
  std::string_view format;   // "per-year JSON", "iCalendar"
};

// RegionUpdateSources: the region's sources, the default first; empty for
// a region without one.
std::span<const UpdateSource> RegionUpdateSources(Region region);

// WhyNoUpdateSource: for a region without a source, why there is none and
// how its days are imported instead (one line); empty for the others.
std::string_view WhyNoUpdateSource(Region region);
