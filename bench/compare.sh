#!/usr/bin/env bash
# compare.sh: Qorvel's start-up and speed side by side with what it is held
# to, in one run, since a shared machine's absolute times drift from minute
# to minute and only ratios taken in the same minute mean anything.
#
#   bench/compare.sh [--build DIR] [--before DIR] [--rounds N]
#
#   --build DIR    the build to measure (default: build, beside this script's
#                  folder); its qorvel-cal and benchmark programs are found
#                  anywhere under DIR
#   --before DIR   a second build (a build folder, or a folder holding its
#                  qorvel-cal and benchmark programs, e.g. bench/): each
#                  command below is then run in both, before against after
#   --rounds N     rounds of each comparison (default 21; each round runs
#                  both sides once, in turns A B A B, so that a slow minute
#                  weighs on both; 3 for a command that takes over a
#                  second); the figure is the median
#
# What it prints, one line per comparison, medians in milliseconds:
#   qorvel-cal 2024 2 and qorvel-cal today against `cal 2 2024`;
#   the window's first frame and the tray's first icon against an empty Qt
#   window and against one label in the Song face (bench/startup's
#   qorvel_first_frame, the window program ending at its first frame, and
#   tray_bench's child, against empty_qt_window, which links Qt Widgets
#   alone; each timed as a whole process, which ends at once after that
#   frame; a build without these uses startup_bench's children);
#   qorvel-cal print 2026 (the year page as PDF) against the export of the
#   same year and against bench/print's one_line_pdf (one line written as a
#   PDF by cairo and Pango, the floor of any page), and print 2026 --months;
#   with --before: qorvel-cal 2024 2, today, export 1881-01-30 2060-12-31,
#   ics --anniversaries 100 9999 with one anniversary, moons 3150 (a year
#   outside the committed tables), and the in-process figures of the Google
#   Benchmark programs both builds have (every day described, the almanac
#   of every day, a year computed the first time, the month's redraw).
# Each line gives the wall time and, where perf is installed, the CPU time
# (task-clock) of the process, with the ratio of each.
#
# Nothing it runs sees the user's files or session: HOME and the XDG
# folders point into a temporary folder, removed at the end, and the
# programs run on a session bus of the run's own. The window's children run
# on the offscreen platform unless QT_QPA_PLATFORM says otherwise. Tools:
# bash, sort, awk, dbus-run-session (Debian's dbus) and, when present, perf.
set -euo pipefail

# The window's starts claim their one instance on the session bus: on a bus
# of this run's own (dbus-run-session, Debian's dbus), never the user's,
# which ends with the run.
if [ -z "${QORVEL_COMPARE_OWN_BUS:-}" ]; then
  QORVEL_COMPARE_OWN_BUS=1 exec dbus-run-session -- "$0" "$@"
fi

here=$(cd "$(dirname "$0")" && pwd)
build="$here/../build"
before=""
rounds=21
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --before) before=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    -h|--help) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    *) echo "compare.sh: unknown argument $1 (see --help)" >&2; exit 2 ;;
  esac
done
case "$rounds" in ''|*[!0-9]*|0) echo "compare.sh: --rounds takes a positive number" >&2; exit 2 ;; esac

# A folder of its own for every file the programs read or write.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/qorvel-compare-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
trap 'exit 130' INT TERM
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" \
  XDG_STATE_HOME="$scratch/state" XDG_CACHE_HOME="$scratch/cache" XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME" "$XDG_CACHE_HOME"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
# One anniversary, for `ics --anniversaries` (the file is read by every
# command that shows anniversaries, on both sides alike).
anniversaries="$scratch/one-anniversary"
mkdir -p "$anniversaries/qorvel"
printf '八月廿一\t1936\t生日\n' >"$anniversaries/qorvel/anniversaries.tsv"

# find_program DIR NAME: the executable NAME under DIR (empty when none).
find_program() {
  [ -n "$1" ] && [ -d "$1" ] || return 0
  find "$1" -maxdepth 4 -type f -name "$2" -perm -u+x 2>/dev/null | sort | head -n 1
}

use_perf=0
if command -v perf >/dev/null && perf stat -x, -e task-clock -- true >/dev/null 2>&1; then use_perf=1; fi

# run_once CMD...: "WALL_MS CPU_MS" of one run of CMD (CPU "-" without perf).
run_once() {
  if [ $use_perf = 1 ]; then
    perf stat -x, -e task-clock -e duration_time -o "$scratch/stat" -- "$@" >/dev/null 2>&1 </dev/null ||
      { echo "compare.sh: failed: $*" >&2; return 1; }
    awk -F, '$3 == "task-clock" { cpu = $1 } $3 == "duration_time" { wall = $1 / 1e6 }
             END { printf "%.3f %.3f\n", wall, cpu }' "$scratch/stat"
  else
    local start=$EPOCHREALTIME
    "$@" >/dev/null 2>&1 </dev/null || { echo "compare.sh: failed: $*" >&2; return 1; }
    local end=$EPOCHREALTIME
    awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f -\n", (e - s) * 1000 }'
  fi
}

# median FILE COLUMN: the median of a column of numbers.
median() {
  awk -v c="$2" '{ print $c }' "$1" | sort -g |
    awk '{ v[NR] = $1 } END { if (NR == 0 || v[1] == "-") print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "-" || b == "-" || b == 0) print "-"; else printf "%.2f", a / b }'; }

# compare TITLE LABEL_A LABEL_B -- CMD_A... -- CMD_B...: both commands in
# turns, then one line: the medians of A and of B and A / B.
compare() {
  local title=$1 a_label=$2 b_label=$3; shift 3
  [ "$1" = "--" ] && shift
  local a=() b=()
  while [ "$1" != "--" ]; do a+=("$1"); shift; done
  shift
  b=("$@")
  : >"$scratch/a"; : >"$scratch/b"
  # A first run of each warms the caches; a command that takes over a
  # second gets 3 rounds.
  local warm n=$rounds i
  warm=$(run_once "${a[@]}") && run_once "${b[@]}" >/dev/null || return 0
  awk -v w="${warm%% *}" 'BEGIN { exit !(w > 1000) }' && [ "$n" -gt 3 ] && n=3
  for ((i = 0; i < n; i++)); do
    run_once "${a[@]}" >>"$scratch/a" || return 0
    run_once "${b[@]}" >>"$scratch/b" || return 0
  done
  local aw bw ac bc
  aw=$(median "$scratch/a" 1); bw=$(median "$scratch/b" 1)
  ac=$(median "$scratch/a" 2); bc=$(median "$scratch/b" 2)
  printf '%-44s %9s %9s %7s   %9s %9s %7s\n' "$title" "$a_label" "$b_label" "" "$a_label" "$b_label" ""
  printf '%-44s %9.2f %9.2f %7s   %9s %9s %7s\n' "" "$aw" "$bw" "$(ratio "$aw" "$bw")" "$ac" "$bc" "$(ratio "$ac" "$bc")"
}

cal_after=$(find_program "$build" qorvel-cal)
[ -n "$cal_after" ] || { echo "compare.sh: no qorvel-cal under $build (build it first)" >&2; exit 2; }
echo "build: $build${before:+; before: $before}; $rounds rounds; medians in ms$([ $use_perf = 1 ] || echo '; no perf: wall only')"
printf '%-44s %9s %9s %7s   %9s %9s %7s\n' "" "wall" "wall" "ratio" "cpu" "cpu" "ratio"

echo "== qorvel-cal against cal"
if command -v cal >/dev/null; then
  compare "qorvel-cal 2024 2 / cal 2 2024" qorvel cal -- "$cal_after" 2024 2 -- cal 2 2024
  compare "qorvel-cal today / cal 2 2024" qorvel cal -- "$cal_after" today -- cal 2 2024
else
  echo "(no cal: install ncal)"
fi

echo
echo "== the window against an empty Qt window"
startup=$(find_program "$build" startup_bench)
tray=$(find_program "$build" tray_bench)
empty=$(find_program "$build" empty_qt_window)
first_frame=$(find_program "$build" qorvel_first_frame)
if [ -n "$empty" ] && [ -n "$first_frame" ]; then
  # The fair pair: the window program itself against a program that links
  # Qt Widgets alone; beside them the floor of any window that writes
  # Chinese (one label in the Song face).
  compare "first frame / empty window" qorvel empty -- "$first_frame" 0 -- "$empty" 0
  compare "first frame / one Song label" qorvel label -- "$first_frame" 0 -- "$empty" 0 label
  compare "one Song label / empty window" label empty -- "$empty" 0 label -- "$empty" 0
  if [ -n "$tray" ]; then
    compare "tray's first icon / empty window" tray empty -- "$tray" --child=tray 0 -- "$empty" 0
    compare "tray's first icon / one Song label" tray label -- "$tray" --child=tray 0 -- "$empty" 0 label
  fi
elif [ -n "$startup" ]; then
  # An older build: its empty window is startup_bench's own child, which
  # loads every library the program links.
  compare "first frame / empty window (in startup_bench)" qorvel empty \
    -- "$startup" --child=qorvel 0 -- "$startup" --child=empty 0
  if [ -n "$tray" ]; then
    compare "tray's first icon / empty window (in startup_bench)" tray empty \
      -- "$tray" --child=tray 0 -- "$startup" --child=empty 0
  fi
else
  echo "(no startup_bench under $build: a build with QORVEL_GUI and QORVEL_BENCH)"
fi

echo
echo "== the printed pages"
one_line=$(find_program "$build" one_line_pdf)
compare "print 2026 / export of 2026" print export \
  -- "$cal_after" print 2026 -o "$scratch/year.pdf" -- "$cal_after" export 2026-01-01 2026-12-31 --output "$scratch/year.tsv"
if [ -n "$one_line" ]; then
  # The floor: one line in the print face written as a PDF by cairo and Pango.
  compare "print 2026 / one line as PDF" print line -- "$cal_after" print 2026 -o "$scratch/year.pdf" \
    -- "$one_line" "$scratch/line.pdf"
  compare "print 2026 --months / one line as PDF" print line \
    -- "$cal_after" print 2026 --months -o "$scratch/months.pdf" -- "$one_line" "$scratch/line.pdf"
fi

[ -n "$before" ] || exit 0
cal_before=$(find_program "$before" qorvel-cal)
echo
echo "== before against after (ratio after / before)"
if [ -n "$cal_before" ]; then
  for args in "2024 2" "today" "export 1881-01-30 2060-12-31" "moons 3150"; do
    # shellcheck disable=SC2086  # the words of args are the arguments
    compare "qorvel-cal $args" after before -- "$cal_after" $args -- "$cal_before" $args
  done
  XDG_DATA_HOME="$anniversaries" compare "qorvel-cal ics --anniversaries 100 9999" after before \
    -- "$cal_after" ics --anniversaries 100 9999 -- "$cal_before" ics --anniversaries 100 9999
else
  echo "(no qorvel-cal under $before)"
fi
startup_before=$(find_program "$before" startup_bench)
if [ -n "$startup" ] && [ -n "$startup_before" ]; then
  compare "first frame" after before -- "$startup" --child=qorvel 0 -- "$startup_before" --child=qorvel 0
fi
tray_before=$(find_program "$before" tray_bench)
if [ -n "$tray" ] && [ -n "$tray_before" ]; then
  compare "tray's first icon" after before -- "$tray" --child=tray 0 -- "$tray_before" --child=tray 0
fi

# In-process figures: each benchmark program of both builds runs the
# benchmarks named here once per round, in turns; the median of its real
# time. A benchmark only one build has is left out.
echo
echo "== in process (Google Benchmark, real time; ratio after / before)"
bench_rounds=$(( rounds < 5 ? rounds : 5 ))
for entry in "lunar_service_bench:BM_GridFieldsAllDays|BM_AlmanacAllDays|BM_FirstCallInNewYear|BM_MoonPhasesOfYearCold" \
             "month_view_bench:BM_FullMonthRedraw$"; do
  program=${entry%%:*} filter=${entry#*:}
  after_bench=$(find_program "$build" "$program")
  before_bench=$(find_program "$before" "$program")
  if [ -z "$after_bench" ] || [ -z "$before_bench" ]; then
    echo "($program: not in both builds)"
    continue
  fi
  : >"$scratch/bench"
  for ((i = 0; i < bench_rounds; i++)); do
    for side in after before; do
      program_path=$after_bench
      [ $side = before ] && program_path=$before_bench
      "$program_path" --benchmark_filter="$filter" --benchmark_format=csv 2>/dev/null </dev/null |
        awk -F, -v side=$side 'NR > 1 && $1 ~ /^"/ && $0 !~ /error/ {
          name = $1; gsub(/"/, "", name); unit = $6; gsub(/"/, "", unit)
          t = $3; if (unit == "us") t /= 1000; else if (unit == "ns") t /= 1e6; else if (unit == "s") t *= 1000
          print side, name, t }' >>"$scratch/bench" || true
    done
  done
  for name in $(awk '{ print $2 }' "$scratch/bench" | sort -u); do
    awk -v n="$name" '$1 == "after" && $2 == n { print $3 }' "$scratch/bench" >"$scratch/a"
    awk -v n="$name" '$1 == "before" && $2 == n { print $3 }' "$scratch/bench" >"$scratch/b"
    [ -s "$scratch/a" ] && [ -s "$scratch/b" ] || continue
    am=$(median "$scratch/a" 1); bm=$(median "$scratch/b" 1)
    printf '%-44s %9s %9s %7s\n' "$name" after before ""
    printf '%-44s %9.3f %9.3f %7s\n' "" "$am" "$bm" "$(ratio "$am" "$bm")"
  done
done
