// empty_qt_window: the floor a window program's start is held to. A Qt
// Widgets program that links Qt Widgets alone shows an empty 556 x 456
// window and ends at its first frame; with "label" the window carries one
// label "星期日" in the Song face, the floor for any window that shows
// Chinese text (the first text loads the font system and the face).
//
//   empty_qt_window START_NS [label]
//
// START_NS is the parent's steady-clock reading when it started this
// program (0 when the caller times the whole process); the nanoseconds
// from it to the first frame are printed on stdout.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstdlib>
#include <cstring>

#include "bench/startup/first_paint_watch.h"
#include "runtime/song_font.h"

int main(int argc, char** argv) {
  const long long startNs = argc > 1 ? std::atoll(argv[1]) : 0;
  const bool label = argc > 2 && std::strcmp(argv[2], "label") == 0;
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  FirstPaintWatch watch(startNs);
  app.installEventFilter(&watch);
  QWidget window;
  window.resize(556, 456);
  if (label) {
    InstallSongFontSubstitutes();
    auto* day = new QLabel(QStringLiteral("星期日"), &window);
    day->setFont(SongFont(12));
    day->setGeometry(8, 140, 61, 24);
  }
  window.show();
  return QApplication::exec();
}
