#!/usr/bin/env bash
# The accessibility check over AT-SPI: the program on an Xvfb display, with a session bus and the
# accessibility bus of its own, read by list_controls.py. Exits 77 (skipped) where the machine cannot
# give it a display or a bus.
#
#   run_check.sh CHARACTER_CREATOR
set -u
program="$1"
here="$(cd "$(dirname "$0")" && pwd)"
for tool in Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: python3-pyatspi is not installed"; exit 77; }

# Xvfb picks a free display itself and names it once it takes clients: a number picked here could be one
# that another check (of another build folder or checkout) holds, whose socket would then pass for this
# server's, and the program would run on that display until its server ended.
work="$(mktemp -d)"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do
    grep -q '[0-9]' "$work/display" && break
    sleep 0.1
done
grep -q '[0-9]' "$work/display" || { echo "skipped: Xvfb did not start"; exit 77; }

DISPLAY=":$(tr -dc '0-9' <"$work/display")"
export DISPLAY
# Not exec: the shell stays to run its exit trap, which stops the X server when the check is done.
dbus-run-session -- bash -c '
    # The session bus starts the accessibility bus on the first call for it (one launcher only: a second
    # one started by hand could leave the program and the reader on different buses). The program looks
    # for the bus once, at start, so it comes up only once the bus answers.
    for _ in $(seq 300); do
        dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
            >/dev/null 2>&1 && break
        sleep 0.1
    done
    # Under the sanitizers: libxkbcommon-x11, which only the xcb platform loads, strndup()s a reply of the
    # X server that is not NUL-terminated, which strict string checks take for an overflow. The checks
    # stay on for everything the other tests run.
    export ASAN_OPTIONS="${ASAN_OPTIONS:-}:strict_string_checks=0"
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$1" >/dev/null 2>&1 &
    app=$!
    /usr/bin/python3 "$2/list_controls.py"
    status=$?
    kill $app 2>/dev/null
    exit $status
' check "$program" "$here"
exit $?
