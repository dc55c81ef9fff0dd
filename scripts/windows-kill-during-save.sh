#!/usr/bin/env bash
# The Windows build's safe save under kills: work_file_save_loop.exe (tests/windows/) saves a
# work file in "Journaux été/F5ÀB.160" again and again under Wine, alternating two logs, and
# is killed (SIGKILL to its Wine process) at a random moment of each round. After each kill
# the work file must hold either log byte for byte, and the program's load path
# (kova160-cli --stats) must read it as one of them whatever temporary file the kill left.
# The delays come from SEED, so that a failing round can be replayed.
# Usage: scripts/windows-kill-during-save.sh WINDOWS_BUILD_DIR LINUX_BUILD_DIR [SEED] [ROUNDS]
set -euo pipefail
win=$(realpath "$1")
linux_build=$(realpath "$2")
seed=${3:-160}
rounds=${4:-50}
export WINEPREFIX="$win/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
loop="$win/tests/work_file_save_loop.exe"
cli="$linux_build/program/kova160-cli"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL (seed $seed): $*" >&2; exit 1; }
folder="$work/Journaux été"
mkdir -p "$folder"
file="$folder/F5ÀB.160"
windows_file=$(winepath -w "$file")

# Until the process is gone, at most 30 s (a killed process ends at once).
reap() {
  timeout 30 tail --pid="$1" -f /dev/null || fail "the Wine process $1 outlived its kill"
}
# Until the loop has written its second log beside the work file, at most 60 s.
wait_for_start() {
  for ((i = 0; i < 1200; i++)); do
    [ -f "$file.b" ] && return 0
    kill -0 "$1" 2>/dev/null || break
    sleep 0.05
  done
  fail "the save loop did not start: $(cat "$work/err")"
}
stats_of() { "$cli" --stats "$1" 2>&1 | sed "s|$1|WORK_FILE|g"; }

RANDOM=$seed
mid_write=0
stats_a="" stats_b=""
for ((round = 1; round <= rounds; round++)); do
  rm -f "$file.b"
  wine "$loop" "$windows_file" </dev/null >/dev/null 2>"$work/err" &
  pid=$!
  disown "$pid"  # killed on purpose: no "Killed" from the shell
  wait_for_start "$pid"
  if [ -z "$stats_a" ]; then
    mkdir "$work/a" "$work/b"
    cp "$file.a" "$work/a/F5ÀB.160"
    cp "$file.b" "$work/b/F5ÀB.160"
    stats_a=$(stats_of "$work/a/F5ÀB.160")
    stats_b=$(stats_of "$work/b/F5ÀB.160")
    [ "$stats_a" != "$stats_b" ] || fail "the two logs give the same statistics"
  fi
  sleep "$(printf '0.%03d' $((RANDOM % 400)))"
  kill -KILL "$pid"
  reap "$pid"
  if compgen -G "$file.tmp-*" >/dev/null; then mid_write=$((mid_write + 1)); fi
  cmp -s "$file" "$file.a" || cmp -s "$file" "$file.b" ||
    fail "round $round: the work file is torn ($(stat -c %s "$file") bytes)"
  stats=$(stats_of "$file") || fail "round $round: kova160-cli --stats: $stats"
  [ "$stats" = "$stats_a" ] || [ "$stats" = "$stats_b" ] ||
    fail "round $round: the work file loads as neither log: $stats"
done

# A save that runs to its end removes what the kills left, and Windows reads it as Linux.
wine "$loop" "$windows_file" 1 </dev/null >/dev/null 2>"$work/err" || fail "last save: $(cat "$work/err")"
cmp -s "$file" "$file.b" || fail "the last save did not write the second log"
! compgen -G "$file.tmp-*" >/dev/null || fail "temporary files left after a whole save: $(ls "$folder")"
windows_stats=$(wine "$win/program/kova160-cli.exe" --stats "$windows_file" </dev/null 2>&1 | tr -d '\r' |
  sed "s|$(printf '%s' "$windows_file" | sed 's/[\\/.]/\\&/g')|WORK_FILE|g") || true
[ "$windows_stats" = "$stats_b" ] || fail "kova160-cli.exe --stats reads it otherwise: $windows_stats"
echo "work file saved under $rounds kills (seed $seed) under Wine: never torn, $mid_write kills during a write (temporary file left), each load read one whole log"
