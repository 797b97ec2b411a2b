#!/usr/bin/env bash
# ensure_packages PKG...: installs the Debian packages that are missing.
# As root it runs apt-get; otherwise it prints the exact command and fails.
ensure_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    apt-get update -qq &&
      DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    return $?
  fi
  echo "Qorvel needs these Debian packages. Install them, then run this command again:"
  echo "  sudo apt-get install -y ${missing[*]}"
  return 1
}

# What building and testing Qorvel needs on Debian 12.
QORVEL_BUILD_PACKAGES=(
  cmake g++ make pkg-config
  # A file compiled before with the same flags comes from its cache (the build
  # goes through ccache when it is installed).
  ccache
  qt6-base-dev fonts-arphic-uming
  liberfa-dev libnova-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libcli11-dev nlohmann-json3-dev libical-dev
  # qorvel-cal's traditional, Hong Kong and Taiwan script (OpenCC).
  libopencc-dev
  # qorvel-cal print: cairo and Pango (opened when first used, their headers
  # for the build), and poppler's pdftotext, pdffonts and pdfinfo, which read
  # its PDF back in the tests.
  libcairo2-dev libpango1.0-dev poppler-utils
  # qorvel-cal holidays update and the window's 从网上更新…: libcurl (opened
  # when first used, its headers for the build).
  libcurl4-openssl-dev
  # qorvel-cal --tz: the C library's time zone database.
  tzdata
  # The window under Wayland (tests/wayland): weston and Qt's Wayland
  # platform, beside Xvfb (netpbm reads its screen), xdotool for the pointer.
  weston qt6-wayland xvfb netpbm xdotool
  # The packaging checks (tests/install): the desktop entry, AppStream
  # metadata, manual pages, shell completions and the Debian package; the
  # program started through its D-Bus service by GLib's launcher
  # (gapplication, gdbus).
  desktop-file-utils appstream groff-base man-db libglib2.0-bin
  # The tray's notifications and its StatusNotifierItem, and the one
  # instance, on a private session bus (dbus-daemon); the program under a
  # panel on an X server of its own (xvfb-run, which needs xauth).
  dbus xvfb xauth
  bash-completion zsh fish
  dpkg-dev file lintian
  # The fuzz build (fuzz/): clang and its libFuzzer runtime.
  clang libclang-rt-14-dev
)
