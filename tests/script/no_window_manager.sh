#!/usr/bin/env bash
# character-script --gui on a bare X server, with no window manager: nothing may wait for an answer
# that only a window manager gives (an activation, a focus change), so the scenario plays about as fast
# as offscreen and writes what headless writes. A wait for such an answer runs to its timeout, seconds
# at every menu command; LIMIT seconds for the whole run leave room for a busy machine and none for those.
# Exits 77 (skipped) where Xvfb is missing or does not start.
#
#   no_window_manager.sh CHARACTER_SCRIPT SCENARIO LIMIT
set -u
tool="${1:?usage: no_window_manager.sh CHARACTER_SCRIPT SCENARIO LIMIT}"
scenario="${2:?usage: no_window_manager.sh CHARACTER_SCRIPT SCENARIO LIMIT}"
limit="${3:?usage: no_window_manager.sh CHARACTER_SCRIPT SCENARIO LIMIT}"
command -v Xvfb >/dev/null || { echo "skipped: Xvfb is not installed"; exit 77; }

work="$(mktemp -d)"
xvfb=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and names it once it takes clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 300); do
    grep -q '[0-9]' "$work/display" && break
    sleep 0.1
done
grep -q '[0-9]' "$work/display" || { echo "skipped: Xvfb did not start"; cat "$work/xvfb.log"; exit 77; }

mkdir "$work/headless" "$work/gui"
(cd "$work/headless" && "$tool" "$scenario" >"$work/headless.out")
start=$(date +%s%N)
# Under the sanitizers: libxkbcommon-x11, which only the xcb platform loads, strndup()s a reply of the X
# server that is not NUL-terminated, which strict string checks take for an overflow (as in the desktop
# and accessibility checks).
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:strict_string_checks=0"
(cd "$work/gui" && DISPLAY=":$(tr -dc '0-9' <"$work/display")" QT_QPA_PLATFORM=xcb \
    timeout "$limit" "$tool" --gui "$scenario" >"$work/gui.out" 2>"$work/gui.err")
status=$?
took=$((($(date +%s%N) - start) / 1000000))
if [ "$status" -eq 124 ]; then
    echo "--gui took more than $limit s without a window manager"
    exit 1
fi
if [ "$status" -ne 0 ] || ! cmp -s "$work/headless.out" "$work/gui.out"; then
    echo "--gui without a window manager: exit status $status, output:"
    cat "$work/gui.out" "$work/gui.err"
    echo "--- headless:"
    cat "$work/headless.out"
    exit 1
fi
echo "--gui without a window manager: $took ms"
