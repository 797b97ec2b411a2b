// The calendar tests' entry: every test runs in a fresh, private desktop
// session: XDG_RUNTIME_DIR a new 0700 folder, XDG_CONFIG_HOME (the user's
// settings) and XDG_CONFIG_DIRS (the machine-wide settings) temporary
// folders, XDG_DATA_HOME and XDG_DATA_DIRS (the holiday files) too, the
// offscreen platform unless another is asked for.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>

#include "runtime/song_font.h"
#include "tests/calendar/calendar_window.h"

int RunStartupTests(int argc, char** argv);
int RunGridDrawingTests(int argc, char** argv);
int RunEntryPanelTests(int argc, char** argv);
int RunPreferencesTests(int argc, char** argv);
int RunHolidayMarksTests(int argc, char** argv);
int RunNavigationTests(int argc, char** argv);
int RunAnniversaryMarksTests(int argc, char** argv);
int RunAlmanacWindowTests(int argc, char** argv);
int RunHolidayImportWindowTests(int argc, char** argv);
int RunHolidayUpdateWindowTests(int argc, char** argv);
int RunFolkDaysAndWeeksTests(int argc, char** argv);
int RunOfficersAsPrintedTests(int argc, char** argv);
int RunWindowScriptTests(int argc, char** argv);
int RunCellPicturesTests(int argc, char** argv);
int RunRegionTests(int argc, char** argv);
int RunPagePrintingTests(int argc, char** argv);

int main(int argc, char** argv) {
  QTemporaryDir session;
  if (!PreparePrivateSession(session)) return 2;

  QApplication app(argc, argv);
  InstallSongFontSubstitutes();
  int failed = 0;
  failed += RunStartupTests(argc, argv);
  failed += RunGridDrawingTests(argc, argv);
  failed += RunEntryPanelTests(argc, argv);
  failed += RunHolidayMarksTests(argc, argv);
  failed += RunNavigationTests(argc, argv);
  failed += RunAnniversaryMarksTests(argc, argv);
  failed += RunAlmanacWindowTests(argc, argv);
  failed += RunHolidayImportWindowTests(argc, argv);
  failed += RunHolidayUpdateWindowTests(argc, argv);
  failed += RunFolkDaysAndWeeksTests(argc, argv);
  failed += RunOfficersAsPrintedTests(argc, argv);
  failed += RunWindowScriptTests(argc, argv);
  failed += RunCellPicturesTests(argc, argv);
  failed += RunRegionTests(argc, argv);
  failed += RunPagePrintingTests(argc, argv);
  failed += RunPreferencesTests(argc, argv);  // last: it leaves unwritten settings in memory
  return failed == 0 ? 0 : 1;
}
