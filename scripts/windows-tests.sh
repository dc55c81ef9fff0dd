#!/usr/bin/env bash
# The Windows build: the core tests and kova160-cli.exe cross-built with MinGW-w64
# (cmake/mingw-w64-x86_64.cmake) into build-windows/ and run under Wine. The core tests pass
# there; the checker's results.csv, results.html and station reports on a simulated contest,
# and the three exports of a work file, are byte for byte those of the Linux kova160-cli; a
# work file saved under kills is never torn (scripts/windows-kill-during-save.sh).
# Usage: scripts/windows-tests.sh [LINUX_BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
linux_build=$(realpath "${1:-$root/build}")
win="$root/build-windows"
launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$win" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" >/dev/null
cmake --build "$win" -j2 --target kova160-cli core_tests work_file_save_loop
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

# The core tests, from their build folder as ctest runs them on Linux.
(cd "$win/tests" && wine ./core_tests.exe --gtest_brief=1 </dev/null) >"$work/core_tests.txt" 2>&1 ||
  { cat "$work/core_tests.txt" >&2; fail "core_tests.exe under Wine"; }
echo "core_tests.exe under Wine: $(grep -a 'PASSED' "$work/core_tests.txt" | tr -d '\r')"

# The exports of a work file (Windows-1252, CR LF) in a folder with accents.
for system in linux windows; do
  mkdir -p "$work/export-$system/Journaux été"
  cp "$root/tests/data/model/small_log.160" "$work/export-$system/Journaux été/F5ÀB.160"
done
"$linux_build/program/kova160-cli" --export "$work/export-linux/Journaux été/F5ÀB.160" >/dev/null
wine "$win/program/kova160-cli.exe" --export "$(winepath -w "$work/export-windows/Journaux été/F5ÀB.160")" \
  </dev/null >/dev/null || fail "kova160-cli.exe --export"
[ "$(ls "$work/export-windows/Journaux été" | wc -l)" -eq 4 ] || fail "the Windows export wrote no files"
diff -r "$work/export-linux" "$work/export-windows" >&2 || fail "the Windows exports differ from Linux's"
echo "kova160-cli.exe --export under Wine: F5ÀB.TXT, .ADI and .LOG byte-identical to Linux's"

"$root/scripts/windows-kill-during-save.sh" "$win" "$linux_build"
