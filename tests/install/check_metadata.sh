#!/usr/bin/env bash
# Validates the generated packaging files with the tools of their ecosystems.
#
# Usage: check_metadata.sh desktop|appstream|man BUILD_DIR
#   desktop    desktop-file-validate on the desktop entry: no error and no
#              warning (hints are printed)
#   appstream  appstreamcli validate --no-net on the metainfo: valid (infos
#              are printed)
#   man        each manual page through groff -ww -z, and through man as
#              lintian renders it: nothing said on standard error; and the
#              JSON shapes keep the double quotes of their keys
set -euo pipefail
kind=$1
build=$(cd "$2" && pwd)
source "$build/packaging/packaging.env"
case $kind in
  desktop)
    report=$(desktop-file-validate "$build/packaging/$QORVEL_APP_ID.desktop" 2>&1) || { echo "$report" >&2; exit 1; }
    echo "$report"
    ! grep -Eq '(error|warning):' <<<"$report"
    ;;
  appstream)
    appstreamcli validate --no-net "$build/packaging/$QORVEL_APP_ID.metainfo.xml"
    ;;
  man)
    for page in "$build"/packaging/man/*.1; do
      said=$(groff -k -man -ww -z "$page" 2>&1 >/dev/null)
      said+=$(LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
      [ -z "$said" ] || { echo "$page: $said" >&2; exit 1; }
      # A key written with bare double quotes in a macro's argument loses
      # them ({"year", month , days : [...]}); roff needs \(dq there.
      if groff -k -man -Tutf8 -P-cbou "$page" 2>/dev/null | grep -E '\{"[a-z]+",? +[a-z]'; then
        echo "$page: a JSON shape lost the double quotes of its keys" >&2
        exit 1
      fi
    done
    ;;
  *)
    echo "usage: $0 desktop|appstream|man BUILD_DIR" >&2
    exit 2
    ;;
esac
