#!/usr/bin/env bash
# fuzz.sh BUILD SECONDS [TARGET...]: runs the fuzz targets of a QORVEL_FUZZ
# build (every target that has a seed folder in fuzz/corpus/, or those named)
# for SECONDS each, one after the other, and prints each run's figures.
#
#   cmake -S . -B build-fuzz -DQORVEL_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
#   cmake --build build-fuzz -j2
#   tools/fuzz.sh build-fuzz 60        # the short run of CI
#   tools/fuzz.sh build-fuzz 3600      # a long run: an hour per target
#
# New inputs go to BUILD/fuzz/corpus/TARGET (kept between runs, so a later
# run starts where the last one stopped); the committed seeds in
# fuzz/corpus/TARGET are only read. An input that fails a check, crashes,
# leaks or trips a sanitizer is written to BUILD/fuzz/findings/ and the
# script fails; rerun it with `BUILD/fuzz/TARGET FILE` to see the report.
set -uo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:?usage: tools/fuzz.sh BUILD SECONDS [TARGET...]}")
seconds=${2:?usage: tools/fuzz.sh BUILD SECONDS [TARGET...]}
shift 2
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for seeds in fuzz/corpus/*/; do targets+=("$(basename "$seeds")"); done
fi

export QT_QPA_PLATFORM=offscreen
# The Qt targets' one-time allocations are named in the Qt suppression file;
# the other targets have none to name, and the file suppresses nothing of theirs.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan-qt.supp:print_suppressions=0"
mkdir -p "$build/fuzz/findings"
failed=0
for target in "${targets[@]}"; do
  program="$build/fuzz/$target"
  if [ ! -x "$program" ]; then echo "fuzz.sh: $program is not built" >&2; failed=1; continue; fi
  mkdir -p "$build/fuzz/corpus/$target"
  log="$build/fuzz/$target.log"
  "$program" "$build/fuzz/corpus/$target" "$PWD/fuzz/corpus/$target" \
    -max_total_time="$seconds" -timeout=120 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$build/fuzz/findings/$target-" >"$log" 2>&1
  status=$?
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
  cov=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1)
  corpus=$(ls "$build/fuzz/corpus/$target" | wc -l)
  printf '%-18s %s: %s executions, %s, %s inputs in its corpus\n' "$target" \
    "$([ $status -eq 0 ] && echo ok || echo FAILED)" "${runs:-?}" "${cov:-cov ?}" "$corpus"
  if [ $status -ne 0 ]; then
    failed=1
    grep -E 'check failed|ERROR: |SUMMARY|runtime error|Test unit written' "$log" | head -20 >&2
  fi
done
exit $failed
