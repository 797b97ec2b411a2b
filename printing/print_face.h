// The face a printed page is written in: the Song face AR PL UMing
// (Debian's fonts-arphic-uming), in the form of its glyphs the reader's
// script expects. The one file holds the mainland's, Taiwan's and Hong
// Kong's forms (骨, 户 and 吕 differ between them, among others). No Qt.
#pragma once

#include "script/script_choice.h"

// PrintFace: the family name of the face for texts written in `script`:
// AR PL UMing CN for simplified, HK for Hong Kong's standard, TW for
// Taiwan's and for traditional script without a region.
const char* PrintFace(Script script);
