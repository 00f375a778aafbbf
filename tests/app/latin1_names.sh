#!/usr/bin/env bash
# character-creator with file names that are not UTF-8: "café" in Latin-1 bytes, as an older system or a
# copied archive leaves them. The program takes each name as the bytes given.
#
#   latin1_names.sh export PROGRAM CHARACTER WORK   --export-pdf reads such a file and writes such a PDF
#   latin1_names.sh open PROGRAM CHARACTER WORK     such a file named at start opens (needs Xvfb, xdotool)
#
# Exits 77 (skipped) where the open case cannot have a display.
set -u
mode="$1" program="$2" character="$3" work="$4"
cafe="caf"$'\xe9'
replacement=$'\xef\xbf\xbd'
fail() { echo "$mode: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work/sheets"
cp "$character" "$work/$cafe.kchar"

export_case() {
    export QT_QPA_PLATFORM=offscreen
    "$program" --export-pdf "$work/sheet"$'\xe9'".pdf" "$work/$cafe.kchar" 2>"$work/said" ||
        fail "one file: $(cat "$work/said")"
    "$program" --export-pdf="$work/sheets" "$work/$cafe.kchar" 2>"$work/said" ||
        fail "into a folder: $(cat "$work/said")"
    for pdf in "$work/sheet"$'\xe9'".pdf" "$work/sheets/$cafe.pdf"; do
        [ "$(head -c 5 "$pdf" 2>/dev/null)" = "%PDF-" ] || fail "no PDF at $(printf %q "$pdf")"
    done
    local made
    made="$(find "$work" -name "*$replacement*")"
    [ -z "$made" ] || fail "a name with U+FFFD was written: $made"

    # The bytes stay the system's; only the message shows them as text.
    "$program" --export-pdf "$work/gone"$'\xe9'"/sheet.pdf" "$work/$cafe.kchar" 2>"$work/said" &&
        fail "a PDF into a folder not there was not refused"
    local wanted="character-creator: Could not export \"$work/gone$replacement/sheet.pdf\": the folder \"$work/gone$replacement\" does not exist."
    [ "$(tail -n 1 "$work/said")" = "$wanted" ] || fail "said: $(cat "$work/said"), not: $wanted"
}

open_case() {
    for tool in Xvfb xdotool; do
        command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
    done
    # Xvfb picks a free display itself and names it once it takes clients.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    xvfb=$!
    creator=""
    trap 'kill $creator $xvfb 2>/dev/null; wait $creator $xvfb 2>/dev/null' EXIT
    for _ in $(seq 50); do
        grep -q '[0-9]' "$work/display" && break
        sleep 0.1
    done
    grep -q '[0-9]' "$work/display" || { echo "skipped: Xvfb did not start"; exit 77; }
    export DISPLAY=":$(tr -dc '0-9' <"$work/display")"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    # Under the sanitizers: libxkbcommon-x11, which only the xcb platform loads, strndup()s an X reply
    # that is not NUL-terminated, which strict string checks take for an overflow (as in the desktop check).
    export ASAN_OPTIONS="${ASAN_OPTIONS:-}:strict_string_checks=0"

    "$program" "$work/$cafe.kchar" 2>"$work/said" &
    creator=$!
    # The title names the file readably; a name taken as other bytes names no file, and the window keeps
    # the new character's title under the message that says so.
    local wanted="caf$replacement.kchar - Character Creation Program" titles=""
    for _ in $(seq 300); do
        titles="$(xdotool search --name 'Character Creation Program' getwindowname %@ 2>/dev/null)"
        grep -qxF "$wanted" <<<"$titles" && break
        sleep 0.1
    done
    grep -qxF "$wanted" <<<"$titles" || fail "the windows are titled: ${titles:-(none)}; $(cat "$work/said")"
    kill "$creator"
    wait "$creator" 2>/dev/null
    creator=""
    cmp "$character" "$work/$cafe.kchar" || fail "opening changed the file"
}

"${mode}_case"
