#include "runtime/message_box.h"

#include <QMessageBox>

void ShowMessageBox(const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok);
  box.setObjectName(QStringLiteral("messageBox"));
  box.exec();
}
