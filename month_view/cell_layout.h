// Where a day cell's texts and marks stand and how large they are written.
// Offsets are pixels from the cell's top-left grid corner (X0, Y0); a text
// is written with its top-left corner at its point. Sizes are points at 96
// pixels per inch, as the drawing board takes them. No Qt.
#pragma once

namespace cell_layout {

// The day number: 11 points bold at Y0 + 2, centred in the cell; with the
// pairs shown it moves left to make room for them: X0 + 10 for days 10..31,
// X0 + w / 2 + 10 for days 1..9 (w its width in the regular font).
constexpr int kNumberPoints = 11;
constexpr int kNumberTop = 2;
constexpr int kNumberLeftBesidePair = 10;

// Every other text of the cell (the pair, the officer, the lower line, the
// holiday badge's mark) is in the board's regular 9 points.
constexpr int kTextPoints = 9;

// The day's stem-branch pair, with 干支选框 ticked.
constexpr int kPairLeft = 35;
constexpr int kPairTop = 10;

// The lower line and the day officer share a line; with the officer shown,
// the lower line moves from the centre to the left edge.
constexpr int kLowerLineTop = 26;
constexpr int kLowerLineLeftBesideOfficer = 3;
constexpr int kOfficerLeft = 45;
// A lower line too wide for the room left of the officer (a four-character
// folk day such as 南方小年) is written a point smaller at a time, down to
// kLowerLineLeastPoints, until it ends kLowerLineGapBeforeOfficer pixels
// before the officer; its baseline stays the officer's.
constexpr int kLowerLineGapBeforeOfficer = 1;
constexpr int kLowerLineLeastPoints = 6;

// The holiday badge: a square one pixel inside the top-left corner; a day
// number pushed left by the pairs starts kBadgeGap pixels right of it.
constexpr int kBadgeSize = 14;
constexpr int kBadgeGap = 2;

// The anniversary mark: a right triangle in the top-right corner with legs
// of this many pixels; it stays above the pair and right of the day number.
constexpr int kAnniversaryMarkSize = 8;

}  // namespace cell_layout
