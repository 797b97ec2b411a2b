// The almanac window (查看黄历): the almanac page of one day, in a window of
// its own beside the main window (not modal), drawn in the program's Song
// face and colours. Its texts are those of almanac/almanac_page.h, the same
// that `qorvel-cal almanac` prints.
//
// Controls, by object name: 黄历窗口 (the window), 黄历日期 (the date, large),
// 黄历农历, 黄历干支N and 黄历纳音N (N 0..3: year, month, day, hour), 黄历宜
// and 黄历忌 (as 《钦定协纪辨方书》 derives them), 黄历行N (the day's lines:
// 吉神 凶煞 九星 旬空, then 冲煞 .. 梅雨; head 黄历行N头 and text), 黄历时辰R_C (the
// twelve hours, R 0..11, C the columns of the hour table), 前一天 and 后一天.
//
// The head's fourth pillar is the hour of the moment selected in the main
// window, on that moment's day; on any other day it is left empty (a day
// has twelve hours, and the page lists them all below).
#pragma once

#include <QString>
#include <QWidget>
#include <optional>

#include "almanac/day_officer_name.h"
#include "core/date_value.h"

class QLabel;
class QPushButton;

class AlmanacWindow : public QWidget {
 public:
  explicit AlmanacWindow(QWidget* parent = nullptr);

  // ShowDay: the page of the civil day of `day` (clamped into
  // 0100-01-01..9999-12-31).
  void ShowDay(DateValue day);
  DateValue Day() const { return day_; }

  // StepDay: the day before (-1) or after (+1); stops at the range's ends.
  void StepDay(int days);

  // SetSelectedMoment: the moment selected in the main window, whose hour
  // pillar the head shows on its day (none: no hour pillar on any day).
  // SetOfficerChangeover: the officers' rule of the page's 建除 line (its 宜
  // and 忌 are the book's, which counts from the 节's day). Both take
  // effect at the next ShowDay.
  void SetSelectedMoment(std::optional<DateValue> moment) { selected_ = moment; }
  void SetOfficerChangeover(OfficerChangeover changeover) { changeover_ = changeover; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  static constexpr int kLineCount = 13;  // GuidanceLines, then AlmanacDayLines without 纳音

  DateValue day_ = 0;
  std::optional<DateValue> selected_;
  OfficerChangeover changeover_ = OfficerChangeover::kFirstBranchDay;
  QLabel* date_ = nullptr;
  QLabel* lunar_ = nullptr;
  QLabel* pairs_[4] = {};
  QLabel* nayins_[4] = {};
  QLabel* suitable_ = nullptr;
  QLabel* unsuitable_ = nullptr;
  QLabel* lineHeads_[kLineCount] = {};
  QLabel* lineTexts_[kLineCount] = {};
  QLabel* hours_[12][4] = {};
};

// ShowAlmanacWindow: opens the almanac window on `day`, or, when one is open,
// shows that day in it and brings it forward, with the moment selected in
// the main window and the officers' rule (see the setters above). The window
// is a child window of `owner` (the main window) and deletes itself when
// closed.
AlmanacWindow* ShowAlmanacWindow(DateValue day, QWidget* owner, std::optional<DateValue> selected = std::nullopt,
                                 OfficerChangeover changeover = OfficerChangeover::kFirstBranchDay);

// OpenAlmanacWindow: the almanac window when one is open, else null.
AlmanacWindow* OpenAlmanacWindow();
