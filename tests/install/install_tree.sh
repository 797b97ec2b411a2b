#!/usr/bin/env bash
# `cmake --install` into a temporary DESTDIR with the prefix /usr: exactly
# the expected files, icons of their sizes, no installed text naming the
# source or build folder, manual pages man finds, the installed qorvel-cal
# runs, the installed window program names its desktop entry and starts
# offscreen, and the session bus starts it through its D-Bus service for
# GLib's launcher (gapplication), as a desktop does for the entry's
# DBusActivatable=true.
#
# Usage: install_tree.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(dirname "$0")
source "$build/packaging/packaging.env"
source "$here/installed_files.sh"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null

compare_listing "cmake --install" "$(cd "$root" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)"

failures=0
fail() {
  echo "$*" >&2
  failures=$((failures + 1))
}

share=$root/usr/share
for size in 16 22 24 32 48 64 128 256; do
  icon=$share/icons/hicolor/${size}x${size}/apps/$QORVEL_APP_ID.png
  kind=$(file -b "$icon")
  [[ $kind == "PNG image data, $size x $size,"* ]] || fail "$icon: $kind"
done
kind=$(file -b "$share/icons/hicolor/scalable/apps/$QORVEL_APP_ID.svg")
[[ $kind == *SVG* ]] || fail "the scalable icon is $kind"

# Installed texts must not lead back to where Qorvel was built.
if grep -rlF -e "$QORVEL_SOURCE_DIR" -e "$build" "$share" >&2; then fail "the files above name the source or build folder"; fi

for page in qorvel qorvel-cal; do
  found=$(MANPATH=$share/man man -w "$page" 2>/dev/null) || true
  [ "$found" = "$share/man/man1/$page.1.gz" ] || fail "man -w $page gives \"$found\""
done

cal=$root/usr/bin/qorvel-cal
version=$("$cal" --version) || true
[ "$version" = "qorvel-cal $QORVEL_VERSION" ] || fail "the installed qorvel-cal --version says \"$version\""
month=$("$cal" 2024 2) || true
[[ $month == *'2024年2月'* ]] || fail "the installed qorvel-cal does not show February 2024: $month"
day=$("$cal" day 2006-08-24) || true
[[ $day == *'闰七月'* ]] || fail "the installed qorvel-cal does not describe 2006-08-24: $day"

# The window names its desktop entry (QGuiApplication::setDesktopFileName),
# so that task bars match it to the entry and icon; Qt keeps the literal as
# UTF-16 text in the program.
texts=$(strings -el "$root/usr/bin/qorvel")
grep -qx "$QORVEL_APP_ID" <<<"$texts" ||
  fail "the installed qorvel does not name its desktop entry $QORVEL_APP_ID"

# The window program has no way to be closed from outside on the offscreen
# platform: it must still be running (timeout's status 124) when it is sent
# SIGTERM, rather than have stopped on an error.
# It runs on a session bus of its own (dbus-run-session), so that a Qorvel
# the user or another test runs never answers for it, with folders of its
# own.
mkdir -m 700 "$root/runtime"
export HOME=$root XDG_CONFIG_HOME=$root/config XDG_DATA_HOME=$root/data XDG_RUNTIME_DIR=$root/runtime \
  QT_QPA_PLATFORM=offscreen
status=0
dbus-run-session -- timeout -s TERM 5 "$root/usr/bin/qorvel" >"$root/qorvel.log" 2>&1 || status=$?
if [ "$status" -ne 124 ]; then
  fail "the installed qorvel stopped by itself with status $status:"
  cat "$root/qorvel.log" >&2
fi

# The D-Bus service names the program and its installed path.
service=$share/dbus-1/services/$QORVEL_APP_ID.service
[ "$(cat "$service")" = "$(printf '[D-BUS Service]\nName=%s\nExec=/usr/bin/qorvel --service' "$QORVEL_APP_ID")" ] ||
  fail "the D-Bus service reads: $(cat "$service")"
# Started through it: on a bus whose services are the installed one (its
# Exec pointed at the program in DESTDIR), gapplication asks for the action
# today of a program that does not run; the bus starts it, it answers, and
# it owns the name; a launch (Activate) is answered by the same program.
mkdir -p "$root/bus/dbus-1/services"
sed "s|^Exec=/usr/bin/|Exec=$root/usr/bin/|" "$service" >"$root/bus/dbus-1/services/$QORVEL_APP_ID.service"
# The started program is ended at the end, whatever failed.
XDG_DATA_DIRS=$root/bus dbus-run-session -- bash -c '
  owner() {
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
      --method org.freedesktop.DBus.GetConnectionUnixProcessID "$1" 2>/dev/null | sed -nE "s/.*uint32 ([0-9]+).*/\1/p"
  }
  trap '"'"'pid=$(owner "$1"); [ -z "$pid" ] || kill "$pid"'"'"' EXIT
  gapplication action "$1" today || exit 1
  first=$(owner "$1")
  gapplication launch "$1" || exit 1
  [ "$(owner "$1")" = "$first" ] || exit 1
  readlink "/proc/$first/exe" >"$2"' qorvel-bus-test "$QORVEL_APP_ID" "$root/started" >"$root/bus.log" 2>&1 || true
started=$(cat "$root/started" 2>/dev/null) || true
if [ "$started" != "$root/usr/bin/qorvel" ]; then
  fail "the bus did not start the installed qorvel through its service (\"$started\"):"
  cat "$root/bus.log" >&2
fi

[ "$failures" -eq 0 ]
