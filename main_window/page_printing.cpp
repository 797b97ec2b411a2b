// The grid menu's 打印 and 导出为PDF/图片…; see page_printing.h.
#include "main_window/page_printing.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QWidget>
#include <QtGlobal>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "anniversaries/anniversaries_in_force.h"
#include "anniversaries/anniversary_occurrences.h"
#include "core/file_writing.h"
#include "holidays/holiday_calendar.h"
#include "holidays/holidays_in_force.h"
#include "main_window/calendar_controls.h"
#include "month_view/grid_controls.h"
#include "printing/month_page.h"
#include "printing/paper.h"
#include "printing/year_page.h"
#include "runtime/app_state.h"
#include "runtime/window_environment.h"
#include "runtime/window_script.h"
#include "script/script_converter.h"
#include "secondary_windows/page_files.h"
#include "secondary_windows/page_print_window.h"

namespace {

// PageScript: the window's script for the pages, keeping what qorvel-cal
// keeps: another region's holiday names as the region writes them and the
// anniversaries' names as typed. Simplified when OpenCC cannot be opened
// (the window's own texts then are too).
std::unique_ptr<ScriptConverter> PageScript() {
  std::unique_ptr<ScriptConverter> script;
  try {
    script = std::make_unique<ScriptConverter>(WindowScript(), WindowEnvironmentInForce().openccFolder);
  } catch (const ScriptError& e) {
    qWarning("qorvel: %s; the page is printed in simplified script", e.what());
    script = std::make_unique<ScriptConverter>(Script::Simplified);
  }
  std::vector<std::string> kept = NamesKeptAsWritten(HolidaysInForce());
  for (std::string& name : AnniversaryNameTexts(AnniversariesInForce())) kept.push_back(std::move(name));
  script->KeepTexts(std::move(kept));
  return script;
}

// Options: the paper, the weeks as the grid lays them out, and the
// anniversaries the grid marks (it marks them always; there is no
// preference to hide them).
PageOptions Options(Paper paper, bool landscape) {
  PageOptions options;
  options.paper = paper;
  options.landscape = landscape;
  options.mondayFirst = MondayFirst();
  options.anniversaries = true;
  return options;
}

// LayOut: the pages of the month or year shown when the item was chosen.
std::vector<Page> LayOut(PrintedPages which, int year, int month, Paper paper = Paper::A4, bool landscape = false) {
  const std::unique_ptr<ScriptConverter> script = PageScript();
  const PageOptions options = Options(paper, landscape);
  std::vector<Page> pages;
  switch (which) {
    case PrintedPages::ShownMonth:
      pages.push_back(LayOutMonthPage(year, month, options, *script));
      break;
    case PrintedPages::Year:
      pages.push_back(LayOutYearPage(year, options, *script));
      break;
    case PrintedPages::YearMonths:
      for (int m = 1; m <= 12; ++m) pages.push_back(LayOutMonthPage(year, m, options, *script));
      break;
  }
  return pages;
}

// Title: the document's name, 2026年2月 or 2026年, in the window's script.
QString Title(PrintedPages which) {
  QString title = QString::number(appState.viewYear) + QStringLiteral("年");
  if (which == PrintedPages::ShownMonth) title += QString::number(appState.viewMonth) + QStringLiteral("月");
  return InWindowScript(title);
}

QAction* Item(QMenu* menu, const QString& simplified, const QString& name) {
  QAction* item = menu->addAction(InWindowScript(simplified));
  item->setObjectName(name);
  return item;
}

}  // namespace

PrintMenuItems AddPrintMenu(QMenu& menu) {
  PrintMenuItems items;
  QMenu* print = menu.addMenu(InWindowScript(QStringLiteral("打印")));
  print->setObjectName(QStringLiteral("打印菜单"));
  print->menuAction()->setObjectName(QStringLiteral("打印菜单项"));
  items.shownMonth = Item(print, QStringLiteral("打印本月…"), QStringLiteral("打印本月菜单项"));
  items.year = Item(print, QStringLiteral("打印全年…"), QStringLiteral("打印全年菜单项"));
  items.yearMonths = Item(print, QStringLiteral("打印全年各月…"), QStringLiteral("打印各月菜单项"));
  items.exportPage = Item(&menu, QStringLiteral("导出为PDF/图片…"), QStringLiteral("导出页面菜单项"));
  return items;
}

bool CarryOutPrintChoice(const PrintMenuItems& items, const QAction* chosen) {
  if (chosen == nullptr) return false;
  if (chosen == items.shownMonth) PrintPages(PrintedPages::ShownMonth);
  else if (chosen == items.year) PrintPages(PrintedPages::Year);
  else if (chosen == items.yearMonths) PrintPages(PrintedPages::YearMonths);
  else if (chosen == items.exportPage) ExportShownMonth();
  else return false;
  return true;
}

void PrintPages(PrintedPages which) {
  // The month shown now: the grid behind the modal dialog does not move,
  // but the pages are laid out again whenever the paper changes.
  const int year = appState.viewYear;
  const int month = appState.viewMonth;
  ShowPrintPreview(
      calendarControls.window,
      [which, year, month](Paper paper, bool landscape) { return LayOut(which, year, month, paper, landscape); },
      Title(which));
}

void ExportShownMonth() {
  const QString suggested = QDir::home().filePath(
      QStringLiteral("%1-%2.pdf").arg(appState.viewYear, 4, 10, QLatin1Char('0')).arg(appState.viewMonth, 2, 10, QLatin1Char('0')));
  const QString path = ChoosePageFile(calendarControls.window, suggested);
  if (path.isEmpty()) return;
  const std::vector<Page> pages = LayOut(PrintedPages::ShownMonth, appState.viewYear, appState.viewMonth);
  const bool png = QFileInfo(path).suffix().compare(QStringLiteral("png"), Qt::CaseInsensitive) == 0;
  const double ratio = calendarControls.window ? calendarControls.window->devicePixelRatioF() : 1.0;
  const QByteArray bytes = png ? PageAsPng(pages.front(), ratio) : PagesAsPdf(pages, Title(PrintedPages::ShownMonth));
  const std::string failure =
      bytes.isEmpty() ? "the page could not be drawn"
                      : ReplaceFile(QFile::encodeName(path).toStdString(), std::string_view(bytes.constData(), bytes.size()));
  if (!failure.empty()) ShowPageExportFailure(calendarControls.window, failure);
}
