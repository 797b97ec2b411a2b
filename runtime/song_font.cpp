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
  return f;
}
