#include "tests/calendar/calendar_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QWheelEvent>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QStringList>
#include <QTest>
#include <cmath>

#include "runtime/app_state.h"
#include "core/date_arithmetic.h"
#include "main_window/main_window.h"
#include "app/program_entry.h"
#include "main_window/calendar_controls.h"
#include "month_view/month_view.h"
#include "month_view/test_seam.h"
#include "runtime/control_text.h"
#include "runtime/drawing_board.h"
#include "runtime/number_box.h"

bool PreparePrivateSession(const QTemporaryDir& session) {
  if (!session.isValid()) return false;
  const QString runtime = session.filePath(QStringLiteral("runtime"));
  QDir().mkpath(runtime);
  QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  QDir().mkpath(session.filePath(QStringLiteral("config")));
  QDir().mkpath(session.filePath(QStringLiteral("machine")));
  QDir().mkpath(session.filePath(QStringLiteral("data")));
  QDir().mkpath(session.filePath(QStringLiteral("shared-data")));
  qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", session.filePath(QStringLiteral("config")).toLocal8Bit());
  qputenv("XDG_CONFIG_DIRS", session.filePath(QStringLiteral("machine")).toLocal8Bit());
  qputenv("XDG_DATA_HOME", session.filePath(QStringLiteral("data")).toLocal8Bit());
  qputenv("XDG_DATA_DIRS", session.filePath(QStringLiteral("shared-data")).toLocal8Bit());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The window's script follows the locale of messages: the tests start in
  // simplified script whatever the tester's locale.
  qunsetenv("LC_ALL");
  qputenv("LC_MESSAGES", "C");
  return true;
}

QWidget* OpenCalendar(DateValue now) {
  CloseCalendar();
  StopWindowClockAt(now);
  InitAppState();
  testSeamCounts = TestSeamCounts{};
  return LoadMainWindow();
}

void CloseCalendar() { delete MainWindow(); }

void RemoveUserSettings() {
  QFile::remove(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Qorvel/qorvel.ini"));
}

void Type(NumberBox* box, const QString& text) {
  box->selectAll();
  if (text.isEmpty())
    QTest::keyClick(box, Qt::Key_Backspace);
  else
    QTest::keyClicks(box, text);
}

void RunSteps(const QString& steps) {
  const CalendarControls& c = calendarControls;
  for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QString arg = step.section(QLatin1Char(':'), 1);
    if (step.startsWith(QLatin1String("y:"))) Type(c.yearField, arg);
    else if (step.startsWith(QLatin1String("m:"))) Type(c.monthField, arg);
    else if (step.startsWith(QLatin1String("d:"))) Type(c.dayField, arg);
    else if (step.startsWith(QLatin1String("h:"))) Type(c.hourField, arg);
    else if (step.startsWith(QLatin1String("n:"))) Type(c.minuteField, arg);
    else if (step.startsWith(QLatin1String("t:"))) Type(c.termField, arg);
    else if (step == QLatin1String("solar")) c.solarMode->click();
    else if (step == QLatin1String("lunar")) c.lunarMode->click();
    else if (step == QLatin1String("gz")) c.sexagenaryBox->click();
    else if (step == QLatin1String("yj")) c.monthBuildingBox->click();
    else if (step == QLatin1String("jr")) c.holidaysItem->trigger();
    else if (step == QLatin1String("ms")) c.folkDaysItem->trigger();
    else if (step == QLatin1String("zy")) c.mondayFirstItem->trigger();
    else if (step == QLatin1String("jj")) c.officersAsPrintedItem->trigger();
    else if (step == QLatin1String("out")) appState.dayFromGridClick = 0;
    else if (step.startsWith(QLatin1String("L"))) {
      QWidget* label = MainControl(QStringLiteral("年") + step.mid(1));
      QVERIFY2(label, qPrintable(step));
      QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));
      QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(5, 5));
    } else if (step.startsWith(QLatin1String("c:")) || step.startsWith(QLatin1String("cell:"))) {
      const int cell = step.startsWith(QLatin1String("c:")) ? DayCell(arg.toInt()) : arg.toInt();
      QTest::mouseClick(c.dateBoard, Qt::LeftButton, {}, CellRect(cell).center());
    } else if (step.startsWith(QLatin1String("key:"))) {
      Qt::KeyboardModifiers modifiers;
      QString name = arg;
      if (name.startsWith(QLatin1String("C-"))) modifiers = Qt::ControlModifier, name = name.mid(2);
      static const QHash<QString, Qt::Key> keys = {
          {QStringLiteral("Left"), Qt::Key_Left},     {QStringLiteral("Right"), Qt::Key_Right},
          {QStringLiteral("Up"), Qt::Key_Up},         {QStringLiteral("Down"), Qt::Key_Down},
          {QStringLiteral("PgUp"), Qt::Key_PageUp},   {QStringLiteral("PgDn"), Qt::Key_PageDown},
          {QStringLiteral("Home"), Qt::Key_Home},
      };
      QVERIFY2(keys.contains(name), qPrintable(step));
      QTest::keyClick(c.dateBoard, keys.value(name), modifiers);
    } else if (step.startsWith(QLatin1String("wheel:"))) {
      // wheel:DELTA or wheel:DELTA*TIMES, events without a gesture phase
      const int delta = arg.section(QLatin1Char('*'), 0, 0).toInt();
      const int times = arg.contains(QLatin1Char('*')) ? arg.section(QLatin1Char('*'), 1).toInt() : 1;
      for (int i = 0; i < times; ++i) Wheel(c.dateBoard, delta, Qt::NoScrollPhase);
    } else if (step.startsWith(QLatin1String("swipe:"))) {
      // swipe:TOTAL: a touchpad gesture of ten updates, a momentum and the end
      const int total = arg.toInt();
      Wheel(c.dateBoard, 0, Qt::ScrollBegin);
      for (int i = 0; i < 10; ++i) Wheel(c.dateBoard, total / 10, Qt::ScrollUpdate);
      Wheel(c.dateBoard, total / 2, Qt::ScrollMomentum);
      Wheel(c.dateBoard, 0, Qt::ScrollEnd);
    } else if (step.startsWith(QLatin1String("xy:"))) {
      const QStringList xy = arg.split(QLatin1Char(','));
      QTest::mouseClick(c.dateBoard, Qt::LeftButton, {}, QPoint(xy.value(0).toInt(), xy.value(1).toInt()));
    } else {
      QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
  }
}

void Wheel(QWidget* target, int delta, Qt::ScrollPhase phase) {
  const QPointF at(target->width() / 2.0, target->height() / 2.0);
  QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, phase,
                    false);
  QApplication::sendEvent(target, &wheel);
}

QRect CellRect(int cell) {
  const int x0 = (cell % 7) * appState.cellWidth;
  const int y0 = (cell / 7) * appState.cellHeight;
  return QRect(x0 + 1, y0 + 1, appState.cellWidth - 1, appState.cellHeight - 1);
}

QRect NumberArea(int cell) {
  const QRect r = CellRect(cell);
  return QRect(r.left(), r.top() + 1, 34, 15);
}
QRect PairArea(int cell) {
  const QRect r = CellRect(cell);
  return QRect(r.left() + 34, r.top() + 9, 25, 13);
}
QRect OfficerArea(int cell) {
  const QRect r = CellRect(cell);
  return QRect(r.left() + 44, r.top() + 25, 15, 13);
}
QRect LowerLineArea(int cell) {
  const QRect r = CellRect(cell);
  return QRect(r.left(), r.top() + 25, 42, 13);
}

int DayCell(int day) {
  return GridFirstColumn(appState.viewYear, appState.viewMonth) + day - 1;
}

QImage Board() { return calendarControls.dateBoard->Snapshot(); }

bool HasColour(const QImage& image, const QRect& r, const QColor& colour) {
  const QRect inside = r.intersected(image.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      if (image.pixelColor(x, y).rgb() == colour.rgb()) return true;
  return false;
}

namespace {

// BlendFit: how far pixel p lies from the line between background w and
// colour c, and where on it (0 at w, 1 at c).
void BlendFit(const QColor& p, const QColor& w, const QColor& c, double& blend, double& residual) {
  const double cr = c.red() - w.red(), cg = c.green() - w.green(), cb = c.blue() - w.blue();
  const double pr = p.red() - w.red(), pg = p.green() - w.green(), pb = p.blue() - w.blue();
  const double norm = cr * cr + cg * cg + cb * cb;
  blend = norm > 0 ? (pr * cr + pg * cg + pb * cb) / norm : 0;
  const double er = pr - blend * cr, eg = pg - blend * cg, eb = pb - blend * cb;
  residual = std::sqrt(er * er + eg * eg + eb * eb);
}

}  // namespace

bool HasInk(const QImage& image, const QRect& r, const QColor& colour, const QColor& background) {
  const QColor black(0, 0, 0);
  const QRect inside = r.intersected(image.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const QColor p = image.pixelColor(x, y);
      double a, e, aBlack, eBlack;
      BlendFit(p, background, colour, a, e);
      if (a < 0.5 || e > 40) continue;
      BlendFit(p, background, black, aBlack, eBlack);
      if (colour == black || e < eBlack) return true;
    }
  return false;
}

bool BoardHasInk(const QColor& colour) {
  const QImage board = Board();
  const int filled = appState.highlightDay > 0 ? DayCell(appState.highlightDay) : -1;
  for (int cell = 0; cell < 42; ++cell)
    if (HasInk(board, CellRect(cell), colour,
               cell == filled ? kFill : kWhite))
      return true;
  return false;
}

QString Text(const char* name) { return ControlText(MainControl(QString::fromUtf8(name))); }
