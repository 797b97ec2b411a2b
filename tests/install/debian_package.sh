#!/usr/bin/env bash
# `cpack -G DEB` makes qorvel_VERSION_ARCH.deb holding exactly the expected
# files, with its dependencies from dpkg-shlibdeps, Qt's platform plugins and
# OpenCC's configuration files, fonts-arphic-uming recommended, a maintainer
# and a description, its D-Bus service starting /usr/bin/qorvel; lintian finds no
# error in it (its other findings are printed).
#
# Usage: debian_package.sh BUILD_DIR OUTPUT_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
out=$2
here=$(dirname "$0")
source "$build/packaging/packaging.env"
source "$here/installed_files.sh"

rm -rf "$out"
mkdir -p "$out"
(cd "$build" && cpack -G DEB -B "$out") >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log" >&2; exit 1; }
deb=$out/qorvel_${QORVEL_VERSION}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "no $deb; cpack made: $(ls "$out")" >&2; exit 1; }

compare_listing "$(basename "$deb")" \
  "$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' | LC_ALL=C sort)"

failures=0
field() { dpkg-deb -f "$deb" "$1"; }
expect_field() {  # NAME PATTERN: the field matches the extended regular expression
  local value
  value=$(field "$1")
  grep -Eq -- "$2" <<<"$value" || { echo "$1: \"$value\" does not match $2" >&2; failures=$((failures + 1)); }
}
expect_field Package '^qorvel$'
expect_field Version "^$QORVEL_VERSION$"
# From dpkg-shlibdeps: the libraries both programs link.
expect_field Depends '(^|, )libc6 \(>= [^)]+\)'
expect_field Depends '(^|, )libqt6widgets6 \(>= [^)]+\)'
expect_field Depends '(^|, )libqt6printsupport6 \(>= [^)]+\)'  # the window's print preview
expect_field Depends '(^|, )libical3 \(>= [^)]+\)'
# libcurl for holidays update, opened when first used.
expect_field Depends '(^|, )libcurl4 \(>= [^)]+\)'
expect_field Depends '(^|, )qt6-qpa-plugins(,|$)'
# OpenCC for qorvel-cal --script: the library (with its dictionaries) from
# dpkg-shlibdeps, its configuration files named by the package.
expect_field Depends '(^|, )libopencc1\.1 \(>= [^)]+\)'
expect_field Depends '(^|, )libopencc-data(,|$)'
expect_field Recommends '^fonts-arphic-uming$'
expect_field Maintainer '^.+ <[^@ ]+@[^@ ]+>$'
expect_field Description '^[a-z].+'
expect_field Homepage '^https?://'

# The D-Bus service starts the program where the package puts it.
exec_line=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/share/dbus-1/services/$QORVEL_APP_ID.service" | grep '^Exec=') || true
[ "$exec_line" = "Exec=/usr/bin/qorvel --service" ] ||
  { echo "the package's D-Bus service says \"$exec_line\"" >&2; failures=$((failures + 1)); }

status=0
report=$(lintian --fail-on error --display-info "$deb" 2>&1) || status=$?
# lintian notes that it runs as root, as CI's containers do; that is no finding.
grep -v 'running with root privileges' <<<"$report" || true
[ "$status" -eq 0 ] || { echo "lintian finds errors" >&2; failures=$((failures + 1)); }
[ "$failures" -eq 0 ]
