// Cairo and Pango (Debian's libcairo2, libpango-1.0-0 and
// libpangocairo-1.0-0), opened the first time a page is written rather than
// when a program starts: qorvel-cal's other commands never load them, nor
// the fontconfig, FreeType and HarfBuzz beneath.
//
// Given:    nothing
// Returns:  the functions of cairo, Pango and GObject the page writer
//           calls, by their own names (Cairo().cairo_create()), with the
//           libraries' own types from <cairo.h> and <pango/pangocairo.h>
// Notes:    Each library is opened once per process, by the soname it was
//           linked against at build time, and stays open. Throws
//           CairoUnavailable, naming the library and the loader's reason,
//           when one of them or one of its functions cannot be found.
#pragma once

#include <stdexcept>
#include <string>

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <pango/pangocairo.h>

struct CairoUnavailable : std::runtime_error {
  explicit CairoUnavailable(const std::string& message) : std::runtime_error(message) {}
};

// Every function the writer calls, by the library that defines it; a new
// one is added here.
#define QORVEL_CAIRO_FUNCTIONS(X)          \
  X(cairo_create)                          \
  X(cairo_destroy)                         \
  X(cairo_fill)                            \
  X(cairo_font_options_create)             \
  X(cairo_font_options_destroy)            \
  X(cairo_font_options_set_hint_metrics)   \
  X(cairo_font_options_set_hint_style)     \
  X(cairo_image_surface_create)            \
  X(cairo_line_to)                         \
  X(cairo_move_to)                         \
  X(cairo_new_path)                        \
  X(cairo_paint)                           \
  X(cairo_pdf_surface_create_for_stream)   \
  X(cairo_pdf_surface_set_metadata)        \
  X(cairo_pdf_surface_set_size)            \
  X(cairo_rectangle)                       \
  X(cairo_restore)                         \
  X(cairo_save)                            \
  X(cairo_scale)                           \
  X(cairo_set_line_width)                  \
  X(cairo_set_source_rgb)                  \
  X(cairo_show_page)                       \
  X(cairo_status)                          \
  X(cairo_stroke)                          \
  X(cairo_surface_destroy)                 \
  X(cairo_surface_finish)                  \
  X(cairo_surface_status)                  \
  X(cairo_surface_write_to_png_stream)     \
  X(cairo_svg_surface_create_for_stream)   \
  X(cairo_translate)

#define QORVEL_PANGO_FUNCTIONS(X)          \
  X(pango_context_set_round_glyph_positions) \
  X(pango_font_description_free)           \
  X(pango_font_description_from_string)    \
  X(pango_font_description_set_absolute_size) \
  X(pango_font_description_set_weight)     \
  X(pango_font_map_create_context)        \
  X(pango_layout_get_extents)              \
  X(pango_layout_new)                      \
  X(pango_layout_set_font_description)     \
  X(pango_layout_set_text)

#define QORVEL_PANGOCAIRO_FUNCTIONS(X)     \
  X(pango_cairo_context_set_font_options)  \
  X(pango_cairo_font_map_get_default)      \
  X(pango_cairo_show_layout)

#define QORVEL_GOBJECT_FUNCTIONS(X) X(g_object_unref)

struct CairoLibrary {
#define QORVEL_CAIRO_POINTER(name) decltype(&::name) name = nullptr;
  QORVEL_CAIRO_FUNCTIONS(QORVEL_CAIRO_POINTER)
  QORVEL_PANGO_FUNCTIONS(QORVEL_CAIRO_POINTER)
  QORVEL_PANGOCAIRO_FUNCTIONS(QORVEL_CAIRO_POINTER)
  QORVEL_GOBJECT_FUNCTIONS(QORVEL_CAIRO_POINTER)
#undef QORVEL_CAIRO_POINTER
};

const CairoLibrary& Cairo();
