// PrepareCalendar: fills the calendar's fixed tables in AppState (lunar year
// table, branch list, day officers and their advice), as the window's
// start-up does before its first drawing. Safe to call more than once: only
// the first call fills.
#pragma once

void PrepareCalendar();
