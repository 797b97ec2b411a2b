// The holiday arrangement in the window: the 休/班 badge of a cell (with and
// without the display boxes, in the selected cell), the grid's right-click
// item that hides it, the cell's tooltip, and the holiday files read at
// start.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <cmath>

#include "main_window/calendar_controls.h"
#include "month_view/month_view.h"
#include "month_view/test_seam.h"
#include "runtime/app_state.h"
#include "runtime/drawing_board.h"
#include "tests/calendar/calendar_window.h"
#include "tests/calendar/grid_colours.h"

namespace {

constexpr int kBadgeSize = 14;

// The badge's square, one pixel inside the cell's top-left corner.
QRect BadgeArea(int cell) {
  const QRect r = CellRect(cell);
  return QRect(r.left(), r.top(), kBadgeSize, kBadgeSize);
}
// The number's strip right of the badge, and the cell's other text areas.
QRect NumberStrip(int cell) {
  const QRect r = CellRect(cell);
  return QRect(r.left() + kBadgeSize, r.top(), 34 - kBadgeSize, 16);
}

// BadgeOnly: every pixel of r is the badge colour or a blend of it toward
// white (the white glyph's smoothed edges): nothing else is drawn over it.
bool BadgeOnly(const QImage& image, const QRect& r, const QColor& colour) {
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const QColor p = image.pixelColor(x, y);
      const double t = (p.red() - colour.red()) / double(255 - colour.red() > 0 ? 255 - colour.red() : 1);
      const double er = p.red() - (colour.red() + t * (255 - colour.red()));
      const double eg = p.green() - (colour.green() + t * (255 - colour.green()));
      const double eb = p.blue() - (colour.blue() + t * (255 - colour.blue()));
      if (t < -0.05 || t > 1.05 || std::sqrt(er * er + eg * eg + eb * eb) > 30) return false;
    }
  return true;
}

int Count(const QImage& image, const QRect& r, bool (*test)(QColor)) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += test(image.pixelColor(x, y)) ? 1 : 0;
  return n;
}

bool BoardHasColour(const QColor& colour) {
  const QImage board = Board();
  for (int cell = 0; cell < 42; ++cell)
    if (HasColour(board, CellRect(cell), colour)) return true;
  return false;
}

// NoBadge: neither badge colour in r (the day number may stand there).
bool NoBadge(const QImage& image, const QRect& r) { return !HasColour(image, r, kGreen) && !HasColour(image, r, kGrey); }

QString HolidayFile() { return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/qorvel/holidays.tsv"); }

QStringList warnings;
void CollectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QStringLiteral("qorvel: "))) warnings << message;
}

}  // namespace

class HolidayMarksTest : public QObject {
  Q_OBJECT

 private slots:
  // Every test starts from the default preferences: no boxes, marks on.
  void init() {
    RemoveUserSettings();
    OpenCalendar();
  }
  void cleanup() {
    CloseCalendar();
    QFile::remove(HolidayFile());
  }

  // The badge in its corner: the mark's colour with a white glyph, nothing
  // else over it, the number right of it in its own colour, the pair, the
  // officer and the lower line where they always are; in the selected cell
  // too, on the selection fill.
  void badge_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("day");
    QTest::addColumn<QColor>("badge");
    QTest::addColumn<QColor>("number");
    QTest::addColumn<bool>("boxes");
    QTest::newRow("班 on Sunday 2024-02-04, both boxes") << "y:2024 m:2 d:20 gz yj" << 4 << kGrey << kRed << true;
    QTest::newRow("休 on Saturday 2024-02-10, both boxes") << "y:2024 m:2 d:20 gz yj" << 10 << kGreen << kBlue << true;
    QTest::newRow("休 on Monday 2024-02-12, both boxes") << "y:2024 m:2 d:20 gz yj" << 12 << kGreen << kBlack << true;
    QTest::newRow("休 in the selected cell, both boxes") << "y:2024 m:2 d:12 gz yj" << 12 << kGreen << kBlack << true;
    QTest::newRow("班 2026-02-28 selected, no boxes") << "y:2026 m:2 d:28" << 28 << kGrey << kBlue << false;
    QTest::newRow("休 2026-02-23, no boxes") << "y:2026 m:2 d:2" << 23 << kGreen << kBlack << false;
  }
  void badge() {
    QFETCH(QString, steps);
    QFETCH(int, day);
    QFETCH(QColor, badge);
    QFETCH(QColor, number);
    QFETCH(bool, boxes);
    RunSteps(steps);
    const QImage board = Board();
    const int cell = DayCell(day);
    const bool selected = appState.highlightDay == day;
    const QColor paper = selected ? kFill : kWhite;

    const QRect square = BadgeArea(cell);
    QVERIFY(BadgeOnly(board, square, badge));
    QVERIFY(Count(board, square, [](QColor p) { return p == kGreen || p == kGrey; }) > kBadgeSize * kBadgeSize / 3);
    QVERIFY(Count(board, square, [](QColor p) { return qGray(p.rgb()) > 220; }) >= 6);  // the glyph
    QVERIFY(!HasColour(board, CellRect(cell).adjusted(kBadgeSize, 0, 0, 0), kGreen));  // no spill
    QVERIFY(!HasColour(board, CellRect(cell).adjusted(0, kBadgeSize, 0, 0), kGreen));

    QVERIFY(HasInk(board, NumberStrip(cell), number, paper));
    QCOMPARE(board.pixelColor(CellRect(cell).bottomLeft()), paper);
    QVERIFY(HasInk(board, LowerLineArea(cell), kRed, paper) || HasInk(board, LowerLineArea(cell), kBlack, paper));
    if (boxes) QVERIFY(HasInk(board, PairArea(cell), kNavy, paper));
  }

  // 显示节假日安排 off: no badge anywhere, the numbers back in their places;
  // on again: the badges return. A year not known has none either.
  void noBadgeWhenOffOrNotKnown() {
    RunSteps(QStringLiteral("y:2024 m:2 d:20 gz"));
    QVERIFY(BoardHasColour(kGreen));
    const QImage with = Board();
    RunSteps(QStringLiteral("jr"));
    QVERIFY(!calendarControls.holidaysItem->isChecked());
    QVERIFY(!BoardHasColour(kGreen));
    QVERIFY(NoBadge(Board(), BadgeArea(DayCell(4))));
    // The number of the 12th at X0 + 10 again, as in a cell without a badge.
    const QImage without = Board();
    QCOMPARE(without.copy(CellRect(DayCell(12))), Board().copy(CellRect(DayCell(12))));
    QVERIFY(HasInk(without, QRect(CellRect(DayCell(12)).left() + 9, CellRect(DayCell(12)).top(), 4, 16), kBlack));
    RunSteps(QStringLiteral("jr"));
    QCOMPARE(Board(), with);

    RunSteps(QStringLiteral("y:2030 m:10"));
    QVERIFY(!BoardHasColour(kGreen));
    QVERIFY(NoBadge(Board(), BadgeArea(DayCell(1))));
  }

  // The right-click on the grid offers the checkable item first, ticked;
  // choosing it clears it, redraws and stores jr = 0.
  void rightClickOffersTheItem() {
    RunSteps(QStringLiteral("y:2024 m:2 d:20"));
    DrawingBoard* board = calendarControls.dateBoard;
    QStringList offered;
    bool checkable = false, checked = false;
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      for (QAction* a : menu->actions()) {
        offered << a->text();
        if (offered.size() > 1) continue;  // the anniversary items follow
        checkable = a->isCheckable();
        checked = a->isChecked();
      }
      if (!menu->actions().isEmpty()) menu->actions().first()->trigger();
      menu->close();
    });
    const int draws = testSeamCounts.drawMonthGrid;
    const QPoint at = CellRect(DayCell(12)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, board->mapToGlobal(at));
    QApplication::sendEvent(board, &event);
    QCOMPARE(offered.first(), QStringLiteral("显示节假日安排"));
    QVERIFY2(checkable && checked, qPrintable(QStringLiteral("%1 %2").arg(checkable).arg(checked)));
    QVERIFY(!calendarControls.holidaysItem->isChecked());
    QCOMPARE(testSeamCounts.drawMonthGrid, draws + 1);
    QVERIFY(!BoardHasColour(kGreen));
    OpenCalendar();  // the next start reads jr = 0
    QVERIFY(!calendarControls.holidaysItem->isChecked());
    RunSteps(QStringLiteral("jr"));  // and back on for the tests after
    OpenCalendar();
    QVERIFY(calendarControls.holidaysItem->isChecked());
  }

  // The tooltip of a cell: date, weekday and ISO week, lunar date, festival or term,
  // and the holiday, or that the year's arrangement is not known.
  void tooltip_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("text");
    QTest::newRow("春节 2024, a day off")
        << "y:2024 m:2 d:20" << 10 << QStringLiteral("2024年2月10日 星期六 第6周\n农历正月初一\n春节\n春节 · 休");
    QTest::newRow("立春 2024, a make-up working day")
        << "y:2024 m:2 d:20" << 4 << QStringLiteral("2024年2月4日 星期日 第5周\n农历腊月廿五\n立春\n春节调休 · 班");
    QTest::newRow("an ordinary day") << "y:2024 m:2 d:20" << 20 << QStringLiteral("2024年2月20日 星期二 第8周\n农历正月十一");
    QTest::newRow("a year not known")
        << "y:2030 m:10 d:2" << 2 << QStringLiteral("2030年10月2日 星期三 第40周\n农历九月初六\n2030年节假日安排未知\n可在右键菜单“导入节假日安排…”导入");
    QTest::newRow("marks off: no holiday line")
        << "y:2024 m:2 d:20 jr" << 10 << QStringLiteral("2024年2月10日 星期六 第6周\n农历正月初一\n春节");
    QTest::newRow("before the lunar table") << "y:1850 m:1 d:1" << 1 << QStringLiteral("1850年1月1日 星期二 第1周\n1850年节假日安排未知");
  }
  void tooltip() {
    QFETCH(QString, steps);
    QFETCH(int, day);
    QFETCH(QString, text);
    RunSteps(steps);
    DrawingBoard* board = calendarControls.dateBoard;
    const QPoint at = CellRect(DayCell(day)).center();
    QHelpEvent event(QEvent::ToolTip, at, board->mapToGlobal(at));
    QApplication::sendEvent(board, &event);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), text);
    QToolTip::hideText();
    if (calendarControls.holidaysItem && !calendarControls.holidaysItem->isChecked()) RunSteps(QStringLiteral("jr"));
  }

  // No tooltip where no day of the month lies.
  void noTooltipOutsideTheMonth() {
    RunSteps(QStringLiteral("y:2024 m:2 d:20"));
    QCOMPARE(GridCellToolTip(5, 5, nullptr), QString());          // cell 0, before the 1st (a Thursday)
    QCOMPARE(GridCellToolTip(5, 239, nullptr), QString());        // last row, after the 29th
    QRect area;
    QVERIFY(!GridCellToolTip(CellRect(DayCell(1)).center().x(), 5, &area).isEmpty());
    QCOMPARE(area, QRect(240, 0, 61, 41));
  }

  // A holiday file is read at start: its days get badges, a malformed line
  // is one warning in the message log naming the file and line, and the
  // window still starts.
  void holidayFileReadAtStart() {
    QDir().mkpath(QFileInfo(HolidayFile()).path());
    QFile file(HolidayFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("2030-10-01\t休\t国庆节\n2030-10-02\tholiday\t国庆节\n");
    file.close();
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(CollectWarnings);
    OpenCalendar();
    qInstallMessageHandler(previous);
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings[0].contains(HolidayFile() + QStringLiteral(":2: unknown status")), qPrintable(warnings[0]));
    RunSteps(QStringLiteral("y:2030 m:10 d:20"));
    QVERIFY(BadgeOnly(Board(), BadgeArea(DayCell(1)), kGreen));
    QVERIFY(NoBadge(Board(), BadgeArea(DayCell(2))));
  }

};

int RunHolidayMarksTests(int argc, char** argv) {
  HolidayMarksTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "holiday_marks_test.moc"
