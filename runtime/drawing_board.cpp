#include "runtime/drawing_board.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

DrawingBoard::DrawingBoard(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  EnsureImageCovers(std::max(1, width()), std::max(1, height()));
}

void DrawingBoard::EnsureImageCovers(int w, int h) {
  if (!image_.isNull() && image_.width() >= w && image_.height() >= h) return;
  QImage grown(std::max(w, image_.width()), std::max(h, image_.height()), QImage::Format_RGB32);
  grown.fill(background_);
  if (!image_.isNull()) {
    QPainter p(&grown);
    p.drawImage(0, 0, image_);
  }
  image_ = grown;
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
    p.setPen(QPen(lineColour_, 0));
    if (x1 == x2 && y1 == y2)
      p.drawPoint(x1, y1);
    else
      p.drawLine(x1, y1, x2, y2);
  }
  update(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))));
}

void DrawingBoard::FillRect(int x1, int y1, int x2, int y2) {
  EnsureImageCovers(width(), height());
  QRect r(QPoint(std::min(x1, x2), std::min(y1, y2)), QSize(std::abs(x2 - x1), std::abs(y2 - y1)));
  if (r.isEmpty()) return;
  QPainter(&image_).fillRect(r, fillColour_);
  update(r);
}

void DrawingBoard::EraseRect(int left, int top, int w, int h) {
  EnsureImageCovers(width(), height());
  if (w <= 0 || h <= 0) return;
  QRect r(left, top, w, h);
  QPainter(&image_).fillRect(r, background_);
  update(r);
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
  update(QRect(x - 2, y - 2, fm.horizontalAdvance(text) + 4, fm.height() + 4));
}

int DrawingBoard::TextWidth(const QString& text) const {
  return QFontMetrics(font()).horizontalAdvance(text);
}

void DrawingBoard::DrawPicture(const QImage& picture, int left, int top, int w, int h) {
  EnsureImageCovers(width(), height());
  if (picture.isNull() || w <= 0 || h <= 0) return;
  QRect r(left, top, w, h);
  {
    QPainter p(&image_);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(r, picture);
  }
  update(r);
}

QImage DrawingBoard::Snapshot() const { return Snapshot(width(), height()); }

QImage DrawingBoard::Snapshot(int w, int h) const {
  const int hasW = std::min(image_.width(), width()), hasH = std::min(image_.height(), height());
  QImage shot(std::max(1, w), std::max(1, h), QImage::Format_RGB32);
  shot.fill(background_);
  QPainter p(&shot);
  p.drawImage(QPoint(0, 0), image_, QRect(0, 0, std::min(w, hasW), std::min(h, hasH)));
  return shot;
}

void DrawingBoard::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  for (const QRect& r : event->region()) p.drawImage(r.topLeft(), image_, r);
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
