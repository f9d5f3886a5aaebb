#!/usr/bin/env bash
# kestrava with no command, run as a player would: without a display it says how to get one; on a
# (virtual) display it plays a number of frames and writes the last one as a picture.
# Usage: play_command_test.sh <kestrava>
set -uo pipefail
kestrava="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# No display: a message that names the way out, and status 1.
env -u DISPLAY -u WAYLAND_DISPLAY "$kestrava" --data-dir "$work/data" >"$work/out" 2>&1
status=$?
[ "$status" -eq 1 ] || fail "without a display the status is $status, not 1: $(cat "$work/out")"
grep -q "xvfb-run" "$work/out" || fail "without a display the message does not say how to get one: $(cat "$work/out")"

# Wrong values: a usage error, before any window opens.
for wrong in "--window 1280" "--window 0x720" "--frames 0" "--frames abc" "--seed -1" "--seed 99999999999999999999" \
    "--screenshot shot.gif --frames 2" "--scene Nowhere"; do
    # shellcheck disable=SC2086
    "$kestrava" $wrong --data-dir "$work/data" >"$work/out" 2>&1
    status=$?
    [ "$status" -eq 2 ] || fail "'$wrong' exits with $status, not 2: $(cat "$work/out")"
done

# A scene's name is exact: the message lists the scenes there are.
"$kestrava" --scene game --data-dir "$work/data" >"$work/out" 2>&1
grep -q "the scenes are: .*Game" "$work/out" || fail "'--scene game' does not list the scenes: $(cat "$work/out")"
# An empty folder name (an unset variable) is refused, not taken for the player's own folder.
HOME="$work/home" XDG_DATA_HOME="" "$kestrava" --data-dir "" --frames 1 >"$work/out" 2>&1
status=$?
[ "$status" -eq 2 ] || fail "--data-dir '' exits with $status, not 2: $(cat "$work/out")"
[ ! -e "$work/home" ] || fail "--data-dir '' touched the default folder"

# A display: the one we run on, else a virtual one.
if [ -n "${DISPLAY:-}" ]; then
    run=()
elif command -v xvfb-run >/dev/null; then
    run=(xvfb-run -a -s "-screen 0 1280x720x24")
else
    echo "No display and no xvfb-run: the window's half of this test is skipped"
    exit 77
fi
export LIBGL_ALWAYS_SOFTWARE=1
# In the sanitizer build: the OpenGL driver is unloaded when the window closes, before the leak
# check at exit, so what the driver keeps can no longer be told from ours by its library's name.
# The game's own code is leak-checked in-process by the other suites (the render tests draw the
# same scenes with the driver loaded); here only memory errors abort.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0"

"${run[@]}" "$kestrava" --data-dir "$work/data" --frames 60 --screenshot "$work/x.png" >"$work/out" 2>&1 ||
    fail "60 frames with a screenshot failed: $(tail -5 "$work/out")"
[ -f "$work/x.png" ] || fail "no x.png written"
# PNG signature, then the header's width and height (1280 × 720).
[ "$(head -c 8 "$work/x.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "x.png is not a PNG"
[ "$(head -c 24 "$work/x.png" | tail -c 8 | od -An -tx1 | tr -d ' \n')" = "00000500000002d0" ] ||
    fail "x.png is not 1280x720"

# The log: all of it in the data folder's kestrava.log, only warnings and errors on the terminal.
grep -q "=== Saved data ===" "$work/data/kestrava.log" || fail "kestrava.log holds no save block"
! grep -q "=== Saved data ===" "$work/out" || fail "the terminal shows the store's information lines: $(head -5 "$work/out")"

# The bot plays, and a JPEG is written the same way.
"${run[@]}" "$kestrava" --data-dir "$work/data" --bot --seed 3 --frames 30 --screenshot "$work/bot.jpg" \
    --frame-times "$work/times.txt" >"$work/out" 2>&1 || fail "the bot's frames failed: $(tail -5 "$work/out")"
[ "$(head -c 3 "$work/bot.jpg" | od -An -tx1 | tr -d ' \n')" = "ffd8ff" ] || fail "bot.jpg is not a JPEG"
[ "$(grep -vc '^#' "$work/times.txt")" -eq 30 ] || fail "times.txt does not hold 30 frame times"
# The first run's log is kept beside the second's; --verbose shows every line on the terminal.
grep -q "=== Kestrava" "$work/data/kestrava.previous.log" || fail "the last run's log was not kept"
"${run[@]}" "$kestrava" --data-dir "$work/data" --frames 2 --verbose >"$work/out" 2>&1 || fail "--verbose failed"
grep -q "=== Saved data ===" "$work/out" || fail "--verbose does not show the information lines"
echo "ok"
