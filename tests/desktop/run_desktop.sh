#!/usr/bin/env bash
# The program on a real desktop: an Xvfb display managed by openbox, a session bus with the accessibility
# bus, and use_desktop.py driving the pointer and keyboard and reading the window back over AT-SPI.
# Exits 77 (skipped) where the machine cannot give it a display, a window manager or a bus.
#
#   run_desktop.sh CHARACTER_CREATOR
set -u
program="${1:?usage: run_desktop.sh CHARACTER_CREATOR}"
for tool in Xvfb openbox xdotool xprop xwininfo setsid dbus-run-session dbus-send \
    /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: python3-pyatspi is not installed"; exit 77; }
[ -x "$program" ] || { echo "no program at $program"; exit 1; }
here="$(cd "$(dirname "$0")" && pwd)"

work="$(mktemp -d)"
xvfb="" openbox="" session=""
# Everything started here ends here, however the run ends: the session (its bus, the accessibility bus,
# the program and the script all run in its own process group), then openbox, then the display.
cleanup() {
    [ -n "$session" ] && kill -- "-$session" 2>/dev/null
    [ -n "$openbox" ] && kill "$openbox" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'echo "stopped by SIGINT"; exit 130' INT
trap 'echo "stopped by SIGTERM"; exit 143' TERM
trap 'echo "stopped by SIGHUP"; exit 129' HUP

# Waits up to $1 tenths of a second for the command after it to succeed.
await() {
    local tenths="$1"
    shift
    for _ in $(seq "$tenths"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# Xvfb picks a free display itself and names it once it takes clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
await 300 grep -q '[0-9]' "$work/display" || { echo "skipped: Xvfb did not start"; cat "$work/xvfb.log"; exit 77; }
DISPLAY=":$(tr -dc '0-9' <"$work/display")"
export DISPLAY

# A window mapped before openbox manages the screen stays unmanaged and never becomes active. Openbox
# is up once the root window names its check window and that window names openbox. Its own settings
# only, none of this user's.
mkdir -p "$work/config" "$work/cache"
XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" openbox --sm-disable >"$work/openbox.log" 2>&1 &
openbox=$!
openbox_up() {
    local check
    check="$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -o '0x[0-9a-f]*')" || return 1
    xprop -id "$check" _NET_WM_NAME 2>/dev/null | grep -q '"Openbox"'
}
await 300 openbox_up || { echo "skipped: openbox did not take the display"; cat "$work/openbox.log"; exit 77; }

# Not exec: the traps above must stay to clean up. The buses' own chatter goes to a log, the script's
# errors to the output.
# shellcheck disable=SC2016  # expanded by the inner shell
setsid dbus-run-session -- bash -c '
    exec 2>&1
    # The session bus starts the accessibility bus on the first call for it; the program looks for that
    # bus once, at start, so it comes up only once the bus answers.
    for _ in $(seq 300); do
        dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
            >/dev/null 2>&1 && break
        sleep 0.1
    done
    # Under the sanitizers: libxkbcommon-x11 strndup()s an X reply that is not NUL-terminated.
    export ASAN_OPTIONS="${ASAN_OPTIONS:-}:strict_string_checks=0"
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$1" >"$3/program.log" 2>&1 &
    app=$!
    APP_PID=$app /usr/bin/python3 "$2/use_desktop.py"
    status=$?
    kill $app 2>/dev/null
    wait $app 2>/dev/null
    exit $status
' desktop "$program" "$here" "$work" 2>"$work/bus.log" &
session=$!
wait "$session"
status=$?

if [ "$status" -ne 0 ] && [ -s "$work/program.log" ]; then
    echo "--- the program's output"
    cat "$work/program.log"
fi
exit "$status"
