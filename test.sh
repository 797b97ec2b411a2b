#!/usr/bin/env bash
# Builds Qorvel and runs every test through ctest. Installs what it needs on Debian 12.
# In CI (CI=true) warnings are errors, a second build runs the tests under
# AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer, and a third
# (clang, libFuzzer) runs every fuzz target for a minute.
set -euo pipefail
cd "$(dirname "$0")"
source tools/ensure-packages.sh
ensure_packages "${QORVEL_BUILD_PACKAGES[@]}"

jobs=$(nproc)
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
export QT_QPA_PLATFORM=offscreen

build_and_test() {
  local dir=$1; shift
  cmake -S . -B "$dir" -DQORVEL_WERROR=$werror "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

build_and_test build -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ "${CI:-}" = "true" ] || [ "${QORVEL_SANITIZE:-}" = "1" ]; then
  # Leaks are reported for every test; the Qt tests name Qt's own one-time
  # allocations in tests/lsan-qt.supp (set by their CMake files).
  ASAN_OPTIONS=detect_leaks=1 \
    build_and_test build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQORVEL_SANITIZE=ON -DQORVEL_BENCH=OFF
fi
if [ "${CI:-}" = "true" ] || [ "${QORVEL_FUZZ:-}" = "1" ]; then
  CC=clang CXX=clang++ build_and_test build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQORVEL_FUZZ=ON
  # The committed seeds above are the regression test and fail the run. The
  # minute of new exploration reports what it finds (the inputs are kept in
  # build-fuzz/fuzz/findings/) without failing the run: a finding is mended
  # and its input committed as a seed, so that it then fails every run.
  tools/fuzz.sh build-fuzz "${QORVEL_FUZZ_SECONDS:-60}" ||
    echo "test.sh: the fuzz run found inputs that break a check; see build-fuzz/fuzz/findings/"
fi
