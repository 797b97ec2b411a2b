// The page model drawn with QPainter; see page_painter.h.
#include "secondary_windows/page_painter.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QStringList>

namespace {

constexpr double kMillimetresPerPoint = 25.4 / 72;

QColor Colour(const Rgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

// Pen: a stroke `width` millimetres wide; the ends square, as cairo's
// default butt ends are in qorvel-cal's pages.
QPen Pen(const Rgb& rgb, double width, double scale) {
  QPen pen(Colour(rgb), width * scale);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

QRectF Rect(const PageRect& r, const QRectF& target, double scale) {
  return {target.x() + r.x * scale, target.y() + r.y * scale, r.width * scale, r.height * scale};
}

// TextFont: the run's face at its size on this device. The size is given
// in points of the device (its logical DPI) so that a fraction of a pixel
// is kept: an em of `points` on paper is points * 25.4 / 72 mm, which is
// that many millimetres times `scale` pixels.
QFont TextFont(const Page& page, const TextRun& run, const QPaintDevice& device, double scale) {
  QFont font;
  font.setFamilies(PageFontFamilies(page));
  const double pixels = run.points * kMillimetresPerPoint * scale;
  font.setPointSizeF(pixels * 72.0 / device.logicalDpiY());
  font.setBold(run.bold);
  // Hinting would make the widths depend on the device's resolution, and
  // the preview differ from the paper.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

void DrawText(QPainter& painter, const Page& page, const TextRun& run, const QRectF& target, double scale) {
  const QString text = QString::fromUtf8(run.text.data(), static_cast<qsizetype>(run.text.size()));
  const QFont font = TextFont(page, run, *painter.device(), scale);
  const QFontMetricsF metrics(font, painter.device());
  const QRectF box = Rect(run.box, target, scale);
  const double width = metrics.horizontalAdvance(text);
  const double squeeze = width > box.width() && width > 0 ? box.width() / width : 1;
  const double drawn = width * squeeze;
  double x = box.x();
  if (run.align == TextAlign::Centre) x += (box.width() - drawn) / 2;
  if (run.align == TextAlign::Right) x += box.width() - drawn;
  // Centred from top to bottom: the line's ascent and descent around the
  // box's middle, as Pango's logical extents are in qorvel-cal's pages.
  const double baseline = box.y() + (box.height() - metrics.height()) / 2 + metrics.ascent();
  painter.save();
  painter.setFont(font);
  painter.setPen(Colour(run.colour));
  painter.translate(x, baseline);
  painter.scale(squeeze, 1);
  painter.drawText(QPointF(0, 0), text);
  painter.restore();
}

}  // namespace

QStringList PageFontFamilies(const Page& page) {
  return {QString::fromStdString(page.face), QStringLiteral("宋体")};
}

void PaintPage(QPainter& painter, const Page& page, const QRectF& target) {
  if (page.width <= 0) return;
  const double scale = target.width() / page.width;  // device pixels per millimetre
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  for (const PageBox& b : page.boxes) {
    painter.setPen(b.stroke ? Pen(*b.stroke, b.strokeWidth, scale) : QPen(Qt::NoPen));
    painter.setBrush(b.fill ? QBrush(Colour(*b.fill)) : QBrush(Qt::NoBrush));
    painter.drawRect(Rect(b.rect, target, scale));
  }
  painter.setBrush(Qt::NoBrush);
  for (const PageLine& l : page.lines) {
    painter.setPen(Pen(l.colour, l.width, scale));
    painter.drawLine(QPointF(target.x() + l.x1 * scale, target.y() + l.y1 * scale),
                     QPointF(target.x() + l.x2 * scale, target.y() + l.y2 * scale));
  }
  for (const TextRun& t : page.texts) DrawText(painter, page, t, target, scale);
  painter.restore();
}
