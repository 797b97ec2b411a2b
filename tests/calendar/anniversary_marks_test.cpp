// The user's anniversaries in the window: the mark in a cell's top-right
// corner beside the holiday badge (in the selected cell, both display boxes
// ticked), the tooltip, adding and removing through the grid's menu and its
// dialog with the file kept byte for byte, another program's line written
// since the window read the file kept, a file that became malformed or is
// held by another writer not replaced, an unwritable file, and a malformed
// line reported once at start.
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <functional>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "core/file_change.h"
#include "main_window/calendar_controls.h"
#include "runtime/app_state.h"
#include "runtime/drawing_board.h"
#include "tests/calendar/calendar_window.h"
#include "tests/calendar/grid_colours.h"
#include "tests/full_disk.h"

namespace {

constexpr int kMarkSize = 8;

// The mark's triangle: rows of 8, 7, .. 1 pixels at the cell's right edge.
bool MarkDrawn(const QImage& image, int cell) {
  const QRect r = CellRect(cell);
  for (int row = 0; row < kMarkSize; ++row)
    for (int x = r.right() - (kMarkSize - row) + 1; x <= r.right(); ++x)
      if (image.pixelColor(x, r.top() + row) != kRose) return false;
  return true;
}

// RoseOutsideMark: a rose pixel of the cell outside the triangle.
bool RoseOutsideMark(const QImage& image, int cell) {
  const QRect r = CellRect(cell);
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const int row = y - r.top();
      const bool inMark = row < kMarkSize && x > r.right() - (kMarkSize - row);
      if (!inMark && image.pixelColor(x, y) == kRose) return true;
    }
  return false;
}

QString AnniversaryFile() { return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/qorvel/anniversaries.tsv"); }

void WriteAnniversaryFile(const QByteArray& text) {
  QDir().mkpath(QFileInfo(AnniversaryFile()).path());
  QFile file(AnniversaryFile());
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text);
}

QByteArray ReadAnniversaryFile() {
  QFile file(AnniversaryFile());
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// WhenModal: runs `act` on the next modal window (the dialog, a message box).
void WhenModal(std::function<void(QWidget*)> act) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      poll->stop();
      poll->deleteLater();
      act(modal);
    }
  });
  poll->start(10);
}

// ChooseFromMenu: right-clicks the cell of `day` and chooses the item whose
// text starts with `item` (the offered texts into `offered`).
void ChooseFromMenu(int day, const QString& item, QStringList* offered = nullptr) {
  QTimer::singleShot(0, [item, offered] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    for (QAction* a : menu->actions()) {
      if (offered) *offered << a->text();
      if (!item.isEmpty() && a->text().startsWith(item)) menu->setActiveAction(a);
    }
    if (item.isEmpty()) menu->close();
    else QTest::keyClick(menu, Qt::Key_Return);
  });
  DrawingBoard* board = calendarControls.dateBoard;
  const QPoint at = CellRect(DayCell(day)).center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, board->mapToGlobal(at));
  QApplication::sendEvent(board, &event);
}

QStringList warnings;
void CollectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QStringLiteral("qorvel: "))) warnings << message;
}

// The file of these tests: a comment, 春节 2024 (a 休 day, a Saturday), a
// birthday on 2024-02-12 (lunar 正月初三), a malformed line.
const QByteArray kFile =
    "# 家里的日子\n"
    "正月初一\t\t团圆\n"
    "正月初三\t1954\t妈妈生日\n"
    "正月卅一\t\t坏日子\n";

}  // namespace

class AnniversaryMarksTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    RemoveUserSettings();
    WriteAnniversaryFile(kFile);
  }
  void cleanup() {
    CloseCalendar();
    QFile::remove(AnniversaryFile());
  }

  // The mark in the top-right corner of the selected 休 cell with both boxes
  // ticked: every pixel of the triangle rose, none outside it; the badge,
  // the number, the pair and the lower line where they always are.
  void markBesideTheHolidayBadge() {
    OpenCalendar();
    RunSteps(QStringLiteral("y:2024 m:2 d:10 gz yj"));
    const QImage board = Board();
    for (int day : {10, 12}) {
      const int cell = DayCell(day);
      const QColor paper = appState.highlightDay == day ? kFill : kWhite;
      QVERIFY2(MarkDrawn(board, cell), qPrintable(QString::number(day)));
      QVERIFY(!RoseOutsideMark(board, cell));
      QVERIFY(HasColour(board, QRect(CellRect(cell).topLeft(), QSize(14, 14)), kGreen));  // the badge
      QVERIFY(HasInk(board, PairArea(cell), kNavy, paper));
      // The day number right of the badge: 2024-02-10 is a Saturday (blue),
      // the 12th a Monday (black).
      const QColor number = day == 10 ? kBlue : kBlack;
      QVERIFY(HasInk(board, NumberArea(cell).adjusted(14, 0, 0, 0), number, paper));
      QCOMPARE(board.pixelColor(CellRect(cell).bottomLeft()), paper);
    }
    QCOMPARE(appState.highlightDay, 10);
    QVERIFY(!MarkDrawn(board, DayCell(11)));
    QVERIFY(!RoseOutsideMark(board, DayCell(11)));
    // Without the boxes and the holiday marks the mark stays.
    RunSteps(QStringLiteral("gz yj jr"));
    QVERIFY(MarkDrawn(Board(), DayCell(10)));
    RunSteps(QStringLiteral("jr"));
  }

  void tooltipListsTheAnniversaries() {
    OpenCalendar();
    RunSteps(QStringLiteral("y:2024 m:2 d:20"));
    DrawingBoard* board = calendarControls.dateBoard;
    const QPoint at = CellRect(DayCell(12)).center();
    QHelpEvent event(QEvent::ToolTip, at, board->mapToGlobal(at));
    QApplication::sendEvent(board, &event);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("2024年2月12日 星期一 第7周\n农历正月初三\n纪念日：妈妈 70 岁生日\n春节 · 休"));
    QToolTip::hideText();
  }

  // Added through the menu and the dialog (the cell's lunar date prefilled),
  // marked, then removed: the file is back byte for byte.
  void addAndRemoveThroughTheMenu() {
    OpenCalendar();
    RunSteps(QStringLiteral("y:2024 m:2 d:20"));
    QVERIFY(!MarkDrawn(Board(), DayCell(20)));
    QString prefilled;
    WhenModal([&prefilled](QWidget* dialog) {
      prefilled = dialog->findChild<QLineEdit*>(QStringLiteral("纪念日日期框"))->text();
      auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("添加纪念日按钮"));
      QVERIFY(!ok->isEnabled());  // no name yet
      dialog->findChild<QLineEdit*>(QStringLiteral("纪念日名称框"))->setText(QStringLiteral("爸爸生日"));
      QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("纪念起始年框")), QStringLiteral("1950"));
      QVERIFY(ok->isEnabled());
      QTest::mouseClick(ok, Qt::LeftButton);
    });
    QStringList offered;
    ChooseFromMenu(20, QStringLiteral("添加纪念日"), &offered);
    QCOMPARE(offered, (QStringList{QStringLiteral("显示节假日安排"), QStringLiteral("显示民俗节日"),
                                   QStringLiteral("每周从星期一开始"), QStringLiteral("建除按节气交接"),
                                   QStringLiteral("文字"), QStringLiteral("地区"),
                                   QStringLiteral("导入节假日安排…"), QStringLiteral("从网上更新…"), QStringLiteral("打印"),
                                   QStringLiteral("导出为PDF/图片…"), QString(), QStringLiteral("查看黄历"), QStringLiteral("添加纪念日…")}));
    QCOMPARE(prefilled, QStringLiteral("正月十一"));
    QCOMPARE(ReadAnniversaryFile(), kFile + QStringLiteral("正月十一\t1950\t爸爸生日\n").toUtf8());
    QVERIFY(MarkDrawn(Board(), DayCell(20)));

    offered.clear();
    ChooseFromMenu(20, QStringLiteral("删除纪念日"), &offered);
    QCOMPARE(offered.last(), QStringLiteral("删除纪念日「爸爸生日」"));
    QCOMPARE(ReadAnniversaryFile(), kFile);
    QVERIFY(!MarkDrawn(Board(), DayCell(20)));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
  }

  // A file that cannot be written (a write past 8 bytes fails, as on a full
  // disk): a box says so, the file and the grid stay as they were.
  void unwritableFileChangesNothing() {
    OpenCalendar();
    RunSteps(QStringLiteral("y:2024 m:2 d:20"));
    const QImage before = Board();
    QString message;
    WhenModal([&message](QWidget* box) {
      message = box->objectName() + QLatin1Char(' ') + static_cast<QMessageBox*>(box)->text();
      static_cast<QMessageBox*>(box)->accept();
    });
    {
      const FullDisk disk;
      ChooseFromMenu(12, QStringLiteral("删除纪念日"));
    }
    QVERIFY2(message.startsWith(QStringLiteral("纪念日错误框 删除纪念日「妈妈生日」未能保存")), qPrintable(message));
    QVERIFY2(message.contains(AnniversaryFile()), qPrintable(message));
    QCOMPARE(ReadAnniversaryFile(), kFile);
    QCOMPARE(Board(), before);
    // No temporary file left behind: the file and its lock file alone.
    QCOMPARE(QDir(QFileInfo(AnniversaryFile()).path()).entryList(QDir::Files),
             (QStringList{QStringLiteral("anniversaries.tsv"), QStringLiteral("anniversaries.tsv.lock")}));
  }

  // Another program adds a line after the window read the file: the
  // window's own addition reads the file again and keeps it, and the menu
  // then offers both.
  void anotherProgramsLineKept() {
    OpenCalendar();
    RunSteps(QStringLiteral("y:2024 m:2 d:20"));
    const QByteArray theirs = QStringLiteral("正月十一\t\t外婆生日\n").toUtf8();
    WriteAnniversaryFile(kFile + theirs);
    WhenModal([](QWidget* dialog) {
      dialog->findChild<QLineEdit*>(QStringLiteral("纪念日名称框"))->setText(QStringLiteral("爸爸生日"));
      QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("添加纪念日按钮")), Qt::LeftButton);
    });
    ChooseFromMenu(20, QStringLiteral("添加纪念日"));
    QCOMPARE(ReadAnniversaryFile(), kFile + theirs + QStringLiteral("正月十一\t\t爸爸生日\n").toUtf8());
    QStringList offered;
    ChooseFromMenu(20, QString(), &offered);
    QVERIFY2(offered.contains(QStringLiteral("删除纪念日「外婆生日」")), qPrintable(offered.join(u'|')));
    QVERIFY2(offered.contains(QStringLiteral("删除纪念日「爸爸生日」")), qPrintable(offered.join(u'|')));
  }

  // The file as the window's change finds it: the box says why nothing was
  // written, the file stays as the other program left it and the grid as
  // it was.
  void changeRefusedWhenTheFileIsNotAsRead_data() {
    QTest::addColumn<QByteArray>("onDisk");
    QTest::addColumn<bool>("lockHeld");
    QTest::addColumn<QString>("reason");
    QTest::newRow("cut short in a line since the window read it")
        << kFile + QStringLiteral("正月初").toUtf8() << false
        << QStringLiteral(":5: ");
    // The lock held by another open file, as another writer holds it: the
    // change waits its few seconds, then gives up.
    QTest::newRow("another writer holds it") << kFile << true << QStringLiteral(" is busy: ");
  }
  void changeRefusedWhenTheFileIsNotAsRead() {
    QFETCH(QByteArray, onDisk);
    QFETCH(bool, lockHeld);
    QFETCH(QString, reason);
    OpenCalendar();
    RunSteps(QStringLiteral("y:2024 m:2 d:20"));
    WriteAnniversaryFile(onDisk);
    const int lock = lockHeld ? ::open(LockFilePath(AnniversaryFile().toStdString()).c_str(),
                                       O_RDWR | O_CREAT | O_CLOEXEC, 0600)
                              : -1;
    if (lockHeld) QCOMPARE(::flock(lock, LOCK_EX), 0);
    QString message;
    WhenModal([&message](QWidget* box) {
      message = box->objectName() + QLatin1Char(' ') + static_cast<QMessageBox*>(box)->text();
      static_cast<QMessageBox*>(box)->accept();
    });
    ChooseFromMenu(12, QStringLiteral("删除纪念日"));
    if (lock >= 0) ::close(lock);
    QVERIFY2(message.startsWith(QStringLiteral("纪念日错误框 删除纪念日「妈妈生日」未能保存，文件没有改动：\n") +
                                AnniversaryFile() + reason),
             qPrintable(message));
    QCOMPARE(ReadAnniversaryFile(), onDisk);
    QVERIFY(MarkDrawn(Board(), DayCell(12)));
  }

  void malformedLineWarnedOnceAtStart() {
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(CollectWarnings);
    OpenCalendar();
    RunSteps(QStringLiteral("y:2024 m:2 d:20"));
    ChooseFromMenu(20, QString());  // a menu opened and closed reads nothing again
    qInstallMessageHandler(previous);
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings[0].contains(AnniversaryFile() + QStringLiteral(":4: bad date")), qPrintable(warnings[0]));
    QVERIFY(MarkDrawn(Board(), DayCell(12)));
  }
};

int RunAnniversaryMarksTests(int argc, char** argv) {
  AnniversaryMarksTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "anniversary_marks_test.moc"
