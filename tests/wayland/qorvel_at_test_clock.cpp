// qorvel_at_test_clock: the window program `qorvel` whole (RunQorvel, with
// its arguments, e.g. --tray), its clock stopped at the window tests' moment
// (tests/window_test_clock.h), so that a window started in another process,
// under another display server, shows the same day and time to the pixel.
// Exit code as qorvel's.
#include "app/program_entry.h"
#include "tests/window_test_clock.h"

int main(int argc, char** argv) {
  StopWindowClockAt(TestClockMoment());
  return RunQorvel(argc, argv, ReadWindowEnvironment());
}
