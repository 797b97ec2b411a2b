// FixtureHttpServer: an HTTP/1.1 server on 127.0.0.1, started by a test,
// that answers each path as the test set it: a body, a status, a redirect,
// a body over any limit, or no answer at all. Plain POSIX sockets; nothing
// it does reaches beyond the loopback address.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

struct FixtureAnswer {
  int status = 200;
  std::string body;
  std::string location;            // a Location header (a redirect) when not empty
  bool announceLength = true;      // false: no Content-Length, the body ends when the connection closes
  std::size_t repeatBody = 1;      // the body sent this many times (a large answer made of a small one)
  bool silent = false;             // read the request, then answer nothing until the server stops

  // The answers the tests give, by what they show.
  static FixtureAnswer Body(std::string body, int status = 200);
  static FixtureAnswer Redirect(int status, std::string location);
  static FixtureAnswer Silent();
  // Repeated: `piece` sent `times` times, its whole length announced or not.
  static FixtureAnswer Repeated(std::string piece, std::size_t times, bool announced);
};

class FixtureHttpServer {
 public:
  FixtureHttpServer();   // listening on 127.0.0.1 at a port the system chose
  ~FixtureHttpServer();  // stops: every connection is closed, every thread joined

  FixtureHttpServer(const FixtureHttpServer&) = delete;
  FixtureHttpServer& operator=(const FixtureHttpServer&) = delete;

  // Serve: how `path` ("/2027.json") is answered from now on; any other
  // path is answered 404.
  void Serve(const std::string& path, FixtureAnswer answer);

  // Url: "http://127.0.0.1:PORT" followed by `path`.
  std::string Url(std::string_view path) const;

  // Requests: the head of each request received (its request line and
  // headers, CR LF kept), in order.
  std::vector<std::string> Requests() const;

  int Port() const { return port_; }

 private:
  void Accept();
  void Answer(int connection);

  int listener_ = -1;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable stopped_;
  bool stopping_ = false;
  std::map<std::string, FixtureAnswer> answers_;
  std::vector<std::string> requests_;
  std::vector<int> connections_;
  std::vector<std::thread> threads_;
  std::thread acceptor_;
};

// RefusedUrl: an address on 127.0.0.1 where nothing listens (a port just
// taken from the system and let go), followed by `path`.
std::string RefusedUrl(std::string_view path);

// MadeUp2027: the content of a file of tests/holiday_import/data/made-up-2027.
std::string MadeUp2027(const std::string& name);
