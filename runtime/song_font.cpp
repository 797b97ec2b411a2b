#include "runtime/song_font.h"

#include <QGuiApplication>
#include <QStringList>

void InstallSongFontSubstitutes() {
  static const QStringList kSongFaces = {
      QStringLiteral("AR PL UMing CN"),    QStringLiteral("AR PL SungtiL GB"),
      QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Source Han Serif SC"),
      QStringLiteral("AR PL UMing TW"),    QStringLiteral("Noto Serif CJK TC"),
      QStringLiteral("SimSun"),            QStringLiteral("NSimSun"),
      QStringLiteral("Noto Sans CJK SC"),  QStringLiteral("WenQuanYi Zen Hei"),
      QStringLiteral("Droid Sans Fallback"),
  };
  QFont::insertSubstitutions(QStringLiteral("宋体"), kSongFaces);
  // Controls without a font of their own use the desktop's default face,
  // which has no Chinese characters: let it borrow them from the Song faces
  // too rather than from whatever sans face the font system picks.
  QFont::insertSubstitutions(QGuiApplication::font().family(), kSongFaces);
}

QFont SongFont(int pixelHeight) {
  QFont f(QStringLiteral("宋体"));
  f.setPixelSize(pixelHeight);
  // At small sizes the Song face's thin strokes, smoothed, come out pale
  // grey (no pixel of a 12-pixel lower line darker than #6F6F6F). AR PL
  // UMing carries hand-tuned bitmaps for 11 to 16 pixels, one pixel wide and
  // black; Qt draws them when smoothing is off. On a screen of a higher
  // device pixel ratio the same text has 22 pixels or more, where the
  // smoothed outlines are sharp, so the choice follows the screens.
  if (pixelHeight >= kSongBitmapSmallest && pixelHeight <= kSongBitmapLargest &&
      QGuiApplication::instance() && qGuiApp->devicePixelRatio() <= 1)
    f.setStyleStrategy(QFont::NoAntialias);
  return f;
}
