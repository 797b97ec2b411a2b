// startup_bench: the time from starting a process to the first painted frame
// of its window: the calendar's main window (skinned, all controls, the month
// drawn) against an empty 556 x 456 Qt window, and, as the floor for any
// window that shows Chinese text, the same window with one label "星期日"
// in the Song face (the first text loads the font system and the face).
// The calendar's child claims the one instance on the session bus first, as
// the program does; a variant without the claim, and the claim alone, show
// what it costs. The benchmark runs on a session bus of its own
// (dbus-run-session), never the user's.
//
// Each iteration starts this program again as a child ("--child=qorvel" or
// "--child=empty") with the parent's clock reading at the start. The child
// builds its window, waits until the first paint event has been handled (and
// the frame with it), and reports how long that took since the parent
// started it; it then leaves at once, so tearing down is not counted.
// The platform is offscreen unless QT_QPA_PLATFORM says otherwise (run with
// QT_QPA_PLATFORM=xcb under a display to include the X server).
// The empty children here load every library the calendar links; the
// programs empty_qt_window (Qt Widgets alone) and qorvel_first_frame (the
// window program itself) beside this one are the fair pair for a whole
// process, which bench/compare.sh times.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "runtime/app_state.h"
#include "runtime/single_instance.h"
#include "app/program_entry.h"
#include "runtime/song_font.h"
#include "bench/startup/first_paint_watch.h"

extern char** environ;

namespace {

constexpr const char* kId = "org.example.qorvel.Qorvel";

int RunChild(const std::string& which, long long startNs, int argc, char** argv) {
  const bool qorvel = which.rfind("qorvel", 0) == 0;
  if (qorvel) InitAppState();
  QApplication app(argc, argv);
  FirstPaintWatch watch(startNs);
  app.installEventFilter(&watch);
  if (qorvel) {
    // As the program does: claim the one instance first. The child before
    // this one has ended, and the bus has freed the name with it.
    const WindowEnvironment environment = ReadWindowEnvironment();
    SingleInstance instance(QString::fromLatin1(kId), {});
    if (which != "qorvel_unclaimed" && instance.Claim() != SingleInstance::Claimed::kFirst) return 1;
    InstallSongFontSubstitutes();
    LoadMainWindow(environment);
    return QApplication::exec();
  }
  QWidget window;
  window.resize(556, 456);
  if (which == "label") {
    InstallSongFontSubstitutes();
    auto* label = new QLabel(QStringLiteral("星期日"), &window);
    label->setFont(SongFont(12));
    label->setGeometry(8, 140, 61, 24);
  }
  window.show();
  return QApplication::exec();
}

void StartToFirstFrame(benchmark::State& state, const char* which) {
  for (auto _ : state) {
    int out[2];
    if (pipe(out) != 0) {
      state.SkipWithError("no pipe");
      return;
    }
    std::string arg = std::string("--child=") + which;
    std::string start = std::to_string(SteadyNowNs());
    char* childArgv[] = {const_cast<char*>("startup_bench"), arg.data(), start.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, childArgv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
      close(out[0]);
      state.SkipWithError("could not start the child");
      return;
    }
    char buffer[64] = {};
    const ssize_t got = read(out[0], buffer, sizeof buffer - 1);
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (got <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the child failed");
      return;
    }
    state.SetIterationTime(std::atoll(buffer) / 1e9);
  }
}

}  // namespace

BENCHMARK_CAPTURE(StartToFirstFrame, empty_qt_window, "empty")->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_CAPTURE(StartToFirstFrame, qt_window_one_song_label, "label")->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_CAPTURE(StartToFirstFrame, qorvel_main_window, "qorvel")->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_CAPTURE(StartToFirstFrame, qorvel_main_window_without_instance_check, "qorvel_unclaimed")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// The one-instance check alone, as a first start makes it: the connection
// to the session bus (made once per process), the object registered, the
// name asked for and given; and given up, as the program's end gives it up.
void BM_SingleInstanceClaim(benchmark::State& state) {
  int argc = 1;
  char name[] = "startup_bench";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  for (auto _ : state) {
    SingleInstance instance(QString::fromLatin1(kId), {});
    if (instance.Claim() != SingleInstance::Claimed::kFirst) state.SkipWithError("the name is not free");
  }
}
BENCHMARK(BM_SingleInstanceClaim)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  if (argc >= 3 && std::strncmp(argv[1], "--child=", 8) == 0)
    return RunChild(argv[1] + 8, std::atoll(argv[2]), 1, argv);
  // Again on a session bus of its own, which ends with it; its children
  // inherit it.
  if (!std::getenv("QORVEL_BENCH_OWN_BUS")) {
    setenv("QORVEL_BENCH_OWN_BUS", "1", 1);
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0) return 1;
    std::vector<char*> again{const_cast<char*>("dbus-run-session"), const_cast<char*>("--"), self};
    for (int i = 1; i < argc; ++i) again.push_back(argv[i]);
    again.push_back(nullptr);
    execvp("dbus-run-session", again.data());
    std::perror("startup_bench: dbus-run-session");
    return 1;
  }
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    // A desktop session's runtime folder lives in memory (/run/user/UID);
    // so does this one where the machine has /dev/shm.
    char shm[] = "/dev/shm/qorvel-bench-XXXXXX";
    char tmp[] = "/tmp/qorvel-bench-XXXXXX";
    if (const char* dir = mkdtemp(shm) ? shm : mkdtemp(tmp)) setenv("XDG_RUNTIME_DIR", dir, 1);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
