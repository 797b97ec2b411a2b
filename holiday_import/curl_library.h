// Curl: libcurl (Debian's libcurl4), opened the first time a program
// fetches a holiday arrangement (qorvel-cal holidays update, the window's
// 从网上更新…, the tray's yearly check) rather than when it starts. libcurl
// pulls in OpenSSL, the resolver and the compression libraries; the month,
// a day and `today` never need them.
//
// Given:    nothing
// Returns:  the functions of libcurl this program calls, by their own names
//           (Curl().curl_easy_init()), with libcurl's own types from
//           <curl/curl.h>
// Notes:    The library is opened once per process, by the name it was
//           linked against at build time (QORVEL_LIBCURL_SONAME), and stays
//           open; curl_global_init runs once, when it is opened. Throws
//           CurlUnavailable, naming the library and the loader's reason,
//           when it or one of its functions cannot be found.
#pragma once

#include <stdexcept>
#include <string>

// The type-checking macros of <curl/curl.h> would rewrite the calls through
// the pointers below; the fetch passes each option its own type.
#define CURL_DISABLE_TYPECHECK 1
#include <curl/curl.h>

struct CurlUnavailable : std::runtime_error {
  explicit CurlUnavailable(const std::string& message) : std::runtime_error(message) {}
};

// Every libcurl function the fetch calls; a new one is added here.
#define QORVEL_CURL_FUNCTIONS(X) \
  X(curl_easy_cleanup)           \
  X(curl_easy_getinfo)           \
  X(curl_easy_init)              \
  X(curl_easy_perform)           \
  X(curl_easy_setopt)            \
  X(curl_easy_strerror)          \
  X(curl_global_init)

struct CurlLibrary {
#define QORVEL_CURL_POINTER(name) decltype(&::name) name = nullptr;
  QORVEL_CURL_FUNCTIONS(QORVEL_CURL_POINTER)
#undef QORVEL_CURL_POINTER
};

const CurlLibrary& Curl();
