#include "runtime/number_box.h"

#include <QEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/numbers.h"
#include "runtime/press_hook.h"

NumberBox::NumberBox(QWidget* parent) : QAbstractSpinBox(parent) {
  setButtonSymbols(QAbstractSpinBox::NoButtons);
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
  setKeyboardTracking(true);
  setAccelerated(false);
  // Text changes that the user makes (typing, deleting, pasting, undo) come
  // through the line edit; SetText raises the event itself.
  connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString& text) {
    if (!writing_) emit contentChanged(text);
  });
}

void NumberBox::SetText(const QString& text) {
  writing_ = true;
  lineEdit()->setText(text);
  writing_ = false;
  emit contentChanged(text);
}

QString NumberBox::Text() const { return lineEdit()->text(); }

void NumberBox::SetSpinBounds(int lower, int upper) {
  lower_ = std::min(lower, upper);
  upper_ = std::max(lower, upper);
}

void NumberBox::stepBy(int steps) {
  double value = std::trunc(ToNumber(Text().toStdString()));
  double next = std::clamp(value + steps, static_cast<double>(lower_), static_cast<double>(upper_));
  SetText(QString::number(static_cast<long long>(next)));
  lineEdit()->selectAll();
}

QAbstractSpinBox::StepEnabled NumberBox::stepEnabled() const {
  if (isReadOnly() || !isEnabled()) return StepNone;
  double value = std::trunc(ToNumber(Text().toStdString()));
  StepEnabled enabled = StepNone;
  if (value < upper_) enabled |= StepUpEnabled;
  if (value > lower_) enabled |= StepDownEnabled;
  return enabled;
}

QValidator::State NumberBox::validate(QString& input, int&) const {
  if (input.size() > maxLength_) return QValidator::Invalid;
  for (QChar c : input)
    if (c < u'0' || c > u'9') return QValidator::Invalid;
  return QValidator::Acceptable;
}

void NumberBox::fixup(QString&) const {}  // the text is never corrected

QWidget* MakeSpinButtons(NumberBox* box, int width) {
  auto* buttons = new QWidget(box->parentWidget());
  buttons->setObjectName(box->objectName() + QStringLiteral("调节器"));
  auto* column = new QVBoxLayout(buttons);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  for (int direction : {+1, -1}) {
    auto* b = new QToolButton(buttons);
    b->setArrowType(direction > 0 ? Qt::UpArrow : Qt::DownArrow);
    b->setAutoRepeat(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedWidth(width);
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    b->setIconSize(QSize(7, 4));
    QObject::connect(b, &QToolButton::clicked, box, [box, direction] {
      if (box->isEnabled() && !box->isReadOnly()) box->stepBy(direction);
    });
    column->addWidget(b);
  }
  const QRect g = box->geometry();
  buttons->setGeometry(g.right() + 1, g.top(), width, g.height());
  buttons->setEnabled(box->isEnabled());
  // The buttons follow the box when code enables or disables it.
  WatchEvents(box, [box, buttons](QEvent* event) {
    if (event->type() == QEvent::EnabledChange) buttons->setEnabled(box->isEnabled());
    return false;
  });
  return buttons;
}
