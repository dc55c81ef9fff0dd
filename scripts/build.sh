#!/usr/bin/env bash
# Configures and builds everything into ./build; the program folder is build/program.
set -euo pipefail
cd "$(dirname "$0")/.."
# A compiler cache, where the machine has one, makes a rebuild in another checkout cheap.
launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
cmake --build build -j"$(nproc)"
