// The real main window under a long seeded random session: typing any text
// into the entry boxes, spin buttons, clicks on the grid and anywhere on the
// window, both display boxes, the modes and the leap box, the caption bar and
// the About window; the grid menu's switches and its 文字 and 地区 submenus
// (through the menu, as a user picks them); the almanac window and its steps;
// the anniversary dialog (any name, any first year) and the removal of an
// anniversary; the holiday import with the files of a fixture folder and
// files cut short or made of noise; the tray's menu. After every action:
// - selectedDate is a valid date in 0100-01-01..9999-12-31;
// - the grid shows the month of selectedDate, with exactly one filled cell,
//   the selected day's;
// - the panel's texts are what DescribeMoment says of selectedDate with the
//   year entered (the last year the year box held inside 100..9999), in the
//   window's script;
// - the user's anniversary file reads back without a malformed line.
// A failure prints the seed and the shortest action list found (a
// delta-debugging shrink) that still fails, each action on its own line.
// Every run starts in a fresh window with the clock stopped at the tests'
// fixed moment, so a seed replays the same session on any day.
//
//   random_use_test [ACTIONS [SEED]]      5000 actions and seed 14 by default
//
// QORVEL_IMPORT_FILES (set by the build) names the fixture folder whose
// files the import is handed.
#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "almanac/moment_description.h"
#include "anniversaries/anniversary_store.h"
#include "core/date_arithmetic.h"
#include "core/numbers.h"
#include "main_window/calendar_controls.h"
#include "main_window/field_numbers.h"
#include "main_window/main_window.h"
#include "runtime/app_state.h"
#include "runtime/control_text.h"
#include "runtime/drawing_board.h"
#include "runtime/number_box.h"
#include "runtime/song_font.h"
#include "runtime/window_script.h"
#include "secondary_windows/holiday_import_window.h"
#include "tray/tray.h"
#include "tests/calendar/calendar_window.h"
#include "tests/calendar/grid_colours.h"

namespace {

// One user action; `text` is what is typed, `a` and `b` a field, a button
// or a point, by kind.
struct Action {
  enum Kind {
    kType, kWrite, kSpin, kGridClick, kWindowClick, kButton, kLabel, kCaption, kAbout,
    kMenuSwitch, kMenuChoice, kAlmanac, kAddAnniversary, kRemoveAnniversary, kImport, kTrayItem
  };
  Kind kind;
  int a = 0, b = 0;
  QString text;
};

const char* const kFieldNames[6] = {"年编辑框", "月编辑框", "日编辑框", "时编辑框", "分编辑框", "节气编辑框"};

NumberBox* Field(int k) {
  NumberBox* const fields[6] = {calendarControls.yearField, calendarControls.monthField,
                                calendarControls.dayField,  calendarControls.hourField,
                                calendarControls.minuteField, calendarControls.termField};
  return fields[k];
}

QString Describe(const Action& x) {
  auto quoted = [](const QString& t) {
    QString shown = t.left(40);
    for (QChar& c : shown)
      if (c.unicode() < 32) c = QChar(0x2400 + c.unicode());  // control pictures
    return QStringLiteral("\"%1\"%2").arg(shown, t.size() > 40 ? QStringLiteral("…(%1 chars)").arg(t.size()) : QString());
  };
  switch (x.kind) {
    case Action::kType: return QStringLiteral("type %1 into %2").arg(quoted(x.text), QString::fromUtf8(kFieldNames[x.a]));
    case Action::kWrite: return QStringLiteral("write %1 into %2").arg(quoted(x.text), QString::fromUtf8(kFieldNames[x.a]));
    case Action::kSpin: return QStringLiteral("spin %1 %2").arg(QString::fromUtf8(kFieldNames[x.a]), x.b > 0 ? "up" : "down");
    case Action::kGridClick: return QStringLiteral("click the grid at %1,%2").arg(x.a).arg(x.b);
    case Action::kWindowClick: return QStringLiteral("click the window at %1,%2").arg(x.a).arg(x.b);
    case Action::kButton: {
      const char* names[5] = {"阳历选框", "阴框", "闰月选择框", "干支选框", "月建选框"};
      return QStringLiteral("click %1").arg(QString::fromUtf8(names[x.a]));
    }
    case Action::kLabel: return QStringLiteral("press 年%1").arg(x.a);
    case Action::kCaption: return QStringLiteral("press the caption bar at %1,%2").arg(x.a).arg(x.b);
    case Action::kAbout: return QStringLiteral("open and close the About window");
    case Action::kMenuSwitch: return QStringLiteral("on day %1, the grid menu's switch %2").arg(x.a).arg(x.b);
    case Action::kMenuChoice:
      return QStringLiteral("on day %1, the grid menu's %2 item %3").arg(x.a).arg(x.b / 10 ? "地区" : "文字").arg(x.b % 10);
    case Action::kAlmanac: return QStringLiteral("the almanac window of day %1, steps %2").arg(x.a).arg(x.text);
    case Action::kAddAnniversary:
      return QStringLiteral("add the anniversary %1 on day %2, first year %3").arg(quoted(x.text)).arg(x.a).arg(x.b);
    case Action::kRemoveAnniversary: return QStringLiteral("remove an anniversary of day %1").arg(x.a);
    case Action::kImport: return QStringLiteral("import holiday file %1").arg(x.a);
    case Action::kTrayItem: return QStringLiteral("the tray menu's item %1").arg(x.a);
  }
  return {};
}

// RandomText: what a user might type or paste: numbers in and around every
// range, signs, fractions, Chinese, emoji, control characters, long runs.
QString RandomText(std::mt19937_64& rng) {
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  static const int kEdges[] = {0, 1, 2, 12, 13, 15, 16, 23, 24, 25, 28, 29, 30, 31, 32, 59, 60,
                               99, 100, 101, 1881, 1900, 1901, 2006, 2048, 2049, 2060, 2061, 9998, 9999, 10000};
  switch (pick(9)) {
    case 0: return QString::number(kEdges[pick(std::size(kEdges))]);
    case 1: return QString::number(pick(10000));
    case 2: return QString::number(pick(100));
    case 3: return QString();
    case 4: {
      static const char* const kOdd[] = {"-5", "+7", "7.9", " 12", "12abc", "1e3", "0x1f", "٣", "十二", "二○○六",
                                         "😀", "\t", "\n", "\x01\x7f", "９", "∞", "NaN", "-0", ".5", "2006-08"};
      return QString::fromUtf8(kOdd[pick(std::size(kOdd))]);
    }
    case 5: return QString(1 + pick(2000), QChar(u'0' + pick(10)));  // very long
    case 6: {
      QString s;
      for (int i = pick(12); i > 0; --i) s += QChar(static_cast<char16_t>(1 + pick(0xD7FF)));
      return s;
    }
    default: {
      QString s;
      for (int i = 1 + pick(6); i > 0; --i) s += QChar(u'0' + pick(10));
      return s;
    }
  }
}

std::vector<Action> RandomActions(std::uint64_t seed, int count) {
  std::mt19937_64 rng(seed);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  std::vector<Action> actions;
  for (int i = 0; i < count; ++i) {
    Action x{};
    const int r = pick(100);
    const int s = pick(1000);
    if (s < 25) x = {Action::kMenuSwitch, 1 + pick(31), pick(4), {}};
    else if (s < 45) x = {Action::kMenuChoice, 1 + pick(31), pick(2) * 10 + pick(6), {}};
    else if (s < 60) {
      QString steps;  // L, R: keys; B, A: the 前一天 and 后一天 buttons; E: Escape at the end
      for (int k = pick(8); k > 0; --k) steps += QLatin1Char("LRBA"[pick(4)]);
      x = {Action::kAlmanac, 1 + pick(31), 0, steps};
    } else if (s < 72) x = {Action::kAddAnniversary, 1 + pick(31), pick(3) ? 1900 + pick(200) : pick(20000) - 5000, RandomText(rng)};
    else if (s < 80) x = {Action::kRemoveAnniversary, 1 + pick(31), 0, {}};
    else if (s < 88) x = {Action::kImport, pick(64), 0, {}};
    else if (s < 100) x = {Action::kTrayItem, pick(64), 0, {}};
    else if (r < 30) x = {Action::kType, pick(6), 0, RandomText(rng)};
    else if (r < 38) x = {Action::kWrite, pick(6), 0, RandomText(rng)};
    else if (r < 50) x = {Action::kSpin, pick(6), pick(2) ? 1 : -1, {}};
    else if (r < 68) x = {Action::kGridClick, pick(440), pick(300), {}};
    else if (r < 76) x = {Action::kWindowClick, pick(460), pick(470), {}};
    else if (r < 88) x = {Action::kButton, pick(5), 0, {}};
    else if (r < 96) x = {Action::kLabel, 1 + pick(5), 0, {}};
    else if (r < 99) x = {Action::kCaption, pick(470), pick(40), {}};
    else x = {Action::kAbout, 0, 0, {}};
    actions.push_back(x);
  }
  return actions;
}

// TypeAnything: selects the box's text and types text key by key, any
// character at all (Type's key clicks know only the keys of printable ASCII):
// control characters as their keys, anything else as a key that carries it.
void TypeAnything(NumberBox* box, const QString& text) {
  box->selectAll();
  if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Backspace);
  for (QChar c : text) {
    Qt::Key key = Qt::Key_unknown;
    if (c >= u'0' && c <= u'9') key = static_cast<Qt::Key>(Qt::Key_0 + (c.unicode() - u'0'));
    else if (c == u'\n') key = Qt::Key_Return;
    else if (c == u'\t') key = Qt::Key_Tab;
    else if (c == u'\b') key = Qt::Key_Backspace;
    else if (c == u'\x1b') key = Qt::Key_Escape;
    QTest::sendKeyEvent(QTest::Click, box, key, QString(c), Qt::NoModifier);
  }
}

void Click(QWidget* w, QPoint p) {
  QTest::mousePress(w, Qt::LeftButton, {}, p);
  QTest::mouseRelease(w, Qt::LeftButton, {}, p);
}

// PressCaption: the caption board pressed at p with the pointer there, as a
// real press sees it.
void PressCaption(QWidget* window, QPoint p) {
  QWidget* board = window->findChild<QWidget*>(QStringLiteral("画板1"));
  if (!board) return;
  QCursor::setPos(window->mapToGlobal(p));
  QTest::mousePress(board, Qt::LeftButton, {}, board->mapFrom(window, p));
  QTest::mouseRelease(board, Qt::LeftButton, {}, board->mapFrom(window, p));
}

// Reached: how often each new surface was really reached (the item found,
// the window or dialog shown, a box closed), so that a session that misses
// one fails rather than passing without it.
struct Reached {
  int menuSwitches = 0, menuChoices = 0, almanacs = 0, dialogs = 0, removals = 0, boxes = 0, trayItems = 0;
};
Reached reached;

// The session's other surfaces: the tray (one per replay, as `qorvel
// --tray` keeps beside the window) and the files the import is handed.
Tray* tray = nullptr;
QStringList importFiles;

// ShownDay: day `day` held to the shown month's length.
int ShownDay(int day) { return std::min(day, DaysInMonth(appState.viewYear, appState.viewMonth)); }

// OnMenu: the grid's menu opened on day `day` of the shown month; `choose`
// is handed the open menu and picks an item (or closes it) as a user does,
// with the keys.
void OnMenu(int day, const std::function<void(QMenu*)>& choose) {
  QTimer::singleShot(0, [choose] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) choose(menu);
  });
  DrawingBoard* board = calendarControls.dateBoard;
  const QPoint at = CellRect(DayCell(ShownDay(day))).center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, board->mapToGlobal(at));
  QApplication::sendEvent(board, &event);
}

// Pick: the item found by `found` made the menu's current one and chosen
// with Return; the menu closed when there is none.
bool Pick(QMenu* menu, const std::function<bool(const QAction*)>& found) {
  for (QAction* a : menu->actions()) {
    if (found(a)) {
      menu->setActiveAction(a);
      QTest::keyClick(menu, Qt::Key_Return);
      return true;
    }
  }
  menu->close();
  return false;
}

bool Named(const QAction* a, const QString& name) { return a->objectName() == name; }
bool Says(const QAction* a, const QString& simplified) { return a->text() == InWindowScript(simplified); }

// PickFromSubmenu: the submenu named `submenu` opened with the Right key,
// then its item number `index` chosen.
void PickFromSubmenu(QMenu* menu, const QString& submenu, int index) {
  for (QAction* a : menu->actions()) {
    if (!a->menu() || a->menu()->objectName() != submenu) continue;
    menu->setActiveAction(a);
    QTest::keyClick(menu, Qt::Key_Right);
    QMenu* sub = a->menu();
    const QList<QAction*> items = sub->actions();
    if (!sub->isVisible() || items.isEmpty()) break;
    sub->setActiveAction(items[index % items.size()]);
    QTest::keyClick(sub, Qt::Key_Return);
    ++reached.menuChoices;
    return;
  }
  menu->close();
}

// LeafActions: the tray menu's items a user may choose, its submenus'
// included, but 退出 (which ends the session).
QList<QAction*> LeafActions(const QMenu* menu) {
  QList<QAction*> leaves;
  for (QAction* a : menu->actions()) {
    if (a->menu()) leaves += LeafActions(a->menu());
    else if (!a->isSeparator() && a->isEnabled() && !Says(a, QStringLiteral("退出"))) leaves << a;
  }
  return leaves;
}

// CloseBoxes: while an action runs, every message box that comes up (the
// import's, a refusal's) is read and closed, as a user closes it.
class CloseBoxes {
 public:
  CloseBoxes() {
    QObject::connect(&poll_, &QTimer::timeout, &poll_, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        ++reached.boxes;
        box->accept();
      }
    });
    poll_.start(5);
  }

 private:
  QTimer poll_;
};

void Run(const Action& x) {
  const CalendarControls& c = calendarControls;
  QWidget* window = c.window;
  CloseBoxes boxes;
  switch (x.kind) {
    case Action::kType: TypeAnything(Field(x.a), x.text); break;
    case Action::kWrite: Field(x.a)->SetText(x.text); break;
    case Action::kSpin: {
      QWidget* spin = window->findChild<QWidget*>(QString::fromUtf8(kFieldNames[x.a]) + QStringLiteral("调节器"));
      const QList<QToolButton*> buttons = spin ? spin->findChildren<QToolButton*>() : QList<QToolButton*>();
      if (buttons.size() == 2) buttons[x.b > 0 ? 0 : 1]->click();
      break;
    }
    case Action::kGridClick: QTest::mouseClick(c.dateBoard, Qt::LeftButton, {}, QPoint(x.a, x.b)); break;
    case Action::kWindowClick: {
      // Whatever control lies there, except the logo (the About action opens it).
      QWidget* target = window->childAt(x.a, x.b);
      if (!target) target = window;
      if (target->objectName() == QStringLiteral("图片框2")) break;
      Click(target, target->mapFrom(window, QPoint(x.a, x.b)));
      break;
    }
    case Action::kButton: {
      QAbstractButton* const buttons[5] = {c.solarMode, c.lunarMode, c.leapMonthBox, c.sexagenaryBox,
                                           c.monthBuildingBox};
      buttons[x.a]->click();
      break;
    }
    case Action::kLabel: {
      QWidget* label = MainControl(QStringLiteral("年%1").arg(x.a));
      Click(label, QPoint(5, 5));
      break;
    }
    case Action::kCaption: {
      // The drag area and the minimize button; never the close button.
      if (x.a > window->frameGeometry().width() - 24) break;
      PressCaption(window, QPoint(x.a, x.b));
      if (window->isMinimized()) window->showNormal();
      break;
    }
    case Action::kAbout: {
      // The About window runs its own loop until its close button is pressed.
      QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
          if (w->objectName() == QStringLiteral("版本信息窗口") && w->isVisible())
            PressCaption(w, QPoint(w->frameGeometry().width() - 14, 20));
      });
      Click(MainControl(QStringLiteral("图片框2")), QPoint(5, 5));
      break;
    }
    case Action::kMenuSwitch: {
      static const char* const kSwitches[4] = {"节假日菜单项", "民俗节日菜单项", "周一菜单项", "建除交节菜单项"};
      const QString name = QString::fromUtf8(kSwitches[x.b]);
      OnMenu(x.a, [name](QMenu* menu) {
        if (Pick(menu, [&name](const QAction* a) { return Named(a, name); })) ++reached.menuSwitches;
      });
      break;
    }
    case Action::kMenuChoice: {
      const QString submenu = x.b / 10 ? QStringLiteral("地区菜单") : QStringLiteral("文字菜单");
      const int index = x.b % 10;
      OnMenu(x.a, [submenu, index](QMenu* menu) { PickFromSubmenu(menu, submenu, index); });
      break;
    }
    case Action::kAlmanac: {
      QTest::mouseDClick(c.dateBoard, Qt::LeftButton, {}, CellRect(DayCell(ShownDay(x.a))).center());
      QWidget* almanac = nullptr;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("黄历窗口") && w->isVisible()) almanac = w;
      if (!almanac) break;
      ++reached.almanacs;
      for (QChar step : x.text) {
        if (step == u'L') QTest::keyClick(almanac, Qt::Key_Left);
        if (step == u'R') QTest::keyClick(almanac, Qt::Key_Right);
        if (step == u'B') QTest::mouseClick(almanac->findChild<QPushButton*>(QStringLiteral("前一天")), Qt::LeftButton);
        if (step == u'A') QTest::mouseClick(almanac->findChild<QPushButton*>(QStringLiteral("后一天")), Qt::LeftButton);
      }
      QTest::keyClick(almanac, Qt::Key_Escape);
      break;
    }
    case Action::kAddAnniversary: {
      // The dialog filled as typed; added when it takes the name, else cancelled.
      auto* fill = new QTimer;
      const QString name = x.text, year = QString::number(x.b);
      QObject::connect(fill, &QTimer::timeout, fill, [fill, name, year] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || qobject_cast<QMessageBox*>(dialog)) return;
        fill->deleteLater();
        fill->stop();
        ++reached.dialogs;
        if (auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("纪念日名称框"))) nameBox->setText(name);
        if (auto* yearBox = dialog->findChild<QLineEdit*>(QStringLiteral("纪念起始年框"))) {
          yearBox->clear();
          QTest::keyClicks(yearBox, year);
        }
        auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("添加纪念日按钮"));
        if (ok && ok->isEnabled()) QTest::mouseClick(ok, Qt::LeftButton);
        else dialog->reject();
      });
      fill->start(5);
      OnMenu(x.a, [](QMenu* menu) { Pick(menu, [](const QAction* a) { return Says(a, QStringLiteral("添加纪念日…")); }); });
      if (fill->isActive()) {  // the dialog never came
        fill->stop();
        fill->deleteLater();
      }
      break;
    }
    case Action::kRemoveAnniversary: {
      const QString removal = InWindowScript(QStringLiteral("删除纪念日"));
      OnMenu(x.a, [removal](QMenu* menu) {
        if (Pick(menu, [&](const QAction* a) { return a->text().startsWith(removal); })) ++reached.removals;
      });
      break;
    }
    case Action::kImport: {
      if (importFiles.isEmpty()) break;
      const QString file = importFiles[x.a % importFiles.size()];
      SetHolidayFileChooser([file] { return QStringList{file}; });
      OnMenu(1, [](QMenu* menu) { Pick(menu, [](const QAction* a) { return Says(a, QStringLiteral("导入节假日安排…")); }); });
      SetHolidayFileChooser({});
      break;
    }
    case Action::kTrayItem: {
      if (!tray) break;
      const QList<QAction*> items = LeafActions(&tray->Menu());
      if (items.isEmpty()) break;
      ++reached.trayItems;
      items[x.a % items.size()]->trigger();
      break;
    }
  }
}

// Check: the invariants after an action; the empty text when all hold.
QString Check(int& enteredYear) {
  const CalendarControls& c = calendarControls;
  const double y = FieldNumber(c.yearField);
  if (InRange(y, kFirstYear, kLastYear)) enteredYear = TruncToInt(y);
  const DateValue d = appState.selectedDate;
  // Below zero a DateValue's fraction counts forward: compare order keys.
  if (!std::isfinite(d) || DateOrderKey(d) < DateOrderKey(kFirstDate) || DateOrderKey(d) >= kLastDate + 1)
    return QStringLiteral("selectedDate %1 outside 0100-01-01..9999-12-31").arg(d, 0, 'f', 6);
  if (appState.viewYear != YearOf(d) || appState.viewMonth != MonthOf(d))
    return QStringLiteral("the grid shows %1-%2, selectedDate is %3-%4")
        .arg(appState.viewYear).arg(appState.viewMonth).arg(YearOf(d)).arg(MonthOf(d));
  const QImage board = Board();
  int filled = 0;
  for (int cell = 0; cell < 42; ++cell)
    if (board.pixelColor(CellRect(cell).bottomLeft()) == kFill) ++filled;
  if (filled != 1 || board.pixelColor(CellRect(DayCell(DayOf(d))).bottomLeft()) != kFill)
    return QStringLiteral("%1 filled cells; the cell of day %2 %3")
        .arg(filled).arg(DayOf(d)).arg(board.pixelColor(CellRect(DayCell(DayOf(d))).bottomLeft()) == kFill ? "filled" : "not filled");

  const MomentDescription m = DescribeMoment(d, enteredYear);
  auto u = [](const std::string& s) { return QString::fromStdString(s); };
  const struct { const char* name; QString expected; } texts[] = {
      {"标签1", u(m.gregorianText)},
      {"标签2", u(m.lunarText)},
      {"标签3", m.pairsText.empty() ? QString() : QString(13, QLatin1Char(' ')) + u(m.pairsText)},
      {"标签4", m.weekday.empty() ? QString() : u("  " + m.constellation + "  " + m.weekday)},
      {"属相签", u(m.zodiac)},
      {"闰", u(m.leapYearText)},
  };
  // The window writes the user's anniversary file only in lines it reads
  // back, whatever name was typed.
  const LoadedAnniversaries kept = LoadAnniversaries(
      (qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/qorvel/anniversaries.tsv")).toStdString());
  if (!kept.warnings.empty()) return QStringLiteral("the anniversary file: %1").arg(QString::fromStdString(kept.warnings.front()));
  for (const auto& t : texts)
    if (Text(t.name) != InWindowScript(t.expected))
      return QStringLiteral("%1 shows \"%2\", the description of %3 (year %4) says \"%5\"")
          .arg(QString::fromUtf8(t.name), Text(t.name), u(m.gregorianText)).arg(enteredYear).arg(InWindowScript(t.expected));
  return {};
}

// Replay: a fresh window (no stored preferences) through the actions; the
// index of the first action after which an invariant fails, or -1.
int Replay(const std::vector<Action>& actions, QString* failure = nullptr) {
  RemoveUserSettings();
  // The user's files as at the first run: none.
  QDir(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/qorvel")).removeRecursively();
  QDir(qEnvironmentVariable("XDG_STATE_HOME") + QStringLiteral("/qorvel")).removeRecursively();
  OpenCalendar();
  const QString state = qEnvironmentVariable("XDG_STATE_HOME") + QStringLiteral("/qorvel");
  QDir().mkpath(state);
  tray = new Tray(QStringLiteral("qorvel-random-use"), (state + QStringLiteral("/sent-reminders.tsv")).toStdString(),
                  (qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/autostart/qorvel.desktop")).toStdString());
  int enteredYear = YearOf(appState.selectedDate);
  QString error = Check(enteredYear);
  int failedAt = error.isEmpty() ? -1 : 0;
  for (std::size_t i = 0; failedAt < 0 && i < actions.size(); ++i) {
    Run(actions[i]);
    error = Check(enteredYear);
    if (!error.isEmpty()) failedAt = static_cast<int>(i);
  }
  if (failure) *failure = error;
  delete tray;
  tray = nullptr;
  CloseCalendar();
  return failedAt;
}

// Shrink: removes chunks of actions while the list still fails (ddmin with
// halving chunk sizes, down to single actions).
std::vector<Action> Shrink(std::vector<Action> actions) {
  for (std::size_t chunk = actions.size() / 2; chunk >= 1; chunk /= 2) {
    for (std::size_t start = 0; start < actions.size();) {
      std::vector<Action> fewer(actions.begin(), actions.begin() + start);
      fewer.insert(fewer.end(), actions.begin() + std::min(actions.size(), start + chunk), actions.end());
      const int at = Replay(fewer);
      if (at >= 0) actions.assign(fewer.begin(), fewer.begin() + at + 1);
      else start += chunk;
    }
    if (chunk == 1) break;
  }
  return actions;
}

// ImportFiles: the fixture folder's holiday files, each also cut short at
// a third, and a file of noise, all written into the session's folder.
QStringList ImportFiles(const QTemporaryDir& session) {
  QStringList files;
  const QDir fixtures(QStringLiteral(QORVEL_IMPORT_FILES));
  const QString made = session.filePath(QStringLiteral("import-files"));
  QDir().mkpath(made);
  for (const QFileInfo& f : fixtures.entryInfoList(QDir::Files, QDir::Name)) {
    files << f.absoluteFilePath();
    QFile whole(f.absoluteFilePath());
    if (!whole.open(QIODevice::ReadOnly)) continue;
    const QByteArray bytes = whole.readAll();
    QFile cut(made + QStringLiteral("/cut-") + f.fileName());
    if (cut.open(QIODevice::WriteOnly)) cut.write(bytes.left(bytes.size() / 3));
    files << cut.fileName();
  }
  QFile noise(made + QStringLiteral("/noise.json"));
  if (noise.open(QIODevice::WriteOnly)) {
    std::mt19937_64 rng(7);
    QByteArray bytes(4096, '\0');
    for (char& b : bytes) b = static_cast<char>(rng());
    noise.write(bytes);
  }
  files << noise.fileName();
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir session;
  if (!PreparePrivateSession(session)) return 2;
  QApplication app(argc, argv);
  InstallSongFontSubstitutes();
  const int count = argc > 1 ? std::atoi(argv[1]) : 5000;
  const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 14;

  importFiles = ImportFiles(session);
  const std::vector<Action> actions = RandomActions(seed, count);
  QString failure;
  const int failedAt = Replay(actions, &failure);
  if (failedAt < 0) {
    std::printf("random use: %d actions, seed %llu: every invariant held\n", count,
                static_cast<unsigned long long>(seed));
    const Reached r = reached;
    std::printf("reached: %d menu switches, %d 文字/地区 choices, %d almanac windows, %d anniversary dialogs, "
                "%d removals, %d boxes closed, %d tray items\n",
                r.menuSwitches, r.menuChoices, r.almanacs, r.dialogs, r.removals, r.boxes, r.trayItems);
    // A long enough session that misses a surface has not tested it.
    const bool missed = count >= 2000 && (r.menuSwitches == 0 || r.menuChoices == 0 || r.almanacs == 0 ||
                                          r.dialogs == 0 || r.removals == 0 || r.boxes == 0 || r.trayItems == 0);
    if (missed) std::printf("random use: a surface was never reached\n");
    return missed ? 1 : 0;
  }
  std::printf("random use, seed %llu: after action %d: %s\n", static_cast<unsigned long long>(seed),
              failedAt + 1, qPrintable(failure));
  const std::vector<Action> shortest =
      Shrink(std::vector<Action>(actions.begin(), actions.begin() + failedAt + 1));
  Replay(shortest, &failure);
  std::printf("shortest list found (%zu actions), failing with: %s\n", shortest.size(), qPrintable(failure));
  for (const Action& x : shortest) std::printf("  %s\n", qPrintable(Describe(x)));
  return 1;
}
