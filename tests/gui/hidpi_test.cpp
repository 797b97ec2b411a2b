// The window on a screen of device pixel ratio 2, and of 1.25, 1.5 and 1.75
// (run with QT_SCALE_FACTOR at each): the frame, the caption buttons, the
// icon and the logos come from the 2x artwork, drawn one picture pixel to
// one screen pixel at 2 and scaled smoothly down to the screen's pixels
// between (never a 1x picture enlarged); the outline and the caption's
// areas are the window's own, scaled by the screen; text on the boards has
// the screen's resolution, and the cells' kept pictures give the month
// pixel for pixel as drawing it afresh.
#include <QLabel>
#include <QMouseEvent>
#include <cmath>

#include "chrome/about_window.h"
#include "chrome/program_pictures.h"
#include "gui_test_support.h"
#include "main_window/main_window.h"
#include "app/program_entry.h"
#include "month_view/cell_pictures.h"
#include "month_view/month_view.h"
#include "month_view/test_seam.h"
#include "runtime/app_state.h"
#include "runtime/drawing_board.h"

Q_DECLARE_METATYPE(FramePicture)

namespace {

DrawingBoard* Caption(QWidget* window) { return window->findChild<DrawingBoard*>(QStringLiteral("画板1")); }

QImage Plain(QImage image) {  // pixels only, for comparing
  image = image.convertToFormat(QImage::Format_RGB32);
  image.setDevicePixelRatio(1);
  return image;
}

qreal Ratio() { return qApp->devicePixelRatio(); }
bool WholeRatio() { return Ratio() == std::floor(Ratio()); }

// The caption board shows the 2x picture at window point `at`: pixel for
// pixel at a ratio of 2, scaled smoothly to the screen pixels it covers
// between whole ratios. `part` (in window pixels of the picture, all of it
// when empty) is what is compared, leaving out what is drawn over the
// picture.
bool ShowsFine(QWidget* window, QPoint at, FramePicture picture, QRect part = QRect()) {
  const QImage& fine = FrameImage(picture, Ratio());
  const QSize size = FrameImage(picture).size();
  const DrawingBoard* board = Caption(window);
  const QRect covered = board->ScreenPixelsOf(QRect(at, size));
  const QImage drawn = WholeRatio() ? fine : fine.scaled(covered.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const QRect compared = board->ScreenPixelsWithin(part.isEmpty() ? QRect(at, size) : part.translated(at));
  const QImage shown = board->ScreenSnapshot().copy(compared);
  return Plain(shown) == Plain(drawn.copy(compared.translated(-covered.topLeft())));
}

QSize ScreenPixels(QSize board) {
  return {static_cast<int>(std::ceil(board.width() * Ratio())), static_cast<int>(std::ceil(board.height() * Ratio()))};
}

// HoverAt: the pointer at window point p, and its move over the caption
// board. (The offscreen platform places a pointer set there on a 2x screen
// outside the window, so the move is handed to the board itself.)
void HoverAt(QWidget* window, QPoint p) {
  QCursor::setPos(window->mapToGlobal(p));
  QMouseEvent move(QEvent::MouseMove, QPointF(p), QPointF(window->mapToGlobal(p)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(Caption(window), &move);
}

}  // namespace

class HiDpiTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { CloseAllWindows(); }
  void cleanup() { CloseAllWindows(); }

  void theScreenHasTheRatioAsked() { QCOMPARE(Ratio(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()); }

  void fineArtworkExists_data() {
    QTest::addColumn<FramePicture>("picture");
    for (int i = 0; i < kFramePictureCount; ++i)
      QTest::newRow(qPrintable(FrameImagePath(FramePicture(i), 2))) << FramePicture(i);
  }
  void fineArtworkExists() {
    QFETCH(FramePicture, picture);
    const QImage fine = FrameImage(picture, 2);
    QCOMPARE(fine.size(), FrameImage(picture).size() * 2);
    QCOMPARE(fine.devicePixelRatio(), 2.0);
    QCOMPARE(ProgramIcon(2).size(), QSize(64, 64));
  }

  void frameAndButtonsFromTheFineArtwork_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<FramePicture>("picture");
    QTest::addColumn<QRect>("part");
    QTest::newRow("top-left corner, left of the icon") << QPoint(0, 0) << FramePicture::kTopLeft << QRect(0, 0, 8, 34);
    QTest::newRow("top-right corner, right of the buttons")
        << QPoint(556 - 120, 0) << FramePicture::kTopRight << QRect(116, 0, 4, 34);
    QTest::newRow("bottom-left corner") << QPoint(0, 456 - 5) << FramePicture::kBottomLeft << QRect();
    QTest::newRow("close button") << QPoint(556 - 24, 10) << FramePicture::kClose << QRect();
    QTest::newRow("minimize button") << QPoint(556 - 44, 10) << FramePicture::kMinimize << QRect();
  }
  void frameAndButtonsFromTheFineArtwork() {
    QFETCH(QPoint, at);
    QFETCH(FramePicture, picture);
    QFETCH(QRect, part);
    QWidget* window = LoadMainWindow();
    QCOMPARE(Caption(window)->ScreenSnapshot().size(), ScreenPixels(QSize(556, 456)));
    QVERIFY(ShowsFine(window, at, picture, part));
  }

  // The caption's areas are in the window's own pixels: the same points as
  // on a plain screen light the buttons, with the 2x hot pictures.
  void hoverAreasScale() {
    QWidget* window = LoadMainWindow();
    HoverAt(window, QPoint(556 - 23, 11));
    QCOMPARE(Caption(window)->toolTip(), QStringLiteral("关闭"));
    QVERIFY(ShowsFine(window, QPoint(556 - 24, 10), FramePicture::kCloseHot));
    HoverAt(window, QPoint(556 - 24, 20));
    QVERIFY(ShowsFine(window, QPoint(556 - 24, 10), FramePicture::kClose));
    HoverAt(window, QPoint(556 - 43, 20));
    QVERIFY(ShowsFine(window, QPoint(556 - 44, 10), FramePicture::kMinimizeHot));
  }

  // The outline: the same 32 window pixels as on a plain screen.
  void outlineIsTheWindowsOwn() {
    QWidget* window = LoadMainWindow();
    const QRegion holes = QRegion(0, 0, 556, 456) - window->mask();
    int count = 0;
    for (const QRect& r : holes) count += r.width() * r.height();
    QCOMPARE(count, 32);
    QVERIFY(holes.contains(QPoint(0, 0)) && holes.contains(QPoint(555, 455)));
    QVERIFY(!holes.contains(QPoint(4, 4)));
  }

  // The logos: the 2x artwork, at 2 as it is, between whole ratios scaled
  // smoothly to the screen pixels the label shows them in.
  void iconAndLogos() {
    QWidget* window = LoadMainWindow();
    QVERIFY(window->windowIcon().availableSizes().contains(QSize(64, 64)));
    const QPixmap logo = window->findChild<QLabel*>(QStringLiteral("图片框2"))->pixmap();
    QCOMPARE(logo.devicePixelRatio(), Ratio());
    QCOMPARE(logo.size(), WholeRatio() ? QSize(128, 30) : ScreenPixels(QSize(64, 15)));
    QWidget* about = CreateAboutWindow();
    OnAboutWindowCreated(about);
    const QPixmap aboutLogo = about->findChild<QLabel*>(QStringLiteral("图片框1"))->pixmap();
    QCOMPARE(aboutLogo.size(), WholeRatio() ? QSize(240, 100) : ScreenPixels(QSize(120, 50)));
    if (!WholeRatio()) {
      const QImage fine = LogoPixmap(&AboutLogoPicture, 2).toImage();
      QCOMPARE(Plain(aboutLogo.toImage()),
               Plain(fine.scaled(aboutLogo.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    }
    QVERIFY(ShowsFine(about, QPoint(425 - 24, 10), FramePicture::kClose));
  }

  // Text on the month board is drawn at the screen's resolution: inside a
  // day number some 2 x 2 block of screen pixels is not one colour (a board
  // drawn at its own size and enlarged has only whole blocks), and the Song
  // face is smoothed there rather than drawn from its small bitmaps.
  void textHasTheScreensResolution() {
    QWidget* window = LoadMainWindow();
    auto* grid = window->findChild<DrawingBoard*>(QStringLiteral("日期画板"));
    QVERIFY(!(grid->font().styleStrategy() & QFont::NoAntialias));
    const QImage fine = grid->ScreenSnapshot();
    QCOMPARE(fine.size(), ScreenPixels(QSize(421, 241)));
    if (!WholeRatio()) return;  // the blocks below are whole at 2 only
    int mixedBlocks = 0;
    for (int y = 0; y + 1 < 480; y += 2)
      for (int x = 0; x + 1 < 840; x += 2) {
        const QRgb a = fine.pixel(x, y);
        if (fine.pixel(x + 1, y) != a || fine.pixel(x, y + 1) != a || fine.pixel(x + 1, y + 1) != a) ++mixedBlocks;
      }
    QVERIFY2(mixedBlocks > 100, qPrintable(QString::number(mixedBlocks)));
  }

  // A month drawn again from its cells' pictures, kept at the screen's
  // resolution, is the month drawn afresh, screen pixel for screen pixel.
  // August 2006 has no holiday badge, whose mark reaches the grid line, so
  // every cell is copied; February 2026's badged days are drawn again.
  void gridFromPicturesHasTheScreensPixels_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("leastCopied");
    QTest::newRow("2006-08") << 2006 << 8 << 31;
    QTest::newRow("2026-02, eleven days badged") << 2026 << 2 << 17;
  }
  void gridFromPicturesHasTheScreensPixels() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, leastCopied);
    QWidget* window = LoadMainWindow();
    auto* grid = window->findChild<DrawingBoard*>(QStringLiteral("日期画板"));
    const auto redraw = [year, month] {
      ClearGridCells();
      DrawMonthGrid(year, month, 15);
    };
    ForgetCellPictures();
    redraw();
    const QImage fresh = grid->ScreenSnapshot();
    const int copied = testSeamCounts.cellsCopied;
    redraw();
    QVERIFY2(testSeamCounts.cellsCopied - copied >= leastCopied, qPrintable(QString::number(testSeamCounts.cellsCopied - copied)));
    QCOMPARE(grid->ScreenSnapshot(), fresh);
  }
};

QORVEL_GUI_TEST_MAIN(HiDpiTest)
#include "hidpi_test.moc"
