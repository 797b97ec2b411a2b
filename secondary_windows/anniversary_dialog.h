// AnniversaryDialog: the small window of the grid's 添加纪念日…: a name, lunar
// or Gregorian, the date (the cell's, prefilled) and an optional first year.
//
// Controls by object name: 纪念日名称框, 农历纪念选框, 公历纪念选框,
// 纪念日日期框, 纪念起始年框, 纪念日提示 (what is wrong, in red), and the
// OK (添加纪念日按钮) and Cancel buttons. OK is enabled only while the fields make an
// anniversary; switching between 农历 and 公历 writes the cell's date in
// that calendar into the date box. Every text it shows is in the window's
// script (runtime/window_script.h); the date box reads a lunar date typed
// in any script, and the name is kept exactly as typed.
#pragma once

#include <QDialog>
#include <optional>

#include "anniversaries/anniversary.h"
#include "core/date_value.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class AnniversaryDialog : public QDialog {
 public:
  // day: the cell's Gregorian day; the date box starts with its lunar date.
  AnniversaryDialog(DateValue day, QWidget* parent);

  // Entered: the anniversary the fields make, or nothing (then the hint
  // says why).
  std::optional<Anniversary> Entered() const;

 private:
  void FillDate();
  void Check();

  DateValue day_;
  QLineEdit* name_;
  QRadioButton* lunar_;
  QRadioButton* gregorian_;
  QLineEdit* date_;
  QLineEdit* firstYear_;
  QLabel* hint_;
  QPushButton* ok_;
};
