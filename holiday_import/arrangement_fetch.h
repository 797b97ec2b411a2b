// FetchArrangementText: the body of one address (a published holiday
// arrangement), fetched with libcurl under the limits below, following a
// few redirects, each held to the rules of source_address.h. No Qt.
//
// Given:    address    an address CheckSourceAddress or SourceAddressOf
//                      accepted
//           limits     the connect and total timeouts, the largest body,
//                      the most redirects
//           userAgent  the User-Agent sent ("Qorvel/3.5"): nothing else
//                      of the user's is (no cookie, no referrer, no
//                      credentials; a proxy the environment names is used)
//           cancel     when it turns true the fetch stops (null: never)
// Returns:  the body of the answer 200, with the address it came from at
//           last; or one line saying why there is none, without the
//           address: "connection refused", "cannot find the host
//           example.org: no network, or the name is unknown (DNS)", "TLS:
//           …", "not found (HTTP 404)", "the server answered HTTP 503",
//           "larger than 4 MiB, the most Qorvel reads of a file", "no
//           answer within 30 s", "redirected to …: …", "more than 5
//           redirects", "cannot load libcurl (…)".
// Notes:    HTTPS is checked against the system's certificates (libcurl's
//           default bundle). A redirect is followed only to an address the
//           rules accept, never from https: to http: and never from
//           another host to this machine; the total timeout spans every
//           redirect. A body is refused as soon as it grows past the
//           limit, its announced length first, so a large answer is never
//           read whole. A loopback address is fetched without a proxy.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/file_writing.h"
#include "holiday_import/source_address.h"

struct FetchLimits {
  std::chrono::milliseconds connect{10'000};
  std::chrono::milliseconds total{30'000};
  std::size_t largest = kLargestFile;
  int redirects = 5;
};

struct FetchedText {
  std::string text;   // the body
  std::string url;    // the address it came from, after any redirect
  std::string error;  // one line; when set, text is empty
  std::string warning;  // a redirect to plain HTTP of another machine (from an http: address)
};

FetchedText FetchArrangementText(const SourceAddress& address, const FetchLimits& limits, std::string_view userAgent,
                                 const std::atomic<bool>* cancel = nullptr);
