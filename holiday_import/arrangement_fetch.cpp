#include "holiday_import/arrangement_fetch.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "holiday_import/curl_library.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// DurationText: "30 s", or "300 ms" below a second (the tests' limits).
std::string DurationText(milliseconds d) {
  if (d.count() % 1000 == 0) return std::to_string(d.count() / 1000) + " s";
  return std::to_string(d.count()) + " ms";
}

// One request's state, shared with libcurl's callbacks.
struct Transfer {
  std::string body;
  std::size_t largest = 0;
  bool tooLarge = false;
  const std::atomic<bool>* cancel = nullptr;
};

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::size_t n = size * count;
  if (t->body.size() + n > t->largest) {
    t->tooLarge = true;
    return 0;  // libcurl stops with CURLE_WRITE_ERROR
  }
  t->body.append(data, n);
  return n;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* t = static_cast<Transfer*>(user);
  return t->cancel != nullptr && t->cancel->load() ? 1 : 0;
}

struct Answer {
  long status = 0;
  std::string location;  // where a redirect points, absolute
  std::string error;
  bool timedOut = false;  // error: a timeout, while connecting when `connecting`
  bool connecting = false;
};

struct HandleDeleter {
  void operator()(CURL* handle) const { Curl().curl_easy_cleanup(handle); }
};

// Request: one GET of `address` without following redirects.
Answer Request(const CurlLibrary& curl, const SourceAddress& address, milliseconds connect, milliseconds total,
               const std::string& userAgent, Transfer& transfer) {
  std::unique_ptr<CURL, HandleDeleter> owned(curl.curl_easy_init());
  CURL* handle = owned.get();
  if (handle == nullptr) return {0, {}, "libcurl could not start a transfer"};
  char detail[CURL_ERROR_SIZE] = {};
  CURLcode set = CURLE_OK;
  const auto option = [&](CURLoption o, auto value) {
    if (set == CURLE_OK) set = curl.curl_easy_setopt(handle, o, value);
  };
  option(CURLOPT_URL, address.url.c_str());
  // Only the two schemes the address rules allow, whatever libcurl was
  // built with; redirects are followed here, each address checked.
  option(CURLOPT_PROTOCOLS_STR, "http,https");
  option(CURLOPT_FOLLOWLOCATION, 0L);
  option(CURLOPT_NOSIGNAL, 1L);  // no SIGALRM for the resolver's timeout: the window fetches off its GUI thread
  option(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::max<milliseconds::rep>(connect.count(), 1)));
  option(CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<milliseconds::rep>(total.count(), 1)));
  option(CURLOPT_USERAGENT, userAgent.c_str());
  option(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.largest));
  option(CURLOPT_WRITEFUNCTION, &Collect);
  option(CURLOPT_WRITEDATA, static_cast<void*>(&transfer));
  option(CURLOPT_NOPROGRESS, 0L);
  option(CURLOPT_XFERINFOFUNCTION, &Progress);
  option(CURLOPT_XFERINFODATA, static_cast<void*>(&transfer));
  option(CURLOPT_ERRORBUFFER, static_cast<char*>(detail));
  // A proxy cannot reach this machine's own loopback address.
  if (address.loopback) option(CURLOPT_NOPROXY, "*");
  if (set != CURLE_OK) return {0, {}, std::string("libcurl refused an option: ") + curl.curl_easy_strerror(set)};

  const CURLcode done = curl.curl_easy_perform(handle);
  if (done != CURLE_OK) {
    const std::string why = detail[0] != '\0' ? detail : curl.curl_easy_strerror(done);
    switch (done) {
      case CURLE_COULDNT_RESOLVE_HOST:
        return {0, {}, "cannot find the host: no network, or its name is not known (DNS: " + why + ")"};
      case CURLE_COULDNT_RESOLVE_PROXY:
        return {0, {}, "cannot find the proxy: no network, or its name is not known (DNS: " + why + ")"};
      case CURLE_COULDNT_CONNECT: {
        long os = 0;
        curl.curl_easy_getinfo(handle, CURLINFO_OS_ERRNO, &os);
        if (os == ECONNREFUSED) return {0, {}, "connection refused"};
        if (os == ENETUNREACH || os == EHOSTUNREACH) return {0, {}, std::string("no network: ") + std::strerror(static_cast<int>(os))};
        return {0, {}, "cannot connect: " + why};
      }
      case CURLE_OPERATION_TIMEDOUT: {
        curl_off_t connected = 0;
        curl.curl_easy_getinfo(handle, CURLINFO_CONNECT_TIME_T, &connected);
        return {0, {}, "timed out", true, connected == 0};
      }
      case CURLE_FILESIZE_EXCEEDED:
        return {0, {}, TooLargeReason()};
      case CURLE_WRITE_ERROR:
        return {0, {}, transfer.tooLarge ? TooLargeReason() : "cannot keep the answer: " + why};
      case CURLE_ABORTED_BY_CALLBACK:
        return {0, {}, "cancelled"};
      case CURLE_PEER_FAILED_VERIFICATION:
        return {0, {}, "TLS: the server's certificate cannot be trusted (" + why + ")"};
      case CURLE_SSL_CONNECT_ERROR:
      case CURLE_SSL_CERTPROBLEM:
      case CURLE_SSL_CIPHER:
      case CURLE_SSL_CACERT_BADFILE:
      case CURLE_SSL_ISSUER_ERROR:
      case CURLE_SSL_INVALIDCERTSTATUS:
        return {0, {}, "TLS: the secure connection failed (" + why + ")"};
      case CURLE_GOT_NOTHING:
        return {0, {}, "the server closed the connection without an answer"};
      case CURLE_PARTIAL_FILE:
      case CURLE_RECV_ERROR:
      case CURLE_SEND_ERROR:
        return {0, {}, "the connection broke off (" + why + ")"};
      default:
        return {0, {}, why};
    }
  }
  Answer answer;
  curl.curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &answer.status);
  char* location = nullptr;
  curl.curl_easy_getinfo(handle, CURLINFO_REDIRECT_URL, &location);
  if (location != nullptr) answer.location = location;
  return answer;
}

bool IsRedirect(long status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

}  // namespace

FetchedText FetchArrangementText(const SourceAddress& first, const FetchLimits& limits, std::string_view userAgent,
                                 const std::atomic<bool>* cancel) {
  const CurlLibrary* curl = nullptr;
  try {
    curl = &Curl();
  } catch (const CurlUnavailable& e) {
    return {{}, {}, e.what(), {}};
  }
  const std::string agent(userAgent);
  const Clock::time_point deadline = Clock::now() + limits.total;
  FetchedText fetched;
  SourceAddress address = first;
  for (int redirects = 0;; ++redirects) {
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return {{}, address.url, "too slow: no whole answer within " + DurationText(limits.total), {}};
    Transfer transfer;
    transfer.largest = limits.largest;
    transfer.cancel = cancel;
    // The connect limit is the same at every hop; the total is what is left.
    const milliseconds connect = std::min(limits.connect, left);
    Answer answer = Request(*curl, address, connect, left, agent, transfer);
    if (answer.timedOut) {
      answer.error = answer.connecting && connect == limits.connect
                         ? "no connection within " + DurationText(limits.connect)
                         : "too slow: no whole answer within " + DurationText(limits.total);
    }
    if (!answer.error.empty()) return {{}, address.url, answer.error, fetched.warning};
    if (IsRedirect(answer.status)) {
      if (answer.location.empty()) return {{}, address.url, "a redirect (HTTP " + std::to_string(answer.status) + ") to nowhere", {}};
      if (redirects == limits.redirects) {
        return {{}, address.url, "more than " + std::to_string(limits.redirects) + " redirects", {}};
      }
      SourceAddress next = CheckSourceAddress(answer.location);
      if (!next.error.empty()) return {{}, address.url, "redirected to " + next.error, {}};
      if (address.https && !next.https) {
        return {{}, address.url, "redirected from https: to plain http: (" + PrintableAddress(next.url) + "), not followed", {}};
      }
      if (!address.loopback && next.loopback) {
        return {{}, address.url, "redirected to this machine (" + PrintableAddress(next.url) + "), not followed", {}};
      }
      if (!next.warning.empty()) fetched.warning = next.warning;
      address = std::move(next);
      continue;
    }
    if (answer.status == 200) {
      fetched.text = std::move(transfer.body);
      fetched.url = address.url;
      return fetched;
    }
    if (answer.status == 404 || answer.status == 410) {
      return {{}, address.url, "not found (HTTP " + std::to_string(answer.status) + ")", {}};
    }
    return {{}, address.url, "the server answered HTTP " + std::to_string(answer.status), {}};
  }
}
