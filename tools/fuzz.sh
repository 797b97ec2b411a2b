#!/usr/bin/env bash
# fuzz.sh [--total] BUILD SECONDS [TARGET...]: runs the fuzz targets of a
# QORVEL_FUZZ build (every target that has a seed folder in fuzz/corpus/, or
# those named), one after the other, and prints each run's figures. SECONDS
# is each target's time; with --total it is the time of all of them together,
# shared out as they run: each target gets the time left divided by the
# targets left (at least a second), so one that stops early leaves its time
# to the others.
#
#   cmake -S . -B build-fuzz -DQORVEL_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
#   cmake --build build-fuzz -j2
#   tools/fuzz.sh --total build-fuzz 60   # the short run of CI: a minute for all
#   tools/fuzz.sh build-fuzz 3600         # a long run: an hour per target
#
# Each run reads the committed seeds in fuzz/corpus/TARGET first (only read,
# never written); new inputs go to BUILD/fuzz/corpus/TARGET (kept between
# runs, so a later run starts where the last one stopped). An input that fails
# a check, crashes, leaks or trips a sanitizer is written to
# BUILD/fuzz/findings/ and the script fails; rerun it with
# `BUILD/fuzz/TARGET FILE` to see the report.
set -uo pipefail
cd "$(dirname "$0")/.."
usage="usage: tools/fuzz.sh [--total] BUILD SECONDS [TARGET...]"
total=0
if [ "${1:-}" = "--total" ]; then total=1; shift; fi
build=$(realpath "${1:?$usage}")
seconds=${2:?$usage}
# libFuzzer reads -max_total_time=0 as no limit at all.
if ! [[ $seconds =~ ^[0-9]+$ ]] || [ $((10#$seconds)) -lt 1 ]; then
  echo "fuzz.sh: SECONDS must be a whole number of seconds, 1 or more; $usage" >&2
  exit 2
fi
seconds=$((10#$seconds))
shift 2
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for seeds in fuzz/corpus/*/; do targets+=("$(basename "$seeds")"); done
fi
deadline=$((SECONDS + seconds))

export QT_QPA_PLATFORM=offscreen
# The Qt targets' one-time allocations are named in the Qt suppression file;
# the other targets have none to name, and the file suppresses nothing of theirs.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan-qt.supp:print_suppressions=0"
mkdir -p "$build/fuzz/findings"
failed=0
left=${#targets[@]}
for target in "${targets[@]}"; do
  share=$seconds
  if [ $total -eq 1 ]; then
    share=$(((deadline - SECONDS) / left))
    [ $share -ge 1 ] || share=1
  fi
  left=$((left - 1))
  program="$build/fuzz/$target"
  if [ ! -x "$program" ]; then echo "fuzz.sh: $program is not built" >&2; failed=1; continue; fi
  mkdir -p "$build/fuzz/corpus/$target"
  log="$build/fuzz/$target.log"
  "$program" "$build/fuzz/corpus/$target" "$PWD/fuzz/corpus/$target" \
    -max_total_time="$share" -timeout=120 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$build/fuzz/findings/$target-" >"$log" 2>&1
  status=$?
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
  cov=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1)
  corpus=$(ls "$build/fuzz/corpus/$target" | wc -l)
  printf '%-24s %s: %s s, %s executions, %s, %s inputs in its corpus\n' "$target" \
    "$([ $status -eq 0 ] && echo ok || echo FAILED)" "$share" "${runs:-?}" "${cov:-cov ?}" "$corpus"
  if [ $status -ne 0 ]; then
    failed=1
    grep -E 'check failed|ERROR: |SUMMARY|runtime error|Test unit written' "$log" | head -20 >&2
  fi
done
exit $failed
