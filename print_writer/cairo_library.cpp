#include "print_writer/cairo_library.h"

#include <dlfcn.h>

namespace {

// The sonames come from the build (libcairo.so.2, libpango-1.0.so.0,
// libpangocairo-1.0.so.0 and libgobject-2.0.so.0 on Debian 12), so that a
// library of another major version is never taken.
void* OpenLibrary(const char* soname, const char* package) {
  void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* reason = dlerror();
    throw CairoUnavailable(std::string("cannot load ") + soname + ": " + (reason != nullptr ? reason : "unknown error") +
                           " (Debian's " + package + " installs it)");
  }
  return handle;
}

CairoLibrary Open() {
  void* cairo = OpenLibrary(QORVEL_CAIRO_SONAME, "libcairo2");
  void* pango = OpenLibrary(QORVEL_PANGO_SONAME, "libpango-1.0-0");
  void* pangoCairo = OpenLibrary(QORVEL_PANGOCAIRO_SONAME, "libpangocairo-1.0-0");
  void* gobject = OpenLibrary(QORVEL_GOBJECT_SONAME, "libglib2.0-0");
  CairoLibrary library;
#define QORVEL_CAIRO_RESOLVE(handle, soname, name)                                     \
  library.name = reinterpret_cast<decltype(library.name)>(dlsym(handle, #name));       \
  if (library.name == nullptr) throw CairoUnavailable(std::string(soname) + " has no " #name);
#define QORVEL_FROM_CAIRO(name) QORVEL_CAIRO_RESOLVE(cairo, QORVEL_CAIRO_SONAME, name)
#define QORVEL_FROM_PANGO(name) QORVEL_CAIRO_RESOLVE(pango, QORVEL_PANGO_SONAME, name)
#define QORVEL_FROM_PANGOCAIRO(name) QORVEL_CAIRO_RESOLVE(pangoCairo, QORVEL_PANGOCAIRO_SONAME, name)
#define QORVEL_FROM_GOBJECT(name) QORVEL_CAIRO_RESOLVE(gobject, QORVEL_GOBJECT_SONAME, name)
  QORVEL_CAIRO_FUNCTIONS(QORVEL_FROM_CAIRO)
  QORVEL_PANGO_FUNCTIONS(QORVEL_FROM_PANGO)
  QORVEL_PANGOCAIRO_FUNCTIONS(QORVEL_FROM_PANGOCAIRO)
  QORVEL_GOBJECT_FUNCTIONS(QORVEL_FROM_GOBJECT)
#undef QORVEL_FROM_GOBJECT
#undef QORVEL_FROM_PANGOCAIRO
#undef QORVEL_FROM_PANGO
#undef QORVEL_FROM_CAIRO
#undef QORVEL_CAIRO_RESOLVE
  return library;
}

}  // namespace

const CairoLibrary& Cairo() {
  // A failed opening throws out of the initialisation, which is tried again
  // at the next call.
  static const CairoLibrary library = Open();
  return library;
}
