#!/usr/bin/env bash
# Sets up what is missing, builds, and saves a PNG of each window (real windows under Xvfb)
# into ./screenshots, on a 1366x768 and a 1920x1080 screen, in the five interface
# languages; the French and English ones of the small screen become the user guide's
# pictures (data/guide), and the English log and statistics windows the README's
# (docs/pictures).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
mkdir -p screenshots data/guide docs/pictures
for size in 1366x768 1920x1080; do
  for language in fr:1 en:2 de:3 nl:4 hu:5; do
    xvfb-run -a -s "-screen 0 ${size}x24" \
      build/program/kova_screenshots "$PWD/screenshots" "${language#*:}" "${language%:*}_${size}"
  done
done
for language in fr en; do
  for window in start_window log_window mail_window stats_window; do
    cp "screenshots/${window}_${language}_1366x768.png" "data/guide/${window}_${language}.png"
  done
done
for window in log_window stats_window; do
  cp "screenshots/${window}_en_1366x768.png" "docs/pictures/${window}.png"
done
ls screenshots data/guide docs/pictures
