// NumberBox: the edit box for whole numbers with spin buttons.
//
// The user may type only digits, at most MaxLength() of them; the box keeps
// any text that code writes, digits or not, and never rewrites its text to
// the spin bounds. The spin bounds limit only the buttons (and the arrow
// keys and the wheel): a step reads the text as a number (ToNumber, an empty
// or non-numeric text reads as 0), truncates it, adds the step and keeps the
// result within the bounds.
//
// contentChanged is raised for every change of the text: for each keystroke
// that edits it, and for EVERY SetText, even when the new text equals the
// old one, before SetText returns. Handlers may write the box again from
// inside contentChanged (the nested write raises its own event).
//
// The spin buttons themselves stand outside the box, to its right, as a
// separate control made by MakeSpinButtons; the box's geometry is its edit
// area alone.
#pragma once

#include <QAbstractSpinBox>
#include <QString>

class NumberBox : public QAbstractSpinBox {
  Q_OBJECT

 public:
  explicit NumberBox(QWidget* parent = nullptr);

  // SetText: replaces the text and raises contentChanged (always).
  void SetText(const QString& text);
  QString Text() const;

  // SetSpinBounds: the lower and upper bounds of a step; lower <= upper.
  void SetSpinBounds(int lower, int upper);
  int SpinLower() const { return lower_; }
  int SpinUpper() const { return upper_; }

  // SetMaxLength: the most digits the user may type (code may write more).
  void SetMaxLength(int length) { maxLength_ = length; }
  int MaxLength() const { return maxLength_; }

  // stepBy: one or more steps up (positive) or down, within the spin bounds.
  void stepBy(int steps) override;
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;

 signals:
  void contentChanged(const QString& text);

 protected:
  StepEnabled stepEnabled() const override;

 private:
  int lower_ = 0;
  int upper_ = 99;
  int maxLength_ = 4;
  bool writing_ = false;
};

// MakeSpinButtons: the up and down buttons of box, as one control of box's
// parent standing right beside the box (same top and height, `width` pixels
// wide). Pressing a button steps the box; holding it repeats. The control is
// named after the box with "调节器" appended.
QWidget* MakeSpinButtons(NumberBox* box, int width = 15);
