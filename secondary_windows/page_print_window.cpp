// The print preview, the export's file dialog and its failure box; see
// page_print_window.h.
#include "secondary_windows/page_print_window.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "runtime/window_script.h"
#include "secondary_windows/page_painter.h"

namespace {

std::function<QString()>& Chooser() {
  static std::function<QString()> chooser;
  return chooser;
}

QString S(const QString& simplified) { return InWindowScript(simplified); }

// PaperOf: the paper the pages are laid out for on the printer's sheet.
Paper PaperOf(const QPageSize& sheet) {
  switch (sheet.id()) {
    case QPageSize::Letter: return Paper::Letter;
    case QPageSize::A3: return Paper::A3;
    default: return Paper::A4;
  }
}

}  // namespace

void PrintLaidOutPages(QPrinter* printer, const PageLayOut& layOut) {
  const QPageLayout sheet = printer->pageLayout();
  const std::vector<Page> pages = layOut(PaperOf(sheet.pageSize()), sheet.orientation() == QPageLayout::Landscape);
  QPainter painter(printer);
  if (!painter.isActive()) return;
  const QRectF paper = printer->paperRect(QPrinter::DevicePixel);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (i > 0) printer->newPage();
    const Page& page = pages[i];
    // Millimetres to device pixels; a sheet of another size than the page
    // takes it as large as it holds.
    const double scale = std::min(paper.width() / page.width, paper.height() / page.height);
    const QSizeF drawn(page.width * scale, page.height * scale);
    const QPointF corner((paper.width() - drawn.width()) / 2, (paper.height() - drawn.height()) / 2);
    PaintPage(painter, page, QRectF(corner, drawn));
  }
}

void ShowPrintPreview(QWidget* parent, const PageLayOut& layOut, const QString& title) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(title);
  // The page is laid out to its edges with its own margin: the painter
  // covers the whole sheet.
  printer.setFullPage(true);
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
  QPrintPreviewDialog dialog(&printer, parent);
  dialog.setObjectName(QStringLiteral("打印预览框"));
  dialog.setWindowTitle(S(QStringLiteral("打印预览")) + QStringLiteral(" - ") + title);
  // Qt's own size shows an upright sheet at a third of its width; most of
  // the screen's height shows it whole and legible.
  if (const QScreen* screen = parent ? parent->screen() : nullptr) {
    const QSize room = screen->availableGeometry().size();
    dialog.resize(std::min(room.width() * 9 / 10, 900), room.height() * 9 / 10);
  }
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [&layOut](QPrinter* p) { PrintLaidOutPages(p, layOut); });
  dialog.exec();
}

QString ChoosePageFile(QWidget* parent, const QString& suggested) {
  if (Chooser()) return Chooser()();
  const QString pdf = S(QStringLiteral("PDF 文档 (*.pdf)"));
  const QString png = S(QStringLiteral("PNG 图片 (*.png)"));
  QString filter = pdf;
  QString path = QFileDialog::getSaveFileName(parent, S(QStringLiteral("导出为PDF/图片")), suggested,
                                              pdf + QStringLiteral(";;") + png, &filter);
  if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
    path += filter == png ? QStringLiteral(".png") : QStringLiteral(".pdf");
  return path;
}

void SetPageFileChooser(std::function<QString()> chooser) { Chooser() = std::move(chooser); }

void ShowPageExportFailure(QWidget* parent, const std::string& failure) {
  QMessageBox box(QMessageBox::Warning, S(QStringLiteral("导出为PDF/图片")),
                  S(QStringLiteral("没有导出：")) + QLatin1Char('\n') + QString::fromStdString(failure), QMessageBox::Ok,
                  parent);
  box.setObjectName(QStringLiteral("导出错误框"));
  box.exec();
}
