#include "runtime/control_text.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "runtime/number_box.h"

QString ControlText(const QWidget* control) {
  if (!control) return {};
  if (auto* box = qobject_cast<const NumberBox*>(control)) return box->Text();
  if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (auto* edit = qobject_cast<const QPlainTextEdit*>(control)) {
    QString text = edit->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
  }
  if (auto* line = qobject_cast<const QLineEdit*>(control)) return line->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
  if (control->isWindow()) return control->windowTitle();
  return {};
}

void SetControlText(QWidget* control, const QString& text) {
  if (!control) return;
  if (auto* box = qobject_cast<NumberBox*>(control)) {
    box->SetText(text);
  } else if (auto* label = qobject_cast<QLabel*>(control)) {
    label->setText(text);
  } else if (auto* edit = qobject_cast<QPlainTextEdit*>(control)) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    edit->setPlainText(shown);
  } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
    line->setText(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    button->setText(text);
  } else if (control->isWindow()) {
    control->setWindowTitle(text);
  }
}
