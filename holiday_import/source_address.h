// The address a holiday arrangement is fetched from: a template in which
// {year} stands for the year asked for, and the rules every address is held
// to before anything is sent, and again at each redirect. No Qt.
//
// Accepted: https://HOST[:PORT][/PATH][?QUERY], and http:// the same way:
// to a loopback address (127.x.x.x, [::1], localhost) without a word, to
// any other host with a warning (what comes over plain HTTP can be read and
// changed on the way). Refused, each with one line saying why:
//   - any other scheme (file:, ftp:, data:, none at all);
//   - a user name or password (user:secret@host): nothing of the user's is
//     sent, and a password would be kept in the settings in the clear;
//   - a fragment (#...), which is never sent and would only mislead;
//   - a blank, a control character (a line end included), a character
//     outside ASCII (write it percent-encoded), one of "<>\^`|{} outside
//     the placeholder, a % not followed by two hexadecimal digits;
//   - a placeholder other than {year} ({yaer});
//   - no host, a port that is not 1..65535, an address of more than 2,000
//     characters.
// {year} may stand any number of times (…/{year}/{year}.json) or not at all
// (a file that lists several years, as Hong Kong's does).
#pragma once

#include <string>
#include <string_view>

struct SourceAddress {
  std::string url;      // the address to fetch; empty when refused
  std::string error;    // why it is refused, one line (the address quoted as PrintableAddress does)
  std::string warning;  // set for plain HTTP to another machine than this one
  bool loopback = false;  // the host is this machine
  bool https = false;
};

// CheckSourceAddress: an address held to the rules above.
SourceAddress CheckSourceAddress(std::string_view url);

// SourceAddressOf: the template with every {year} replaced by the year's
// four digits, held to the rules above.
//
// Given:    source  the template, as given (--from, the settings, a default)
//           year    0100..9999
SourceAddress SourceAddressOf(std::string_view source, int year);

// PrintableAddress: an address as a message may quote it: every byte that
// is not visible ASCII written \xHH, so that a line end in it cannot start
// a line of its own.
std::string PrintableAddress(std::string_view url);
