// The holiday import's file dialog and its result box; see holiday_import_window.h.
#include "secondary_windows/holiday_import_window.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <utility>

#include "runtime/window_script.h"

namespace {

std::function<QStringList()>& Chooser() {
  static std::function<QStringList()> chooser;
  return chooser;
}

// S: a text of the box in the window's script; the file names and paths
// written into it afterwards (arg) stay as they are.
QString S(const QString& simplified) { return InWindowScript(simplified); }

QStringList& HandedFiles() {
  static QStringList files;
  return files;
}

QStringList ChooseFiles(QWidget* parent) {
  if (!HandedFiles().isEmpty()) return std::exchange(HandedFiles(), {});
  if (Chooser()) return Chooser()();
  return QFileDialog::getOpenFileNames(parent, S(QStringLiteral("导入节假日安排")), QString(),
                                       S(QStringLiteral("节假日安排 (*.json *.ics *.tsv *.txt *.csv);;所有文件 (*)")));
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Summary: what the import did, in the box's words.
QString Summary(const HolidayImportPlan& plan) {
  QStringList lines;
  for (const ImportedFileSummary& f : plan.files) {
    // One arg() for all three: a file name holding "%2" is not filled in.
    lines << S(QStringLiteral("%1：%2年节假日安排，%3 天"))
                 .arg(QFileInfo(Text(f.path)).fileName(), QString::number(f.year), QString::number(f.days));
    if (!f.skippedDates.empty()) {
      QStringList dates;
      for (const std::string& d : f.skippedDates) dates << Text(d);
      lines << S(QStringLiteral("跳过列在工作日的调休上班日（本来就上班）：%1")).arg(dates.join(QStringLiteral("、")));
    }
    // A rule-made holiday the file moves: taken as the file says, and said.
    for (const std::string& warning : f.warnings) lines << S(QStringLiteral("注意：")) + Text(warning);
  }
  if (plan.changes.empty() && PlanWrites(plan)) {
    lines << S(QStringLiteral("这些日子已经生效；已记下这些年份的公布安排，已写入 %1。")).arg(Text(plan.userFile));
    return lines.join(QLatin1Char('\n'));
  }
  if (plan.changes.empty()) {
    lines << S(QStringLiteral("没有要改动的日子：这些安排已经生效，文件没有改动。"));
    return lines.join(QLatin1Char('\n'));
  }
  int added = 0, removed = 0, changed = 0;
  for (const HolidayChange& c : plan.changes) {
    if (c.before && c.after) ++changed;
    else if (c.after) ++added;
    else ++removed;
  }
  lines << S(QStringLiteral("新增 %1 天，删除 %2 天，更改 %3 天，已写入 %4。"))
               .arg(added)
               .arg(removed)
               .arg(changed)
               .arg(Text(plan.userFile));
  return lines.join(QLatin1Char('\n'));
}

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
  QMessageBox box(icon, S(QStringLiteral("导入节假日安排")), text, QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("节假日导入框"));
  box.exec();
}

}  // namespace

QStringList ChooseHolidayFiles(QWidget* parent) { return ChooseFiles(parent); }

void SetHolidayFileChooser(std::function<QStringList()> chooser) { Chooser() = std::move(chooser); }

void HandHolidayFiles(QStringList files) { HandedFiles() = std::move(files); }

void ShowHolidayImportFailure(QWidget* parent, const std::string& failure) {
  ShowBox(parent, QMessageBox::Warning, S(QStringLiteral("没有导入，文件没有改动：")) + QLatin1Char('\n') + Text(failure));
}

void ShowHolidayImportSummary(QWidget* parent, const HolidayImportPlan& plan) {
  ShowBox(parent, QMessageBox::Information, Summary(plan));
}
