#include "main_window/tray_icon_picture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "almanac/day_description.h"
#include "core/date_arithmetic.h"
#include "core/lunar_texts.h"
#include "runtime/colour.h"

namespace {

// The smallest leaf that has room for a second line.
constexpr int kTwoLineSize = 32;

// FitFont: a bold sans-serif font whose text fits `box`, as large as it can.
QFont FitFont(const QString& text, const QRectF& box, bool bold) {
  QFont font(QStringLiteral("Sans"));
  font.setBold(bold);
  font.setStyleHint(QFont::SansSerif);
  qreal pixels = box.height();
  font.setPixelSize(std::max(1, static_cast<int>(pixels)));
  for (; pixels > 4; pixels -= 0.5) {
    font.setPixelSize(static_cast<int>(pixels));
    const QRectF used = QFontMetricsF(font).tightBoundingRect(text);
    if (used.width() <= box.width() && used.height() <= box.height()) break;
  }
  return font;
}

// DrawCentred: text centred on box by its ink, not its line box, so digits
// stand in the middle of the leaf at every size.
void DrawCentred(QPainter& p, const QString& text, const QRectF& box, bool bold, const QColor& colour) {
  const QFont font = FitFont(text, box, bold);
  const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
  p.setFont(font);
  p.setPen(colour);
  p.drawText(QPointF(box.center().x() - ink.center().x(), box.center().y() - ink.center().y()), text);
}

}  // namespace

QImage TrayIconImage(int size, qreal ratio, int dayNumber, const QString& lunarLabel) {
  const int pixels = static_cast<int>(size * ratio);
  QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // Drawn in device pixels: a 2x icon gets its own outlines, not a scaled
  // 1x one.
  const qreal s = pixels;
  const qreal line = std::max<qreal>(1.0, s / 32.0);
  const QRectF leaf(line / 2, line / 2, s - line, s - line);
  const qreal radius = s / 8.0;
  QPainterPath outline;
  outline.addRoundedRect(leaf, radius, radius);
  p.fillPath(outline, Qt::white);
  const qreal band = std::round(s * 0.22);
  p.save();
  p.setClipPath(outline);
  p.fillRect(QRectF(0, 0, s, band), QtColour(Ink::Red));
  p.restore();
  p.setPen(QPen(QtColour(kGreyRgb), line));
  p.drawPath(outline);

  const QString number = QString::number(dayNumber);
  const qreal margin = s * 0.1;
  if (size >= kTwoLineSize && !lunarLabel.isEmpty()) {
    const qreal below = s - band;
    DrawCentred(p, number, QRectF(margin, band + below * 0.08, s - 2 * margin, below * 0.5), true, Qt::black);
    DrawCentred(p, lunarLabel, QRectF(margin / 2, band + below * 0.64, s - margin, below * 0.26), false,
                QtColour(Ink::Red));
  } else {
    DrawCentred(p, number, QRectF(margin / 2, band + s * 0.1, s - margin, s - band - s * 0.2), true, Qt::black);
  }
  p.end();
  image.setDevicePixelRatio(ratio);
  return image;
}

QString TrayIconLabel(DateValue day) {
  const DayDescription d = DescribeLunarDay(day);
  if (!d.inLunarTable) return {};
  for (const std::string_view* name : {&d.lunarFestival, &d.solarTermName, &d.gregorianFestival}) {
    if (!name->empty()) return QString::fromUtf8(*name);
  }
  return QString::fromStdString(LunarDayName(d.lunar.day));
}

QIcon TrayIconFor(DateValue day) {
  QIcon icon;
  const QString label = TrayIconLabel(day);
  for (int size : {16, 22, 24, 32, 48, 64}) {
    for (qreal ratio : {1.0, 2.0}) icon.addPixmap(QPixmap::fromImage(TrayIconImage(size, ratio, DayOf(day), label)));
  }
  return icon;
}
