# installed_files: every file Qorvel installs under the prefix /usr, one a
# line, sorted, without the leading "/". Needs QORVEL_APP_ID.
installed_files() {
  local id=$QORVEL_APP_ID size
  {
    echo usr/bin/qorvel
    echo usr/bin/qorvel-cal
    echo "usr/share/applications/$id.desktop"
    echo "usr/share/dbus-1/services/$id.service"
    echo "usr/share/metainfo/$id.metainfo.xml"
    for size in 16 22 24 32 48 64 128 256; do
      echo "usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    done
    echo "usr/share/icons/hicolor/scalable/apps/$id.svg"
    echo usr/share/man/man1/qorvel.1.gz
    echo usr/share/man/man1/qorvel-cal.1.gz
    echo usr/share/bash-completion/completions/qorvel-cal
    echo usr/share/zsh/vendor-completions/_qorvel-cal
    echo usr/share/fish/vendor_completions.d/qorvel-cal.fish
    echo usr/share/doc/qorvel/copyright
    echo usr/share/doc/qorvel/changelog.gz
  } | LC_ALL=C sort
}

# compare_listing WHAT ACTUAL: ACTUAL (sorted lines) equals installed_files;
# otherwise prints what is missing and what is extra and returns 1.
compare_listing() {
  local expected
  expected=$(installed_files)
  [ "$expected" = "$2" ] && return 0
  echo "$1: files missing:" >&2
  LC_ALL=C comm -23 <(echo "$expected") <(echo "$2") | sed 's/^/  /' >&2
  echo "$1: files not expected:" >&2
  LC_ALL=C comm -13 <(echo "$expected") <(echo "$2") | sed 's/^/  /' >&2
  return 1
}
