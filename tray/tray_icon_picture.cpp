#include "tray/tray_icon_picture.h"

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QIconEngine>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <iterator>

#include "almanac/day_description.h"
#include "core/date_arithmetic.h"
#include "runtime/colour.h"
#include "runtime/song_font.h"

namespace {

// The smallest leaf, in device pixels, that has room for a second line a
// reader can make out: at 48 pixels the label's characters are 14 pixels
// high. A 32-pixel leaf at ratio 1 would give them 6, a grey smudge in any
// Song face; it shows the number alone, as the smaller leaves do.
constexpr int kTwoLinePixels = 48;

// FitFont: `font` at the largest pixel size whose `text` fits `box`.
QFont FitFont(QFont font, const QString& text, const QRectF& box) {
  qreal pixels = box.height();
  font.setPixelSize(std::max(1, static_cast<int>(pixels)));
  for (; pixels > 4; pixels -= 0.5) {
    font.setPixelSize(static_cast<int>(pixels));
    const QRectF used = QFontMetricsF(font).tightBoundingRect(text);
    if (used.width() <= box.width() && used.height() <= box.height()) break;
  }
  return font;
}

// NumberFont: bold sans-serif for the day number.
QFont NumberFont(const QString& text, const QRectF& box) {
  QFont font(QStringLiteral("Sans"));
  font.setBold(true);
  font.setStyleHint(QFont::SansSerif);
  return FitFont(font, text, box);
}

// LabelFont: the Song face the window writes Chinese in. Its thin strokes,
// smoothed, come out pale: where AR PL UMing has bitmaps of its own (11 to
// 16 pixels) they are drawn unsmoothed, solid red; above, the strokes are
// thickened (bold).
QFont LabelFont(const QString& text, const QRectF& box) {
  QFont song(QStringLiteral("宋体"));
  song.setBold(box.height() > kSongBitmapLargest + 1);
  QFont font = FitFont(song, text, box);
  if (font.pixelSize() >= kSongBitmapSmallest && font.pixelSize() <= kSongBitmapLargest)
    font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

// DrawCentred: text centred on box by its ink, not its line box, so digits
// stand in the middle of the leaf at every size.
void DrawCentred(QPainter& p, const QString& text, const QRectF& box, const QFont& font, const QColor& colour) {
  const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
  p.setFont(font);
  p.setPen(colour);
  p.drawText(QPointF(box.center().x() - ink.center().x(), box.center().y() - ink.center().y()), text);
}

}  // namespace

QImage TrayIconImage(int size, qreal ratio, int dayNumber, const QString& lunarLabel) {
  return TrayIconPixels(static_cast<int>(std::lround(size * ratio)), ratio, dayNumber, lunarLabel);
}

QImage TrayIconPixels(int pixels, qreal ratio, int dayNumber, const QString& lunarLabel) {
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
  if (pixels >= kTwoLinePixels && !lunarLabel.isEmpty()) {
    const qreal below = s - band;
    const QRectF numberBox(margin, band + below * 0.06, s - 2 * margin, below * 0.44);
    const QRectF labelBox(margin / 2, band + below * 0.54, s - margin, below * 0.38);
    DrawCentred(p, number, numberBox, NumberFont(number, numberBox), Qt::black);
    DrawCentred(p, lunarLabel, labelBox, LabelFont(lunarLabel, labelBox), QtColour(Ink::Red));
  } else {
    const QRectF numberBox(margin / 2, band + s * 0.1, s - margin, s - band - s * 0.2);
    DrawCentred(p, number, numberBox, NumberFont(number, numberBox), Qt::black);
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

  // A request at a whole ratio above 1 (a screen of a higher pixel ratio)
  // is served by the icon holding every image, whose choice among its 1x
  // and 2x images follows the ratio. Between whole ratios (1.25, 1.5, 1.75)
  // the leaf is drawn at the very screen pixels asked for: a 2x or 1x image
  // scaled to them would blur its outline and number.
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    if (scale == 1) return pixmap(size, mode, state);
    if (scale != std::floor(scale) && mode == QIcon::Normal && state == QIcon::Off) return DrawnAt(size, scale);
    return FullIcon().pixmap(size / scale, scale, mode, state);
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const QPaintDevice* device = painter->device();
    const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
    if (ratio != std::floor(ratio) && mode == QIcon::Normal && state == QIcon::Off) {
      painter->drawPixmap(rect, DrawnAt(rect.size() * ratio, ratio));
      return;
    }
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

  // DrawnAt: the leaf drawn `pixels` a side (the smaller of the two), at
  // that ratio, each drawn once.
  QPixmap DrawnAt(const QSize& pixels, qreal ratio) {
    const int side = std::max(1, std::min(pixels.width(), pixels.height()));
    QPixmap& drawn = drawnAtRatio_[{side, ratio}];
    if (drawn.isNull()) drawn = QPixmap::fromImage(TrayIconPixels(side, ratio, dayNumber_, label_));
    return drawn;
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
  std::map<std::pair<int, qreal>, QPixmap> drawnAtRatio_;
  QIcon full_;
};

}  // namespace

QIcon TrayIconFor(DateValue day) { return QIcon(new DayIconEngine(DayOf(day), TrayIconLabel(day))); }

QList<QImage> TrayIconImages(DateValue day) {
  const QString label = TrayIconLabel(day);
  QMap<int, QImage> bySide;  // in pixels; a 1x image before a 2x one of its size
  for (qreal ratio : {1.0, 2.0}) {
    for (int side : kIconSides) {
      const int pixels = static_cast<int>(side * ratio);
      if (!bySide.contains(pixels)) bySide.insert(pixels, TrayIconImage(side, ratio, DayOf(day), label));
    }
  }
  return bySide.values();
}
