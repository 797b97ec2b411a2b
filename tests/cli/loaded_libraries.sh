#!/usr/bin/env bash
# Checks that qorvel-cal loads libical (and the ICU under it), OpenCC,
# cairo and Pango, and libcurl only for the commands that use them: the
# month, a day and `today` in the calendar's own script load none of them;
# `ics` opens libical, `--script hant` OpenCC, `print` cairo and Pango and
# `holidays update` libcurl, by the names the build found, and all still
# work (the update fails as it should, no server listening).
# The dynamic loader reports every library it starts (LD_DEBUG=libs).
#
# Usage: loaded_libraries.sh QORVEL_CAL
set -euo pipefail
cal=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export HOME="$tmp" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" XDG_STATE_HOME="$tmp/state" \
  XDG_RUNTIME_DIR="$tmp/run" LC_ALL=C.UTF-8
mkdir -m 0700 "$tmp/run"
failures=0

# check EXPECTED PATTERN ARGS...: runs qorvel-cal ARGS; it must succeed (exit
# with $want, 0 unless set), and a library whose path matches PATTERN must
# be loaded (EXPECTED "loads") or must not be (EXPECTED "skips").
want=0
check() {
  local expected=$1 pattern=$2; shift 2
  local status=0
  LD_DEBUG=libs "$cal" "$@" >"$tmp/out" 2>"$tmp/err" || status=$?
  if [ $status -ne "$want" ]; then
    echo "qorvel-cal $*: exit code $status" >&2
    grep -v "^ *[0-9]*:" "$tmp/err" >&2 || true
    failures=$((failures + 1))
    return
  fi
  local found=0
  grep -E "calling init: .*($pattern)" "$tmp/err" >/dev/null && found=1
  if [ "$expected" = loads ] && [ $found = 0 ]; then
    echo "qorvel-cal $*: did not load $pattern" >&2
    failures=$((failures + 1))
  elif [ "$expected" = skips ] && [ $found = 1 ]; then
    echo "qorvel-cal $*: loaded $(grep -oE "calling init: .*($pattern)[^ ]*" "$tmp/err" | sort -u | tr '\n' ' ')" >&2
    failures=$((failures + 1))
  fi
}

unused='libical|libopencc|libicu|libcairo|libpango|libcurl|libssl|libnghttp'
check skips "$unused" 2024 2
check skips "$unused" today
check skips "$unused" day 2024-02-10
check skips "$unused" terms 2024 --json
check loads libical ics 2024
grep -q '^BEGIN:VCALENDAR' "$tmp/out" || { echo "qorvel-cal ics 2024: no calendar written" >&2; failures=$((failures + 1)); }
check skips libopencc ics 2024
check loads libopencc --script hant 2024 2
grep -q '春節' "$tmp/out" || { echo "qorvel-cal --script hant 2024 2: not in traditional script" >&2; failures=$((failures + 1)); }
check skips libical --script hant 2024 2
check loads 'libpangocairo' print 2024 -o "$tmp/2024.pdf"
head -c 5 "$tmp/2024.pdf" | grep -q '^%PDF-' || { echo "qorvel-cal print 2024: no PDF written" >&2; failures=$((failures + 1)); }
check skips 'libical|libopencc' print 2024 -o "$tmp/2024.pdf"
check skips 'libcurl' holidays status
printf '2027-01-01\t休\t元旦\n' >"$tmp/2027.tsv"
check skips 'libcurl' holidays import "$tmp/2027.tsv" --dry-run
# Port 9 of 127.0.0.1 (discard): nothing listens there on a test machine, so
# the fetch is refused and the command exits 2 (given up after a second
# should something listen after all).
want=2
export QORVEL_TEST_FETCH_TIMEOUT_MS=1000
check loads 'libcurl' holidays update 2027 --from 'http://127.0.0.1:9/{year}.json'
grep -q '; nothing written$' "$tmp/err" ||
  { echo "qorvel-cal holidays update: no failure said" >&2; failures=$((failures + 1)); }
check skips 'libical|libopencc|libcairo' holidays update 2027 --from 'http://127.0.0.1:9/{year}.json'
want=0

[ $failures -eq 0 ]
