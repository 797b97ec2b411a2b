// The month board as a user sees it: where the days fall, the colours of
// numbers, lower lines, pairs and officers, text placement, and the fill.
#include <QTest>

#include "runtime/app_state.h"
#include "almanac/day_officer_name.h"
#include "core/day_officers.h"
#include "main_window/calendar_controls.h"
#include "main_window/main_window.h"
#include "month_view/month_view.h"
#include "runtime/drawing_board.h"
#include "tests/calendar/august_2006_fixture.h"
#include "tests/calendar/calendar_window.h"
#include "tests/calendar/grid_colours.h"

namespace {


bool AllOf(const QImage& image, const QRect& r, const QColor& colour) {
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (image.pixelColor(x, y) != colour) return false;
  return true;
}

// LeftmostInk: the first column of r holding a pixel darker than mid grey.
int LeftmostInk(const QImage& image, const QRect& r) {
  for (int x = r.left(); x <= r.right(); ++x)
    for (int y = r.top(); y <= r.bottom(); ++y)
      if (qGray(image.pixel(x, y)) < 128) return x;
  return -1;
}

}  // namespace

class GridDrawingTest : public August2006Fixture {
  Q_OBJECT

 private slots:
  // The 1st of a month in its weekday's column; cells without a day white.
  void monthShapes_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("firstCell");
    QTest::addColumn<int>("lastCell");
    QTest::newRow("2006-10 starts on a Sunday, top left") << "m:10" << 0 << 30;
    QTest::newRow("2006-07 starts on a Saturday, ends in cell 36") << "m:7" << 6 << 36;
    QTest::newRow("2015-02 fills rows 0 to 3 exactly") << "y:2015 m:2" << 0 << 27;
  }
  void monthShapes() {
    QFETCH(QString, steps);
    QFETCH(int, firstCell);
    QFETCH(int, lastCell);
    RunSteps(steps);
    const QImage board = Board();
    for (int cell = 0; cell < 42; ++cell) {
      const bool occupied = cell >= firstCell && cell <= lastCell;
      QVERIFY2(AllOf(board, CellRect(cell), kWhite) != occupied,
               qPrintable(QStringLiteral("cell %1").arg(cell)));
    }
  }

  // Sunday numbers red and Saturday numbers blue, also in the filled cell;
  // the others black.
  void dayNumberColours() {
    QImage board = Board();
    QVERIFY(HasInk(board, NumberArea(DayCell(6)), kRed));     // Sunday 6 August 2006
    QVERIFY(!HasInk(board, NumberArea(DayCell(6)), kBlue));
    QVERIFY(HasInk(board, NumberArea(DayCell(5)), kBlue));    // Saturday
    QVERIFY(!HasInk(board, NumberArea(DayCell(5)), kRed));
    QVERIFY(HasInk(board, NumberArea(DayCell(16)), kBlack));  // Wednesday
    QVERIFY(!HasInk(board, NumberArea(DayCell(16)), kRed));
    RunSteps(QStringLiteral("d:13"));                            // a Sunday selected
    board = Board();
    QVERIFY(HasInk(board, NumberArea(DayCell(13)), kRed, kFill));
    QCOMPARE(board.pixelColor(CellRect(DayCell(13)).bottomLeft()), kFill);
  }

  // Solar terms, festivals and month starts red; plain lunar days black.
  void lowerLineColours_data() {
    QTest::addColumn<int>("day");
    QTest::addColumn<bool>("red");
    QTest::newRow("7 Aug 2006 is 立秋 (23:41)") << 7 << true;
    QTest::newRow("8 Aug 2006 is 十五") << 8 << false;
    QTest::newRow("15 Aug 2006 is 廿二") << 15 << false;
    QTest::newRow("24 Aug 2006 starts leap month 7") << 24 << true;
    QTest::newRow("29 Aug 2006 is 初六") << 29 << false;
    QTest::newRow("30 Aug 2006 is 七巧节 of the leap month") << 30 << true;
    QTest::newRow("4 Aug 2006 is 十一") << 4 << false;
  }
  void lowerLineColours() {
    QFETCH(int, day);
    QFETCH(bool, red);
    const QImage board = Board();
    const QRect area = LowerLineArea(DayCell(day));
    QCOMPARE(HasInk(board, area, kRed), red);
    QCOMPARE(HasInk(board, area, kBlack), !red);
  }

  // With both boxes ticked: navy pairs, orange auspicious officers, black
  // others; every day of the month.
  void pairsAndOfficers() {
    RunSteps(QStringLiteral("gz yj"));
    const QImage board = Board();
    for (int day = 1; day <= 31; ++day) {
      const int cell = DayCell(day);
      QVERIFY2(HasInk(board, PairArea(cell), kNavy), qPrintable(QString::number(day)));
      const bool lucky = IsAuspiciousOfficer(DayOfficerName(2006, 8, day));
      QVERIFY2(HasInk(board, OfficerArea(cell), kOrange) == lucky, qPrintable(QString::number(day)));
      QVERIFY2(HasInk(board, OfficerArea(cell), kBlack) == !lucky, qPrintable(QString::number(day)));
    }
  }

  // Small text is dark: the 9-point lower lines, pairs and officers and the
  // term line come from the Song face's own bitmaps, so black text has
  // pure black pixels and navy text pure navy ones (smoothed, the thin
  // strokes of a 12-pixel Song face stay grey: nothing darker than #6F6F6F).
  void smallTextIsDark() {
    RunSteps(QStringLiteral("gz yj"));  // both boxes ticked
    const QImage board = Board();
    QVERIFY(HasColour(board, LowerLineArea(DayCell(15)), kBlack));  // 廿二
    QVERIFY(HasColour(board, LowerLineArea(DayCell(7)), kRed));     // 立秋
    QVERIFY(HasColour(board, PairArea(DayCell(15)), kNavy));
    for (int day = 1; day <= 31; ++day) {
      const bool lucky = IsAuspiciousOfficer(DayOfficerName(2006, 8, day));
      QVERIFY2(HasColour(board, OfficerArea(DayCell(day)), lucky ? kOrange : kBlack), qPrintable(QString::number(day)));
    }
    QWidget* termLine = MainControl(QStringLiteral("节气时间标签"));
    const QImage term = termLine->grab().toImage();
    QVERIFY(HasColour(term, QRect(0, 0, 60, term.height()), kNavy));  // the digits of the moment
  }

  // Outside 1901..2048 no pair and no officer whatever the boxes say.
  void noPairsOutsideTheirYears() {
    RunSteps(QStringLiteral("gz yj y:2050"));
    QVERIFY(!BoardHasInk(kNavy));
    QVERIFY(!BoardHasInk(kOrange));
    QImage board = Board();
    QVERIFY(!AllOf(board, NumberArea(DayCell(20)), kWhite));
    // Before 1881 the lower lines are empty too.
    RunSteps(QStringLiteral("y:1850"));
    board = Board();
    for (int day = 1; day <= 31; ++day) {
      const QRect lower = LowerLineArea(DayCell(day));
      QVERIFY(!HasInk(board, lower, kBlack) && !HasInk(board, lower, kRed));
    }
  }

  // Day numbers centred, or at X0 + 10 (two digits) and X0 + 10 + w / 2 (one
  // digit) with 干支选框 ticked; lower lines centred, or at X0 + 3 with
  // 月建选框 ticked. Glyphs may start a pixel right of their box.
  void placement() {
    DrawingBoard* board = calendarControls.dateBoard;
    const int w15 = board->TextWidth(QStringLiteral("15"));
    const int w5 = board->TextWidth(QStringLiteral("5"));
    const int x15 = (DayCell(15) % 7) * 60, x5 = (DayCell(5) % 7) * 60;
    QImage shot = Board();
    QVERIFY(qAbs(LeftmostInk(shot, NumberArea(DayCell(15))) - (x15 + (60 - w15) / 2)) <= 2);
    const int lowerCentred = LeftmostInk(shot, LowerLineArea(DayCell(15)));
    QVERIFY(lowerCentred > x15 + 6);
    RunSteps(QStringLiteral("gz yj"));
    shot = Board();
    QVERIFY(qAbs(LeftmostInk(shot, NumberArea(DayCell(15))) - (x15 + 10)) <= 2);
    QVERIFY(qAbs(LeftmostInk(shot, NumberArea(DayCell(5))) - (x5 + 10 + w5 / 2)) <= 2);
    QVERIFY(qAbs(LeftmostInk(shot, LowerLineArea(DayCell(15))) - (x15 + 3)) <= 2);
  }

  // The fill moves with the day: the old cell turns white and looks exactly
  // like a cell of a full drawing; the grid lines survive everything.
  void fillMovesAndClears() {
    RunSteps(QStringLiteral("gz yj d:20"));
    QImage moved = Board();
    QCOMPARE(moved.pixelColor(CellRect(DayCell(20)).bottomLeft()), kFill);
    QCOMPARE(moved.pixelColor(CellRect(DayCell(15)).bottomLeft()), kWhite);
    ClearGridCells();
    QImage cleared = Board();
    for (int cell = 0; cell < 42; ++cell) QVERIFY(AllOf(cleared, CellRect(cell), kWhite));
    for (int k = 0; k <= 7; ++k)
      for (int y = 0; y <= 240; y += 7) QCOMPARE(cleared.pixelColor(60 * k, y), kSilver);
    for (int k = 0; k <= 6; ++k)
      for (int x = 0; x <= 420; x += 7) QCOMPARE(cleared.pixelColor(x, 40 * k), kSilver);
    DrawMonthGrid(2006, 8, 20);
    const QImage full = Board();
    QCOMPARE(moved.copy(CellRect(DayCell(15))), full.copy(CellRect(DayCell(15))));
    QCOMPARE(moved, full);
  }
};

int RunGridDrawingTests(int argc, char** argv) {
  GridDrawingTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "grid_drawing_test.moc"
