#include "runtime/drawing_board.h"

#include "runtime/board_accessible.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

DrawingBoard::DrawingBoard(QWidget* parent) : QWidget(parent) {
  static const bool accessible = (QAccessible::installFactory(BoardAccessibleFactory), true);
  (void)accessible;
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  EnsureImageCovers(std::max(1, width()), std::max(1, height()));
}

void DrawingBoard::EnsureImageCovers(int w, int h) {
  // The image has the screen's pixels (two a side at a device pixel ratio of
  // 2), so that text and pictures are drawn at the screen's resolution;
  // drawing still uses the board's own coordinates.
  const qreal ratio = devicePixelRatioF();
  const int dw = static_cast<int>(std::ceil(w * ratio)), dh = static_cast<int>(std::ceil(h * ratio));
  const bool sameRatio = image_.devicePixelRatio() == ratio;
  if (!image_.isNull() && sameRatio && image_.width() >= dw && image_.height() >= dh) return;
  QImage grown(std::max(dw, sameRatio ? image_.width() : 0), std::max(dh, sameRatio ? image_.height() : 0),
               QImage::Format_RGB32);
  grown.setDevicePixelRatio(ratio);
  grown.fill(background_);
  if (!image_.isNull()) {
    QPainter p(&grown);
    p.drawImage(QPointF(0, 0), image_);
  }
  image_ = grown;
  NoteChange();
}

void DrawingBoard::NoteChange() {
  static quint64 lastStamp = 0;  // shared by all boards, so stamps never repeat
  changeStamp_ = ++lastStamp;
}

void DrawingBoard::SetFontSize(int points) {
  QFont f = font();
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
  setFont(f);
}

void DrawingBoard::SetFontBold(bool bold) {
  QFont f = font();
  f.setBold(bold);
  setFont(f);
}

void DrawingBoard::DrawLine(int x1, int y1, int x2, int y2) {
  EnsureImageCovers(width(), height());
  {
    QPainter p(&image_);
    if (x1 == x2 || y1 == y2) {
      // Level and upright lines cover whole pixels of the board, also where
      // a board pixel is several screen pixels.
      p.fillRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))),
                 lineColour_);
    } else {
      p.setPen(QPen(lineColour_, 0));
      p.drawLine(x1, y1, x2, y2);
    }
  }
  NoteChange();
  update(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))));
}

void DrawingBoard::FillRect(int x1, int y1, int x2, int y2) {
  EnsureImageCovers(width(), height());
  QRect r(QPoint(std::min(x1, x2), std::min(y1, y2)), QSize(std::abs(x2 - x1), std::abs(y2 - y1)));
  if (r.isEmpty()) return;
  QPainter(&image_).fillRect(r, fillColour_);
  NoteChange();
  update(r);
}

void DrawingBoard::EraseRect(int left, int top, int w, int h) {
  EnsureImageCovers(width(), height());
  if (w <= 0 || h <= 0) return;
  QRect r(left, top, w, h);
  QPainter(&image_).fillRect(r, background_);
  NoteChange();
  update(r);
}

void DrawingBoard::EraseRects(const QList<QRect>& areas) {
  EnsureImageCovers(width(), height());
  QRect erased;
  {
    QPainter p(&image_);
    for (const QRect& r : areas) {
      if (r.isEmpty()) continue;
      p.fillRect(r, background_);
      erased |= r;
    }
  }
  if (erased.isEmpty()) return;
  NoteChange();
  update(erased);
}

void DrawingBoard::WriteText(int x, int y, const QString& text) {
  EnsureImageCovers(width(), height());
  if (text.isEmpty()) return;
  QFontMetrics fm(font());
  {
    QPainter p(&image_);
    p.setFont(font());
    p.setPen(textColour_);
    p.drawText(QPoint(x, y + fm.ascent()), text);
  }
  NoteChange();
  // The line from x to the board's right edge is shown again: measuring the
  // text's width would lay it out a second time.
  update(QRect(x - 2, y - 2, std::max(0, width() - x) + 4, fm.height() + 4));
}

int DrawingBoard::TextWidth(const QString& text) const {
  return QFontMetrics(font()).horizontalAdvance(text);
}

void DrawingBoard::DrawPicture(const QImage& picture, int left, int top, int w, int h) {
  EnsureImageCovers(width(), height());
  if (picture.isNull() || w <= 0 || h <= 0) return;
  QRect r(left, top, w, h);
  const qreal ratio = image_.devicePixelRatio();
  if (ratio == std::floor(ratio)) {
    QPainter p(&image_);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(r, picture);
  } else {
    const QRect pixels = ScreenPixelsOf(r);
    QImage scaled = picture.scaled(pixels.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // At the board's ratio the scaled picture covers its screen pixels one
    // to one.
    scaled.setDevicePixelRatio(ratio);
    QPainter p(&image_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPointF(pixels.topLeft()) / ratio, scaled);
  }
  NoteChange();
  update(r);
}

QImage DrawingBoard::Snapshot() const { return Snapshot(width(), height()); }

QImage DrawingBoard::Snapshot(int w, int h) const {
  const qreal ratio = image_.devicePixelRatio();
  const QSizeF held = image_.deviceIndependentSize();
  const int hasW = std::min(static_cast<int>(held.width()), width());
  const int hasH = std::min(static_cast<int>(held.height()), height());
  QImage shot(std::max(1, w), std::max(1, h), QImage::Format_RGB32);
  shot.fill(background_);
  QPainter p(&shot);
  const QRectF part(0, 0, std::min(w, hasW), std::min(h, hasH));
  // One sample a board pixel (no smoothing), so pure colours stay pure.
  p.drawImage(part, image_, QRectF(part.topLeft() * ratio, part.size() * ratio));
  return shot;
}

QImage DrawingBoard::ScreenSnapshot() const {
  const qreal ratio = image_.devicePixelRatio();
  QImage shot = image_.copy(0, 0, static_cast<int>(std::ceil(width() * ratio)),
                            static_cast<int>(std::ceil(height() * ratio)));
  shot.setDevicePixelRatio(ratio);
  return shot;
}

namespace {

// The screen pixel edge nearest a board coordinate, and the first edge at or
// after it (a whole ratio makes them the same).
int NearestEdge(int board, qreal ratio) { return static_cast<int>(std::lround(board * ratio)); }
int EdgeAtOrAfter(int board, qreal ratio) { return static_cast<int>(std::ceil(board * ratio - 1e-9)); }
int EdgeAtOrBefore(int board, qreal ratio) { return static_cast<int>(std::floor(board * ratio + 1e-9)); }

}  // namespace

QRect DrawingBoard::ScreenPixelsOf(const QRect& area) const {
  const qreal ratio = image_.devicePixelRatio();
  const int left = NearestEdge(area.x(), ratio), top = NearestEdge(area.y(), ratio);
  return {left, top, NearestEdge(area.x() + area.width(), ratio) - left,
          NearestEdge(area.y() + area.height(), ratio) - top};
}

QRect DrawingBoard::ScreenPixelsWithin(const QRect& area) const {
  const qreal ratio = image_.devicePixelRatio();
  const int left = EdgeAtOrAfter(area.x(), ratio), top = EdgeAtOrAfter(area.y(), ratio);
  return {left, top, EdgeAtOrBefore(area.x() + area.width(), ratio) - left,
          EdgeAtOrBefore(area.y() + area.height(), ratio) - top};
}

QRect DrawingBoard::ScreenPixelsTouched(const QRect& area) const {
  const qreal ratio = image_.devicePixelRatio();
  const int left = EdgeAtOrBefore(area.x(), ratio), top = EdgeAtOrBefore(area.y(), ratio);
  return {left, top, EdgeAtOrAfter(area.x() + area.width(), ratio) - left,
          EdgeAtOrAfter(area.y() + area.height(), ratio) - top};
}

QPoint DrawingBoard::ScreenPhaseOf(int x, int y) const {
  const qreal ratio = image_.devicePixelRatio();
  const auto phase = [ratio](int board) {
    const qreal at = board * ratio;
    return static_cast<int>(std::lround((at - std::floor(at + 1e-9)) * 1024)) % 1024;
  };
  return {phase(x), phase(y)};
}

QImage DrawingBoard::HeldPicture(const QRect& area) const {
  QImage picture = image_.copy(ScreenPixelsWithin(area));
  picture.setDevicePixelRatio(image_.devicePixelRatio());
  return picture;
}

bool DrawingBoard::PutHeldPicture(const QImage& picture, int left, int top) {
  EnsureImageCovers(width(), height());
  const qreal ratio = image_.devicePixelRatio();
  if (picture.isNull() || picture.devicePixelRatio() != ratio || picture.format() != image_.format()) return false;
  const QPoint corner(EdgeAtOrAfter(left, ratio), EdgeAtOrAfter(top, ratio));
  const QRect target = QRect(corner, picture.size()).intersected(image_.rect());
  if (target.isEmpty()) return true;
  // Rows copied as they are: the same pixels a copy by HeldPicture held.
  const QPoint from = target.topLeft() - corner;
  const auto bytes = static_cast<size_t>(target.width()) * 4;  // 32-bit pixels
  for (int row = 0; row < target.height(); ++row)
    std::memcpy(image_.scanLine(target.top() + row) + static_cast<ptrdiff_t>(target.left()) * 4,
                picture.constScanLine(from.y() + row) + static_cast<ptrdiff_t>(from.x()) * 4, bytes);
  NoteChange();
  update(QRect(left, top, static_cast<int>(std::ceil(picture.width() / ratio)) + 1,
               static_cast<int>(std::ceil(picture.height() / ratio)) + 1));
  return true;
}

void DrawingBoard::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const qreal ratio = image_.devicePixelRatio();
  for (const QRect& r : event->region())
    p.drawImage(QRectF(r), image_, QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio));
  // A see-through window (where its shape cuts clicks only, as on Wayland)
  // shows its holes by leaving them clear.
  const QWidget* top = window();
  if (top->testAttribute(Qt::WA_TranslucentBackground) && !top->mask().isEmpty()) {
    const QRegion holes = event->region() - top->mask().translated(-mapTo(top, QPoint(0, 0)));
    if (!holes.isEmpty()) {
      p.save();
      p.setCompositionMode(QPainter::CompositionMode_Clear);
      for (const QRect& r : holes) p.fillRect(r, Qt::transparent);
      p.restore();
    }
  }
  if (showsFocus_ && hasFocus()) {
    // The focus frame: two pixels along the board's edges, in the desktop's
    // highlight colour; it is drawn on the screen only, never into the image.
    p.setPen(QPen(palette().color(QPalette::Highlight), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, width() - 2, height() - 2));
  }
}

void DrawingBoard::SetAccessibleValue(const QString& value) {
  if (value == accessibleValue_) return;
  accessibleValue_ = value;
  // Qt passes the event on only while a screen reader listens.
  QAccessibleValueChangeEvent changed(this, value);
  QAccessible::updateAccessibility(&changed);
  emit accessibleValueChanged(value);
}

void DrawingBoard::focusInEvent(QFocusEvent* event) {
  if (showsFocus_) update();
  QWidget::focusInEvent(event);
}

void DrawingBoard::focusOutEvent(QFocusEvent* event) {
  if (showsFocus_) update();
  QWidget::focusOutEvent(event);
}

void DrawingBoard::resizeEvent(QResizeEvent* event) {
  EnsureImageCovers(width(), height());
  QWidget::resizeEvent(event);
}

void DrawingBoard::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton) emit leftPressed(event->position().toPoint());
}

void DrawingBoard::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  emit mouseMoved(event->position().toPoint());
}
