#include "runtime/event_loop.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QPointer>
#include <QStyle>

void ProcessPendingEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

QPoint PointerPosition() { return QCursor::pos(); }

void RunModalWindow(QWidget* window) {
  QPointer<QWidget> guard(window);
  if (!guard || !guard->isVisible()) return;
  QEventLoop loop;
  QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::DialogExec);
}

int RunUntilWindowDestroyed(QWidget* window) {
  QPointer<QWidget> guard(window);
  if (!guard) return 0;
  QApplication::setQuitOnLastWindowClosed(false);
  QObject::connect(window, &QObject::destroyed, qApp, [] { QCoreApplication::exit(0); });
  return QApplication::exec();
}

void EnableThemedControls() { (void)QApplication::style(); }
