#include "fixture_http_server.h"

#include <cerrno>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

std::string ReasonOf(int status) {
  switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 307: return "Temporary Redirect";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

bool SendAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t sent = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;  // the client gave up (a limit reached): fine
    data.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

int LoopbackSocket(int& port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::runtime_error("socket failed");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    throw std::runtime_error("bind to 127.0.0.1 failed");
  }
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  port = ntohs(address.sin_port);
  return fd;
}

}  // namespace

FixtureAnswer FixtureAnswer::Body(std::string body, int status) {
  FixtureAnswer a;
  a.status = status;
  a.body = std::move(body);
  return a;
}

FixtureAnswer FixtureAnswer::Redirect(int status, std::string location) {
  FixtureAnswer a;
  a.status = status;
  a.location = std::move(location);
  return a;
}

FixtureAnswer FixtureAnswer::Silent() {
  FixtureAnswer a;
  a.silent = true;
  return a;
}

FixtureAnswer FixtureAnswer::Repeated(std::string piece, std::size_t times, bool announced) {
  FixtureAnswer a = Body(std::move(piece));
  a.repeatBody = times;
  a.announceLength = announced;
  return a;
}

FixtureHttpServer::FixtureHttpServer() {
  listener_ = LoopbackSocket(port_);
  if (::listen(listener_, 16) != 0) throw std::runtime_error("listen failed");
  acceptor_ = std::thread([this] { Accept(); });
}

FixtureHttpServer::~FixtureHttpServer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    for (int connection : connections_) ::shutdown(connection, SHUT_RDWR);
  }
  stopped_.notify_all();
  ::shutdown(listener_, SHUT_RDWR);  // wakes accept()
  acceptor_.join();
  for (std::thread& t : threads_) t.join();
  ::close(listener_);
}

void FixtureHttpServer::Serve(const std::string& path, FixtureAnswer answer) {
  std::lock_guard lock(mutex_);
  answers_[path] = std::move(answer);
}

std::string FixtureHttpServer::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

std::vector<std::string> FixtureHttpServer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void FixtureHttpServer::Accept() {
  for (;;) {
    const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    std::lock_guard lock(mutex_);
    if (connection < 0) {
      if (stopping_) return;
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;
    }
    if (stopping_) {
      ::close(connection);
      return;
    }
    connections_.push_back(connection);
    threads_.emplace_back([this, connection] { Answer(connection); });
  }
}

void FixtureHttpServer::Answer(int connection) {
  std::string head;
  char buffer[4096];
  while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
    const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    head.append(buffer, static_cast<std::size_t>(got));
  }
  FixtureAnswer answer = FixtureAnswer::Body("not here\n", 404);
  {
    std::lock_guard lock(mutex_);
    requests_.push_back(head);
    // "GET /path HTTP/1.1"
    const std::size_t first = head.find(' ');
    const std::size_t second = first == std::string::npos ? first : head.find(' ', first + 1);
    if (second != std::string::npos) {
      const auto found = answers_.find(head.substr(first + 1, second - first - 1));
      if (found != answers_.end()) answer = found->second;
    }
  }
  if (answer.silent) {
    std::unique_lock lock(mutex_);
    stopped_.wait(lock, [this] { return stopping_; });
  } else {
    std::string reply = "HTTP/1.1 " + std::to_string(answer.status) + " " + ReasonOf(answer.status) + "\r\n";
    if (!answer.location.empty()) reply += "Location: " + answer.location + "\r\n";
    if (answer.announceLength) {
      reply += "Content-Length: " + std::to_string(answer.body.size() * answer.repeatBody) + "\r\n";
    }
    reply += "Connection: close\r\n\r\n";
    if (SendAll(connection, reply)) {
      for (std::size_t i = 0; i < answer.repeatBody && SendAll(connection, answer.body); ++i) {
      }
    }
  }
  ::shutdown(connection, SHUT_RDWR);
  std::lock_guard lock(mutex_);
  ::close(connection);
  std::erase(connections_, connection);
}

std::string RefusedUrl(std::string_view path) {
  int port = 0;
  const int fd = LoopbackSocket(port);
  ::close(fd);  // bound but never listening: a connection is refused
  return "http://127.0.0.1:" + std::to_string(port) + std::string(path);
}

std::string MadeUp2027(const std::string& name) {
  std::ifstream in(std::string(QORVEL_MADE_UP_2027) + "/" + name, std::ios::binary);
  if (!in) throw std::runtime_error("no fixture " + name);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
