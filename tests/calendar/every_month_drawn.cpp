// A long run, not part of ctest: every month 0100-01..9999-12 drawn once on
// the real window's grid, both display boxes ticked, the 15th selected.
// Built with the sanitizers it shows that no month trips them; it fails when
// a drawn month is not the one asked for or its fill is not on the 15th.
//
//   every_month_drawn            (target every_month_long_run runs it)
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

#include "core/date_value.h"
#include "main_window/calendar_controls.h"
#include "month_view/month_view.h"
#include "runtime/app_state.h"
#include "runtime/song_font.h"
#include "tests/calendar/calendar_window.h"

int main(int argc, char** argv) {
  QTemporaryDir session;
  if (!PreparePrivateSession(session)) return 2;
  QApplication app(argc, argv);
  InstallSongFontSubstitutes();
  OpenCalendar();
  calendarControls.sexagenaryBox->click();
  calendarControls.monthBuildingBox->click();
  if (!calendarControls.sexagenaryBox->isChecked() || !calendarControls.monthBuildingBox->isChecked()) return 1;

  QElapsedTimer clock;
  clock.start();
  long months = 0;
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    for (int month = 1; month <= 12; ++month, ++months) {
      ClearGridCells();
      DrawMonthGrid(year, month, 15);
      if (appState.viewYear != year || appState.viewMonth != month || appState.highlightDay != 15) {
        std::printf("%04d-%02d: the grid shows %d-%d, day %d filled\n", year, month, appState.viewYear,
                    appState.viewMonth, appState.highlightDay);
        return 1;
      }
    }
    if (year % 1000 == 0) std::printf("%d done, %.0f s\n", year, clock.elapsed() / 1000.0);
  }
  std::printf("every month drawn: %ld months in %.1f s\n", months, clock.elapsed() / 1000.0);
  CloseCalendar();
  return 0;
}
