#!/usr/bin/env bash
# Builds Qorvel and runs every test through ctest. Installs what it needs on Debian 12.
# In CI (CI=true) warnings are errors, a second build runs the tests under
# AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer, and a third
# (clang, libFuzzer) runs every committed fuzz seed and then fuzzes for a
# minute in all, shared among the targets (QORVEL_FUZZ_SECONDS, the total).
# The log gives each phase's time as it ends, and all of them at the end.
set -euo pipefail
cd "$(dirname "$0")"
source tools/ensure-packages.sh

phase_times=()
started=$SECONDS
# phase NAME COMMAND...: runs one command as a named phase and prints its time.
phase() {
  local name=$1 start=$SECONDS status=0
  shift
  echo "test.sh: ${name}..."
  "$@" || status=$?
  local took=$((SECONDS - start))
  local line
  line=$(printf '%-28s %3dm%02ds%s' "$name" $((took / 60)) $((took % 60)) \
    "$([ $status -eq 0 ] || echo "  (failed, exit code $status)")")
  phase_times+=("$line")
  echo "test.sh: time: $line"
  return $status
}
summary() {
  local took=$((SECONDS - started))
  echo "test.sh: the phases' times:"
  printf '  %s\n' "${phase_times[@]}"
  printf '  %-28s %3dm%02ds\n' "all" $((took / 60)) $((took % 60))
}
trap summary EXIT

phase "package check" ensure_packages "${QORVEL_BUILD_PACKAGES[@]}"

jobs=$(nproc)
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
export QT_QPA_PLATFORM=offscreen

quietly() { "$@" >/dev/null; }
# Compiles go through ccache when it is installed (CMakeLists.txt sets the launcher).
build_and_test() {
  local dir=$1; shift
  phase "configure $dir" quietly cmake -S . -B "$dir" -DQORVEL_WERROR=$werror "$@"
  phase "build $dir" cmake --build "$dir" -j "$jobs"
  phase "ctest $dir" ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

build_and_test build -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ "${CI:-}" = "true" ] || [ "${QORVEL_SANITIZE:-}" = "1" ]; then
  # Leaks are reported for every test; the Qt tests name Qt's own one-time
  # allocations in tests/lsan-qt.supp (set by their CMake files).
  ASAN_OPTIONS=detect_leaks=1 \
    build_and_test build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQORVEL_SANITIZE=ON -DQORVEL_BENCH=OFF
fi
if [ "${CI:-}" = "true" ] || [ "${QORVEL_FUZZ:-}" = "1" ]; then
  # The ctest of this build runs every committed seed once: the regression
  # test, which fails the run. The minute of new exploration after it reports
  # what it finds (the inputs are kept in build-fuzz/fuzz/findings/) without
  # failing the run: a finding is mended and its input committed as a seed,
  # so that it then fails every run.
  CC=clang CXX=clang++ build_and_test build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQORVEL_FUZZ=ON
  phase "fuzz (${QORVEL_FUZZ_SECONDS:-60} s in all)" \
    tools/fuzz.sh --total build-fuzz "${QORVEL_FUZZ_SECONDS:-60}" ||
    echo "test.sh: the fuzz run found inputs that break a check; see build-fuzz/fuzz/findings/"
fi
