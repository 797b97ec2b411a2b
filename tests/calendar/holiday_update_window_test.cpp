// The grid menu's 从网上更新… in the real window, against a server the test
// starts on 127.0.0.1 (named in the user's choice of sources): the box
// while it fetches, then 节假日更新框 with the source and each change; 取消
// writes nothing, 导入 writes and the grid shows the year at once; the same
// year again is said to be unchanged; a 404 and a region without a source
// are said in a box, the user's file as it was; 取消 while a silent server
// keeps the window waiting stops the fetch, and the window answers meanwhile.
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "fixture_http_server.h"
#include "holidays/holidays_in_force.h"
#include "main_window/calendar_controls.h"
#include "main_window/calendar_handlers.h"
#include "main_window/holiday_update.h"
#include "main_window/region_preference.h"
#include "core/date_arithmetic.h"
#include "runtime/app_state.h"
#include "runtime/drawing_board.h"
#include "tests/calendar/calendar_window.h"
#include "tests/calendar/grid_colours.h"

namespace {

QString UserHolidayFile() { return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/qorvel/holidays.tsv"); }
QString SourcesFile() { return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/qorvel/holiday-sources.tsv"); }

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& text) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text);
}

bool BoardHasColour(const QColor& colour) {
  const QImage board = Board();
  for (int cell = 0; cell < 42; ++cell)
    if (HasColour(board, CellRect(cell), colour)) return true;
  return false;
}

// ChooseUpdate: right-clicks a cell and chooses 从网上更新….
void ChooseUpdate() {
  QTimer::singleShot(0, [] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    for (QAction* a : menu->actions()) {
      if (a->text() == QStringLiteral("从网上更新…")) menu->setActiveAction(a);
    }
    QTest::keyClick(menu, Qt::Key_Return);
  });
  DrawingBoard* board = calendarControls.dateBoard;
  const QPoint at = CellRect(DayCell(12)).center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, board->mapToGlobal(at));
  QApplication::sendEvent(board, &event);
}

// AnswerBoxes: runs `trigger` (a box may come before it returns), then
// answers the modal boxes that come one after the other (节假日更新框, then
// 节假日导入框), pressing for each the button named in `presses` (导入, 取消;
// empty: its only one); their texts, each after the box's object name.
// Fewer texts than presses when fewer boxes came.
QStringList AnswerBoxes(const QStringList& presses, const std::function<void()>& trigger = {}) {
  QStringList seen;
  QPointer<QMessageBox> last;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || box == last || seen.size() == presses.size()) return;
    last = box;
    const QString press = presses[seen.size()];
    seen << box->objectName() + QLatin1Char(' ') + box->text();
    for (QAbstractButton* b : box->buttons()) {
      if (press.isEmpty() || b->text() == press) {
        b->click();
        return;
      }
    }
  });
  poll.start(10);
  if (trigger) trigger();
  for (int i = 0; i < 500 && seen.size() < presses.size(); ++i) QTest::qWait(10);
  QTest::qWait(20);  // the last box closes
  return seen;
}

QString AnswerBox(const QString& press = QString(), const std::function<void()>& trigger = {}) {
  return AnswerBoxes({press}, trigger).value(0);
}

}  // namespace

class HolidayUpdateWindowTest : public QObject {
  Q_OBJECT

  FixtureHttpServer server_;

 private slots:
  void initTestCase() {
    server_.Serve("/2027.json", FixtureAnswer::Body(MadeUp2027("cn-2027.json")));
    server_.Serve("/silent/2027.json", FixtureAnswer::Silent());
    FetchLimits quick;
    quick.total = std::chrono::milliseconds(2000);
    SetHolidayFetchLimits(quick);
  }
  void init() {
    QFile::remove(UserHolidayFile());
    WriteAll(SourcesFile(), QByteArray::fromStdString("CN\t" + server_.Url("/{year}.json") + "\n"));
  }
  void cleanup() {
    CloseCalendar();
    QFile::remove(UserHolidayFile());
    QFile::remove(SourcesFile());
  }
  void cleanupTestCase() { SetHolidayFetchLimits({}); }

  void shownThenImportedOnlyOnImport() {
    const QByteArray mine = "# mine\n2030-05-01\t休\t劳动节\n";
    WriteAll(UserHolidayFile(), mine);
    OpenCalendar();
    RunSteps(QStringLiteral("y:2027 m:10 d:20"));
    QVERIFY(!BoardHasColour(kGreen));

    ChooseUpdate();
    QVERIFY(QApplication::topLevelWidgets().contains(
        calendarControls.window->findChild<QMessageBox*>(QStringLiteral("节假日更新进度"))));
    const QString cancelled = AnswerBox(QStringLiteral("取消"));
    const QString source = QStringLiteral("节假日更新框 来源：") + QString::fromStdString(server_.Url("/2027.json")) +
                           QStringLiteral("\n2027年节假日安排，29 天\n+ 2027-01-01 休 元旦\n");
    QVERIFY2(cancelled.startsWith(source), qPrintable(cancelled));
    QVERIFY2(cancelled.contains(QStringLiteral("\n+ 2027-10-09 班 国庆节\n")), qPrintable(cancelled));
    QVERIFY2(cancelled.endsWith(QStringLiteral("新增 29 天，删除 0 天，更改 0 天。导入到 ") + UserHolidayFile() +
                                QStringLiteral("？")),
             qPrintable(cancelled));
    QCOMPARE(ReadAll(UserHolidayFile()), mine);
    QVERIFY(!BoardHasColour(kGreen));

    ChooseUpdate();
    const QStringList imported = AnswerBoxes({QStringLiteral("导入"), QString()});
    QCOMPARE(imported.size(), 2);
    QVERIFY(imported[0].startsWith(source));
    const QString summary = imported[1];
    QVERIFY2(summary.startsWith(QStringLiteral("节假日导入框 2027.json：2027年节假日安排，29 天\n新增 29 天")),
             qPrintable(summary));
    const QByteArray written = ReadAll(UserHolidayFile());
    QVERIFY(written.startsWith(mine));
    QVERIFY(written.contains(QByteArray::fromStdString("# 2027: imported from " + server_.Url("/2027.json") + " on 2025-06-14\n")));
    QVERIFY(BoardHasColour(kGreen));  // the grid shows the year at once

    // Asked again (2027 now known, so for 2028, which the server lacks).
    ChooseUpdate();
    const QString missing = AnswerBox();
    QVERIFY2(missing.contains(QStringLiteral("2028.json: not found (HTTP 404)")), qPrintable(missing));
    QCOMPARE(ReadAll(UserHolidayFile()), written);
  }

  void regionWithoutSource() {
    OpenCalendar();
    ChooseWindowRegion(Region::MO);
    const QString seen = AnswerBox(QString(), ChooseUpdate);
    QVERIFY2(seen.startsWith(QStringLiteral("节假日更新框 没有更新，文件没有改动：\nMO: no source to update from")),
             qPrintable(seen));
    ChooseWindowRegion(Region::CN);
    QVERIFY(!QFile::exists(UserHolidayFile()));
  }

  // A server that answers nothing: the window keeps answering (a day is
  // chosen meanwhile), and 取消 in the box stops the fetch: no box follows.
  void silentServerCancelled() {
    WriteAll(SourcesFile(), QByteArray::fromStdString("CN\t" + server_.Url("/silent/{year}.json") + "\n"));
    FetchLimits slow;
    slow.total = std::chrono::milliseconds(60'000);
    SetHolidayFetchLimits(slow);
    OpenCalendar();
    ChooseUpdate();
    auto* progress = calendarControls.window->findChild<QMessageBox*>(QStringLiteral("节假日更新进度"));
    QVERIFY(progress != nullptr);
    RunSteps(QStringLiteral("y:2026 m:3 d:5"));
    QCOMPARE(DayOf(appState.selectedDate), 5);
    progress->button(QMessageBox::Cancel)->click();
    QTest::qWait(300);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(!QFile::exists(UserHolidayFile()));
    FetchLimits quick;
    quick.total = std::chrono::milliseconds(2000);
    SetHolidayFetchLimits(quick);
  }
};

int RunHolidayUpdateWindowTests(int argc, char** argv) {
  HolidayUpdateWindowTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "holiday_update_window_test.moc"
