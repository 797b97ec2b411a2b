// The Qt layer: the drawing board keeps what is drawn, the number box raises
// its change event on every write and limits only its buttons, and the
// helpers for texts, colours, shapes and settings.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>

#include "gui_test_support.h"
#include "runtime/colour.h"
#include "runtime/control_text.h"
#include "runtime/drawing_board.h"
#include "runtime/number_box.h"
#include "runtime/settings_store.h"
#include "runtime/shaped_window.h"
#include "tests/calendar/grid_colours.h"

namespace {

// SettingsFolders: a test's own empty folders for the user's and the
// machine-wide settings (XDG_CONFIG_HOME and XDG_CONFIG_DIRS), in place
// while it lives; a file name no store of an earlier test has parsed.
class SettingsFolders {
 public:
  SettingsFolders() {
    qputenv("XDG_CONFIG_HOME", user_.path().toLocal8Bit());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, user_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, machine_.path());
  }
  QString UserFile() const { return user_.filePath(QStringLiteral("Qorvel/qorvel.ini")); }
  QString MachineFile() const { return machine_.filePath(QStringLiteral("Qorvel/qorvel.ini")); }

 private:
  QTemporaryDir user_, machine_;
};

// WriteFile: a file of that content, its folder made first.
bool WriteFile(const QString& path, const QByteArray& content) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

}  // namespace

class RuntimeTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { CloseAllWindows(); }

  void boardKeepsWhatIsDrawnThroughPaintEvents() {
    QWidget window;
    auto* board = new DrawingBoard(&window);
    board->setGeometry(0, 0, 80, 60);
    board->SetFillColour(QColor(10, 200, 30));
    board->FillRect(0, 0, 40, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage before = board->Snapshot();
    window.hide();
    window.show();
    board->repaint();
    QCOMPARE(board->Snapshot(), before);
    QCOMPARE(board->grab().toImage().convertToFormat(QImage::Format_RGB32), before);
  }

  void boardFillAndEraseCoverTheirRectangleOnly_data() {
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<bool>("filled");
    QTest::newRow("first corner inside") << QPoint(1, 1) << true;
    QTest::newRow("last inner pixel") << QPoint(59, 39) << true;
    QTest::newRow("far corner column outside") << QPoint(60, 20) << false;
    QTest::newRow("far corner row outside") << QPoint(20, 40) << false;
    QTest::newRow("before first corner") << QPoint(0, 0) << false;
  }
  void boardFillAndEraseCoverTheirRectangleOnly() {
    QFETCH(QPoint, pixel);
    QFETCH(bool, filled);
    DrawingBoard board;
    board.resize(100, 100);
    const QRgb fill = kFill.rgb();
    board.SetFillColour(QColor(fill));
    board.FillRect(60, 40, 1, 1);  // corners in either order
    QCOMPARE(board.Snapshot().pixel(pixel) == fill, filled);

    board.SetBackgroundColour(QColor(1, 2, 3));
    board.EraseRect(1, 1, 59, 39);
    QCOMPARE(board.Snapshot().pixel(pixel) == qRgb(1, 2, 3), filled);

    // Several at once, an empty one among them, cover the same pixels.
    board.FillRect(0, 0, 100, 100);
    board.EraseRects({QRect(1, 1, 59, 39), QRect(70, 70, 0, 5)});
    QCOMPARE(board.Snapshot().pixel(pixel) == qRgb(1, 2, 3), filled);
    QCOMPARE(board.Snapshot().pixel(70, 72), fill);
  }

  // A held picture written back elsewhere gives the very pixels it held;
  // every change of the board, and only a change, gives a new stamp.
  void boardPutsHeldPicturesBackPixelForPixel() {
    DrawingBoard board;
    board.resize(120, 60);
    board.SetFontSize(11);
    board.SetTextColour(QColor(0, 0, 128));
    board.WriteText(3, 3, QStringLiteral("初一 15"));
    const QRect area(1, 1, 59, 39);
    const QImage held = board.HeldPicture(area);
    QCOMPARE(held.size(), area.size() * board.devicePixelRatioF());

    quint64 stamp = board.ChangeStamp();
    board.EraseRects({area});
    QVERIFY(board.ChangeStamp() != stamp);
    stamp = board.ChangeStamp();
    (void)board.Snapshot();
    (void)board.HeldPicture(area);
    QCOMPARE(board.ChangeStamp(), stamp);

    QVERIFY(board.PutHeldPicture(held, 61, 11));
    QVERIFY(board.ChangeStamp() != stamp);
    QCOMPARE(board.HeldPicture(QRect(61, 11, 59, 39)), held);
    QCOMPARE(board.Snapshot().pixel(10, 10), qRgb(255, 255, 255));  // the erased place stays erased

    QImage otherRatio = held;
    otherRatio.setDevicePixelRatio(board.devicePixelRatioF() + 1);
    QVERIFY(!board.PutHeldPicture(otherRatio, 0, 0));
  }

  void boardLineHasBothEnds() {
    DrawingBoard board;
    board.resize(50, 50);
    board.SetLineColour(QColor(192, 192, 192));
    board.DrawLine(10, 0, 10, 40);
    const QImage shot = board.Snapshot();
    QCOMPARE(shot.pixel(10, 0), qRgb(192, 192, 192));
    QCOMPARE(shot.pixel(10, 40), qRgb(192, 192, 192));
    QCOMPARE(shot.pixel(10, 41), qRgb(255, 255, 255));
    QCOMPARE(shot.pixel(11, 20), qRgb(255, 255, 255));
  }

  void boardTextIsWrittenWithoutBackground() {
    DrawingBoard board;
    board.resize(120, 40);
    board.setFont(SongFont(12));
    board.SetFillColour(QColor(255, 0, 0));
    board.FillRect(0, 0, 120, 40);
    board.SetTextColour(QColor(0, 0, 255));
    board.WriteText(4, 4, QStringLiteral("初一"));
    const QImage shot = board.Snapshot();
    int ink = 0, red = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 120; ++x) {
        const QRgb p = shot.pixel(x, y);
        if (p == qRgb(255, 0, 0)) ++red;
        else if (qBlue(p) > qRed(p)) ++ink;  // glyph pixels, edges smoothed
      }
    QVERIFY(ink > 0);
    QVERIFY(red > 120 * 40 / 2);
    // The text's top-left corner is at (4, 4): nothing is written above or left of it.
    for (int x = 0; x < 120; ++x) QCOMPARE(shot.pixel(x, 2), qRgb(255, 0, 0));
    for (int y = 0; y < 40; ++y) QCOMPARE(shot.pixel(2, y), qRgb(255, 0, 0));
    QVERIFY(board.TextWidth(QStringLiteral("初一")) > board.TextWidth(QStringLiteral("初")));
    QCOMPARE(board.TextWidth(QString()), 0);
  }

  void boardFontSizeInPoints() {
    DrawingBoard board;
    board.SetFontSize(9);
    QCOMPARE(board.font().pixelSize(), 12);
    board.SetFontBold(true);
    QCOMPARE(board.font().pixelSize(), 12);
    QVERIFY(board.font().bold());
    board.SetFontSize(11);
    QCOMPARE(board.font().pixelSize(), 15);
  }

  void boardStretchesPictures() {
    DrawingBoard board;
    board.resize(40, 40);
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(1, 0, qRgb(0, 255, 0));
    picture.setPixel(0, 1, qRgb(0, 0, 255));
    picture.setPixel(1, 1, qRgb(9, 9, 9));
    board.DrawPicture(picture, 10, 10, 20, 20);
    const QImage shot = board.Snapshot();
    QCOMPARE(shot.pixel(10, 10), qRgb(255, 0, 0));
    QCOMPARE(shot.pixel(29, 10), qRgb(0, 255, 0));
    QCOMPARE(shot.pixel(10, 29), qRgb(0, 0, 255));
    QCOMPARE(shot.pixel(29, 29), qRgb(9, 9, 9));
    QCOMPARE(shot.pixel(30, 30), qRgb(255, 255, 255));
    board.DrawPicture(QImage(), 0, 0, 40, 40);  // an empty picture draws nothing
    QCOMPARE(board.Snapshot(), shot);
  }

  void boardGrowingKeepsDrawingAndSnapshotPadsWithBackground() {
    DrawingBoard board;
    board.resize(20, 20);
    board.SetFillColour(QColor(5, 6, 7));
    board.FillRect(0, 0, 20, 20);
    board.SetBackgroundColour(QColor(200, 100, 50));
    board.resize(40, 30);
    const QImage shot = board.Snapshot();
    QCOMPARE(shot.size(), QSize(40, 30));
    QCOMPARE(shot.pixel(19, 19), qRgb(5, 6, 7));
    QCOMPARE(board.Snapshot(50, 50).pixel(45, 45), qRgb(200, 100, 50));
    QCOMPARE(board.DrawingWidth(), 40);
    QCOMPARE(board.DrawingHeight(), 30);
  }

  void boardSignalsPressAndMove() {
    QWidget window;
    window.resize(100, 100);
    auto* board = new DrawingBoard(&window);
    board->setGeometry(10, 10, 50, 50);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy pressed(board, &DrawingBoard::leftPressed);
    QSignalSpy moved(board, &DrawingBoard::mouseMoved);
    QTest::mouseMove(window.windowHandle(), QPoint(20, 25));
    QTest::mousePress(window.windowHandle(), Qt::RightButton, {}, QPoint(20, 25));
    QTest::mouseRelease(window.windowHandle(), Qt::RightButton, {}, QPoint(20, 25));
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, QPoint(20, 25));
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, QPoint(20, 25));
    QCOMPARE(pressed.count(), 1);  // the right button is not a press
    QCOMPARE(pressed.first().first().toPoint(), QPoint(10, 15));
    QVERIFY(!moved.isEmpty());
    QCOMPARE(moved.last().first().toPoint(), QPoint(10, 15));
  }

  void numberBoxRaisesItsChangeOnEveryWrite() {
    NumberBox box;
    QSignalSpy changed(&box, &NumberBox::contentChanged);
    box.SetText(QStringLiteral("5"));
    box.SetText(QStringLiteral("5"));
    box.SetText(QString());
    QCOMPARE(changed.count(), 3);
    QCOMPARE(changed.at(1).first().toString(), QStringLiteral("5"));
    SetControlText(&box, QStringLiteral("7"));
    QCOMPARE(changed.count(), 4);
    QCOMPARE(ControlText(&box), QStringLiteral("7"));
  }

  void numberBoxHandlersMayWriteTheBoxAgain() {
    NumberBox box;
    QStringList seen;
    connect(&box, &NumberBox::contentChanged, &box, [&](const QString& text) {
      seen << text;
      if (text == QStringLiteral("31")) box.SetText(QStringLiteral("30"));  // a clamp rewrites the field
    });
    box.SetText(QStringLiteral("31"));
    QCOMPARE(seen, (QStringList{QStringLiteral("31"), QStringLiteral("30")}));
    QCOMPARE(box.Text(), QStringLiteral("30"));
  }

  void numberBoxTyping_data() {
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::newRow("digits are taken") << 4 << "2024" << "2024";
    QTest::newRow("letters and signs are refused") << 4 << "1a-2.b" << "12";
    QTest::newRow("no more digits than the length") << 2 << "123" << "12";
    QTest::newRow("0 in the month box stays 0") << 2 << "0" << "0";
    QTest::newRow("99 beyond the spin bound stays 99") << 2 << "99" << "99";
  }
  void numberBoxTyping() {
    QFETCH(int, maxLength);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QWidget window;
    auto* box = new NumberBox(&window);
    box->SetMaxLength(maxLength);
    box->SetSpinBounds(1, 12);
    auto* other = new QLineEdit(&window);
    other->move(0, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    box->setFocus();
    QSignalSpy changed(box, &NumberBox::contentChanged);
    QTest::keyClicks(box, keys);
    QTest::keyClick(box, Qt::Key_Return);
    other->setFocus();  // leaving the box must not correct it either
    QCoreApplication::processEvents();
    QCOMPARE(box->Text(), text);
    QCOMPARE(changed.count(), text.size());  // one event per accepted keystroke
  }

  void numberBoxKeepsWhateverCodeWrites() {
    NumberBox box;
    box.SetMaxLength(2);
    box.SetText(QStringLiteral("2000"));
    QCOMPARE(box.Text(), QStringLiteral("2000"));
    box.SetText(QStringLiteral("05x"));
    QCOMPARE(box.Text(), QStringLiteral("05x"));
  }

  void numberBoxSpinsWithinItsBounds_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("result");
    QTest::newRow("up one") << "5" << 1 << "6";
    QTest::newRow("up at the upper bound") << "12" << 1 << "12";
    QTest::newRow("beyond the bound comes back to it") << "99" << 1 << "12";
    QTest::newRow("down at the lower bound") << "1" << -1 << "1";
    QTest::newRow("empty reads as 0") << "" << 1 << "1";
    QTest::newRow("a leading number is read") << "7.9x" << 1 << "8";
    QTest::newRow("a leading zero goes") << "05" << 1 << "6";
    QTest::newRow("many steps") << "3" << 20 << "12";
  }
  void numberBoxSpinsWithinItsBounds() {
    QFETCH(QString, text);
    QFETCH(int, steps);
    QFETCH(QString, result);
    NumberBox box;
    box.SetSpinBounds(12, 1);  // bounds in either order
    box.SetText(text);
    QSignalSpy changed(&box, &NumberBox::contentChanged);
    box.stepBy(steps);
    QCOMPARE(box.Text(), result);
    QCOMPARE(changed.count(), 1);
  }

  void spinButtonsStandBesideTheBoxAndFollowIt() {
    QWidget window;
    auto* box = new NumberBox(&window);
    box->setObjectName(QStringLiteral("月编辑框"));
    box->setGeometry(481, 142, 22, 22);
    box->SetSpinBounds(1, 12);
    box->SetText(QStringLiteral("3"));
    QWidget* buttons = MakeSpinButtons(box);
    window.resize(556, 456);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(buttons->objectName(), QStringLiteral("月编辑框调节器"));
    QCOMPARE(buttons->geometry(), QRect(503, 142, 15, 22));
    QCOMPARE(box->geometry(), QRect(481, 142, 22, 22));
    const auto arrows = buttons->findChildren<QToolButton*>();
    QCOMPARE(arrows.size(), 2);
    QTest::mouseClick(arrows[0], Qt::LeftButton);
    QCOMPARE(box->Text(), QStringLiteral("4"));
    QTest::mouseClick(arrows[1], Qt::LeftButton);
    QTest::mouseClick(arrows[1], Qt::LeftButton);
    QCOMPARE(box->Text(), QStringLiteral("2"));
    box->setEnabled(false);
    QVERIFY(!buttons->isEnabled());
    box->setEnabled(true);
    QVERIFY(buttons->isEnabled());
  }

  void multiLineTextKeepsCrLf() {
    QPlainTextEdit edit;
    const QString text = QStringLiteral("宜：祭祀\r\n\r\n忌：动土");
    SetControlText(&edit, text);
    QCOMPARE(edit.blockCount(), 3);
    QCOMPARE(ControlText(&edit), text);
  }

  // A colour value is 0xBBGGRR: red the low byte, blue the high one, each
  // part cut to 0..255; ColourFromValue reads it back, ignoring higher bits.
  void colourValues_data() {
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("value");
    QTest::addColumn<QColor>("colour");  // the colour of the value
    QTest::newRow("red is the low byte") << 255 << 0 << 0 << 0x0000FF << QColor(255, 0, 0);
    QTest::newRow("navy: blue is the high byte") << 0 << 0 << 128 << 0x800000 << QColor(0, 0, 128);
    QTest::newRow("green of the 休 badge") << 0 << 140 << 60 << 0x3C8C00 << QColor(0, 140, 60);
    QTest::newRow("the grid's fill") << kFill.red() << kFill.green() << kFill.blue() << 0xFFB4B4 << kFill;
    QTest::newRow("white") << 255 << 255 << 255 << 0xFFFFFF << QColor(255, 255, 255);
    QTest::newRow("parts above 255 and below 0 cut") << 300 << -5 << 0 << 0x0000FF << QColor(255, 0, 0);
    QTest::newRow("cut at both ends") << -1 << 256 << 128 << 0x80FF00 << QColor(0, 255, 128);
  }
  void colourValues() {
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QFETCH(int, value);
    QFETCH(QColor, colour);
    QCOMPARE(ColourValue(r, g, b), value);
    QCOMPARE(ColourFromValue(value), colour);
    QCOMPARE(ColourFromValue(value | 0x7F000000), colour);
    QCOMPARE(ValueOfColour(colour), value);
  }

  void windowShapeCutsExactlyTheTransparentPixels() {
    QWidget window;
    window.resize(30, 20);
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(qRgb(40, 90, 150));
    picture.setPixel(0, 0, qRgb(0, 0, 0));
    picture.setPixel(29, 19, qRgb(0, 0, 0));
    picture.setPixel(5, 5, qRgb(0, 0, 1));  // nearly black stays
    SetWindowShape(&window, picture, qRgb(0, 0, 0));
    const QRegion holes = QRegion(0, 0, 30, 20) - window.mask();
    QCOMPARE(holes, QRegion(0, 0, 1, 1) + QRegion(29, 19, 1, 1));
  }

  void settingsStoreReadsWritesAndMisses() {
    const SettingsFolders folders;
    const QString gz = QStringLiteral("gz");
    QCOMPARE(ReadStoredInt(gz, -1), -1);
    WriteStoredInt(gz, 1);
    QCOMPARE(ReadStoredInt(gz, -1), 1);
    WriteStoredInt(gz, 0);
    QCOMPARE(ReadStoredInt(gz, -1), 0);
    QCOMPARE(ReadStoredInt(QStringLiteral("yj"), 7), 7);
    // The values went into the user's file, and only there.
    QVERIFY(QFile::exists(folders.UserFile()));
    QVERIFY(!QFile::exists(folders.MachineFile()));
  }

  // A text reads back as written, trimmed, beside the numbers, which it
  // leaves as they were; the user's value hides the machine-wide one; a
  // value Qt reads as a list has no text.
  void settingsStoreKeepsTexts() {
    const SettingsFolders folders;
    const QString region = QStringLiteral("region");
    QVERIFY(WriteFile(folders.MachineFile(), "[General]\nregion=TW\n"));
    QCOMPARE(ReadStoredText(region), QStringLiteral("TW"));
    QVERIFY(WriteStoredInt(QStringLiteral("gz"), 1));
    QVERIFY(WriteStoredText(region, QStringLiteral("HK")));
    QCOMPARE(ReadStoredText(region), QStringLiteral("HK"));
    QCOMPARE(ReadStoredInt(QStringLiteral("gz"), -1), 1);
    QVERIFY(WriteFile(folders.UserFile(), "[General]\ngz=1\nregion= mo \n"));
    QCOMPARE(ReadStoredText(region), QStringLiteral("mo"));
    QVERIFY(WriteFile(folders.UserFile(), "[General]\nregion=HK,MO\n"));
    QCOMPARE(ReadStoredText(region), QString());
    QCOMPARE(ReadStoredText(QStringLiteral("nothing")), QString());
  }

  // A malformed machine-wide file holds nothing, at the first read and at
  // every later one (Qt tells of a fault only once), and never hides the
  // user's values, before or after a write.
  void settingsStoreSkipsAMalformedMachineWideFile() {
    const SettingsFolders folders;
    QVERIFY(WriteFile(folders.MachineFile(), "[General]\nyj=1\njr=0\n[G\n"));
    const QStringList names{QStringLiteral("gz"), QStringLiteral("yj"), QStringLiteral("jr")};
    QVERIFY(WriteStoredInt(QStringLiteral("gz"), 1));
    QCOMPARE(ReadStoredInts(names, -1), (QList<int>{1, -1, -1}));
    QCOMPARE(ReadStoredInts(names, -1), (QList<int>{1, -1, -1}));
    QVERIFY(WriteStoredInt(QStringLiteral("gz"), 0));
    QCOMPARE(ReadStoredInts(names, -1), (QList<int>{0, -1, -1}));
  }

  // The write says whether the file was written: yes over a malformed user
  // file, which it replaces; no when a folder stands in the file's place.
  void settingsStoreSaysWhetherItWrote() {
    const SettingsFolders folders;
    const QString path = folders.UserFile();
    QVERIFY(WriteFile(path, "[Ceneral]\ngz=[G1\ny"));
    QVERIFY(WriteStoredInt(QStringLiteral("yj"), 1));
    QCOMPARE(ReadStoredInt(QStringLiteral("yj"), -1), 1);

    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path));
    QVERIFY(!WriteStoredInt(QStringLiteral("yj"), 0));
  }
};

QORVEL_GUI_TEST_MAIN(RuntimeTest)
#include "runtime_test.moc"
