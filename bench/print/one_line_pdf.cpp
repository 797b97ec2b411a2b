// One line of Chinese in the print face as a one-page A4 PDF: the least any
// program pays to write a page with cairo and Pango (fontconfig's start,
// the face found and loaded, a font subset embedded). bench/compare.sh times
// `qorvel-cal print` against it as whole processes.
//
// Given:    argv[1], the PDF to write
// Returns:  0 when the file was written
#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstdio>

#include "printing/print_face.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: one_line_pdf FILE\n");
    return 2;
  }
  cairo_surface_t* surface = cairo_pdf_surface_create(argv[1], 595, 842);
  cairo_t* cr = cairo_create(surface);
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_from_string(PrintFace(Script::Simplified));
  pango_font_description_set_absolute_size(font, 10 * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_layout_set_text(layout, "2026年 丙午年 立春 春节 初一", -1);
  cairo_move_to(cr, 72, 72);
  pango_cairo_show_layout(cr, layout);
  pango_font_description_free(font);
  g_object_unref(layout);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const bool written = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return written ? 0 : 1;
}
