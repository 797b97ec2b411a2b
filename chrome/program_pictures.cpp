#include "chrome/program_pictures.h"

#include <array>
#include <cmath>

namespace {

constexpr std::array<const char*, kFramePictureCount> kFramePaths = {
    ":/assets/frame_top_left.bmp",    ":/assets/frame_top.bmp",
    ":/assets/frame_top_right.bmp",   ":/assets/frame_left.bmp",
    ":/assets/frame_right.bmp",       ":/assets/frame_bottom_left.bmp",
    ":/assets/frame_bottom.bmp",      ":/assets/frame_bottom_right.bmp",
    ":/assets/button_minimize.bmp",   ":/assets/button_minimize_hot.bmp",
    ":/assets/button_close.bmp",      ":/assets/button_close_hot.bmp",
};

// The 2x artwork of a picture: the same name with "@2x" before the suffix.
QString TwiceAsFine(const char* path) {
  QString name = QString::fromLatin1(path);
  return name.insert(name.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
}

QImage LoadTwiceAsFine(const char* path) {
  QImage image(TwiceAsFine(path));
  image.setDevicePixelRatio(2);
  return image;
}

constexpr char kIconPath[] = ":/assets/program_icon.ico";
constexpr char kMainLogoPath[] = ":/assets/logo_main.bmp";
constexpr char kAboutLogoPath[] = ":/assets/logo_about.bmp";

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

const QImage& FrameImage(FramePicture which, qreal ratio) {
  if (ratio <= 1) return FrameImage(which);
  static const std::array<QImage, kFramePictureCount> images = [] {
    std::array<QImage, kFramePictureCount> loaded;
    for (int i = 0; i < kFramePictureCount; ++i) loaded[i] = LoadTwiceAsFine(kFramePaths[i]);
    return loaded;
  }();
  return images[static_cast<int>(which)];
}

QString FrameImagePath(FramePicture which, qreal ratio) {
  return ratio <= 1 ? QString::fromLatin1(FrameImagePath(which)) : TwiceAsFine(FrameImagePath(which));
}

const QImage& ProgramIcon() {
  static const QImage icon(QString::fromLatin1(kIconPath));
  return icon;
}

const QImage& ProgramIcon(qreal ratio) {
  if (ratio <= 1) return ProgramIcon();
  static const QImage icon = LoadTwiceAsFine(kIconPath);
  return icon;
}

QIcon ProgramWindowIcon() {
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(ProgramIcon()));
  QImage fine = ProgramIcon(2);
  fine.setDevicePixelRatio(1);  // a 64 x 64 entry; the window system picks the size it needs
  icon.addPixmap(QPixmap::fromImage(fine));
  return icon;
}

const QImage& MainLogoPicture() {
  static const QImage logo(QString::fromLatin1(kMainLogoPath));
  return logo;
}

const QImage& AboutLogoPicture() {
  static const QImage logo(QString::fromLatin1(kAboutLogoPath));
  return logo;
}

QPixmap LogoPixmap(const QImage& (*logo)(), qreal ratio) {
  if (ratio <= 1) return QPixmap::fromImage(logo());
  static const QImage mainFine = LoadTwiceAsFine(kMainLogoPath);
  static const QImage aboutFine = LoadTwiceAsFine(kAboutLogoPath);
  const QImage& fine = logo == &MainLogoPicture ? mainFine : aboutFine;
  if (ratio == 2) return QPixmap::fromImage(fine);
  // Between whole ratios: scaled smoothly to the screen pixels the label
  // covers, which it then shows one to one.
  const QSize size = logo().size();
  QImage scaled = fine.scaled(QSize(static_cast<int>(std::ceil(size.width() * ratio)),
                                    static_cast<int>(std::ceil(size.height() * ratio))),
                              Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  scaled.setDevicePixelRatio(ratio);
  return QPixmap::fromImage(scaled);
}
