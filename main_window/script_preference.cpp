#include "main_window/script_preference.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "core/date_arithmetic.h"
#include "main_window/calendar_controls.h"
#include "main_window/calendar_handlers.h"
#include "month_view/month_view.h"
#include "runtime/app_state.h"
#include "runtime/settings_store.h"
#include "runtime/window_environment.h"
#include "runtime/window_script.h"

namespace {

const QString kStoredName = QStringLiteral("wz");

// The items of 文字, in the order of Script; each names its script in that
// script, so they are never converted.
const char* const kItemTexts[] = {"简体", "繁體", "香港", "臺灣"};

// Rewrite: every text of the window, and the grid, in the script in force.
void Rewrite() {
  if (!calendarControls.window) return;
  RewriteScriptTexts(calendarControls.window);
  NameControlsForScreenReaders();  // the names come from the labels just written
  ClearGridCells();
  DrawMonthGrid(YearOf(appState.selectedDate), MonthOf(appState.selectedDate), DayOf(appState.selectedDate));
}

}  // namespace

void LoadScriptPreference() {
  const int stored = ReadStoredInts({kStoredName}, -1)[0];
  const WindowEnvironment& e = WindowEnvironmentInForce();
  const Script script = stored >= 0 && stored <= 3
                            ? static_cast<Script>(stored)
                            : ScriptFromLocale(e.lcAll.c_str(), e.lcMessages.c_str(), e.lang.c_str());
  // The converter is opened once per script: a new window in the same
  // script only has its texts written.
  if (script != WindowScript()) SetWindowScript(script, e.openccFolder);
  if (calendarControls.window) RewriteScriptTexts(calendarControls.window);
}

void ChooseWindowScript(Script script) {
  SetWindowScript(script, WindowEnvironmentInForce().openccFolder);
  Rewrite();
  WriteStoredInt(kStoredName, static_cast<int>(script));  // a refused write is ignored
}

void AddScriptMenu(QMenu& menu) {
  QMenu* scripts = menu.addMenu(InWindowScript(QStringLiteral("文字")));
  scripts->setObjectName(QStringLiteral("文字菜单"));
  auto* group = new QActionGroup(scripts);
  for (int i = 0; i < 4; ++i) {
    QAction* item = scripts->addAction(QString::fromUtf8(kItemTexts[i]));
    item->setObjectName(QStringLiteral("文字菜单项") + QString::fromUtf8(kScriptNames[i].data(), kScriptNames[i].size()));
    item->setCheckable(true);
    item->setChecked(static_cast<int>(WindowScript()) == i);
    group->addAction(item);
    QObject::connect(item, &QAction::triggered, scripts, [i] { ChooseWindowScript(static_cast<Script>(i)); });
  }
}
