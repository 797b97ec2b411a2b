#include "chrome/program_pictures.h"

#include <array>

namespace {

constexpr std::array<const char*, kFramePictureCount> kFramePaths = {
    ":/assets/frame_top_left.bmp",    ":/assets/frame_top.bmp",
    ":/assets/frame_top_right.bmp",   ":/assets/frame_left.bmp",
    ":/assets/frame_right.bmp",       ":/assets/frame_bottom_left.bmp",
    ":/assets/frame_bottom.bmp",      ":/assets/frame_bottom_right.bmp",
    ":/assets/button_minimize.bmp",   ":/assets/button_minimize_hot.bmp",
    ":/assets/button_close.bmp",      ":/assets/button_close_hot.bmp",
};

}  // namespace

const char* FrameImagePath(FramePicture which) { return kFramePaths[static_cast<int>(which)]; }

const QImage& FrameImage(FramePicture which) {
  static const std::array<QImage, kFramePictureCount> images = [] {
    std::array<QImage, kFramePictureCount> loaded;
    for (int i = 0; i < kFramePictureCount; ++i) loaded[i] = QImage(QString::fromLatin1(kFramePaths[i]));
    return loaded;
  }();
  return images[static_cast<int>(which)];
}

const QImage& ProgramIcon() {
  static const QImage icon(QStringLiteral(":/assets/program_icon.ico"));
  return icon;
}

const QImage& MainLogoPicture() {
  static const QImage logo(QStringLiteral(":/assets/logo_main.bmp"));
  return logo;
}

const QImage& AboutLogoPicture() {
  static const QImage logo(QStringLiteral(":/assets/logo_about.bmp"));
  return logo;
}
