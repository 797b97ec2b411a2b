// The window frame, the caption bar and the About window.
#include <QAccessible>
#include <QFile>
#include <QTextBlock>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>

#include "chrome/about_window.h"
#include "chrome/apply_window_skin.h"
#include "chrome/caption_areas.h"
#include "chrome/caption_bar.h"
#include "chrome/program_pictures.h"
#include "gui_test_support.h"
#include "main_window/main_window.h"
#include "app/program_entry.h"
#include "runtime/control_text.h"
#include "runtime/drawing_board.h"
#include "runtime/hyperlink_box.h"

using Pixels = QList<QPoint>;
Q_DECLARE_METATYPE(FramePicture)

namespace {

// The eight pure-black pixels of the left-hand corner images.
const Pixels kTopLeftHoles = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}, {0, 2}, {0, 3}};
const Pixels kBottomLeftHoles = {{0, 1}, {0, 2}, {0, 3}, {1, 3}, {0, 4}, {1, 4}, {2, 4}, {3, 4}};

Pixels Mirrored(const Pixels& pixels, int width) {
  Pixels out;
  for (QPoint p : pixels) out << QPoint(width - 1 - p.x(), p.y());
  return out;
}

Pixels Shifted(const Pixels& pixels, QPoint by) {
  Pixels out;
  for (QPoint p : pixels) out << p + by;
  return out;
}

QRegion RegionOf(const Pixels& pixels) {
  QRegion r;
  for (QPoint p : pixels) r += QRect(p, QSize(1, 1));
  return r;
}

// A test window with a caption board, as the program's windows have one.
QWidget* MakeWindow(int w, int h, const QString& caption) {
  auto* window = new QWidget(nullptr, Qt::Window);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle(caption);
  window->setGeometry(50, 50, w, h);
  auto* board = new DrawingBoard(window);
  board->setObjectName(QStringLiteral("画板1"));
  board->setGeometry(16, 16, 40, 20);
  QObject::connect(board, &DrawingBoard::mouseMoved, window,
                   [window, board](QPoint) { UpdateCaptionHover(window, board); });
  QObject::connect(board, &DrawingBoard::leftPressed, window,
                   [window, board](QPoint) { OnCaptionPress(window, board); });
  return window;
}

DrawingBoard* BoardOf(QWidget* window) { return window->findChild<DrawingBoard*>(QStringLiteral("画板1")); }

// ButtonShows: whether the board shows picture 1:1 at (x, 10).
bool ButtonShows(QWidget* window, int x, FramePicture picture) {
  const QImage shown = BoardOf(window)->Snapshot().copy(x, 10, 20, 21);
  return shown == FrameImage(picture).convertToFormat(QImage::Format_RGB32);
}

// Closes the next modal message box, reporting its text, title and icon.
struct MessageBoxWatch {
  QString text, title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  void Arm() {
    QTimer::singleShot(0, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        box->accept();
      }
    });
  }
};

}  // namespace

class ChromeTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { CloseAllWindows(); }
  void cleanup() { CloseAllWindows(); }

  void frameImagesAre24BitWithBlackOnlyInTheCorners_data() {
    QTest::addColumn<FramePicture>("picture");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Pixels>("black");
    QTest::newRow("top-left") << FramePicture::kTopLeft << QSize(50, 34) << kTopLeftHoles;
    QTest::newRow("top") << FramePicture::kTop << QSize(150, 34) << Pixels{};
    QTest::newRow("top-right") << FramePicture::kTopRight << QSize(120, 34) << Mirrored(kTopLeftHoles, 120);
    QTest::newRow("left") << FramePicture::kLeft << QSize(5, 50) << Pixels{};
    QTest::newRow("right") << FramePicture::kRight << QSize(5, 50) << Pixels{};
    QTest::newRow("bottom-left") << FramePicture::kBottomLeft << QSize(5, 5) << kBottomLeftHoles;
    QTest::newRow("bottom") << FramePicture::kBottom << QSize(150, 5) << Pixels{};
    QTest::newRow("bottom-right") << FramePicture::kBottomRight << QSize(5, 5) << Mirrored(kBottomLeftHoles, 5);
    QTest::newRow("minimize") << FramePicture::kMinimize << QSize(20, 21) << Pixels{};
    QTest::newRow("minimize hot") << FramePicture::kMinimizeHot << QSize(20, 21) << Pixels{};
    QTest::newRow("close") << FramePicture::kClose << QSize(20, 21) << Pixels{};
    QTest::newRow("close hot") << FramePicture::kCloseHot << QSize(20, 21) << Pixels{};
  }
  void frameImagesAre24BitWithBlackOnlyInTheCorners() {
    QFETCH(FramePicture, picture);
    QFETCH(QSize, size);
    QFETCH(Pixels, black);
    QFile file(QString::fromLatin1(FrameImagePath(picture)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bmp = file.readAll();
    QCOMPARE(bmp.left(2), QByteArray("BM"));
    QCOMPARE(int(uchar(bmp[28])) | int(uchar(bmp[29])) << 8, 24);  // bits per pixel
    const QImage image = FrameImage(picture);
    QCOMPARE(image.size(), size);
    Pixels found;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if ((image.pixel(x, y) & 0xffffff) == 0) found << QPoint(x, y);
    QCOMPARE(RegionOf(found), RegionOf(black));
    QCOMPARE(found.size(), black.size());
  }

  void iconAndLogosHaveTheirSizes() {
    QCOMPARE(ProgramIcon().size(), QSize(32, 32));
    QCOMPARE(MainLogoPicture().size(), QSize(64, 15));
    QCOMPARE(AboutLogoPicture().size(), QSize(120, 50));
  }

  void maskIsExactlyTheThirtyTwoCornerPixels_data() {
    QTest::addColumn<bool>("about");
    QTest::newRow("main window") << false;
    QTest::newRow("About window") << true;
  }
  void maskIsExactlyTheThirtyTwoCornerPixels() {
    QFETCH(bool, about);
    QWidget* window = nullptr;
    if (about) {
      ApplyWindowSkin(MakeWindow(300, 200, QString()), nullptr, QImage());  // the main frame first
      window = CreateAboutWindow();
      OnAboutWindowCreated(window);
    } else {
      window = LoadMainWindow();
    }
    const int w = window->width(), h = window->height();
    const QRegion expected = RegionOf(kTopLeftHoles) + RegionOf(Mirrored(kTopLeftHoles, w)) +
                             RegionOf(Shifted(kBottomLeftHoles, {0, h - 5})) +
                             RegionOf(Shifted(Mirrored(kBottomLeftHoles, w), {0, h - 5}));
    const QRegion holes = QRegion(0, 0, w, h) - window->mask();
    QCOMPARE(holes, expected);
    int count = 0;
    for (const QRect& r : holes) count += r.width() * r.height();
    QCOMPARE(count, 32);
  }

  void sizeTest_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("skinned");
    QTest::newRow("161 x 41 is skinned") << QSize(161, 41) << true;
    QTest::newRow("160 x 300 is refused") << QSize(160, 300) << false;
    QTest::newRow("300 x 40 is refused") << QSize(300, 40) << false;
  }
  void sizeTest() {
    QFETCH(QSize, size);
    QFETCH(bool, skinned);
    QPointer<QWidget> window = MakeWindow(size.width(), size.height(), QStringLiteral("T"));
    MessageBoxWatch watch;
    watch.Arm();
    ApplyWindowSkin(window, BoardOf(window), ProgramIcon());
    QCoreApplication::processEvents();
    // Refused or not, the first window skinned is the main frame window.
    QCOMPARE(appState.mainFrameKnown, 5);
    QVERIFY(appState.mainFrameWindow != nullptr);
    if (skinned) {
      QVERIFY(window && window->isVisible());
      QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
      QCOMPARE(BoardOf(window)->geometry(), QRect(QPoint(0, 0), size));
      QVERIFY(watch.text.isEmpty());
    } else {
      QCOMPARE(watch.text, QStringLiteral("窗口宽度>160,窗口高度>40。"));
      QCOMPARE(watch.title, QStringLiteral("提示信息"));
      QCOMPARE(watch.icon, QMessageBox::Information);
      DeleteLaterNow();
      QVERIFY(!window);
    }
  }

  void onlyTheMainFrameWindowHasAMinimizeButton() {
    QWidget* first = MakeWindow(300, 200, QString());
    QWidget* second = MakeWindow(300, 200, QString());
    ApplyWindowSkin(first, BoardOf(first), QImage());
    ApplyWindowSkin(second, BoardOf(second), QImage());
    QCOMPARE(appState.mainFrameWindow, first);
    QVERIFY(ButtonShows(first, 300 - 44, FramePicture::kMinimize));
    QVERIFY(ButtonShows(first, 300 - 24, FramePicture::kClose));
    QVERIFY(!ButtonShows(second, 300 - 44, FramePicture::kMinimize));
    QVERIFY(ButtonShows(second, 300 - 24, FramePicture::kClose));
  }

  void captionTextStartsAfterTheIcon_data() {
    QTest::addColumn<bool>("icon");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("textFrom");  // -1: no caption text at all
    QTest::newRow("no icon: text at 8") << false << "WWW" << 8;
    QTest::newRow("icon: text at 30") << true << "WWW" << 30;
    QTest::newRow("empty caption: no text") << true << "" << -1;
  }
  void captionTextStartsAfterTheIcon() {
    QFETCH(bool, icon);
    QFETCH(QString, caption);
    QFETCH(int, textFrom);
    // The same frame with and without a caption: the text is what differs.
    QWidget* bare = MakeWindow(300, 200, QString());
    ApplyWindowSkin(bare, BoardOf(bare), icon ? ProgramIcon() : QImage());
    QWidget* window = MakeWindow(300, 200, caption);
    ApplyWindowSkin(window, BoardOf(window), icon ? ProgramIcon() : QImage());
    const QImage with = BoardOf(window)->Snapshot(), without = BoardOf(bare)->Snapshot();
    int first = -1;
    for (int x = 0; x < 300 - 64 && first < 0; ++x)
      for (int y = 0; y < 34; ++y)
        if (with.pixel(x, y) != without.pixel(x, y)) {
          first = x;
          break;
        }
    if (textFrom < 0) {
      QCOMPARE(first, -1);
    } else {
      QVERIFY2(first >= textFrom && first < textFrom + 4, qPrintable(QString::number(first)));
    }
  }

  void boardLiesBeneathEveryControl() {
    QWidget* window = MakeWindow(300, 200, QString());
    auto* other = new QLabel(QStringLiteral("x"), window);
    other->setGeometry(10, 50, 50, 20);
    ApplyWindowSkin(window, BoardOf(window), QImage());
    const auto children = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QCOMPARE(children.first(), BoardOf(window));
    QCOMPARE(window->childAt(20, 60), other);
    QCOMPARE(window->childAt(150, 150), BoardOf(window));
  }

  void captionAreasHaveStrictEdges_data() {
    QTest::addColumn<QPoint>("p");  // window-local; the window is 556 wide
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<bool>("closeHot");
    QTest::addColumn<bool>("minimizeHot");
    const int w = 556;
    QTest::newRow("close: left column W-24") << QPoint(w - 24, 20) << "" << false << false;
    QTest::newRow("close: one pixel in") << QPoint(w - 23, 20) << "关闭" << true << false;
    QTest::newRow("close: top row 10") << QPoint(w - 14, 10) << "" << false << false;
    QTest::newRow("close: row 11") << QPoint(w - 14, 11) << "关闭" << true << false;
    QTest::newRow("close: last column W-5") << QPoint(w - 5, 20) << "关闭" << true << false;
    QTest::newRow("close: W-4 is outside") << QPoint(w - 4, 20) << "" << false << false;
    QTest::newRow("close: row 30") << QPoint(w - 14, 30) << "关闭" << true << false;
    QTest::newRow("close: row 31 is outside") << QPoint(w - 14, 31) << "" << false << false;
    QTest::newRow("minimize: left column W-44") << QPoint(w - 44, 20) << "" << false << false;
    QTest::newRow("minimize: one pixel in") << QPoint(w - 43, 20) << "最小化" << false << true;
    QTest::newRow("minimize: last column W-25") << QPoint(w - 25, 20) << "最小化" << false << true;
    QTest::newRow("drag area") << QPoint(100, 20) << "" << false << false;
    QTest::newRow("window background") << QPoint(w - 14, 36) << "" << false << false;
  }
  void captionAreasHaveStrictEdges() {
    QFETCH(QPoint, p);
    QFETCH(QString, tooltip);
    QFETCH(bool, closeHot);
    QFETCH(bool, minimizeHot);
    QWidget* window = LoadMainWindow();
    PointAt(window, p);
    QCOMPARE(BoardOf(window)->toolTip(), tooltip);
    QVERIFY(ButtonShows(window, 556 - 24, closeHot ? FramePicture::kCloseHot : FramePicture::kClose));
    QVERIFY(ButtonShows(window, 556 - 44, minimizeHot ? FramePicture::kMinimizeHot : FramePicture::kMinimize));
    // Moving away over the caption board (the window background) puts both buttons back.
    PointAt(window, QPoint(300, 37));
    QVERIFY(ButtonShows(window, 556 - 24, FramePicture::kClose));
    QVERIFY(ButtonShows(window, 556 - 44, FramePicture::kMinimize));
    QCOMPARE(BoardOf(window)->toolTip(), QString());
  }

  // The pointer leaves the window straight off a hot button: the board's
  // leave clears the hover even where the last position seen was on the
  // button (a window system may report nothing outside the window).
  void leavingTheWindowClearsTheHover_data() {
    QTest::addColumn<QPoint>("p");
    QTest::newRow("off the close button") << QPoint(556 - 14, 20);
    QTest::newRow("off the minimize button") << QPoint(556 - 34, 20);
  }
  void leavingTheWindowClearsTheHover() {
    QFETCH(QPoint, p);
    QWidget* window = LoadMainWindow();
    PointAt(window, p);
    QVERIFY(!BoardOf(window)->toolTip().isEmpty());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(BoardOf(window), &leave);
    QVERIFY(ButtonShows(window, 556 - 24, FramePicture::kClose));
    QVERIFY(ButtonShows(window, 556 - 44, FramePicture::kMinimize));
    QCOMPARE(BoardOf(window)->toolTip(), QString());
    PointAt(window, QPoint(300, 37));  // Qt drops a later move to the same place
  }

  // The caption buttons are named for screen readers and pressed through
  // them: the stand-ins lie over the pictures and take no pointer event.
  void captionButtonsForScreenReaders_data() {
    QTest::addColumn<bool>("about");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("effect");
    QTest::newRow("main: close") << false << "关闭" << "closed";
    QTest::newRow("main: minimize") << false << "最小化" << "minimized";
    QTest::newRow("About: close") << true << "关闭" << "closed";
  }
  void captionButtonsForScreenReaders() {
    QFETCH(bool, about);
    QFETCH(QString, name);
    QFETCH(QString, effect);
    QPointer<QWidget> window = LoadMainWindow();
    if (about) {
      window = CreateAboutWindow();
      OnAboutWindowCreated(window);
      QVERIFY(!BoardOf(window)->findChild<QWidget*>(QStringLiteral("最小化按钮")));
    }
    auto* button = BoardOf(window)->findChild<QWidget*>(name + QStringLiteral("按钮"));
    QVERIFY(button);
    QCOMPARE(button->geometry(), QRect(window->width() - (name == QStringLiteral("关闭") ? 24 : 44), 10, 20, 21));
    QVERIFY(button->testAttribute(Qt::WA_TransparentForMouseEvents));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Name), name);
    QCOMPARE(face->role(), QAccessible::Button);
    QVERIFY(face->actionInterface());
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    if (effect == QLatin1String("closed")) {
      QTRY_VERIFY(!window);
    } else {
      QTRY_VERIFY(window->isMinimized());
    }
  }

  void areaTestsAreRelativeToTheWindowOnScreen() {
    const QRect outer(50, 50, 556, 456);
    QVERIFY(InCloseArea({50 + 556 - 23, 50 + 11}, outer));
    QVERIFY(!InCloseArea({556 - 23, 11}, outer));
    QVERIFY(InDragArea({51, 51}, outer));
    QVERIFY(!InDragArea({50, 51}, outer));
    QVERIFY(!InDragArea({51, 50}, outer));
    QVERIFY(InDragArea({50 + 556 - 65, 50 + 34}, outer));
    QVERIFY(!InDragArea({50 + 556 - 64, 50 + 34}, outer));
    QVERIFY(!InDragArea({51, 50 + 35}, outer));
  }

  void tooltipFollowsFromMinimizeToClose() {
    QWidget* window = LoadMainWindow();
    PointAt(window, QPoint(556 - 34, 20));
    QCOMPARE(BoardOf(window)->toolTip(), QStringLiteral("最小化"));
    PointAt(window, QPoint(556 - 14, 20));
    QCOMPARE(BoardOf(window)->toolTip(), QStringLiteral("关闭"));
    PointAt(window, QPoint(300, 20));
    QCOMPARE(BoardOf(window)->toolTip(), QString());
  }

  void captionPress_data() {
    QTest::addColumn<bool>("about");
    QTest::addColumn<QPoint>("p");  // window-local
    QTest::addColumn<QString>("effect");
    const int w = 556, a = 425;
    QTest::newRow("close: one pixel in") << false << QPoint(w - 23, 11) << "closed";
    QTest::newRow("close: left column") << false << QPoint(w - 24, 20) << "nothing";
    QTest::newRow("close: top row") << false << QPoint(w - 14, 10) << "nothing";
    QTest::newRow("minimize: one pixel in") << false << QPoint(w - 43, 20) << "minimized";
    QTest::newRow("minimize: left column") << false << QPoint(w - 44, 20) << "nothing";
    QTest::newRow("strip 64 left of the edge") << false << QPoint(w - 64, 20) << "nothing";
    QTest::newRow("strip 54 left, above the buttons") << false << QPoint(w - 54, 5) << "nothing";
    QTest::newRow("outermost top row") << false << QPoint(100, 0) << "nothing";
    QTest::newRow("outermost left column") << false << QPoint(0, 20) << "nothing";
    QTest::newRow("below the strip, y 35") << false << QPoint(100, 35) << "nothing";
    QTest::newRow("drag area, y 34") << false << QPoint(100, 34) << "moved";
    QTest::newRow("drag area, 65 left of the edge") << false << QPoint(w - 65, 20) << "moved";
    QTest::newRow("About: close") << true << QPoint(a - 14, 20) << "closed";
    QTest::newRow("About: where minimize would be") << true << QPoint(a - 34, 20) << "nothing";
    QTest::newRow("About: 24 left of the edge") << true << QPoint(a - 24, 20) << "nothing";
    QTest::newRow("About: drag area") << true << QPoint(30, 20) << "moved";
  }
  void captionPress() {
    QFETCH(bool, about);
    QFETCH(QPoint, p);
    QFETCH(QString, effect);
    QPointer<QWidget> window = LoadMainWindow();
    if (about) {
      window = CreateAboutWindow();
      OnAboutWindowCreated(window);
    }
    const QPoint start = window->pos();
    PressAt(window, p);
    if (effect == QLatin1String("moved")) {
      QTest::mouseMove(window->windowHandle(), p + QPoint(30, 20));
      QCoreApplication::processEvents();
      QCOMPARE(window->pos(), start + QPoint(30, 20));
    }
    if (window) ReleaseAt(window, p);
    DeleteLaterNow();
    if (effect == QLatin1String("closed")) {
      QVERIFY(!window);
      return;
    }
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->isMinimized(), effect == QLatin1String("minimized"));
    if (effect == QLatin1String("nothing")) QCOMPARE(window->pos(), start);
    if (effect == QLatin1String("moved")) {
      // After the release the window no longer follows the pointer.
      QTest::mouseMove(window->windowHandle(), p + QPoint(5, 5));
      QCOMPARE(window->pos(), start + QPoint(30, 20));
    }
  }

  void pressRedrawsTheMinimizeButtonNormal() {
    QWidget* window = LoadMainWindow();
    PointAt(window, QPoint(556 - 34, 20));
    QVERIFY(ButtonShows(window, 556 - 44, FramePicture::kMinimizeHot));
    PressAt(window, QPoint(556 - 34, 20));
    ReleaseAt(window, QPoint(556 - 34, 20));
    QVERIFY(window->isMinimized());
    QVERIFY(ButtonShows(window, 556 - 44, FramePicture::kMinimize));
  }

  void pointerOutsideTheGridEndsTheGridClick_data() {
    QTest::addColumn<QPoint>("p");  // window-local; the grid is 8, 164, 421 x 241
    QTest::addColumn<int>("flag");
    QTest::newRow("inside") << QPoint(100, 200) << 1;
    QTest::newRow("left edge") << QPoint(8, 200) << 1;
    QTest::newRow("left of the edge") << QPoint(7, 200) << 0;
    QTest::newRow("right edge") << QPoint(8 + 421, 200) << 1;
    QTest::newRow("right of the edge") << QPoint(8 + 422, 200) << 0;
    QTest::newRow("top edge") << QPoint(100, 164) << 1;
    QTest::newRow("above") << QPoint(100, 163) << 0;
    QTest::newRow("bottom edge") << QPoint(100, 164 + 241) << 1;
    QTest::newRow("below") << QPoint(100, 164 + 242) << 0;
    QTest::newRow("caption") << QPoint(100, 20) << 0;
  }
  void pointerOutsideTheGridEndsTheGridClick() {
    QFETCH(QPoint, p);
    QFETCH(int, flag);
    QWidget* window = LoadMainWindow();
    appState.dayFromGridClick = 1;
    QCursor::setPos(window->mapToGlobal(p));
    OnMainCaptionMouseMove();  // the main window's handler: hover, then the grid-click reset
    QCOMPARE(appState.dayFromGridClick, flag);
  }

  void aboutWindowLayoutAndText() {
    LoadMainWindow();
    for (int round = 0; round < 2; ++round) {  // opened twice: the same text
      QWidget* about = CreateAboutWindow();
      OnAboutWindowCreated(about);
      QCOMPARE(about->size(), QSize(425, 377));
      QCOMPARE(about->windowTitle(), QStringLiteral("版本信息"));
      QCOMPARE(about->windowModality(), Qt::ApplicationModal);
      const QString crlf = QStringLiteral("\r\n");
      const QString expected = crlf + QString(14, u' ') + QStringLiteral("QorvelV3.5") + crlf + crlf +
                               QStringLiteral("    本软件是完全自主开发，用以赠送亲朋好友，") + crlf +
                               QStringLiteral("    请大家放心使用。") + crlf +
                               crlf + QStringLiteral("    即时通讯：qorvel@im.qorvel.example.org") + crlf + crlf +
                               QStringLiteral("    欢迎访问公司网站www.qorvel.example.org");
      const QString shown = ControlText(about->findChild<QWidget*>(QStringLiteral("编辑框1")));
      QCOMPARE(shown, expected);
      // Nine lines, the blank ones kept: the box shows CR LF as line breaks,
      // and no line is wider than the box, so none wraps and leaves a word
      // or a stop alone on a line of its own.
      const auto* box = about->findChild<QPlainTextEdit*>(QStringLiteral("编辑框1"));
      QVERIFY(box);
      QCOMPARE(box->document()->blockCount(), 9);
      const QFontMetrics metrics(box->font());
      const int room = box->viewport()->width() - 2 * int(box->document()->documentMargin());
      for (QTextBlock line = box->document()->begin(); line.isValid(); line = line.next())
        QVERIFY2(metrics.horizontalAdvance(line.text()) <= room, qPrintable(line.text()));
      const auto* mail = about->findChild<QLabel*>(QStringLiteral("超级链接框2"));
      const auto* site = about->findChild<QLabel*>(QStringLiteral("超级链接框1"));
      QCOMPARE(HyperlinkTarget(mail), QUrl(QStringLiteral("mailto:kf@qorvel.example.org")));
      QCOMPARE(HyperlinkTarget(site), QUrl(QStringLiteral("http://www.qorvel.example.org/")));
      QCOMPARE(mail->geometry(), QRect(86, 88, 130, 24));
      QCOMPARE(site->geometry(), QRect(84, 112, 154, 24));
      // The addresses fit their boxes in full.
      for (const QLabel* link : {mail, site}) {
        const QString shown = HyperlinkTarget(link).toString(QUrl::RemoveScheme).remove(QLatin1Char('/'));
        QVERIFY2(QFontMetrics(link->font()).horizontalAdvance(shown) <= link->width(), qPrintable(shown));
      }
      QCOMPARE(ControlText(about->findChild<QWidget*>(QStringLiteral("标签4"))), QStringLiteral("服务邮箱："));
      QCOMPARE(ControlText(about->findChild<QWidget*>(QStringLiteral("标签3"))), QStringLiteral("公司网站："));
      QCOMPARE(about->findChild<QWidget*>(QStringLiteral("图片框1"))->geometry(), QRect(264, 40, 120, 50));
      // Escape does not close it.
      QTest::keyClick(about->windowHandle(), Qt::Key_Escape);
      QCoreApplication::processEvents();
      QVERIFY(about->isVisible());
      about->deleteLater();
      DeleteLaterNow();
    }
  }

  void aboutWindowIsModal() {
    QPointer<QWidget> main = LoadMainWindow();
    auto* logo = main->findChild<QWidget*>(QStringLiteral("图片框2"));
    const QPoint logoAt = logo->geometry().center();
    int aboutWindows = -1;
    bool mainStayed = false, aboutGone = false;
    QTimer::singleShot(0, [&] {
      QWidget* about = QApplication::activeModalWidget();
      QVERIFY(about);
      // Clicks on the main window are refused: no second About window, and
      // its close button does nothing.
      QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {}, logoAt);
      PressAt(main, QPoint(556 - 14, 20));
      ReleaseAt(main, QPoint(556 - 14, 20));
      DeleteLaterNow();
      aboutWindows = 0;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("版本信息窗口") && w->isVisible()) ++aboutWindows;
      mainStayed = main && main->isVisible();
      QPointer<QWidget> guard(about);
      PressAt(about, QPoint(425 - 14, 20));  // its close button
      if (guard) ReleaseAt(guard, QPoint(425 - 14, 20));
      DeleteLaterNow();
      aboutGone = !guard;
    });
    QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {}, logoAt);  // returns when About is gone
    QCOMPARE(aboutWindows, 1);
    QVERIFY(mainStayed);
    QVERIFY(aboutGone);
    QVERIFY(!QApplication::activeModalWidget());
    // The main window reacts again.
    PressAt(main, QPoint(556 - 34, 20));
    ReleaseAt(main, QPoint(556 - 34, 20));
    QVERIFY(main->isMinimized());
  }
};

QORVEL_GUI_TEST_MAIN(ChromeTest)
#include "chrome_test.moc"
