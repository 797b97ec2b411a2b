#include <QLabel>
#include <utility>

#include "almanac/moment_description.h"
#include "main_window/calendar_controls.h"
#include "main_window/calendar_handlers.h"
#include "runtime/control_text.h"
#include "runtime/drawing_board.h"
#include "runtime/number_box.h"
#include "runtime/window_script.h"

namespace {

// NameFromLabel: the control is named by the label that stands beside it
// (年 beside 年编辑框, 阳历 beside its radio button), and the label is
// recorded as its buddy, which Qt reports as the control's label.
void NameFromLabel(QWidget* control, const char* labelName) {
  auto* label = calendarControls.window->findChild<QLabel*>(QString::fromUtf8(labelName));
  if (!control || !label) return;
  control->setAccessibleName(label->text());
  label->setBuddy(control);
}

}  // namespace

// The panel lines and the advice box name themselves by their text (Qt's
// default for a label); their descriptions say which line they are.
void NameControlsForScreenReaders() {
  const CalendarControls& c = calendarControls;
  if (!c.window) return;
  const std::pair<QWidget*, const char*> besideLabels[] = {
      {c.yearField, "年"},      {c.monthField, "月"},        {c.dayField, "日"},
      {c.hourField, "时"},      {c.minuteField, "分"},       {c.solarMode, "年1"},
      {c.lunarMode, "年2"},     {c.leapMonthBox, "年3"},     {c.sexagenaryBox, "年4"},
      {c.monthBuildingBox, "年5"},
  };
  for (const auto& [control, label] : besideLabels) NameFromLabel(control, label);

  c.termField->setAccessibleName(InWindowScript(QStringLiteral("节气")));
  c.termField->setAccessibleDescription(InWindowScript(QStringLiteral("节气序号，1 立春至 24 大寒")));
  c.dateBoard->setAccessibleName(InWindowScript(QStringLiteral("月历")));
  c.dateBoard->setAccessibleDescription(
      InWindowScript(QStringLiteral("方向键选日，翻页键选月，Ctrl+翻页键选年，Home 键回到今天")));
  c.textBox->setAccessibleName(InWindowScript(QStringLiteral("宜忌")));
  const std::pair<QWidget*, const char*> lines[] = {
      {c.dateLabel, "公历"},   {c.lunarLabel, "农历"}, {c.pairsLabel, "干支"},
      {c.weekLabel, "星座与星期"}, {c.zodiacLabel, "属相"}, {c.leapYearLabel, "闰年"},
      {c.termLabel, "节气时刻"},
  };
  for (const auto& [line, what] : lines) line->setAccessibleDescription(InWindowScript(QString::fromUtf8(what)));
  if (QWidget* logo = c.window->findChild<QWidget*>(QStringLiteral("图片框2")))
    logo->setAccessibleName(InWindowScript(QStringLiteral("版本信息")));
}

// SelectedDateSpeech: "公元2006年8月24日 星期四 农历2006年闰七月初一", from the
// panel's description of the moment (every year has a lunar date). The
// years are digits: the panel's year numerals exist only for the years of
// its lunar line.
QString SelectedDateSpeech(const MomentDescription& m) {
  const DayDescription& d = m.day;
  const std::string text = "公元" + std::to_string(d.year) + "年" + std::to_string(d.month) + "月" +
                           std::to_string(d.day) + "日 " + std::string(d.weekdayName) + " 农历" + std::to_string(m.lunar.year) +
                           "年" + m.leapMark + m.lunarMonthText + "月" + m.lunarDayText;
  return QString::fromStdString(text);
}
