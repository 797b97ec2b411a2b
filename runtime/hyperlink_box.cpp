#include "runtime/hyperlink_box.h"

#include <QDesktopServices>

QLabel* MakeHyperlinkBox(QWidget* parent, const QString& shown, const QUrl& target) {
  auto* box = new QLabel(parent);
  box->setTextFormat(Qt::RichText);
  box->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                   .arg(target.toString(QUrl::FullyEncoded).toHtmlEscaped(), shown.toHtmlEscaped()));
  box->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  box->setOpenExternalLinks(false);
  box->setProperty("hyperlinkTarget", target);
  QObject::connect(box, &QLabel::linkActivated, box,
                   [](const QString& link) { QDesktopServices::openUrl(QUrl(link)); });
  return box;
}

QUrl HyperlinkTarget(const QLabel* box) { return box->property("hyperlinkTarget").toUrl(); }
