#include "print_writer/page_writer.h"

#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <utility>

#include "print_writer/cairo_library.h"

namespace {

constexpr double kPointsPerMillimetre = 72 / 25.4;
constexpr double kPixelsPerMillimetre = 96 / 25.4;

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

void CheckSurface(cairo_surface_t* surface, const char* what) {
  const cairo_status_t status = Cairo().cairo_surface_status(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    throw PageWriteError(std::string("cannot write the ") + what + " (cairo status " +
                         std::to_string(static_cast<int>(status)) + ")");
  }
}

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { Cairo().cairo_surface_destroy(s); }
};
struct ContextDeleter {
  void operator()(cairo_t* c) const { Cairo().cairo_destroy(c); }
};
struct ObjectDeleter {
  void operator()(void* o) const { Cairo().g_object_unref(o); }
};
struct FontDeleter {
  void operator()(PangoFontDescription* f) const { Cairo().pango_font_description_free(f); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

void SetColour(cairo_t* cr, const Rgb& rgb) {
  Cairo().cairo_set_source_rgb(cr, rgb.red / 255.0, rgb.green / 255.0, rgb.blue / 255.0);
}

// TextShapes: each text shaped once per document. A year's pages repeat
// the same few hundred texts (the day numbers, 初一 to 三十, the weekday
// letters) in a few sizes; shaping each again cost a third of the page.
class TextShapes {
 public:
  TextShapes() {
    const CairoLibrary& c = Cairo();
    context_.reset(c.pango_font_map_create_context(c.pango_cairo_font_map_get_default()));
    // Outlines as the face draws them, unhinted: the same glyphs at every
    // scale, and widths that do not jump with the size.
    cairo_font_options_t* options = c.cairo_font_options_create();
    c.cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    c.cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    c.pango_cairo_context_set_font_options(context_.get(), options);
    c.cairo_font_options_destroy(options);
    // Pango puts glyphs on whole device units unless told not to, and the
    // unit here is the millimetre: a 4.14 mm glyph would advance 4 mm.
    c.pango_context_set_round_glyph_positions(context_.get(), FALSE);
  }

  struct Shape {
    PangoLayout* layout;
    PangoRectangle logical;  // Pango units, in millimetres
  };

  // Of: the run's text in the face, its size and weight, shaped for a page
  // drawn in millimetres.
  const Shape& Of(const std::string& face, const TextRun& run) {
    Key key{face, run.text, run.points, run.bold};
    auto found = shapes_.find(key);
    if (found != shapes_.end()) return found->second;
    const CairoLibrary& c = Cairo();
    PangoLayout* layout = c.pango_layout_new(context_.get());
    layouts_.emplace_back(layout);
    std::unique_ptr<PangoFontDescription, FontDeleter> font(c.pango_font_description_from_string(face.c_str()));
    // The context draws in millimetres: the size is the em in millimetres.
    c.pango_font_description_set_absolute_size(font.get(), run.points * 25.4 / 72 * PANGO_SCALE);
    if (run.bold) c.pango_font_description_set_weight(font.get(), PANGO_WEIGHT_BOLD);
    c.pango_layout_set_font_description(layout, font.get());
    c.pango_layout_set_text(layout, run.text.c_str(), static_cast<int>(run.text.size()));
    Shape shape{layout, {}};
    c.pango_layout_get_extents(layout, nullptr, &shape.logical);
    return shapes_.emplace(std::move(key), shape).first->second;
  }

 private:
  using Key = std::tuple<std::string, std::string, double, bool>;
  std::unique_ptr<PangoContext, ObjectDeleter> context_;
  std::vector<std::unique_ptr<PangoLayout, ObjectDeleter>> layouts_;
  std::map<Key, Shape> shapes_;
};

// DrawText: one run in its box. The font's real width is measured; a run
// that comes out wider than its box is drawn narrower rather than cross it.
void DrawText(cairo_t* cr, TextShapes& shapes, const std::string& face, const TextRun& run) {
  const CairoLibrary& c = Cairo();
  const TextShapes::Shape& shape = shapes.Of(face, run);
  const double width = static_cast<double>(shape.logical.width) / PANGO_SCALE;
  const double height = static_cast<double>(shape.logical.height) / PANGO_SCALE;
  const double squeeze = width > run.box.width && width > 0 ? run.box.width / width : 1;
  const double drawn = width * squeeze;
  double x = run.box.x;
  if (run.align == TextAlign::Centre) x += (run.box.width - drawn) / 2;
  if (run.align == TextAlign::Right) x += run.box.width - drawn;
  const double y = run.box.y + (run.box.height - height) / 2;
  c.cairo_save(cr);
  c.cairo_translate(cr, x, y);
  c.cairo_scale(cr, squeeze, 1);
  c.cairo_translate(cr, -static_cast<double>(shape.logical.x) / PANGO_SCALE,
                    -static_cast<double>(shape.logical.y) / PANGO_SCALE);
  SetColour(cr, run.colour);
  c.cairo_move_to(cr, 0, 0);
  c.pango_cairo_show_layout(cr, shape.layout);
  c.cairo_restore(cr);
}

// DrawPage: the page on a context whose unit is the millimetre.
void DrawPage(cairo_t* cr, TextShapes& shapes, const Page& page) {
  const CairoLibrary& c = Cairo();
  for (const PageBox& box : page.boxes) {
    c.cairo_new_path(cr);
    c.cairo_rectangle(cr, box.rect.x, box.rect.y, box.rect.width, box.rect.height);
    if (box.fill) {
      SetColour(cr, *box.fill);
      c.cairo_fill(cr);
      c.cairo_rectangle(cr, box.rect.x, box.rect.y, box.rect.width, box.rect.height);
    }
    if (box.stroke) {
      SetColour(cr, *box.stroke);
      c.cairo_set_line_width(cr, box.strokeWidth);
      c.cairo_stroke(cr);
    }
    c.cairo_new_path(cr);
  }
  for (const PageLine& line : page.lines) {
    c.cairo_new_path(cr);
    c.cairo_move_to(cr, line.x1, line.y1);
    c.cairo_line_to(cr, line.x2, line.y2);
    SetColour(cr, line.colour);
    c.cairo_set_line_width(cr, line.width);
    c.cairo_stroke(cr);
  }
  for (const TextRun& run : page.texts) DrawText(cr, shapes, page.face, run);
}

}  // namespace

std::string WritePdf(const std::vector<Page>& pages) {
  const CairoLibrary& c = Cairo();
  std::string bytes;
  const double firstWidth = pages.empty() ? 210 : pages.front().width;
  const double firstHeight = pages.empty() ? 297 : pages.front().height;
  Surface surface(c.cairo_pdf_surface_create_for_stream(AppendBytes, &bytes, firstWidth * kPointsPerMillimetre,
                                                        firstHeight * kPointsPerMillimetre));
  CheckSurface(surface.get(), "PDF document");
  c.cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "Qorvel");
  TextShapes shapes;
  for (const Page& page : pages) {
    c.cairo_pdf_surface_set_size(surface.get(), page.width * kPointsPerMillimetre,
                                 page.height * kPointsPerMillimetre);
    Context cr(c.cairo_create(surface.get()));
    c.cairo_scale(cr.get(), kPointsPerMillimetre, kPointsPerMillimetre);
    DrawPage(cr.get(), shapes, page);
    c.cairo_show_page(cr.get());
  }
  c.cairo_surface_finish(surface.get());
  CheckSurface(surface.get(), "PDF document");
  return bytes;
}

PixelSize PngPixels(const Page& page, double pixelRatio) {
  return {static_cast<int>(std::ceil(page.width * kPixelsPerMillimetre * pixelRatio - 1e-6)),
          static_cast<int>(std::ceil(page.height * kPixelsPerMillimetre * pixelRatio - 1e-6))};
}

std::string WritePng(const Page& page, double pixelRatio) {
  const CairoLibrary& c = Cairo();
  const PixelSize pixels = PngPixels(page, pixelRatio);
  Surface surface(c.cairo_image_surface_create(CAIRO_FORMAT_RGB24, pixels.width, pixels.height));
  CheckSurface(surface.get(), "PNG picture");
  {
    Context cr(c.cairo_create(surface.get()));
    SetColour(cr.get(), kWhiteRgb);
    c.cairo_paint(cr.get());
    c.cairo_scale(cr.get(), kPixelsPerMillimetre * pixelRatio, kPixelsPerMillimetre * pixelRatio);
    TextShapes shapes;
    DrawPage(cr.get(), shapes, page);
  }
  std::string bytes;
  if (c.cairo_surface_write_to_png_stream(surface.get(), AppendBytes, &bytes) != CAIRO_STATUS_SUCCESS) {
    throw PageWriteError("cannot write the PNG picture");
  }
  return bytes;
}

std::string WriteSvg(const Page& page) {
  const CairoLibrary& c = Cairo();
  std::string bytes;
  {
    Surface surface(c.cairo_svg_surface_create_for_stream(AppendBytes, &bytes, page.width * kPointsPerMillimetre,
                                                          page.height * kPointsPerMillimetre));
    CheckSurface(surface.get(), "SVG picture");
    Context cr(c.cairo_create(surface.get()));
    c.cairo_scale(cr.get(), kPointsPerMillimetre, kPointsPerMillimetre);
    TextShapes shapes;
    DrawPage(cr.get(), shapes, page);
    cr.reset();
    c.cairo_surface_finish(surface.get());
    CheckSurface(surface.get(), "SVG picture");
  }
  return bytes;
}
