#include "holiday_import/ical_library.h"

#include <dlfcn.h>

namespace {

IcalLibrary Open() {
  // The soname comes from the build (QORVEL_LIBICAL_SONAME, libical.so.3 on
  // Debian 12), so that a library of another major version is never taken.
  void* handle = dlopen(QORVEL_LIBICAL_SONAME, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* reason = dlerror();
    throw IcalUnavailable(std::string("cannot load libical (") + QORVEL_LIBICAL_SONAME +
                          "): " + (reason != nullptr ? reason : "unknown error") +
                          " (Debian's libical3 installs it)");
  }
  IcalLibrary library;
#define QORVEL_ICAL_RESOLVE(name)                                                                    \
  library.name = reinterpret_cast<decltype(library.name)>(dlsym(handle, #name));                      \
  if (library.name == nullptr) throw IcalUnavailable("libical (" QORVEL_LIBICAL_SONAME ") has no " #name);
  QORVEL_ICAL_FUNCTIONS(QORVEL_ICAL_RESOLVE)
#undef QORVEL_ICAL_RESOLVE
  return library;
}

}  // namespace

const IcalLibrary& Ical() {
  // A failed opening throws out of the initialisation, which is tried again
  // at the next call.
  static const IcalLibrary library = Open();
  return library;
}
