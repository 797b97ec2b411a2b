#include "runtime/app_state.h"

AppState appState;

void InitAppState() { appState = AppState{}; }

void ReleaseAppState() {
  // Assigning a fresh record releases every text (the tables keep their
  // fixed sizes, with empty entries).
  appState = AppState{};
}
