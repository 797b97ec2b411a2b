#include "chrome/caption_areas.h"

bool InCloseArea(QPoint p, const QRect& outer) {
  const int l = outer.x(), t = outer.y(), wd = outer.width();
  return l + wd - 24 < p.x() && p.x() < l + wd - 4 && t + 10 < p.y() && p.y() < t + 31;
}

bool InMinimizeArea(QPoint p, const QRect& outer) {
  const int l = outer.x(), t = outer.y(), wd = outer.width();
  return l + wd - 44 < p.x() && p.x() < l + wd - 24 && t + 10 < p.y() && p.y() < t + 31;
}

bool InDragArea(QPoint p, const QRect& outer) {
  const int l = outer.x(), t = outer.y(), wd = outer.width();
  return l < p.x() && p.x() < l + wd - 64 && t < p.y() && p.y() < t + 35;
}
