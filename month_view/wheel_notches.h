// WheelNotches: the mouse wheel's movement over the month grid as whole
// notches. No Qt.
//
// A standard wheel reports 120 units (eighths of a degree) a notch; a
// high-resolution wheel or a touchpad reports the same distance in smaller
// parts. The parts add up until they make a notch, so that a notch's worth
// of small events moves one month, never one month per event.
#pragma once

// Where an event stands in a touchpad gesture (the platform says so where
// it can; a wheel and the X11 touchpad report kNone).
enum class WheelPhase { kNone, kBegin, kUpdate, kEnd, kMomentum };

class WheelNotches {
 public:
  static constexpr int kNotch = 120;

  // Add: the vertical delta of one event (positive: the wheel turned away
  // from the user) and its phase; returns the whole notches it completes,
  // positive away from the user.
  //
  // Notes:    A turn in the other direction drops what was gathered the
  //           first way. Within one touchpad gesture (begin to end, its
  //           momentum included) at most one notch is returned, so a flick
  //           moves one month however far it glides.
  int Add(int delta, WheelPhase phase);

 private:
  int gathered_ = 0;
  bool gestureMoved_ = false;
};
