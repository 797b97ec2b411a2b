// The month grid's drawing in the real main window (offscreen): a full
// redraw of a month with both display boxes ticked (the grid menu's
// 显示节假日安排 and 显示民俗节日), the pairs and the officers shown
// (ClearGridCells and DrawMonthGrid), also in traditional script and with
// 1,000 anniversaries, and of a month not drawn for two years,
// a move of the selection (MoveHighlight, two cells and the advice), and
// what the user does: keys on the grid (a new month, the same month, lunar
// months), a click, a wheel notch; and the almanac window opened on a day,
// drawn once and closed (target: under 50 ms). Run with
// QT_QPA_PLATFORM=offscreen (set here when unset).
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QString>

#include "anniversaries/anniversaries_in_force.h"
#include "runtime/app_state.h"
#include "app/program_entry.h"
#include "core/date_arithmetic.h"
#include "secondary_windows/almanac_window.h"
#include "main_window/calendar_controls.h"
#include "month_view/month_view.h"
#include "runtime/drawing_board.h"
#include "runtime/number_box.h"
#include "runtime/song_font.h"
#include "runtime/window_script.h"

namespace {

// ShowAugust2006: the window on 2006-08-15 with both display boxes of the
// grid menu ticked, and the pairs and officers shown.
void ShowAugust2006() {
  const CalendarControls& c = calendarControls;
  c.holidaysItem->setChecked(true);
  c.folkDaysItem->setChecked(true);
  c.sexagenaryBox->setChecked(true);
  c.monthBuildingBox->setChecked(true);
  c.yearField->SetText(QStringLiteral("2006"));
  c.monthField->SetText(QStringLiteral("8"));
  c.dayField->SetText(QStringLiteral("15"));
}

void BM_FullMonthRedraw(benchmark::State& state) {
  ShowAugust2006();
  for (auto _ : state) {
    ClearGridCells();
    DrawMonthGrid(2006, 8, 15);
  }
}
BENCHMARK(BM_FullMonthRedraw)->Unit(benchmark::kMillisecond);

// The same redraw in traditional script, every text of the cells through
// the converter (each distinct text converted once, on the first draw).
// Target: under 2 ms, beside the simplified figure above.
void BM_FullMonthRedrawTraditional(benchmark::State& state) {
  SetWindowScript(Script::Traditional);
  ShowAugust2006();
  for (auto _ : state) {
    ClearGridCells();
    DrawMonthGrid(2006, 8, 15);
  }
  SetWindowScript(Script::Simplified);
}
BENCHMARK(BM_FullMonthRedrawTraditional)->Unit(benchmark::kMillisecond);

// The same redraw with 1,000 anniversaries in force, several on most days
// of the month (their days of 2006 worked out once, on the first draw).
// Target: under 2 ms.
void BM_FullMonthRedrawWithAnniversaries(benchmark::State& state) {
  std::vector<Anniversary> list;
  for (int i = 0; i < 1000; ++i) {
    list.push_back({{AnniversaryCalendar::Lunar, i % 12 + 1, i % 30 + 1, i % 7 == 0}, i % 2 == 0 ? 0 : 1950,
                    "纪念日" + std::to_string(i)});
  }
  PutAnniversariesInForce(std::move(list));
  ShowAugust2006();
  for (auto _ : state) {
    ClearGridCells();
    DrawMonthGrid(2006, 8, 15);
  }
  PutAnniversariesInForce({});
}
BENCHMARK(BM_FullMonthRedrawWithAnniversaries)->Unit(benchmark::kMillisecond);

// A month drawn for the first time in a while: the 24 months of 2006 and
// 2007 in turn, simplified and traditional, so that nothing drawn for the
// month before is still at hand.
void NewMonthRedraw(benchmark::State& state, Script script) {
  SetWindowScript(script);
  ShowAugust2006();
  int step = 0;
  for (auto _ : state) {
    ClearGridCells();
    DrawMonthGrid(2006 + step / 12, step % 12 + 1, 15);
    step = (step + 1) % 24;
  }
  SetWindowScript(Script::Simplified);
}
BENCHMARK_CAPTURE(NewMonthRedraw, simplified, Script::Simplified)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NewMonthRedraw, traditional, Script::Traditional)->Unit(benchmark::kMillisecond);

void BM_SelectionMove(benchmark::State& state) {
  ShowAugust2006();
  int day = 15;
  for (auto _ : state) {
    day = day == 15 ? 16 : 15;
    MoveHighlight(8, day);
  }
}
BENCHMARK(BM_SelectionMove)->Unit(benchmark::kMicrosecond);

// A key on the focused grid, as the user presses it: the key event through
// the grid's hook, the fields written, the panel refreshed and the grid
// redrawn (a new month) or the fill moved (the same month).
void PressKeys(benchmark::State& state, Qt::Key forward, Qt::Key back, bool lunar) {
  ShowAugust2006();
  calendarControls.lunarMode->setChecked(lunar);
  calendarControls.solarMode->setChecked(!lunar);
  bool ahead = false;
  for (auto _ : state) {
    ahead = !ahead;
    QKeyEvent press(QEvent::KeyPress, ahead ? forward : back, Qt::NoModifier);
    QApplication::sendEvent(calendarControls.dateBoard, &press);
  }
  calendarControls.solarMode->setChecked(true);
  calendarControls.lunarMode->setChecked(false);
}
BENCHMARK_CAPTURE(PressKeys, page_down_up_new_month, Qt::Key_PageDown, Qt::Key_PageUp, false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PressKeys, right_left_same_month, Qt::Key_Right, Qt::Key_Left, false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PressKeys, lunar_page_down_up, Qt::Key_PageDown, Qt::Key_PageUp, true)
    ->Unit(benchmark::kMicrosecond);

// A click on another day of the month, for comparison with a key.
void BM_GridClick(benchmark::State& state) {
  ShowAugust2006();
  bool other = false;
  for (auto _ : state) {
    other = !other;
    OnGridClick(other ? 150 : 210, 100);
  }
}
BENCHMARK(BM_GridClick)->Unit(benchmark::kMicrosecond);

// One wheel notch over the grid: a month back or forward.
void BM_WheelNotch(benchmark::State& state) {
  ShowAugust2006();
  bool back = false;
  for (auto _ : state) {
    back = !back;
    const QPointF at(200, 100);
    QWheelEvent wheel(at, at, QPoint(), QPoint(0, back ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(calendarControls.dateBoard, &wheel);
  }
}
BENCHMARK(BM_WheelNotch)->Unit(benchmark::kMicrosecond);

// The almanac window from nothing to its first picture: made, filled with a
// day's page, drawn, and closed.
void BM_OpenAlmanacWindow(benchmark::State& state) {
  int step = 0;
  for (auto _ : state) {
    auto* window = new AlmanacWindow(calendarControls.window);
    window->ShowDay(MakeDate(2024, 9, 1 + step++ % 28, 0, 0, 0));
    window->show();
    benchmark::DoNotOptimize(window->grab());
    delete window;
  }
}
BENCHMARK(BM_OpenAlmanacWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  InitAppState();
  QApplication app(argc, argv);
  InstallSongFontSubstitutes();
  LoadMainWindow();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
