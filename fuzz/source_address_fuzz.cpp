// Fuzz target: an address template of holidays update (--from, the user's
// choice of sources, a redirect's Location), held to the address rules
// before anything is fetched (holiday_import/source_address.h).
//
// Input:  the template's bytes.
// Checks: an address is accepted or refused, never both; a refusal is one
//         line; an accepted address starts with http:// or https:// (any
//         case), has
//         every {year} put in, holds only visible ASCII without a brace,
//         fragment, backslash or a user name before its host, and is
//         warned of exactly when it is plain HTTP to another machine; the
//         same template with another year gives the same verdict.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_checks.h"
#include "holiday_import/source_address.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view source(reinterpret_cast<const char*>(data), size);
  const SourceAddress a = SourceAddressOf(source, 2027);
  FUZZ_CHECK(a.url.empty() != a.error.empty());
  FUZZ_CHECK(a.error.find_first_of("\r\n") == std::string::npos);
  FUZZ_CHECK(SourceAddressOf(source, 1949).url.empty() == a.url.empty());
  if (a.url.empty()) return 0;
  std::string scheme = a.url.substr(0, a.url.find("://") + 3);
  for (char& c : scheme) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  FUZZ_CHECK(scheme == "https://" || scheme == "http://");
  FUZZ_CHECK(a.https == (scheme == "https://"));
  FUZZ_CHECK(a.url.find_first_of("{}#\\ ") == std::string::npos);
  for (char c : a.url) FUZZ_CHECK(static_cast<unsigned char>(c) > 0x20 && static_cast<unsigned char>(c) < 0x7F);
  const std::size_t hostStart = a.url.find("//") + 2;
  const std::string authority = a.url.substr(hostStart, a.url.find_first_of("/?", hostStart) - hostStart);
  FUZZ_CHECK(authority.find('@') == std::string::npos);
  FUZZ_CHECK(!authority.empty());
  FUZZ_CHECK(a.warning.empty() == (a.https || a.loopback));
  // The address itself passes the rules again unchanged (a redirect is
  // checked with them).
  FUZZ_CHECK(CheckSourceAddress(a.url).url == a.url);
  return 0;
}
