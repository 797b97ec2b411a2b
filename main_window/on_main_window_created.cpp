#include "main_window/on_main_window_created.h"

#include "chrome/apply_window_skin.h"
#include "chrome/program_pictures.h"
#include "core/app_state.h"
#include "main_window/main_window.h"
#include "runtime/control_text.h"
#include "runtime/event_loop.h"

QString DescriptionText() {
  return QStringLiteral(
      "本软件包括阳历、阴历、闰年、闰月、各种节日、节气、天干地支、属相、星座、星期、"
      "传统黄道吉日（黄色）的显示以及每日宜忌提示等。\r\n\r\n"
      "公元记年：0100年-9999年；阴历记年：1881年-2060年；干支记年：1901年-2048年。");
}

void OnMainWindowCreated() {
  WindowRef window = MainWindow();
  if (!window) return;

  // 1. The description text.
  SetControlText(MainControl("编辑框1"), DescriptionText());

  // 2. Display preferences: LoadDisplayPreferences() ticks 干支选框 and
  //    月建选框 from the settings store (runtime/settings_store.h). It comes
  //    with the display preferences; call it here.

  // 3. The entry-field handlers stay silent until step 15.
  appState.startupGuard = 1;
  appState.dayFromGridClick = 0;

  // 4. Themed standard controls.
  EnableThemedControls();

  // 5. The frame: the main window is the first window skinned, so it becomes
  //    the main frame window, gets minimize and close buttons and is shown.
  ApplyWindowSkin(window, MainControl("画板1"), ProgramIcon());

  // 6. Tables, in this order: FillBranchList(), InitDayOfficerTables(),
  //    FillLunarYearTable().
  // 7. appState.gridColumns = 7; appState.gridRows = 6; LayoutGrid().
  // 8. One CurrentDateTime() written as YearOf .. MinuteOf into 年编辑框,
  //    月编辑框, 日编辑框, 时编辑框 and 分编辑框 (SetControlText raises each
  //    box's contentChanged before it returns; the guard keeps it silent).
  // 9. ProcessPendingEvents().
  // 10. ClearGridCells().
  // 11. viewYear from 年编辑框 (TruncToInt(ToNumber(text))); below 100 start-up
  //     ends here, with startupGuard left at 1.
  // 12. viewMonth, viewDay from 月编辑框 and 日编辑框.
  // 13. DrawMonthGrid(viewYear, viewMonth, viewDay).
  // 14. RefreshInfoPanel().
  //     These come with the month grid, the panel and the date entry; insert
  //     them here, in this order, before step 15.

  // 15. Start-up is over.
  appState.startupGuard = 0;
}
