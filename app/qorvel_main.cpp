// qorvel [--tray | --today | --service]: the window program
// (app/program_entry.h: RunQorvel); exit code 0 when the main window is
// closed.
#include <cstdio>

#include "app/program_entry.h"

int main(int argc, char** argv) {
  const WindowEnvironment environment = ReadWindowEnvironment();
  if (!DisplayAvailable(environment)) {
    std::fprintf(stderr,
                 "qorvel: no display (DISPLAY is not set); to run without one: xvfb-run -a %s\n",
                 argc > 0 ? argv[0] : "qorvel");
    return 1;
  }
  return RunQorvel(argc, argv, environment);
}
