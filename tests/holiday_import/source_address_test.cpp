// The addresses a holiday arrangement may be fetched from: hostile
// templates refused with their reason (other schemes, credentials, a
// fragment, blanks and line ends, look-alikes of this machine), the ones
// accepted with {year} put in wherever it stands, plain HTTP warned of
// unless to this machine; and a random sweep holding every accepted address
// to the rules.
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "holiday_import/source_address.h"

namespace {

struct AddressCase {
  const char* name;
  std::string source;
  std::string url;     // accepted: the address; empty: refused
  std::string reason;  // refused: a part of the reason
  bool warned = false;
  bool loopback = false;
};

TEST(SourceAddress, TemplatesHeldToTheRules) {
  const AddressCase cases[] = {
      {"the default's shape", "https://cdn.example.org/gh/o/r@master/{year}.json",
       "https://cdn.example.org/gh/o/r@master/2027.json", ""},
      {"{year} twice", "https://h.example/{year}/{year}.json", "https://h.example/2027/2027.json", ""},
      {"no {year} (a file of several years)", "https://h.example/common/tc.ics", "https://h.example/common/tc.ics", ""},
      {"a query and a port", "https://h.example:8443/get?year={year}&fmt=json",
       "https://h.example:8443/get?year=2027&fmt=json", ""},
      {"the scheme in capitals", "HTTPS://H.EXAMPLE/{year}", "HTTPS://H.EXAMPLE/2027", ""},
      {"percent-encoded", "https://h.example/%E8%8A%82/{year}", "https://h.example/%E8%8A%82/2027", ""},
      {"plain http to another host", "http://h.example/{year}.json", "http://h.example/2027.json", "", true},
      {"http to 127.0.0.1", "http://127.0.0.1:8080/{year}", "http://127.0.0.1:8080/2027", "", false, true},
      {"http to 127.8.9.10", "http://127.8.9.10/{year}", "http://127.8.9.10/2027", "", false, true},
      {"http to [::1]", "http://[::1]:80/{year}", "http://[::1]:80/2027", "", false, true},
      {"http to localhost", "http://LocalHost/{year}", "http://LocalHost/2027", "", false, true},
      {"a look-alike of 127.0.0.1", "http://127.0.0.1.h.example/{year}", "http://127.0.0.1.h.example/2027", "", true},
      {"file:", "file:///etc/{year}", "", "the scheme file: is not fetched"},
      {"ftp:", "ftp://h.example/{year}", "", "the scheme ftp: is not fetched"},
      {"data:", "data:text/plain,{year}", "", "the scheme data: is not fetched"},
      {"no scheme", "//h.example/{year}", "", "must start with https://"},
      {"a bare host", "h.example/{year}", "", "must start with https://"},
      {"a colon in a bare path", "h.example/a:b/{year}", "", "not an address: it must start with https://"},
      {"user and password", "https://me:secret@h.example/{year}", "", "a user name or password"},
      {"a user name", "https://me@h.example/{year}", "", "a user name or password"},
      {"an @ after the path is no user", "https://h.example/a@b/{year}", "https://h.example/a@b/2027", ""},
      {"a fragment", "https://h.example/{year}#days", "", "a fragment"},
      {"a blank", "https://h.example/my file/{year}", "", "a blank"},
      {"a line end", "https://h.example/{year}\nX-Injected: 1", "", "a line end"},
      {"a carriage return", "https://h.example/{year}\r", "", "a line end"},
      {"a tab", "https://h.example/\t{year}", "", "a control character"},
      {"a NUL", std::string("https://h.example/\0/{year}", 26), "", "a control character"},
      {"outside ASCII", "https://h.example/节假日/{year}", "", "outside ASCII"},
      {"a backslash", "https://h.example\\@evil.example/{year}", "", "may not hold"},
      {"another placeholder", "https://h.example/{yaer}.json", "", "the placeholder {yaer} is not known"},
      {"an unclosed brace", "https://h.example/{year", "", "is not known"},
      {"a lone closing brace", "https://h.example/}{year}", "", "a brace"},
      {"a bad percent", "https://h.example/%zz/{year}", "", "a % not followed by two hexadecimal digits"},
      {"a percent at the end", "https://h.example/{year}%4", "", "a % not followed"},
      {"no host", "https:///{year}", "", "no host"},
      {"port 0", "https://h.example:0/{year}", "", "a port that is not a number 1..65535"},
      {"port 65536", "https://h.example:65536/{year}", "", "a port that is not"},
      {"an empty port", "https://h.example:/{year}", "", "a port that is not"},
      {"a port of twenty digits", "https://h.example:99999999999999999999/{year}", "", "a port that is not"},
      {"a host with an underscore", "https://h_x.example/{year}", "", "a host name may hold only"},
      {"an unclosed IPv6 address", "http://[::1/{year}", "", "without its closing ]"},
      {"empty", "", "", "an empty address"},
      {"too long", "https://h.example/" + std::string(2100, 'a') + "/{year}", "", "more than 2,000 characters"},
  };
  for (const AddressCase& c : cases) {
    SCOPED_TRACE(c.name);
    const SourceAddress a = SourceAddressOf(c.source, 2027);
    EXPECT_EQ(a.url, c.url);
    if (c.url.empty()) {
      EXPECT_NE(a.error.find(c.reason), std::string::npos) << a.error;
      // The reason is one line, whatever the template held.
      EXPECT_EQ(a.error.find_first_of("\r\n"), std::string::npos) << a.error;
    } else {
      EXPECT_EQ(a.error, "");
      EXPECT_EQ(!a.warning.empty(), c.warned) << a.warning;
      EXPECT_EQ(a.loopback, c.loopback);
    }
  }
}

// Every accepted address of random templates, made of the characters that
// matter to the rules, starts with http(s)://, holds no credentials,
// fragment, blank, control character, brace or byte outside ASCII, and has
// every {year} put in.
TEST(SourceAddress, RandomTemplatesAcceptedOnlyWhenClean) {
  const std::string pieces[] = {"https://", "http://", "file://", "h.example", "127.0.0.1", "[::1]", ":", "@",
                                "#",        "/",       "?",       "{year}",    "{",         "}",     " ", "\n",
                                "\r",       "%",       "%41",     "\\",        "a",         "9",     "\xE8\x8A\x82",
                                "\t",       "..",      "-"};
  std::mt19937 random(20271214);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1), count(1, 12);
  int accepted = 0;
  for (int i = 0; i < 50'000; ++i) {
    std::string source;
    for (std::size_t n = count(random); n > 0; --n) source += pieces[pick(random)];
    const SourceAddress a = SourceAddressOf(source, 2027);
    ASSERT_NE(a.url.empty(), a.error.empty()) << source;
    ASSERT_EQ(a.error.find_first_of("\r\n"), std::string::npos) << source;
    if (a.url.empty()) continue;
    ++accepted;
    ASSERT_TRUE(a.url.starts_with("https://") || a.url.starts_with("http://")) << source;
    ASSERT_EQ(a.url.find_first_of("#{} \t\r\n\\"), std::string::npos) << source;
    const std::size_t hostStart = a.url.find("//") + 2;
    const std::string authority = a.url.substr(hostStart, a.url.find_first_of("/?", hostStart) - hostStart);
    ASSERT_EQ(authority.find('@'), std::string::npos) << source;
    for (unsigned char c : a.url) ASSERT_TRUE(c > 0x20 && c < 0x7F) << source;
    ASSERT_EQ(a.https, a.url.starts_with("https://")) << source;
    ASSERT_EQ(!a.warning.empty(), !a.https && !a.loopback) << source;
  }
  EXPECT_GT(accepted, 100);  // the sweep reaches accepted addresses too
}

TEST(SourceAddress, PrintableAddressKeepsOneLine) {
  EXPECT_EQ(PrintableAddress("https://h/a b\n\x1b[2J"), "https://h/a\\x20b\\x0A\\x1B[2J");
  EXPECT_EQ(PrintableAddress("https://h/\\"), "https://h/\\x5C");
}

}  // namespace
