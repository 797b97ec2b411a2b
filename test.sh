#!/usr/bin/env bash
# Builds Qorvel and runs every test through ctest. Installs what it needs on Debian 12.
# In CI (CI=true) warnings are errors, and a second build runs the tests under
# AddressSanitizer and UndefinedBehaviorSanitizer.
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
  ASAN_OPTIONS=detect_leaks=0 \
    build_and_test build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQORVEL_SANITIZE=ON -DQORVEL_BENCH=OFF
fi
