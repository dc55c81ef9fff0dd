#!/usr/bin/env bash
# Sets up what is missing, builds, and saves a PNG of each window (real windows under Xvfb)
# into ./screenshots, on a 1366x768 and a 1920x1080 screen, in French and in Hungarian.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
mkdir -p screenshots
for size in 1366x768 1920x1080; do
  for language in fr:1 hu:5; do
    xvfb-run -a -s "-screen 0 ${size}x24" \
      build/program/kova_screenshots "$PWD/screenshots" "${language#*:}" "${language%:*}_${size}"
  done
done
ls screenshots
