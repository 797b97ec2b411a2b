// tray_bench: `qorvel --tray` from process start to its icon, and the
// resident memory after a day of the tray's minute checks.
//
// StartToTrayIcon starts this program again as a child ("--child=tray" with
// the parent's clock reading), which does what `qorvel --tray` does (the
// one-instance claim, the fonts, the user's holidays and anniversaries, the
// tray started and its icon drawn for today at the size of a 22-pixel
// panel, as the tray host asks for it; the hidden main window is
// built after that, on the event loop's next turn) and reports how long that
// took; the drawing of the icon alone is measured apart.
//
// DayOfChecks runs the 1,440 checks of a day with the window's clock moved
// a minute each time, 20 anniversaries and the compiled holiday table in
// force, the reminders planned at each (the session bus is one that does not
// exist, so every notification is refused and planned again, the busiest
// case), and reports VmRSS afterwards as the counter rss_MB.
// The platform is offscreen unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "anniversaries/anniversaries_in_force.h"
#include "core/date_arithmetic.h"
#include "main_window/calendar_handlers.h"
#include "main_window/main_window.h"
#include "app/program_entry.h"
#include "tray/tray.h"
#include "tray/tray_icon_picture.h"
#include "main_window/window_clock.h"
#include "runtime/app_state.h"
#include "runtime/single_instance.h"
#include "runtime/song_font.h"

extern char** environ;

namespace {

constexpr const char* kId = "org.example.qorvel.Qorvel";

long long NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  }
  return 0;
}

int RunChild(long long startNs, int argc, char** argv) {
  InitAppState();
  QApplication app(argc, argv);
  const WindowEnvironment environment = ReadWindowEnvironment();
  SingleInstance instance(QString::fromLatin1(kId), {QStringLiteral("today"), QStringLiteral("tray")});
  if (instance.Claim(QStringLiteral("tray")) == SingleInstance::Claimed::kHanded) return 1;
  InstallSongFontSubstitutes();
  // StartTray's steps up to the icon where the desktop has a tray (the
  // offscreen platform has none: StartTray would build and show the window
  // at once there instead of on the next turn).
  PutWindowEnvironment(environment);
  LoadUserTables();
  Tray tray(kId, std::string());
  tray.Start();
  // The icon's images are drawn when the desktop asks for them: ask for the
  // one a 22-pixel panel shows, as the tray host would.
  benchmark::DoNotOptimize(tray.DayIcon().pixmap(22).cacheKey());
  std::printf("%lld\n", NowNs() - startNs);
  std::fflush(stdout);
  _exit(0);
}

void StartToTrayIcon(benchmark::State& state) {
  for (auto _ : state) {
    int out[2];
    if (pipe(out) != 0) return state.SkipWithError("no pipe");
    std::string arg = "--child=tray", start = std::to_string(NowNs());
    char* childArgv[] = {const_cast<char*>("tray_bench"), arg.data(), start.data(), nullptr};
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
      return state.SkipWithError("could not start the child");
    }
    char buffer[64] = {};
    const ssize_t got = read(out[0], buffer, sizeof buffer - 1);
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (got <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return state.SkipWithError("the child failed");
    state.SetIterationTime(std::atoll(buffer) / 1e9);
  }
}
BENCHMARK(StartToTrayIcon)->Unit(benchmark::kMillisecond)->UseManualTime();

// The icon of a day as a 22-pixel panel takes it, and every image of it.
void TrayIconAtPanelSize(benchmark::State& state) {
  const DateValue day = MakeDate(2026, 2, 17, 0, 0, 0);
  for (auto _ : state) benchmark::DoNotOptimize(TrayIconFor(day).pixmap(22).cacheKey());
}
BENCHMARK(TrayIconAtPanelSize)->Unit(benchmark::kMillisecond);

void TrayIconEveryImage(benchmark::State& state) {
  const DateValue day = MakeDate(2026, 2, 17, 0, 0, 0);
  for (auto _ : state) {
    const QIcon icon = TrayIconFor(day);
    for (int side : {16, 22, 24, 32, 48, 64}) {
      for (qreal ratio : {1.0, 2.0}) benchmark::DoNotOptimize(icon.pixmap(QSize(side, side), ratio).cacheKey());
    }
  }
}
BENCHMARK(TrayIconEveryImage)->Unit(benchmark::kMillisecond);

void DayOfChecks(benchmark::State& state) {
  std::vector<Anniversary> list;
  for (int i = 0; i < 20; ++i) {
    list.push_back({{AnniversaryCalendar::Lunar, 1 + i % 12, 1 + (i * 7) % 30, false}, 1950 + i,
                    "生日" + std::to_string(i)});
  }
  PutAnniversariesInForce(list);
  LoadMainWindow();
  for (auto _ : state) {
    DateValue now = MakeDate(2026, 10, 11, 0, 0, 0);
    SetWindowClock([&now] { return now; });
    Tray tray(kId, std::string());
    tray.Start();
    for (int minute = 0; minute < 24 * 60; ++minute) {
      now += 1.0 / (24 * 60);
      tray.Check();
      QCoreApplication::processEvents();
    }
  }
  state.counters["rss_MB"] = ResidentMegabytes();
  SetWindowClock({});
}
BENCHMARK(DayOfChecks)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strncmp(argv[1], "--child=", 8) == 0) return RunChild(std::atoll(argv[2]), 1, argv);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // A bus that is not there: notifications are refused at once.
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/qorvel-bench-bus", 1);
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    char tmp[] = "/tmp/qorvel-bench-XXXXXX";
    if (const char* dir = mkdtemp(tmp)) setenv("XDG_RUNTIME_DIR", dir, 1);
  }
  char state[] = "/tmp/qorvel-bench-state-XXXXXX";
  if (const char* dir = mkdtemp(state)) setenv("XDG_STATE_HOME", dir, 1);
  benchmark::Initialize(&argc, argv);
  InitAppState();
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  InstallSongFontSubstitutes();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
