// The month grid's drawing in the real main window (offscreen): a full
// redraw of a month with both display boxes ticked (ClearGridCells and
// DrawMonthGrid), and a move of the selection (MoveHighlight, two cells and
// the advice). Run with QT_QPA_PLATFORM=offscreen (set here when unset).
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QString>

#include "runtime/app_state.h"
#include "main_window/program_entry.h"
#include "main_window/calendar_controls.h"
#include "month_view/month_view.h"
#include "runtime/number_box.h"
#include "runtime/song_font.h"

namespace {

// ShowAugust2006: the window on 2006-08-15 with both boxes ticked.
void ShowAugust2006() {
  const CalendarControls& c = calendarControls;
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

void BM_SelectionMove(benchmark::State& state) {
  ShowAugust2006();
  int day = 15;
  for (auto _ : state) {
    day = day == 15 ? 16 : 15;
    MoveHighlight(8, day);
  }
}
BENCHMARK(BM_SelectionMove)->Unit(benchmark::kMicrosecond);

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
