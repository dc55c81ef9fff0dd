#!/usr/bin/env bash
# Installs, with apt-get, whatever Debian packages the build and the tests still lack.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-charts-dev qt6-multimedia-dev libcurl4-openssl-dev
  libsimpleini-dev libicu-dev qt6-translations-l10n hamradio-files googletest libgtest-dev
  libbenchmark-dev python3 python3-aiosmtpd xdg-utils xvfb xauth openbox libxcb1-dev imagemagick
  qtkeychain-qt6-dev openssl desktop-file-utils appstream dpkg-dev tidy libhamlib-utils cwdaemon
  inotify-tools dbus-daemon at-spi2-core python3-pyatspi orca speech-dispatcher xdotool x11-utils
  g++-mingw-w64-x86-64-posix wine64 ccache chromium poppler-utils)
# Node.js may come from another repository that bundles npm: test the commands.
command -v node >/dev/null 2>&1 || packages+=(nodejs)
command -v npm >/dev/null 2>&1 || packages+=(npm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
fi
