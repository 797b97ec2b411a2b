#include "runtime/window_environment.h"

#include <utility>

namespace {

WindowEnvironment& InForce() {
  static WindowEnvironment environment;
  return environment;
}

}  // namespace

const WindowEnvironment& WindowEnvironmentInForce() { return InForce(); }

void PutWindowEnvironment(WindowEnvironment environment) { InForce() = std::move(environment); }
