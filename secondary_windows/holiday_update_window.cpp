// The boxes of 从网上更新…; see holiday_update_window.h.
#include "secondary_windows/holiday_update_window.h"

#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <utility>

#include "holidays/holiday_status.h"
#include "core/iso_date.h"
#include "runtime/window_script.h"

namespace {

constexpr int kChangesInTheBox = 40;

QString S(const QString& simplified) { return InWindowScript(simplified); }
QString Text(const std::string& text) { return QString::fromStdString(text); }
QString Title() { return S(QStringLiteral("从网上更新节假日安排")); }

QString EntryText(const HolidayEntry& e) {
  // A region's holiday names stay as the region writes them.
  return InWindowScriptKeepingNames(Text(std::string(HolidayMark(e.status)) + " " + e.name));
}

QString ChangeLine(const HolidayChange& c) {
  const QString date = Text(IsoDateText(c.year, c.month, c.day));
  if (c.before && c.after) return QStringLiteral("~ %1 %2（%3 %4）").arg(date, EntryText(*c.after), S(QStringLiteral("原为")), EntryText(*c.before));
  if (c.after) return QStringLiteral("+ %1 %2").arg(date, EntryText(*c.after));
  return QStringLiteral("- %1 %2").arg(date, EntryText(*c.before));
}

// Head: the source, the year's days and any warning.
QStringList Head(const HolidayUpdatePlan& update) {
  QStringList lines;
  lines << S(QStringLiteral("来源：%1")).arg(Text(update.address));
  for (const ImportedFileSummary& f : update.plan.files) {
    lines << S(QStringLiteral("%1年节假日安排，%2 天")).arg(QString::number(update.year), QString::number(f.days));
    for (const std::string& warning : f.warnings) lines << S(QStringLiteral("注意：")) + Text(warning);
  }
  if (!update.warning.empty()) lines << S(QStringLiteral("注意：")) + Text(update.warning);
  return lines;
}

}  // namespace

QMessageBox* ShowHolidayFetchProgress(QWidget* parent, int year, const std::string& address,
                                      std::function<void()> cancel) {
  auto* box = new QMessageBox(QMessageBox::Information, Title(),
                              S(QStringLiteral("正在获取%1年节假日安排：\n%2")).arg(QString::number(year), Text(address)),
                              QMessageBox::Cancel, parent);
  box->setObjectName(QStringLiteral("节假日更新进度"));
  box->button(QMessageBox::Cancel)->setText(S(QStringLiteral("取消")));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::NonModal);  // the window stays usable while a slow server answers
  QObject::connect(box, &QMessageBox::rejected, box, [cancel = std::move(cancel)] { cancel(); });
  box->show();
  return box;
}

bool AskToImportHolidayUpdate(QWidget* parent, const HolidayUpdatePlan& update) {
  QStringList lines = Head(update);
  QStringList changes;
  int added = 0, removed = 0, changed = 0;
  for (const HolidayChange& c : update.plan.changes) {
    changes << ChangeLine(c);
    if (c.before && c.after) ++changed;
    else if (c.after) ++added;
    else ++removed;
  }
  for (int i = 0; i < changes.size() && i < kChangesInTheBox; ++i) lines << changes[i];
  if (changes.size() > kChangesInTheBox) {
    lines << S(QStringLiteral("……另有 %1 处改动，见详细信息")).arg(changes.size() - kChangesInTheBox);
  }
  for (int year : update.plan.yearsNowKnown) lines << S(QStringLiteral("%1年的公布安排从此已知")).arg(year);
  lines << S(QStringLiteral("新增 %1 天，删除 %2 天，更改 %3 天。导入到 %4？"))
               .arg(added)
               .arg(removed)
               .arg(changed)
               .arg(Text(update.plan.userFile));
  QMessageBox box(QMessageBox::Question, Title(), lines.join(QLatin1Char('\n')), QMessageBox::NoButton, parent);
  box.setObjectName(QStringLiteral("节假日更新框"));
  if (changes.size() > kChangesInTheBox) box.setDetailedText(changes.join(QLatin1Char('\n')));
  QPushButton* import = box.addButton(S(QStringLiteral("导入")), QMessageBox::AcceptRole);
  QPushButton* cancel = box.addButton(S(QStringLiteral("取消")), QMessageBox::RejectRole);
  box.setDefaultButton(cancel);  // writing is the choice made on purpose
  box.setEscapeButton(cancel);
  box.exec();
  return box.clickedButton() == import;
}

void ShowHolidayUpdateUnchanged(QWidget* parent, const HolidayUpdatePlan& update) {
  QStringList lines = Head(update);
  lines << S(QStringLiteral("%1年的安排已是来源所载，文件没有改动。")).arg(update.year);
  QMessageBox box(QMessageBox::Information, Title(), lines.join(QLatin1Char('\n')), QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("节假日更新框"));
  box.exec();
}

void ShowHolidayUpdateFailure(QWidget* parent, const std::string& failure) {
  QMessageBox box(QMessageBox::Warning, Title(),
                  S(QStringLiteral("没有更新，文件没有改动：")) + QLatin1Char('\n') + Text(failure), QMessageBox::Ok,
                  parent);
  box.setObjectName(QStringLiteral("节假日更新框"));
  box.exec();
}
