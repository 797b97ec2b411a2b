#include "month_view/wheel_notches.h"

int WheelNotches::Add(int delta, WheelPhase phase) {
  if (phase == WheelPhase::kBegin) {
    gathered_ = 0;
    gestureMoved_ = false;
  }
  if (phase == WheelPhase::kEnd) {
    gathered_ = 0;
    return 0;  // the gesture's momentum may still follow: gestureMoved_ stays
  }
  const bool inGesture = phase != WheelPhase::kNone;
  if (!inGesture) gestureMoved_ = false;
  if (inGesture && gestureMoved_) return 0;

  if ((delta > 0 && gathered_ < 0) || (delta < 0 && gathered_ > 0)) gathered_ = 0;
  gathered_ += delta;
  int notches = gathered_ / kNotch;  // toward zero: the part left keeps its sign
  gathered_ -= notches * kNotch;
  if (inGesture && notches != 0) {
    notches = notches > 0 ? 1 : -1;
    gestureMoved_ = true;
    gathered_ = 0;
  }
  return notches;
}
