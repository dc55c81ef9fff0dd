#!/usr/bin/env bash
# The Windows build of the committee's checker: kova160-cli.exe cross-built with MinGW-w64
# (cmake/mingw-w64-x86_64.cmake) into build-windows/, run under Wine on a simulated contest,
# and its results.csv, results.html and station reports compared byte for byte with those
# of the Linux kova160-cli. Usage: scripts/windows-tests.sh [LINUX_BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
linux_build=$(realpath "${1:-$root/build}")
win="$root/build-windows"
launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$win" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" >/dev/null
cmake --build "$win" -j2 --target kova160-cli
cmake --build "$linux_build" -j2 --target kova160-cli kova_simulated_contest_logs

# Wine in a prefix of the build's own, with no prompt for Mono or Gecko and no display.
export WINEPREFIX="$win/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot -i </dev/null >/dev/null 2>&1 || true
  wineserver -w
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
"$linux_build/tests/kova_simulated_contest_logs" "$work/logs"
"$linux_build/program/kova160-cli" --check-logs "$work/logs" "$work/linux" >/dev/null
wine "$win/program/kova160-cli.exe" --check-logs "$(winepath -w "$work/logs")" \
  "$(winepath -w "$work/windows")" </dev/null >/dev/null || fail "kova160-cli.exe --check-logs"
[ "$(ls "$work/windows/ubn" | wc -l)" -gt 50 ] || fail "the Windows checker wrote no station reports"
diff -r "$work/linux" "$work/windows" >&2 || fail "the Windows checker's results differ from Linux's"
echo "kova160-cli.exe under Wine: results.csv, results.html and $(ls "$work/windows/ubn" | wc -l) station reports byte-identical to Linux's"
