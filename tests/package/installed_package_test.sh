#!/usr/bin/env bash
# Builds the Debian package from the build folder, extracts it read-only into a temporary
# root, validates its desktop entry and metainfo, starts the packaged executable, and runs
# installed_program_test against it as a user who cannot write there. Nothing may change
# under the extracted root. Usage: installed_package_test.sh BUILD_DIR TEST_EXECUTABLE
set -euo pipefail
build=$(realpath "$1")
program_test=$(realpath "$2")
work=$(mktemp -d)
cleanup() {
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null || true
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$work"/out/kova160_*.deb)
dpkg-deb -I "$deb" | grep -E '^ Depends:.*hamradio-files' >/dev/null || fail "no dependency on hamradio-files"
dpkg-deb -I "$deb" | grep -E '^ Depends:.*libqt6widgets6' >/dev/null || fail "no dependency on Qt 6"
root="$work/root"
dpkg-deb -x "$deb" "$root"
for f in usr/bin/KOVA_160Z usr/share/kova160/KOVA_160Z usr/share/kova160/CTY.DAT \
         usr/bin/kova160-cli usr/share/kova160/kova160-cli \
         usr/share/kova160/KOVA_CLUBS.TXT usr/share/kova160/Langues \
         usr/share/kova160/libkova_charts.so usr/share/kova160/libkova_sound.so \
         usr/share/applications/org.example.kova160.desktop \
         usr/share/metainfo/org.example.kova160.metainfo.xml \
         usr/share/mime/packages/org.example.kova160.xml \
         usr/share/icons/hicolor/scalable/apps/org.example.kova160.svg \
         usr/share/icons/hicolor/48x48/apps/org.example.kova160.png; do
  [ -e "$root/$f" ] || fail "$f missing from the package"
done
# Every install() rule of the project ends in the package (a manual page as well as the
# program): the package holds what a plain install to /usr gives.
# The plugins bring their Qt libraries as dependencies of the package.
for d in libqt6charts6 libqt6multimedia6; do
  dpkg-deb -I "$deb" | grep -E "^ Depends:.*$d" >/dev/null || fail "no dependency on $d"
done
cmake --install "$build" --prefix "$work/plain/usr" >/dev/null
listing() { (cd "$1" && find . ! -type d | sort); }
[ "$(listing "$work/plain")" = "$(listing "$root")" ] ||
  { diff <(listing "$work/plain") <(listing "$root") >&2; fail "the package differs from the install rules"; }
desktop-file-validate "$root/usr/share/applications/org.example.kova160.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.example.kova160.metainfo.xml" >/dev/null ||
  fail "metainfo"
chmod -R a-w "$root"
chmod 755 "$work"
snapshot() { (cd "$root" && find . -printf '%p %s %T@ %m\n' | sort); }
before=$(snapshot)

# Root may write anywhere: the program then runs as an ordinary user.
as_user=()
if [ "$(id -u)" -eq 0 ]; then as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups); fi
new_home() {
  mkdir "$work/$1"
  [ ${#as_user[@]} -eq 0 ] || chown 65534:65534 "$work/$1"
  echo "$work/$1"
}
# Asks a condition (a command) again whenever something changes under a folder, until it
# holds or the bound in seconds is reached; false then. A quiet second also asks again, for
# what no file event tells (the program ending).
wait_for() {
  local deadline=$((SECONDS + $2))
  until "$1"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    inotifywait -qq -r -t 1 -e create -e moved_to -e close_write "$3" 2>/dev/null || true
  done
}
# The command prefix that runs a program as that user with the given home, in `user`.
user_prefix() {
  user=("${as_user[@]}" env -i PATH=/usr/bin:/bin HOME="$1" QT_QPA_PLATFORM=offscreen
        KOVA_INSTALLED_ROOT="$root")
}
run_as_user() {
  user_prefix "$1"; shift
  "${user[@]}" "$@"
}

# The packaged executable starts, prepares the user's folders and keeps running. Started as
# a simple command, not a function, so that $! is the program itself and the kill ends it.
home=$(new_home start)
user_prefix "$home"
"${user[@]}" "$root/usr/bin/KOVA_160Z" >"$work/start.log" 2>&1 &
pid=$!
prepared() {
  [ -d "$home/Documents/KOVA160" ] && [ -f "$home/.local/share/kova160/KOVA_CLUBS.txt" ]
}
prepared_or_ended() { prepared || ! kill -0 "$pid" 2>/dev/null; }
# The condition asked again and again, as QTRY_VERIFY does, within a bound that a busy
# machine does not reach; the outcome is checked, never a time waited.
wait_for prepared_or_ended 60 "$home" || fail "the packaged program neither prepared its folders nor ended"
prepared || { cat "$work/start.log" >&2; fail "the packaged program ended before preparing its folders"; }
# It did not end after preparing them: the stop signal is what ends it (status 143), not an
# exit of its own.
kill "$pid" 2>/dev/null || true
status=0; wait "$pid" 2>/dev/null || status=$?; pid=
[ "$status" -eq 143 ] || { cat "$work/start.log" >&2; fail "the packaged program did not keep running (status $status)"; }
[ -f "$home/.local/share/kova160/KOVA_CLUBS.txt" ] || fail "the club list was not copied for the user"
[ -d "$home/Documents/KOVA160" ] || fail "no work-file folder in the user's documents"

# The installed program draws the statistics picture through its chart plugin, found beside
# the executable through the link on the path.
home=$(new_home picture)
cp "$(dirname "$0")/../data/model/small_log.160" "$home/"
run_as_user "$home" "$root/usr/bin/KOVA_160Z" --stats-png "$home/small_log.160" "$home/night.png" ||
  fail "the installed program did not draw the statistics picture"
[ -s "$home/night.png" ] || fail "no statistics picture"

# A contest logged from the installed files.
home=$(new_home contest)
run_as_user "$home" "$program_test" || fail "the installed program test"

[ "$before" = "$(snapshot)" ] || { diff <(echo "$before") <(snapshot) >&2; fail "files changed under the installed root"; }
echo "package $(basename "$deb") installs and runs read-only"
