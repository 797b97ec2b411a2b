#include "runtime/app_state.h"
#include "month_view/month_view.h"
#include "runtime/event_loop.h"

// MoveHighlight: the new cell first (with its advice), then the old one in
// white unless it is the same cell; moving onto the filled cell repaints it
// filled and rewrites its advice.
void MoveHighlight(int month, int day) {
  appState.adviceRequested = 1;
  DrawGridCell(month, day, HighlightColour);
  appState.adviceRequested = 0;
  ProcessPendingEvents();
  if (appState.highlightDay != day) DrawGridCell(month, appState.highlightDay, UnselectedColour);
  ProcessPendingEvents();
  appState.highlightDay = day;
}
