// The accessible face of a DrawingBoard: what a screen reader is told of a
// board. Its name is the board's accessible name; its value is the text the
// board's owner gives it (DrawingBoard::SetAccessibleValue), such as the
// date a month grid has selected.
#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

// BoardAccessibleFactory: Qt's accessibility asks it for every object; it
// answers for DrawingBoards and leaves every other object to Qt.
QAccessibleInterface* BoardAccessibleFactory(const QString& className, QObject* object);
