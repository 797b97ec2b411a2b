// August2006Fixture: the start of the calendar tests whose rows all begin at
// 2006-08-15 10:30 in Gregorian mode: before each test a fresh window with
// the default preferences and that moment typed in, as a user types it;
// after it the window is closed.
#pragma once

#include <QObject>

#include "tests/calendar/calendar_window.h"

class August2006Fixture : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    RemoveUserSettings();
    OpenCalendar();
    RunSteps(QStringLiteral("y:2006 m:8 d:15 h:10 n:30"));
  }
  void cleanup() { CloseCalendar(); }
};
