// qorvel_first_frame: the window program itself (its main and its
// libraries, nothing else), ending at the main window's first frame.
//
//   qorvel_first_frame START_NS
//
// A start-up hook of the application object puts a FirstPaintWatch on it,
// so the program runs exactly as `qorvel` does up to its first frame and
// then prints the nanoseconds since START_NS (0 when the caller times the
// whole process) and ends. The session bus frees the one instance's name
// when the process ends, so every start is an ordinary first start (run it
// on a session bus of its own: bench/compare.sh starts one).
#include <QCoreApplication>
#include <cstdlib>

#include "bench/startup/first_paint_watch.h"
#include "app/program_entry.h"

namespace {

long long startNs = 0;

void WatchForFirstPaint() { qApp->installEventFilter(new FirstPaintWatch(startNs, qApp)); }
Q_COREAPP_STARTUP_FUNCTION(WatchForFirstPaint)

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) startNs = std::atoll(argv[1]);
  const WindowEnvironment environment = ReadWindowEnvironment();
  int qtArgc = 1;
  return RunQorvel(qtArgc, argv, environment);
}
