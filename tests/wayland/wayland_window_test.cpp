// The window under Wayland: the whole program (qorvel_at_test_clock) on
// weston beside the same program on Xvfb, with the same clock.
//
// - On weston's headless backend the window draws as on X11: pixel for
//   pixel inside its shape (a channel may be off by kTolerance, and a few
//   pixels along the shape's edge by more: the frame's smoothing), and its
//   holes show what lies under it, as the shape shows them on X11.
// - The headless backend has no input device, so the pointer's tests run on
//   weston's x11 backend inside an Xvfb display, whose pointer xdotool
//   moves: weston hands the moves and clicks to the program over Wayland as
//   it does a mouse's. A click on a day selects it as on X11; a drag on the
//   caption moves the window by the pointer's way (a Wayland program cannot
//   place its own window: only the compositor's move, which startSystemMove
//   asks for, moves it); the close button ends the program with exit code 0.
//   A double click on a day opens the almanac window beside it.
// - `qorvel --tray`, with no tray to show on (no session bus), shows the
//   window and says so.
// Every picture taken is written to QORVEL_WAYLAND_PICTURES, with the
// differing pixels painted red when the windows disagree.
//
// Without weston, Xvfb, netpbm, xdotool or Qt's Wayland platform the test
// is skipped ("not tried under Wayland").
#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <optional>

#include "chrome/caption_geometry.h"
#include "main_window/calendar_controls.h"
#include "runtime/drawing_board.h"
#include "runtime/song_font.h"
#include "tests/calendar/calendar_window.h"
#include "tests/wayland/display_servers.h"
#include "tests/wayland/window_pictures.h"
#include "tests/wayland/window_program.h"

namespace {

// Both servers' screens; inside Xvfb, weston's window covers the top-left
// of a larger screen, so that the X pointer can leave it and come back in:
// weston's x11 backend puts its own pointer where the X pointer comes in
// and from there adds up the X pointer's moves, so every action starts
// outside, where the two are made to agree.
constexpr QSize kScreen(1024, 768);
constexpr QSize kOuterXScreen(1100, 800);
constexpr QPoint kOutsideWeston(1090, 790);
// Where the pointer rests between actions, off the windows; weston draws
// its arrow there, which the search for windows leaves out.
constexpr QPoint kPointerRest(1023, 767);
const QRect kPointerArrow(kPointerRest - QPoint(15, 15), QSize(16, 16));
const QColor kXRoot(0, 0, 0);  // Xvfb -br

constexpr int kTolerance = 8;          // per colour channel
constexpr int kOutlinePixels = 16;     // pixels along the shape's edge allowed beyond it
constexpr int kWaitMsecs = 15000;      // for a window to appear and settle
constexpr int kDay = 17;               // the day clicked, in the clock's month (June 2025)

QString Point(QPoint p) { return QString::number(p.x()) + QLatin1Char(' ') + QString::number(p.y()); }

// XdotoolSteps: "mousemove X Y click 1 ..." split into xdotool's arguments.
QStringList XdotoolSteps(const QString& steps) { return steps.split(QLatin1Char(' '), Qt::SkipEmptyParts); }

void Save(const QImage& picture, const QString& name) {
  QDir().mkpath(QStringLiteral(QORVEL_WAYLAND_PICTURES));
  picture.save(QStringLiteral(QORVEL_WAYLAND_PICTURES "/") + name);
}

// WestonInX: the program on weston inside an Xvfb display, given the X
// pointer.
struct WestonInX {
  XvfbServer x;
  WestonServer weston;
  WindowProgram program;

  // Start: the servers, the pointer brought to rest in weston's output, and
  // the program; false when one of them did not start.
  bool Start() {
    return x.Start(kOuterXScreen) && weston.Start(kScreen, x.Display()) && Pointer(QString()) &&
           program.StartOnWayland(weston.RuntimeFolder(), weston.Socket());
  }
  QImage Screen() const { return weston.Screen(); }
  // Pointer: xdotool's `steps`, from outside weston's window, where the X
  // pointer comes in, to the pointer's rest.
  bool Pointer(const QString& steps) {
    return MovePointer(x.Display(), XdotoolSteps(QStringLiteral("mousemove %1 %2 mousemove %3")
                                                     .arg(Point(kOutsideWeston), steps, Point(kPointerRest))));
  }
};

}  // namespace

class WaylandWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // The window's geometry from the real window offscreen, then the X11
  // pictures the Wayland ones are held to: at start, and after a click on
  // kDay.
  void initTestCase() {
    QStringList missing = DisplayToolsMissing();
    const QString plugin =
        QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/libqwayland-generic.so");
    if (!QFile::exists(plugin)) missing << QStringLiteral("Qt's Wayland platform (qt6-wayland)");
    if (!missing.isEmpty())
      QSKIP(qPrintable(QStringLiteral("not tried under Wayland: not installed: ") +
                       missing.join(QStringLiteral(", "))));

    QDir(QStringLiteral(QORVEL_WAYLAND_PICTURES)).removeRecursively();  // no picture of an earlier run

    QWidget* main = OpenCalendar();
    size_ = main->size();
    shape_ = main->mask();
    QVERIFY2(!shape_.isEmpty() && shape_ != QRegion(main->rect()), "the window has no holes to compare");
    const QRect cell = CellRect(DayCell(kDay));
    dayCell_ = QRect(calendarControls.dateBoard->mapTo(main, cell.topLeft()), cell.size());
    dayPoint_ = dayCell_.center();
    closePoint_ = CaptionButtonRect(CaptionButton::kClose, size_.width()).center();
    dragPoint_ = DragAreaRect(size_.width()).center();
    CloseCalendar();

    XvfbServer x;
    QVERIFY(x.Start(kScreen));
    WindowProgram program;
    QVERIFY(program.StartOnX(x.Display()));
    const auto xScreen = [&] { return x.Screen(); };
    QRect at;
    const auto start = StillWindow(xScreen, kXRoot, &at);
    QVERIFY2(start, qPrintable(QStringLiteral("no window on X11: ") + program.ErrorOutput()));
    x11Start_ = start->copy(at);
    Save(x11Start_, QStringLiteral("x11-start.png"));

    QVERIFY(MovePointer(x.Display(), XdotoolSteps(QStringLiteral("mousemove %1 click 1 mousemove %2")
                                                      .arg(Point(at.topLeft() + dayPoint_), Point(kPointerRest)))));
    QRect place;
    const auto clicked = StillWindow(xScreen, kXRoot, &place,
                                     [&](const QImage& window, QRect p) { return p == at && window != x11Start_; });
    QVERIFY2(clicked, "the click on a day changed nothing on X11");
    x11Clicked_ = clicked->copy(at);
    Save(x11Clicked_, QStringLiteral("x11-clicked.png"));

    QVERIFY(MovePointer(x.Display(),
                        XdotoolSteps(QStringLiteral("mousemove %1 click 1").arg(Point(at.topLeft() + closePoint_)))));
    ExpectExitCodeZero(program);
  }

  void drawsOnHeadlessWestonAsOnX11() {
    WestonServer weston;
    QVERIFY(weston.Start(kScreen));
    WindowProgram program;
    QVERIFY(program.StartOnWayland(weston.RuntimeFolder(), weston.Socket()));
    QRect at;
    const auto screen = StillWindow([&] { return weston.Screen(); }, kWestonBackground, &at);
    QVERIFY2(screen, qPrintable(QStringLiteral("no window on weston: ") + program.ErrorOutput()));
    Save(*screen, QStringLiteral("wayland-headless-screen.png"));
    ExpectSameWindow(x11Start_, screen->copy(at), QStringLiteral("wayland-start"));
  }

  void takesAClickMovesByItsCaptionAndCloses() {
    WestonInX session;
    QVERIFY(session.Start());
    const auto screen = [&] { return session.Screen(); };
    QRect at;
    const auto start = StillWindow(screen, kWestonBackground, &at);
    QVERIFY2(start, qPrintable(QStringLiteral("no window on weston: ") + session.program.ErrorOutput()));

    // A click on the day: it is selected, the window as on X11.
    QVERIFY(session.Pointer(QStringLiteral("mousemove %1 click 1").arg(Point(at.topLeft() + dayPoint_))));
    const QImage before = start->copy(at);
    QRect place;
    const auto clicked = StillWindow(screen, kWestonBackground, &place,
                                     [&](const QImage& window, QRect p) { return p == at && window != before; });
    QVERIFY2(clicked, "the click on a day changed nothing on weston");
    QVERIFY(!HasColour(before, dayCell_, kFill));
    QVERIFY2(HasColour(clicked->copy(at), dayCell_, kFill), "the day clicked is not selected");
    ExpectSameWindow(x11Clicked_, clicked->copy(at), QStringLiteral("wayland-clicked"));
    if (QTest::currentTestFailed()) return;

    // A drag on the caption, towards where the output has room: the window
    // follows the pointer, drawn the same. The pause lets the press reach
    // the program, and its move request weston, before the pointer moves.
    const QPoint from = at.topLeft() + dragPoint_;
    const QPoint by(at.right() + 80 < kScreen.width() ? 60 : -60, at.bottom() + 60 < kScreen.height() ? 40 : -40);
    QVERIFY(session.Pointer(QStringLiteral("mousemove %1 mousedown 1 sleep 0.5 mousemove %2 sleep 0.1 "
                                           "mousemove %3 sleep 0.1 mouseup 1")
                                .arg(Point(from), Point(from + by / 2), Point(from + by))));
    QRect movedTo;
    const auto moved = StillWindow(screen, kWestonBackground, &movedTo,
                                   [&](const QImage&, QRect p) { return p != at; }, 5000);
    QVERIFY2(moved, "a drag on the caption did not move the window");
    Save(*moved, QStringLiteral("wayland-moved-screen.png"));
    QCOMPARE(movedTo.topLeft(), at.topLeft() + by);
    QVERIFY(moved->copy(movedTo) == clicked->copy(at));

    // The close button.
    QVERIFY(session.Pointer(QStringLiteral("mousemove %1 click 1").arg(Point(movedTo.topLeft() + closePoint_))));
    ExpectExitCodeZero(session.program);
  }

  void opensTheAlmanacWindowOnADoubleClick() {
    WestonInX session;
    QVERIFY(session.Start());
    const auto screen = [&] { return session.Screen(); };
    QRect at;
    QVERIFY2(StillWindow(screen, kWestonBackground, &at),
             qPrintable(QStringLiteral("no window on weston: ") + session.program.ErrorOutput()));
    QVERIFY(session.Pointer(QStringLiteral("mousemove %1 click --repeat 2 1").arg(Point(at.topLeft() + dayPoint_))));
    // The almanac window is larger than the main window: something shows
    // outside the main window, whichever place weston gives it.
    const auto both = WaitForStillScreen(screen,
                                         [&](const QImage& s) {
                                           const auto all = ContentBounds(s, kWestonBackground, kPointerArrow);
                                           return all && !at.contains(*all);
                                         },
                                         kWaitMsecs);
    QVERIFY2(both, "no almanac window appeared");
    Save(*both, QStringLiteral("wayland-almanac-screen.png"));
  }

  void theTrayWithoutATrayShowsTheWindow() {
    WestonServer weston;
    QVERIFY(weston.Start(kScreen));
    WindowProgram program;
    QVERIFY(program.StartOnWayland(weston.RuntimeFolder(), weston.Socket(), {QStringLiteral("--tray")}));
    QRect at;
    const auto screen = StillWindow([&] { return weston.Screen(); }, kWestonBackground, &at);
    QVERIFY2(screen, qPrintable(QStringLiteral("no window on weston: ") + program.ErrorOutput()));
    Save(*screen, QStringLiteral("wayland-tray-screen.png"));
    // Started from the tray, the grid has the keyboard focus and draws its
    // focus frame: only the holes are held to X11's (any tolerance inside).
    const WindowDifference d = CompareWindows(x11Start_, kXRoot, screen->copy(at), kWestonBackground, shape_, 255);
    QCOMPARE(d.holes, 0);
    QVERIFY2(program.ErrorOutput().contains(QStringLiteral("tray")), qPrintable(program.ErrorOutput()));
  }

 private:
  // ExpectExitCodeZero: the program ends within ten seconds with exit code
  // 0 (else its standard error is shown).
  void ExpectExitCodeZero(WindowProgram& program) {
    const int code = program.Finish(10000);
    QVERIFY2(code == 0, qPrintable(QStringLiteral("exit code %1: %2").arg(code).arg(program.ErrorOutput())));
  }

  // ExpectSameWindow: the X11 and Wayland pictures of one window agree
  // (CompareWindows); both are written as NAME-x11.png and NAME.png, and
  // the differences as NAME-differences.png.
  void ExpectSameWindow(const QImage& x11, const QImage& wayland, const QString& name) {
    Save(wayland, name + QStringLiteral(".png"));
    const WindowDifference d = CompareWindows(x11, kXRoot, wayland, kWestonBackground, shape_, kTolerance);
    if (d.inShape + d.holes > 0) Save(d.marked, name + QStringLiteral("-differences.png"));
    const QString summary = QStringLiteral("%1: %2 pixels differ inside the shape (%3 along its edge), %4 in its holes")
                                .arg(name)
                                .arg(d.inShape)
                                .arg(d.onOutline)
                                .arg(d.holes);
    QVERIFY2(d.holes == 0, qPrintable(summary));
    QVERIFY2(d.inShape == d.onOutline && d.onOutline <= kOutlinePixels, qPrintable(summary));
  }

  // StillWindow: takes screens (WaitForStillScreen) until the main window
  // shows alone on `background`, the pointer's arrow left out, drawn to the
  // end, and `also` (given its picture and place) accepts it. Returns the
  // screen and sets `at` to the window's place.
  std::optional<QImage> StillWindow(const std::function<QImage()>& takeScreen, const QColor& background, QRect* at,
                                    const std::function<bool(const QImage&, QRect)>& also = {},
                                    int msecs = kWaitMsecs) {
    return WaitForStillScreen(takeScreen,
                              [&](const QImage& screen) {
                                const std::optional<QRect> place = WindowOn(screen, background, size_, kPointerArrow);
                                if (!place || (also && !also(screen.copy(*place), *place))) return false;
                                *at = *place;
                                return true;
                              },
                              msecs);
  }

  QSize size_;
  QRegion shape_;
  QRect dayCell_;
  QPoint dayPoint_, closePoint_, dragPoint_;
  QImage x11Start_, x11Clicked_;
};

int main(int argc, char** argv) {
  // The window measured offscreen, in a private session.
  QTemporaryDir session;
  if (!PreparePrivateSession(session)) return 2;
  QApplication app(argc, argv);
  InstallSongFontSubstitutes();
  WaylandWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "wayland_window_test.moc"
