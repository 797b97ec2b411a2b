// Event hooks for controls that have no signal of their own for an event
// (a label or picture box pressed, a control enabled or disabled).
#pragma once

#include <QPoint>
#include <QWidget>
#include <functional>

// WatchEvents: runs handler for every event that reaches target, before the
// target sees it. The handler returns true to keep the event from the target.
// The hook lives as long as the target.
void WatchEvents(QObject* target, std::function<bool(QEvent*)> handler);

// ConnectLeftPress: runs handler with the pointer position in the control
// whenever the left mouse button goes down on the control. The control still
// receives the press.
void ConnectLeftPress(QWidget* control, std::function<void(QPoint)> handler);
