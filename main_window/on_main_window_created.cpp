#include "main_window/on_main_window_created.h"

#include "chrome/apply_window_skin.h"
#include "chrome/program_pictures.h"
#include "core/date_value.h"
#include "core/lunar_year_table.h"
#include "runtime/app_state.h"
#include "main_window/calendar_handlers.h"
#include "main_window/main_window.h"
#include "runtime/control_text.h"
#include "runtime/event_loop.h"
#include "runtime/window_script.h"

QString DescriptionText() {
  const auto year = [](int y) { return QStringLiteral("%1").arg(y, 4, 10, QLatin1Char('0')); };
  return QStringLiteral(
             "本软件包括阳历、阴历、闰年、闰月、各种节日、节气、天干地支、属相、星座、星期、"
             "传统黄道吉日（黄色）的显示以及每日宜忌提示等。\r\n\r\n"
             "公元记年：%1年-%2年；阴历记年：%3年-%4年；干支记年：%5年-%6年。")
      .arg(year(kFirstYear), year(kLastYear), year(kLunarTableFirstYear), year(kLunarTableLastYear),
           year(kAlmanacFirstYear), year(kAlmanacLastYear));
}

void OnMainWindowCreated() {
  WindowRef window = MainWindow();
  if (!window) return;

  // The description text.
  SetScriptText(MainControl("编辑框1"), DescriptionText());

  // Display preferences, once the calendar's handlers are bound to their
  //  controls.
  ConnectCalendarEvents(window);
  LoadDisplayPreferences();

  // The entry-field handlers stay silent until start-up is over.
  appState.startupGuard = 1;
  appState.dayFromGridClick = 0;

  // Themed standard controls.
  EnableThemedControls();

  // The frame: the main window is the first window skinned, so it becomes
  //  the main frame window, gets minimize and close buttons and is shown.
  ApplyWindowSkin(window, MainControl("画板1"), ProgramIcon());

  // Tables, grid layout, today into the entry fields, the month and
  //  the panel; a year below 100 read back ends start-up here, with
  //  startupGuard left at 1.
  if (!StartCalendar()) return;

  // Start-up is over.
  appState.startupGuard = 0;
}
