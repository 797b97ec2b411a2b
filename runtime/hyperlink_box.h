// HyperlinkBox: a label that shows an address as a link and hands it to the
// desktop (browser, mail program) when activated.
#pragma once

#include <QLabel>
#include <QString>
#include <QUrl>

// MakeHyperlinkBox: a label child of parent showing `shown` as a link to
// target; activating it opens target through the desktop services.
QLabel* MakeHyperlinkBox(QWidget* parent, const QString& shown, const QUrl& target);

// HyperlinkTarget: the address a box made by MakeHyperlinkBox opens.
QUrl HyperlinkTarget(const QLabel* box);
