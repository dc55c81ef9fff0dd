#!/usr/bin/env bash
# Sets up what is missing, builds, and starts the logger.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
exec build/program/KOVA_160Z
