#!/usr/bin/env bash
# Sets up what is missing, builds, and saves a PNG of each window (real windows under Xvfb)
# into ./screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
mkdir -p screenshots
xvfb-run -a -s "-screen 0 1400x1000x24" build/program/kova_screenshots "$PWD/screenshots"
ls screenshots
