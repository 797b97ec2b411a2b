// The region in the window: the grid menu's 地区 with its six items, a
// choice stored as `region`, the region's calendar loaded (its announced
// days and the user's file of the region) and the grid, its pictures and
// tooltips following at once; the default from the locale, and a stored
// value that names no region.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <functional>

#include "holidays/holidays_in_force.h"
#include "main_window/calendar_controls.h"
#include "main_window/calendar_handlers.h"
#include "main_window/region_preference.h"
#include "month_view/month_view.h"
#include "runtime/app_state.h"
#include "runtime/drawing_board.h"
#include "runtime/window_script.h"
#include "tests/calendar/calendar_window.h"
#include "tests/calendar/grid_colours.h"

namespace {

constexpr int kBadgeSize = 14;

QRect BadgeArea(int day) {
  const QRect r = CellRect(DayCell(day));
  return QRect(r.left(), r.top(), kBadgeSize, kBadgeSize);
}

// Badge: the colour of the day's badge in the shown month: green, grey, or
// invalid for none.
QColor Badge(int day) {
  const QImage board = Board();
  for (const QColor& colour : {kGreen, kGrey})
    if (HasColour(board, BadgeArea(day), colour)) return colour;
  return {};
}

QString Tooltip(int day) {
  const QPoint at = CellRect(DayCell(day)).center();
  return GridCellToolTip(at.x(), at.y(), nullptr);
}

QString UserFile() { return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Qorvel/qorvel.ini"); }

// WriteSettings: the user's settings file with this content, at a time of
// its own so that Qt never takes it for a file it parsed already.
void WriteSettings(const QByteArray& content) {
  static const QDateTime kFirstTime(QDate(2002, 1, 1), QTime(0, 0), Qt::UTC);
  static int step = 0;
  QFile::remove(UserFile());
  QDir().mkpath(QFileInfo(UserFile()).path());
  QFile f(UserFile());
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(content);
  f.close();
  QVERIFY(f.open(QIODevice::ReadOnly));
  f.setFileTime(kFirstTime.addSecs(++step), QFileDevice::FileModificationTime);
}

QVariant Stored(const char* name) { return QSettings(UserFile(), QSettings::IniFormat).value(QString::fromUtf8(name)); }

struct RegionItem {
  QString name, text;
  bool checkable = false, checked = false;
};

// WithRegionMenu: opens the grid's menu on the 1st of the shown month, hands
// its 地区 submenu to `use` (null when there is none) and closes the menu.
void WithRegionMenu(const std::function<void(QMenu*)>& use) {
  bool ran = false;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    ran = true;
    use(menu->findChild<QMenu*>(QStringLiteral("地区菜单")));
    menu->close();
  });
  DrawingBoard* board = calendarControls.dateBoard;
  const QPoint at = CellRect(DayCell(1)).center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, board->mapToGlobal(at));
  QApplication::sendEvent(board, &event);
  QVERIFY2(ran, "the grid's menu opened");
}

QList<RegionItem> RegionItems() {
  QList<RegionItem> items;
  WithRegionMenu([&items](QMenu* regions) {
    if (!regions) return;
    for (QAction* a : regions->actions()) items.append({a->objectName(), a->text(), a->isCheckable(), a->isChecked()});
  });
  return items;
}

// ChooseFromMenu: triggers the item of 地区 with that code, as a user does.
void ChooseFromMenu(const char* code) {
  bool found = false;
  WithRegionMenu([&found, code](QMenu* regions) {
    QAction* item = regions ? regions->findChild<QAction*>(QStringLiteral("地区_") + QLatin1String(code)) : nullptr;
    if (!item) return;
    found = true;
    item->trigger();
  });
  QVERIFY2(found, code);
}

QString Checked() {
  for (const RegionItem& item : RegionItems())
    if (item.checked) return item.name;
  return {};
}

// HolidayFile: the user's holiday file of a region (holidays-hk.tsv ..).
QString HolidayFile(const char* suffix) {
  return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/qorvel/holidays%1.tsv").arg(QLatin1String(suffix));
}

}  // namespace

class RegionTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    RemoveUserSettings();
    OpenCalendar();
  }
  void cleanup() {
    CloseCalendar();
    RemoveUserSettings();
    QFile::remove(HolidayFile("-hk"));
    LoadHolidayTable(Region::CN);  // the suites after this one start on the mainland
  }

  // 地区 lists the six regions in order, each checkable, the region shown
  // (the mainland by default) the one checked.
  void menuOffersTheSixRegions() {
    const QList<RegionItem> items = RegionItems();
    QCOMPARE(items.size(), 6);
    const char* const names[] = {"地区_CN", "地区_HK", "地区_MO", "地区_TW", "地区_SG", "地区_MY"};
    const char* const texts[] = {"内地", "香港", "澳门", "台湾", "新加坡", "马来西亚"};
    int checked = 0;
    for (int i = 0; i < 6; ++i) {
      QCOMPARE(items[i].name, QString::fromUtf8(names[i]));
      QCOMPARE(items[i].text, QString::fromUtf8(texts[i]));
      QVERIFY(items[i].checkable);
      checked += items[i].checked ? 1 : 0;
    }
    QCOMPARE(checked, 1);
    QVERIFY(items[0].checked);
  }

  // Choosing a region from the menu stores its code, puts its calendar in
  // force and redraws the grid at once: the region's announced days get
  // their badge and tooltip, the mainland's go. The next start shows the
  // region again, its item checked.
  void choosingARegion_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("day");
    QTest::addColumn<QColor>("badge");         // under the region
    QTest::addColumn<QColor>("mainlandBadge");  // the same day on the mainland
    QTest::addColumn<QString>("line");         // the region's holiday line of the day
    QTest::newRow("香港: 2026-04-07 off") << "HK" << "y:2026 m:4 d:20" << 7 << kGreen << QColor()
                                         << QStringLiteral("復活節星期一翌日 · 休");
    QTest::newRow("香港: 2026-10-01 off on the mainland only (no rules yet)")
        << "HK" << "y:2026 m:10 d:20" << 7 << QColor() << kGreen << QString();
    QTest::newRow("台湾: 2025-02-08 a make-up day") << "TW" << "y:2025 m:2 d:20" << 8 << kGrey << kGrey
                                                  << QStringLiteral("春節调休 · 班");  // the name as Taiwan's list writes it
    QTest::newRow("台湾: 2025-01-27 off") << "TW" << "y:2025 m:1 d:20" << 27 << kGreen << QColor()
                                        << QStringLiteral("小年夜 · 休");
    QTest::newRow("澳门: 2025-12-31 an afternoon off") << "MO" << "y:2025 m:12 d:20" << 31 << kGreen << QColor()
                                                     << QStringLiteral("除夕 · 下午休");
  }
  void choosingARegion() {
    QFETCH(QString, code);
    QFETCH(QString, steps);
    QFETCH(int, day);
    QFETCH(QColor, badge);
    QFETCH(QColor, mainlandBadge);
    QFETCH(QString, line);
    RunSteps(steps);
    QCOMPARE(Badge(day), mainlandBadge);

    ChooseFromMenu(code.toLatin1().constData());
    QCOMPARE(Stored("region").toString(), code);
    QCOMPARE(QString::fromUtf8(RegionCode(HolidaysInForce().region()).data()), code);
    QCOMPARE(Badge(day), badge);
    if (!line.isEmpty()) QVERIFY2(Tooltip(day).endsWith(QLatin1Char('\n') + line), qPrintable(Tooltip(day)));
    QCOMPARE(Checked(), QStringLiteral("地区_") + code);
    // Drawn as a window that started in the region draws it: no cell kept
    // from the region before.
    const QImage chosen = Board();
    OpenCalendar();
    RunSteps(steps);
    QCOMPARE(Checked(), QStringLiteral("地区_") + code);
    QCOMPARE(Board(), chosen);

    ChooseFromMenu("CN");
    QCOMPARE(Stored("region").toString(), QStringLiteral("CN"));
    QCOMPARE(Badge(day), mainlandBadge);
  }

  // The region's own file under the user's data folder is read when the
  // region is chosen, the mainland's is not.
  void choosingARegionReadsItsFile() {
    QDir().mkpath(QFileInfo(HolidayFile("-hk")).path());
    QFile file(HolidayFile("-hk"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("2030-10-03\t休\t测试假日\n");
    file.close();
    RunSteps(QStringLiteral("y:2030 m:10 d:20"));
    QCOMPARE(Badge(3), QColor());
    ChooseFromMenu("HK");
    QCOMPARE(Badge(3), kGreen);
    QVERIFY(Tooltip(3).endsWith(QStringLiteral("\n测试假日 · 休")));
  }

  // The import hint follows what a year lacks, in every region: the
  // importer writes the region's own file.
  void importHintForEveryRegionsMissingYear() {
    RunSteps(QStringLiteral("y:2030 m:10 d:20"));
    QVERIFY(Tooltip(2).endsWith(QStringLiteral("\n2030年节假日安排未知\n可在右键菜单“导入节假日安排…”导入")));
    ChooseFromMenu("SG");
    QVERIFY(Tooltip(2).endsWith(
        QStringLiteral("\n2030年开斋节、哈芝节、卫塞节、屠妖节的日期未知\n可在右键菜单“导入节假日安排…”导入")));
    RunSteps(QStringLiteral("y:2024 m:10 d:20"));  // a year read whole
    QVERIFY(!Tooltip(2).contains(QStringLiteral("导入节假日安排")));
  }

  // Without a stored region the locale's is shown: LC_ALL, LC_MESSAGES,
  // then LANG, as the window's entry read them.
  void defaultFromTheLocale_data() {
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QString>("checked");
    QTest::newRow("LANG=zh_HK.UTF-8") << QByteArray() << QByteArray("zh_HK.UTF-8") << QStringLiteral("地区_HK");
    QTest::newRow("LANG=en_SG.UTF-8") << QByteArray() << QByteArray("en_SG.UTF-8") << QStringLiteral("地区_SG");
    QTest::newRow("LC_ALL=zh_TW over LANG") << QByteArray("zh_TW.UTF-8") << QByteArray("zh_HK.UTF-8")
                                            << QStringLiteral("地区_TW");
    QTest::newRow("LANG=zh_CN.UTF-8") << QByteArray() << QByteArray("zh_CN.UTF-8") << QStringLiteral("地区_CN");
  }
  void defaultFromTheLocale() {
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lang);
    QFETCH(QString, checked);
    const QByteArray lcMessages = qgetenv("LC_MESSAGES"), langBefore = qgetenv("LANG");
    qunsetenv("LC_MESSAGES");
    if (!lcAll.isEmpty()) qputenv("LC_ALL", lcAll);
    qputenv("LANG", lang);
    OpenCalendar();
    qunsetenv("LC_ALL");
    qputenv("LC_MESSAGES", lcMessages);
    qputenv("LANG", langBefore);
    // The menu's texts are in the locale's script then; its names are not.
    QCOMPARE(Checked(), checked);
    QVERIFY(!Stored("region").isValid());  // a default, not a choice
    if (checked == QStringLiteral("地区_HK")) {
      RunSteps(QStringLiteral("y:2026 m:4 d:20"));
      QCOMPARE(Badge(7), kGreen);
    }
    OpenCalendar();  // back in simplified script
    QCOMPARE(WindowScript(), Script::Simplified);
  }

  // A stored code is read in any case; a value that names no region falls
  // back to the locale's (the mainland here) and the other preferences
  // stay; choosing a region then replaces only that value.
  void storedValues_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("checked");
    QTest::newRow("HK") << QByteArray("HK") << QStringLiteral("地区_HK");
    QTest::newRow("mo, lower case") << QByteArray("mo") << QStringLiteral("地区_MO");
    QTest::newRow("unknown code") << QByteArray("XX") << QStringLiteral("地区_CN");
    QTest::newRow("a number") << QByteArray("3") << QStringLiteral("地区_CN");
    QTest::newRow("empty") << QByteArray("") << QStringLiteral("地区_CN");
    QTest::newRow("a list") << QByteArray("HK,MO") << QStringLiteral("地区_CN");
  }
  void storedValues() {
    QFETCH(QByteArray, value);
    QFETCH(QString, checked);
    WriteSettings("[General]\ngz=1\nregion=" + value + "\nzy=1\n");
    OpenCalendar();
    QCOMPARE(Checked(), checked);
    QVERIFY(calendarControls.sexagenaryBox->isChecked());
    QVERIFY(calendarControls.mondayFirstItem->isChecked());
    ChooseFromMenu("MY");
    QCOMPARE(Stored("region").toString(), QStringLiteral("MY"));
    QCOMPARE(Stored("gz").toInt(), 1);
    QCOMPARE(Stored("zy").toInt(), 1);
  }
};

int RunRegionTests(int argc, char** argv) {
  RegionTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "region_test.moc"
