#include "holiday_import/curl_library.h"

#include <dlfcn.h>

namespace {

CurlLibrary Open() {
  // The soname comes from the build (QORVEL_LIBCURL_SONAME, libcurl.so.4 on
  // Debian 12), so that a library of another major version is never taken.
  void* handle = dlopen(QORVEL_LIBCURL_SONAME, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* reason = dlerror();
    throw CurlUnavailable(std::string("cannot load libcurl (") + QORVEL_LIBCURL_SONAME +
                          "): " + (reason != nullptr ? reason : "unknown error") +
                          " (Debian's libcurl4 installs it)");
  }
  CurlLibrary library;
#define QORVEL_CURL_RESOLVE(name)                                                                    \
  library.name = reinterpret_cast<decltype(library.name)>(dlsym(handle, #name));                      \
  if (library.name == nullptr) throw CurlUnavailable("libcurl (" QORVEL_LIBCURL_SONAME ") has no " #name);
  QORVEL_CURL_FUNCTIONS(QORVEL_CURL_RESOLVE)
#undef QORVEL_CURL_RESOLVE
  // Once per process, before any handle is made: libcurl's own set-up
  // (its TLS library) is not safe to run from two threads at once, and a
  // static's initialisation runs once however many threads ask.
  if (library.curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    throw CurlUnavailable("libcurl (" QORVEL_LIBCURL_SONAME ") could not set itself up");
  }
  return library;
}

}  // namespace

const CurlLibrary& Curl() {
  // A failed opening throws out of the initialisation, which is tried again
  // at the next call.
  static const CurlLibrary library = Open();
  return library;
}
