#include "secondary_windows/anniversary_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "anniversaries/anniversary_date.h"
#include "core/date_arithmetic.h"
#include "core/printable_text.h"
#include "lunar_service/lunar_service.h"
#include "runtime/colour.h"
#include "runtime/window_script.h"

namespace {

// S: a text of the dialog in the window's script.
QString S(const QString& simplified) { return InWindowScript(simplified); }

}  // namespace

AnniversaryDialog::AnniversaryDialog(DateValue day, QWidget* parent) : QDialog(parent), day_(day) {
  setObjectName(QStringLiteral("纪念日对话框"));
  setWindowTitle(S(QStringLiteral("添加纪念日")));

  name_ = new QLineEdit(this);
  name_->setObjectName(QStringLiteral("纪念日名称框"));
  name_->setPlaceholderText(S(QStringLiteral("如 妈妈生日")));
  lunar_ = new QRadioButton(S(QStringLiteral("农历")), this);
  lunar_->setObjectName(QStringLiteral("农历纪念选框"));
  lunar_->setChecked(true);
  gregorian_ = new QRadioButton(S(QStringLiteral("公历")), this);
  gregorian_->setObjectName(QStringLiteral("公历纪念选框"));
  date_ = new QLineEdit(this);
  date_->setObjectName(QStringLiteral("纪念日日期框"));
  firstYear_ = new QLineEdit(this);
  firstYear_->setObjectName(QStringLiteral("纪念起始年框"));
  firstYear_->setPlaceholderText(S(QStringLiteral("可不填，如 1956")));
  firstYear_->setMaxLength(4);
  hint_ = new QLabel(this);
  hint_->setObjectName(QStringLiteral("纪念日提示"));
  QPalette red = hint_->palette();
  red.setColor(QPalette::WindowText, QtColour(kRedRgb));
  hint_->setPalette(red);

  auto* calendars = new QHBoxLayout;
  calendars->addWidget(lunar_);
  calendars->addWidget(gregorian_);
  calendars->addStretch();
  auto* form = new QFormLayout;
  form->addRow(S(QStringLiteral("名称")), name_);
  form->addRow(S(QStringLiteral("历法")), calendars);
  form->addRow(S(QStringLiteral("日期")), date_);
  form->addRow(S(QStringLiteral("起始年")), firstYear_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  ok_->setText(S(QStringLiteral("添加")));
  ok_->setObjectName(QStringLiteral("添加纪念日按钮"));
  buttons->button(QDialogButtonBox::Cancel)->setText(S(QStringLiteral("取消")));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(hint_);
  layout->addWidget(buttons);

  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(lunar_, &QRadioButton::toggled, this, [this] { FillDate(); });
  for (QLineEdit* box : {name_, date_, firstYear_}) connect(box, &QLineEdit::textChanged, this, [this] { Check(); });
  FillDate();
}

// FillDate: the cell's date in the calendar chosen, in the file's words
// written in the window's script (the parser reads every script).
void AnniversaryDialog::FillDate() {
  AnniversaryDate date;
  if (lunar_->isChecked()) {
    const LunarDate lunar = SolarToLunar(day_);
    date = {AnniversaryCalendar::Lunar, lunar.month, lunar.day, lunar.leap};
  } else {
    date = {AnniversaryCalendar::Gregorian, MonthOf(day_), DayOf(day_), false};
  }
  date_->setText(S(QString::fromStdString(AnniversaryDateText(date))));
  Check();
}

std::optional<Anniversary> AnniversaryDialog::Entered() const {
  Anniversary a;
  const std::optional<AnniversaryDate> date = ParseAnniversaryDate(date_->text().trimmed().toStdString());
  const auto wanted = lunar_->isChecked() ? AnniversaryCalendar::Lunar : AnniversaryCalendar::Gregorian;
  if (!date || date->calendar != wanted) return std::nullopt;
  a.date = *date;
  const QString year = firstYear_->text().trimmed();
  if (!year.isEmpty()) {
    bool number = false;
    a.firstYear = year.toInt(&number);
    if (!number || a.firstYear < kFirstYear || a.firstYear > kLastYear) return std::nullopt;
  }
  a.name = name_->text().trimmed().toStdString();
  if (a.name.empty() || !IsPrintableText(a.name)) return std::nullopt;
  return a;
}

// Check: OK only for a whole anniversary; the hint names the first problem.
void AnniversaryDialog::Check() {
  QString problem;
  const std::optional<AnniversaryDate> date = ParseAnniversaryDate(date_->text().trimmed().toStdString());
  const QString year = firstYear_->text().trimmed();
  bool number = true;
  const int first = year.isEmpty() ? kFirstYear : year.toInt(&number);
  if (name_->text().trimmed().isEmpty()) problem = QStringLiteral("请填写名称");
  else if (!date || (date->calendar == AnniversaryCalendar::Lunar) != lunar_->isChecked())
    problem = lunar_->isChecked() ? QStringLiteral("农历日期写作 八月廿一、闰四月初十")
                                  : QStringLiteral("公历日期写作 5月12日");
  else if (!number || first < kFirstYear || first > kLastYear)
    problem = QStringLiteral("起始年为 %1 至 %2，或不填").arg(kFirstYear).arg(kLastYear);
  else if (!Entered()) problem = QStringLiteral("名称含有不能显示的字符");
  hint_->setText(S(problem));
  ok_->setEnabled(problem.isEmpty());
}
