// The display servers the window tests start the program on, each a child of
// the test in its own private folder, stopped with its object: Xvfb (its
// screen read from the framebuffer file it keeps, through netpbm's xwdtopnm)
// and weston with the pixman renderer, headless or inside an X display (its
// screen taken with weston-screenshooter, which needs weston's --debug).
// Also the pointer of an X display, moved by xdotool.
#pragma once

#include <QColor>
#include <QImage>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// DisplayToolsMissing: the programs these servers need that are not on the
// PATH, each with its Debian package ("weston (weston)"); empty when all are.
QStringList DisplayToolsMissing();

class XvfbServer {
 public:
  XvfbServer() = default;
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;
  ~XvfbServer();

  // Start: Xvfb on a display number it finds free, one screen of `size` at
  // 24 bits, a black root, no cursor drawn, no TCP. False when it did not
  // start within a few seconds.
  bool Start(QSize size);
  QString Display() const { return display_; }  // ":N"
  // Screen: the screen as it is now; a null image when it could not be read.
  QImage Screen() const;

 private:
  QTemporaryDir folder_;  // the framebuffer file, Xvfb_screen0
  QProcess server_;
  QString display_;
};

// The colour weston shows where no window is: one the program never paints.
inline const QColor kWestonBackground(255, 0, 255);

class WestonServer {
 public:
  WestonServer() = default;
  WestonServer(const WestonServer&) = delete;
  WestonServer& operator=(const WestonServer&) = delete;
  ~WestonServer();

  // Start: weston with one output of `size`, its socket in a private
  // runtime folder (0700), the desktop shell without panel, animations, idle,
  // lock or on-screen keyboard, on a plain kWestonBackground. Inside X display `xDisplay`
  // (the x11 backend, whose window lies at the display's top-left corner
  // and which takes its pointer from there) when given, else on the headless
  // backend, which has no input device at all. False when its socket did not
  // appear within a few seconds.
  bool Start(QSize size, const QString& xDisplay = {});
  QString RuntimeFolder() const;
  QString Socket() const { return socket_; }
  // Screen: the output as it is now (weston-screenshooter); a null image
  // when it could not be taken.
  QImage Screen() const;

 private:
  QTemporaryDir folder_;  // runtime/, weston.ini, shots/
  QProcess server_;
  QString socket_;
};

// MovePointer: runs xdotool with `arguments` on X display `display`; true
// when it succeeded.
bool MovePointer(const QString& display, const QStringList& arguments);
