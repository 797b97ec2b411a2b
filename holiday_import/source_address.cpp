#include "holiday_import/source_address.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr std::size_t kLongestAddress = 2000;
constexpr std::string_view kYear = "{year}";

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = s[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHostCharacter(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '.';
}

// WhyNotAllowed: what is wrong with one byte of an address, or null.
const char* WhyNotAllowed(unsigned char c) {
  if (c == ' ') return "a blank in the address (write it %20)";
  if (c == '\n' || c == '\r') return "a line end in the address";
  if (c < 0x20 || c == 0x7F) return "a control character in the address";
  if (c >= 0x80) return "a character outside ASCII in the address (write it percent-encoded)";
  if (c == '#') return "a fragment (#...) in the address: it is never sent; leave it out";
  if (c == '{' || c == '}') return "a brace in the address: the only placeholder is {year}";
  switch (c) {
    case '"': case '<': case '>': case '\\': case '^': case '`': case '|':
      return "a character an address may not hold (\"<>\\^`|), write it percent-encoded";
    default:
      return nullptr;
  }
}

// IsIpv4: four dotted decimal numbers 0..255.
bool IsIpv4(std::string_view host, int& first) {
  int parts = 0;
  std::size_t at = 0;
  while (at <= host.size()) {
    const std::size_t dot = std::min(host.find('.', at), host.size());
    const std::string_view part = host.substr(at, dot - at);
    if (part.empty() || part.size() > 3) return false;
    int value = 0;
    for (char c : part) {
      if (!IsDigit(c)) return false;
      value = value * 10 + (c - '0');
    }
    if (value > 255) return false;
    if (parts == 0) first = value;
    ++parts;
    at = dot + 1;
  }
  return parts == 4;
}

// Checked: CheckSourceAddress, its refusals naming `shown` (the template
// the address was made from).
SourceAddress Checked(std::string_view url, std::string_view shown);

}  // namespace

std::string PrintableAddress(std::string_view url) {
  std::string text;
  for (char c : url) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u > 0x20 && u < 0x7F && c != '\\') {
      text += c;
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", u);
      text += hex;
    }
  }
  return text;
}

namespace {

SourceAddress Checked(std::string_view url, std::string_view shown) {
  const auto Refused = [shown](const std::string& why) {
    const std::string name = PrintableAddress(shown.substr(0, 120)) + (shown.size() > 120 ? "..." : "");
    return SourceAddress{{}, name + ": " + why, {}, false, false};
  };
  if (url.empty()) return {{}, "an empty address", {}, false, false};
  if (url.size() > kLongestAddress) return Refused("an address of more than 2,000 characters");
  for (char c : url) {
    if (const char* why = WhyNotAllowed(static_cast<unsigned char>(c))) return Refused(why);
  }
  for (std::size_t i = 0; i < url.size(); ++i) {
    if (url[i] == '%' && (i + 2 >= url.size() || !IsHex(url[i + 1]) || !IsHex(url[i + 2]))) {
      return Refused("a % not followed by two hexadecimal digits");
    }
  }
  SourceAddress address;
  std::size_t schemeEnd = 0;
  if (StartsWithNoCase(url, "https://")) {
    address.https = true;
    schemeEnd = 8;
  } else if (StartsWithNoCase(url, "http://")) {
    schemeEnd = 7;
  } else {
    // A scheme is letters, digits, + - . before the first colon (RFC 3986).
    const std::size_t colon = url.find(':');
    std::string scheme(colon == std::string_view::npos ? std::string_view() : url.substr(0, colon));
    const bool named = !scheme.empty() && std::all_of(scheme.begin(), scheme.end(), [](char c) {
      return IsHostCharacter(c) || c == '+';
    });
    return Refused(named ? "the scheme " + scheme + ": is not fetched; only https: (and http:) is"
                         : "not an address: it must start with https://");
  }
  const std::string_view rest = url.substr(schemeEnd);
  const std::string_view authority = rest.substr(0, std::min(rest.find_first_of("/?"), rest.size()));
  if (authority.find('@') != std::string_view::npos) {
    return Refused("a user name or password in the address: Qorvel sends none; leave it out");
  }
  std::string_view host = authority, port;
  bool hasPort = false;
  if (host.starts_with('[')) {
    const std::size_t close = host.find(']');
    if (close == std::string_view::npos) return Refused("an IPv6 address without its closing ]");
    for (char c : host.substr(1, close - 1)) {
      if (!IsHex(c) && c != ':' && c != '.') return Refused("not an IPv6 address between [ and ]");
    }
    const std::string_view after = host.substr(close + 1);
    if (!after.empty() && !after.starts_with(':')) return Refused("text after the IPv6 address's ]");
    hasPort = !after.empty();
    if (hasPort) port = after.substr(1);
    host = host.substr(0, close + 1);
  } else if (const std::size_t colon = host.find(':'); colon != std::string_view::npos) {
    hasPort = true;
    port = host.substr(colon + 1);
    host = host.substr(0, colon);
  }
  if (host.empty() || host == "[]") return Refused("no host in the address");
  if (!host.starts_with('[')) {
    for (char c : host) {
      if (!IsHostCharacter(c)) {
        return Refused("a host name may hold only letters, digits, - and . (write another in its punycode)");
      }
    }
  }
  if (hasPort) {
    // At most five digits, read only when they are all digits.
    const bool digits = !port.empty() && port.size() <= 5 && std::all_of(port.begin(), port.end(), IsDigit);
    int value = 0;
    for (char c : digits ? port : std::string_view()) value = value * 10 + (c - '0');  // [0, 99999]
    if (!digits || value < 1 || value > 65535) return Refused("a port that is not a number 1..65535");
  }
  std::string lower(host);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  int first = -1;
  address.loopback = lower == "localhost" || lower == "[::1]" || (IsIpv4(lower, first) && first == 127);
  if (!address.https && !address.loopback) {
    address.warning = PrintableAddress(url) +
                      " is plain HTTP: what comes from it can be read and changed on the way; an https: address is safer";
  }
  address.url = std::string(url);
  return address;
}

}  // namespace

SourceAddress CheckSourceAddress(std::string_view url) { return Checked(url, url); }

SourceAddress SourceAddressOf(std::string_view source, int year) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%04d", year);
  std::string url;
  for (std::size_t at = 0; at < source.size();) {
    if (source.substr(at).starts_with(kYear)) {
      url += digits;
      at += kYear.size();
      continue;
    }
    if (source[at] == '{') {
      const std::size_t close = source.find('}', at);
      const std::string_view name = source.substr(at, close == std::string_view::npos ? 12 : close - at + 1);
      return {{}, PrintableAddress(source) + ": the placeholder " + PrintableAddress(name) +
                      " is not known: only {year} is put in", {}, false, false};
    }
    url += source[at++];
  }
  // A refusal names the template as the user wrote it.
  return Checked(url, source);
}
