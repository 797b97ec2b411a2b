// The grid menu's 打印 and 导出为PDF/图片… in the real window, and the
// window's painter of a page: the items are there; the shown month exported
// as a PDF holds its texts as text (read back with pdftotext), as a PNG it
// has qorvel-cal's size, and it names the user's anniversaries; a file that
// cannot be written is said in a box; every text run of a page is drawn
// inside its box.
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <optional>
#include <utility>
#include <vector>

#include "main_window/calendar_controls.h"
#include "main_window/calendar_handlers.h"
#include "main_window/page_printing.h"
#include "printing/month_page.h"
#include "printing/paper.h"
#include "printing/year_page.h"
#include "runtime/drawing_board.h"
#include "runtime/window_script.h"
#include "script/script_converter.h"
#include "secondary_windows/page_painter.h"
#include "secondary_windows/page_print_window.h"
#include "tests/calendar/calendar_window.h"

namespace {

// ObjectNames: the object names of a menu's items, its submenus' included.
QStringList ObjectNames(const QMenu* menu) {
  QStringList names;
  for (const QAction* a : menu->actions()) {
    if (!a->objectName().isEmpty()) names << a->objectName();
    if (a->menu()) names += ObjectNames(a->menu());
  }
  return names;
}

// RightClickMenu: right-clicks day 10 of the shown month; `onMenu` is
// handed the open menu and should close it (choose an item, or Escape).
void RightClickMenu(const std::function<void(QMenu*)>& onMenu) {
  QTimer::singleShot(0, [onMenu] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) onMenu(menu);
  });
  DrawingBoard* board = calendarControls.dateBoard;
  const QPoint at = CellRect(DayCell(10)).center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, board->mapToGlobal(at));
  QApplication::sendEvent(board, &event);
}

// ExportThroughMenu: 导出为PDF/图片… chosen with `path` as the file
// dialog's answer; the object name and text of a box that followed, or
// nothing.
QString ExportThroughMenu(const QString& path) {
  SetPageFileChooser([path] { return path; });
  QString seen;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &poll, [&poll, &seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    poll.stop();
    seen = box->objectName() + QLatin1Char(' ') + box->text();
    box->accept();
  });
  poll.start(10);
  RightClickMenu([](QMenu* menu) {
    for (QAction* a : menu->actions()) {
      if (a->objectName() == QStringLiteral("导出页面菜单项")) menu->setActiveAction(a);
    }
    QTest::keyClick(menu, Qt::Key_Return);
  });
  QTest::qWait(20);
  SetPageFileChooser({});
  return seen;
}

QString PdfText(const QString& path) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

// PdfWords: each word pdftotext finds in the PDF's first page, with its
// box in points; and that page's size in points.
struct PdfWords {
  QSizeF page;
  QList<QPair<QString, QRectF>> words;
};
PdfWords ReadPdfWords(const QString& path) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"),
          {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), path,
           QStringLiteral("-")});
  PdfWords read;
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return read;
  const QString html = QString::fromUtf8(p.readAllStandardOutput());
  static const QRegularExpression pageTag(QString::fromLatin1(R"re(<page width="([\d.]+)" height="([\d.]+)")re"));
  static const QRegularExpression wordTag(QString::fromLatin1(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
  const QRegularExpressionMatch size = pageTag.match(html);
  if (size.hasMatch()) read.page = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
  for (auto it = wordTag.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch w = it.next();
    const QRectF box(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                     QPointF(w.captured(3).toDouble(), w.captured(4).toDouble()));
    read.words.append({w.captured(5), box});
  }
  return read;
}

// Rendered: the page at 4 pixels to the millimetre on white.
QImage Rendered(const Page& page) {
  constexpr double kScale = 4;
  QImage image(static_cast<int>(page.width * kScale), static_cast<int>(page.height * kScale), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintPage(painter, page, QRectF(0, 0, page.width * kScale, page.height * kScale));
  return image;
}

}  // namespace

class PagePrintingTest : public QObject {
  Q_OBJECT

  QTemporaryDir files_;

 private slots:
  void cleanup() { CloseCalendar(); }

  void menuOffersPrintingAndExport() {
    OpenCalendar();
    QStringList names;
    RightClickMenu([&names](QMenu* menu) {
      names = ObjectNames(menu);
      menu->close();
    });
    for (const char* name : {"打印菜单项", "打印本月菜单项", "打印全年菜单项", "打印各月菜单项", "导出页面菜单项"})
      QVERIFY2(names.contains(QString::fromUtf8(name)), name);
  }

  void shownMonthExportedAsPdfAndPng() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
    OpenCalendar();
    RunSteps(QStringLiteral("y:2026 m:2 d:10"));
    const QString pdf = files_.filePath(QStringLiteral("2026-02.pdf"));
    QCOMPARE(ExportThroughMenu(pdf), QString());
    const QString text = PdfText(pdf);
    // The month's head, its terms (立春, 雨水) and its New Year (春节) in
    // the cells and the foot.
    for (const char* word : {"2026年2月", "立春", "春节", "雨水", "节假日 内地"})
      QVERIFY2(text.contains(QString::fromUtf8(word)), qPrintable(QString::fromUtf8(word) + QStringLiteral(" in:\n") + text));

    const QString png = files_.filePath(QStringLiteral("2026-02.png"));
    QCOMPARE(ExportThroughMenu(png), QString());
    const QImage image(png);
    QCOMPARE(image.size(), QSize(794, 1123));  // A4 at 96 per inch, as qorvel-cal print --format png writes it
    // Written whole: only the two files, no temporary one left beside them.
    QCOMPARE(QDir(files_.path()).entryList(QDir::Files).size(), 2);
  }

  // The exported month names the anniversaries the grid marks, as typed in
  // the traditional script too (发 stays 发; 岁 becomes 歲).
  void exportCarriesTheAnniversaries() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
    OpenCalendar();
    RunSteps(QStringLiteral("y:2026 m:2 d:10"));
    PutWindowAnniversaries({{{AnniversaryCalendar::Gregorian, 2, 10, false}, 1996, "发哥生日"}});
    SetWindowScript(Script::Traditional);
    const QString pdf = files_.filePath(QStringLiteral("anniversaries.pdf"));
    const QString seen = ExportThroughMenu(pdf);
    SetWindowScript(Script::Simplified);
    PutWindowAnniversaries({});
    QCOMPARE(seen, QString());
    const QString text = PdfText(pdf);
    QVERIFY2(text.contains(QStringLiteral("发哥 30 歲生日")), qPrintable(text));
  }

  // The print dialog's paper: A4, Letter and A3 either way up are laid
  // out for themselves; any other sheet takes A4's pages, turned as it is,
  // drawn as large as it holds. Every word lands on the sheet, and the
  // year's head is there.
  void printerPaperLaysOutThePagesAgain_data() {
    QTest::addColumn<int>("sheet");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<int>("paper");
    QTest::addColumn<QSizeF>("points");
    QTest::newRow("A4") << int(QPageSize::A4) << false << int(Paper::A4) << QSizeF(595, 842);
    QTest::newRow("Letter on its side") << int(QPageSize::Letter) << true << int(Paper::Letter) << QSizeF(792, 612);
    QTest::newRow("A3") << int(QPageSize::A3) << false << int(Paper::A3) << QSizeF(842, 1191);
    QTest::newRow("B5 takes A4's page") << int(QPageSize::B5) << false << int(Paper::A4) << QSizeF(499, 709);
    QTest::newRow("A5 on its side") << int(QPageSize::A5) << true << int(Paper::A4) << QSizeF(595, 420);
  }
  void printerPaperLaysOutThePagesAgain() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
    QFETCH(int, sheet);
    QFETCH(bool, landscape);
    QFETCH(int, paper);
    QFETCH(QSizeF, points);
    const QString pdf = files_.filePath(QStringLiteral("printed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(QPageSize(static_cast<QPageSize::PageSizeId>(sheet)),
                                      landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
    const ScriptConverter simplified(Script::Simplified);
    std::optional<std::pair<Paper, bool>> asked;
    PrintLaidOutPages(&printer, [&](Paper p, bool turned) {
      asked = {p, turned};
      PageOptions options;
      options.paper = p;
      options.landscape = turned;
      return std::vector<Page>{LayOutYearPage(2026, options, simplified)};
    });
    QVERIFY(asked.has_value());
    QCOMPARE(int(asked->first), paper);
    QCOMPARE(asked->second, landscape);
    const PdfWords read = ReadPdfWords(pdf);
    QVERIFY2(qAbs(read.page.width() - points.width()) < 1.5 && qAbs(read.page.height() - points.height()) < 1.5,
             qPrintable(QStringLiteral("%1 x %2").arg(read.page.width()).arg(read.page.height())));
    bool head = false;
    for (const auto& [word, box] : read.words) {
      head = head || word == QStringLiteral("2026年");
      QVERIFY2(QRectF(QPointF(0, 0), read.page).contains(box), qPrintable(word));
    }
    QVERIFY(head);
  }

  // The shown month's print opens the preview dialog over the window,
  // which draws the month and closes without printing.
  void printItemOpensThePreview() {
    OpenCalendar();
    RunSteps(QStringLiteral("y:2026 m:2 d:10"));
    QString seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [&poll, &seen] {
      auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      poll.stop();
      seen = dialog->objectName() + QLatin1Char(' ') + dialog->windowTitle();
      dialog->reject();
    });
    poll.start(10);
    PrintPages(PrintedPages::ShownMonth);
    QTest::qWait(20);
    QCOMPARE(seen, QStringLiteral("打印预览框 打印预览 - 2026年2月"));
  }

  void unwritableFileSaidInABox() {
    OpenCalendar();
    const QString seen = ExportThroughMenu(QStringLiteral("/proc/qorvel-no-such-folder/2025-06.pdf"));
    QVERIFY2(seen.startsWith(QStringLiteral("导出错误框 没有导出：\n")), qPrintable(seen));
  }

  // Each text run, drawn or left out, changes the picture inside its box:
  // the painter draws every run of the page, where the model puts it.
  void painterDrawsEveryTextInItsBox() {
    const ScriptConverter simplified(Script::Simplified);
    PageOptions options;
    options.pairs = true;
    options.officers = true;
    const Page page = LayOutMonthPage(2026, 2, options, simplified);
    QVERIFY(page.texts.size() > 100);
    Page bare = page;
    bare.texts.clear();
    const QImage full = Rendered(page);
    const QImage without = Rendered(bare);
    int drawn = 0;
    for (const TextRun& run : page.texts) {
      if (run.text.empty()) continue;
      const QRect box = QRectF(run.box.x * 4, run.box.y * 4, run.box.width * 4, run.box.height * 4).toAlignedRect();
      bool changed = false;
      for (int y = box.top(); y <= box.bottom() && !changed; ++y)
        for (int x = box.left(); x <= box.right() && !changed; ++x) changed = full.pixel(x, y) != without.pixel(x, y);
      QVERIFY2(changed, run.text.c_str());
      ++drawn;
    }
    QVERIFY(drawn > 100);
  }
};

int RunPagePrintingTests(int argc, char** argv) {
  PagePrintingTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "page_printing_test.moc"
