// The Song face for Chinese text.
//
// Controls ask for the face "宋体" as the calendar's layout names it; this
// maps that name to the Song (Ming) faces a Linux desktop carries, in order
// of preference, so that Chinese text is drawn in a Song face and never as
// empty boxes.
#pragma once

#include <QFont>

// InstallSongFontSubstitutes: maps "宋体" to the installed Song faces (AR PL
// UMing CN, AR PL SungtiL GB, Noto Serif CJK SC, ...), and makes the same
// faces the source of Chinese characters for the desktop's default face.
// Call once, after the application object exists and before any control is
// made.
void InstallSongFontSubstitutes();

// The pixel heights for which the Song face carries bitmaps of its own.
inline constexpr int kSongBitmapSmallest = 11;
inline constexpr int kSongBitmapLargest = 16;

// SongFont: "宋体" with a character height of pixelHeight pixels. Between
// kSongBitmapSmallest and kSongBitmapLargest, on screens of device pixel
// ratio 1, without smoothing, so that the face's own crisp bitmaps are drawn.
QFont SongFont(int pixelHeight);
