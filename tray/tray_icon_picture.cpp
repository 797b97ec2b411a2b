#include "tray/tray_icon_picture.h"

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <iterator>

#include "almanac/day_description.h"
#include "core/date_arithmetic.h"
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
  const std::string_view line = DescribeLunarDay(day).lowerLine;
  return QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
}

namespace {

// The icon's sides in logical pixels; each also drawn at ratio 2.
constexpr int kIconSides[] = {16, 22, 24, 32, 48, 64};

// DayIconEngine: the leaf of one day, each size drawn when it is first asked
// for, not all twelve images at the start. It serves what an icon holding
// every image would serve: Qt's own choice among them is the smallest 1x
// image at least as large as the request (else the largest), scaled down to
// the request when larger. Any other mode or state than the ordinary one
// (a disabled or selected icon, which the style derives) is served by such
// an icon, built then.
class DayIconEngine : public QIconEngine {
 public:
  DayIconEngine(int dayNumber, const QString& label) : dayNumber_(dayNumber), label_(label) {}

  QIconEngine* clone() const override { return new DayIconEngine(dayNumber_, label_); }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    if (mode != QIcon::Normal || state != QIcon::Off) return FullIcon().pixmap(size, mode, state);
    const int side = SideFor(size);
    QPixmap& drawn = drawn_[IndexOf(side)];
    if (drawn.isNull()) drawn = QPixmap::fromImage(TrayIconImage(side, 1.0, dayNumber_, label_));
    const QSize actual = ActualSize(side, size);
    return actual == drawn.size() ? drawn : drawn.scaled(actual, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }

  // A request at another ratio than 1 (a screen of a higher pixel ratio)
  // is served by the icon holding every image, whose choice among its 1x
  // and 2x images follows the ratio.
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    if (scale == 1) return pixmap(size, mode, state);
    return FullIcon().pixmap(size / scale, scale, mode, state);
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const QPaintDevice* device = painter->device();
    const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
  }

  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    if (mode != QIcon::Normal || state != QIcon::Off) return FullIcon().actualSize(size, mode, state);
    return ActualSize(SideFor(size), size);
  }

  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    if (mode != QIcon::Normal || state != QIcon::Off) return FullIcon().availableSizes(mode, state);
    QList<QSize> sizes;  // in device pixels, in the order the images were added
    for (int side : kIconSides) sizes << QSize(side, side) << QSize(2 * side, 2 * side);
    return sizes;
  }

 private:
  // The smallest side whose image covers the request, else the largest.
  static int SideFor(const QSize& size) {
    const qint64 asked = qint64(size.width()) * size.height();
    for (int side : kIconSides) {
      if (qint64(side) * side >= asked) return side;
    }
    return kIconSides[std::size(kIconSides) - 1];
  }
  static int IndexOf(int side) {
    return static_cast<int>(std::find(std::begin(kIconSides), std::end(kIconSides), side) - std::begin(kIconSides));
  }
  static QSize ActualSize(int side, const QSize& asked) {
    QSize actual(side, side);
    if (actual.width() > asked.width() || actual.height() > asked.height()) actual.scale(asked, Qt::KeepAspectRatio);
    return actual;
  }

  QIcon& FullIcon() {
    if (full_.isNull()) {
      for (int side : kIconSides) {
        for (qreal ratio : {1.0, 2.0})
          full_.addPixmap(QPixmap::fromImage(TrayIconImage(side, ratio, dayNumber_, label_)));
      }
    }
    return full_;
  }

  int dayNumber_;
  QString label_;
  QPixmap drawn_[std::size(kIconSides)];
  QIcon full_;
};

}  // namespace

QIcon TrayIconFor(DateValue day) { return QIcon(new DayIconEngine(DayOf(day), TrayIconLabel(day))); }
