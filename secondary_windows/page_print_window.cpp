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

constexpr double kMillimetresPerInch = 25.4;

std::function<QString()>& Chooser() {
  static std::function<QString()> chooser;
  return chooser;
}

QString S(const QString& simplified) { return InWindowScript(simplified); }

// PaintPages: every page on the printer, a sheet each, in the sheet's own
// millimetres whatever paper the dialog has since been set to.
void PaintPages(QPrinter* printer, const std::vector<Page>& pages) {
  QPainter painter(printer);
  if (!painter.isActive()) return;
  const double pixelsPerMillimetre = printer->resolution() / kMillimetresPerInch;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (i > 0) printer->newPage();
    const Page& page = pages[i];
    PaintPage(painter, page, QRectF(0, 0, page.width * pixelsPerMillimetre, page.height * pixelsPerMillimetre));
  }
}

}  // namespace

void ShowPrintPreview(QWidget* parent, const std::vector<Page>& pages, const QString& title) {
  if (pages.empty()) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(title);
  // The page is laid out to its edges with its own margin: the painter
  // covers the whole sheet.
  printer.setFullPage(true);
  const Page& first = pages.front();
  const bool landscape = first.width > first.height;
  const QSizeF portrait = landscape ? QSizeF(first.height, first.width) : QSizeF(first.width, first.height);
  printer.setPageLayout(QPageLayout(QPageSize(portrait, QPageSize::Millimeter),
                                    landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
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
                   [&pages](QPrinter* p) { PaintPages(p, pages); });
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
