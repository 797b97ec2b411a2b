// Fetching an arrangement from a server the test starts on 127.0.0.1: the
// body, a redirect followed and one refused, too many redirects, 404 and
// 500, a body over the limit announced or not, a server that answers
// nothing within the timeout, a connection refused, a cancelled fetch; and
// what the request says of the user: the User-Agent and nothing more.
#include <atomic>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "core/file_writing.h"
#include "fixture_http_server.h"
#include "holiday_import/arrangement_fetch.h"
#include "holiday_import/source_address.h"

namespace {

using std::chrono::milliseconds;

FetchedText Fetch(const std::string& url, FetchLimits limits = {}, const std::atomic<bool>* cancel = nullptr) {
  const SourceAddress address = CheckSourceAddress(url);
  EXPECT_EQ(address.error, "") << url;
  return FetchArrangementText(address, limits, "Qorvel/test", cancel);
}

// Short limits for the answers that never come: the fetch gives up after
// them; nothing here measures how long it took.
FetchLimits Quick() {
  FetchLimits limits;
  limits.connect = milliseconds(2000);
  limits.total = milliseconds(300);
  return limits;
}

TEST(ArrangementFetch, AnswersAndFailures) {
  FixtureHttpServer server;
  const std::string body = "{\"year\": 2027}";
  server.Serve("/ok", FixtureAnswer::Body(body));
  server.Serve("/moved", FixtureAnswer::Redirect(302, server.Url("/ok")));
  server.Serve("/moved-relative", FixtureAnswer::Redirect(301, "/ok"));
  server.Serve("/loop", FixtureAnswer::Redirect(307, "/loop"));
  server.Serve("/to-file", FixtureAnswer::Redirect(302, "file:///etc/passwd"));
  server.Serve("/to-ftp", FixtureAnswer::Redirect(302, "ftp://127.0.0.1/2027.json"));
  server.Serve("/nowhere", FixtureAnswer::Redirect(302, ""));
  server.Serve("/broken", FixtureAnswer::Body("oops", 500));
  server.Serve("/big", FixtureAnswer::Repeated(std::string(1024 * 1024, 'x'), 5, true));
  server.Serve("/big-unannounced", FixtureAnswer::Repeated(std::string(1024 * 1024, 'x'), 5, false));
  server.Serve("/just-fits", FixtureAnswer::Repeated(std::string(1024 * 1024, 'x'), 4, false));

  struct Case {
    const char* name;
    std::string path;
    std::string text, error;
  };
  const Case cases[] = {
      {"the body", "/ok", body, ""},
      {"a redirect", "/moved", body, ""},
      {"a relative redirect", "/moved-relative", body, ""},
      {"a redirect loop", "/loop", "", "more than 5 redirects"},
      {"a redirect to file:", "/to-file", "",
       "redirected to file:///etc/passwd: the scheme file: is not fetched; only https: (and http:) is"},
      {"a redirect to ftp:", "/to-ftp", "",
       "redirected to ftp://127.0.0.1/2027.json: the scheme ftp: is not fetched; only https: (and http:) is"},
      {"a redirect without its address", "/nowhere", "", "a redirect (HTTP 302) to nowhere"},
      {"not found", "/2028.json", "", "not found (HTTP 404)"},
      {"a server error", "/broken", "", "the server answered HTTP 500"},
      {"over the limit, announced", "/big", "", TooLargeReason()},
      {"over the limit, not announced", "/big-unannounced", "", TooLargeReason()},
      {"exactly the limit", "/just-fits", std::string(4 * 1024 * 1024, 'x'), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FetchedText fetched = Fetch(server.Url(c.path));
    EXPECT_EQ(fetched.error, c.error);
    EXPECT_TRUE(fetched.text == c.text) << fetched.text.size();
  }
}

TEST(ArrangementFetch, SilentServerGivenUp) {
  FixtureHttpServer server;
  const FixtureAnswer silent = FixtureAnswer::Silent();
  server.Serve("/2027.json", silent);
  const FetchedText fetched = Fetch(server.Url("/2027.json"), Quick());
  EXPECT_EQ(fetched.error, "too slow: no whole answer within 300 ms");
  EXPECT_EQ(fetched.text, "");
}

TEST(ArrangementFetch, ConnectionRefused) {
  const FetchedText fetched = Fetch(RefusedUrl("/2027.json"), Quick());
  EXPECT_EQ(fetched.error, "connection refused");
}

TEST(ArrangementFetch, Cancelled) {
  FixtureHttpServer server;
  const FixtureAnswer silent = FixtureAnswer::Silent();
  server.Serve("/2027.json", silent);
  std::atomic<bool> cancel{true};
  const FetchedText fetched = Fetch(server.Url("/2027.json"), {}, &cancel);
  EXPECT_EQ(fetched.error, "cancelled");
}

// The request names the program and its version, and sends nothing that
// could tell the user apart: no cookie, referrer, credentials or language.
TEST(ArrangementFetch, SendsOnlyAPlainUserAgent) {
  FixtureHttpServer server;
  server.Serve("/a", FixtureAnswer::Redirect(302, "/b"));
  server.Serve("/b", FixtureAnswer::Body("x"));
  ASSERT_EQ(Fetch(server.Url("/a")).error, "");
  const std::vector<std::string> heads = server.Requests();
  ASSERT_EQ(heads.size(), 2u);
  for (const std::string& head : heads) {
    EXPECT_NE(head.find("\r\nUser-Agent: Qorvel/test\r\n"), std::string::npos) << head;
    for (const char* header : {"Cookie:", "Referer:", "Authorization:", "Accept-Language:", "From:"}) {
      EXPECT_EQ(head.find(header), std::string::npos) << head;
    }
  }
  EXPECT_TRUE(heads[1].starts_with("GET /b HTTP/1.1\r\n")) << heads[1];
}

}  // namespace
