// The pictures the program carries: the twelve frame images, the program
// icon and the maker's two logo pictures. Each is loaded from the compiled-in
// resources on first use and stays loaded for the program's life.
//
// Every picture also comes as 2x artwork (the same name with "@2x", twice
// the width and height, drawn by tools/make_assets for screens of device
// pixel ratio 2). Asked for a ratio above 1, a function gives that artwork
// with its device pixel ratio set to 2, so that it covers the same place as
// the plain picture with four times the pixels.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

// The frame images in the order the frame is drawn, then the buttons.
enum class FramePicture {
  kTopLeft,      // 50 x 34
  kTop,          // 150 x 34, stretched along the caption
  kTopRight,     // 120 x 34, also the background of the caption buttons
  kLeft,         // 5 x 50, stretched down the left edge
  kRight,        // 5 x 50
  kBottomLeft,   // 5 x 5
  kBottom,       // 150 x 5, stretched along the bottom edge
  kBottomRight,  // 5 x 5
  kMinimize,     // 20 x 21
  kMinimizeHot,  // 20 x 21, while the pointer is over the button
  kClose,        // 20 x 21
  kCloseHot,     // 20 x 21
};
inline constexpr int kFramePictureCount = 12;

// FrameImage: the frame image `which` (24-bit colour).
const QImage& FrameImage(FramePicture which);

// FrameImagePath: the resource path the image is loaded from.
const char* FrameImagePath(FramePicture which);

// FrameImage, FrameImagePath for a board of the given device pixel ratio.
const QImage& FrameImage(FramePicture which, qreal ratio);
QString FrameImagePath(FramePicture which, qreal ratio);

// ProgramIcon: the 32 x 32 program icon; at a ratio above 1 the 64 x 64 one.
const QImage& ProgramIcon();
const QImage& ProgramIcon(qreal ratio);

// ProgramWindowIcon: the window icon, with its 32 and 64 pixel pictures.
QIcon ProgramWindowIcon();

// MainLogoPicture: the maker's logo for the main window, 64 x 15.
const QImage& MainLogoPicture();

// AboutLogoPicture: the maker's logo for the About window, 120 x 50.
const QImage& AboutLogoPicture();

// LogoPixmap: MainLogoPicture or AboutLogoPicture (passed as the function)
// as a picture for a label on a screen of the given device pixel ratio: the
// plain picture at 1 or less, the 2x artwork at 2 and above, and between
// (1.25, 1.5, 1.75) the 2x artwork scaled smoothly to the screen pixels the
// picture covers, with that ratio set.
QPixmap LogoPixmap(const QImage& (*logo)(), qreal ratio);
