#include "chrome/caption_areas.h"

#include "chrome/caption_geometry.h"

namespace {

// InsideAt: p lies inside `area` (window pixels) of a window whose outer
// rectangle on the screen is `outer`, every comparison strict: the area's
// first column and row are outside, as is everything from left + width and
// top + height on.
bool InsideAt(QPoint p, const QRect& area, const QRect& outer) {
  const QRect r = area.translated(outer.topLeft());
  return r.left() < p.x() && p.x() < r.left() + r.width() && r.top() < p.y() && p.y() < r.top() + r.height();
}

}  // namespace

bool InCloseArea(QPoint p, const QRect& outer) {
  return InsideAt(p, CaptionButtonRect(CaptionButton::kClose, outer.width()), outer);
}

bool InMinimizeArea(QPoint p, const QRect& outer) {
  return InsideAt(p, CaptionButtonRect(CaptionButton::kMinimize, outer.width()), outer);
}

bool InDragArea(QPoint p, const QRect& outer) {
  return InsideAt(p, DragAreaRect(outer.width()), outer);
}
