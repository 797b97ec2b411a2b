// startup_bench: the time from starting a process to the first painted frame
// of its window: the calendar's main window (skinned, all controls) against
// an empty 556 x 456 Qt window.
//
// Each iteration starts this program again as a child ("--child=qorvel" or
// "--child=empty"), which builds its window, waits for the window's first
// paint, lets it finish, and exits; the benchmark times start to exit.
// The platform is offscreen unless QT_QPA_PLATFORM says otherwise (run with
// QT_QPA_PLATFORM=xcb under a display to include the X server).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/app_state.h"
#include "main_window/program_entry.h"
#include "runtime/song_font.h"

extern char** environ;

namespace {

// Quits the event loop once any widget has been painted (the frame is done
// when that paint and the flush that follows it have been handled).
class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    }
    return false;
  }

 private:
  bool seen_ = false;
};

int RunChild(const std::string& which, int argc, char** argv) {
  if (which == "qorvel") InitAppState();
  QApplication app(argc, argv);
  FirstPaint watch;
  if (which == "qorvel") {
    InstallSongFontSubstitutes();
    app.installEventFilter(&watch);
    LoadMainWindow();
    return QApplication::exec();
  }
  QWidget window;
  window.resize(556, 456);
  app.installEventFilter(&watch);
  window.show();
  return QApplication::exec();
}

void StartToFirstFrame(benchmark::State& state, const char* which) {
  std::string arg = std::string("--child=") + which;
  char* childArgv[] = {const_cast<char*>("startup_bench"), arg.data(), nullptr};
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, childArgv, environ) != 0) {
      state.SkipWithError("could not start the child");
      return;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the child failed");
      return;
    }
  }
}

}  // namespace

BENCHMARK_CAPTURE(StartToFirstFrame, empty_qt_window, "empty")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(StartToFirstFrame, qorvel_main_window, "qorvel")->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--child=", 8) == 0) return RunChild(argv[i] + 8, 1, argv);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    char dir[] = "/tmp/qorvel-bench-XXXXXX";
    if (mkdtemp(dir)) setenv("XDG_RUNTIME_DIR", dir, 1);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
