#!/usr/bin/env bash
# The game installed as a player installs it: `cmake --install` into a temporary prefix, the
# installed tree moved elsewhere, and the moved copy played for 60 frames from there, reading
# its data from its own share folder.
# Usage: install_test.sh <cmake> <build folder>
set -uo pipefail
cmake="$1"
build="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
# Everything the game logged in a run, the terminal's part and the data folder's log if any, in
# $work/logged.
logged() { cat "$work/out" "$work/data"/kestrava.log* >"$work/logged" 2>/dev/null; }

"$cmake" --install "$build" --prefix "$work/prefix" >"$work/out" 2>&1 || fail "install failed: $(tail -5 "$work/out")"

# Moved as a whole: the program must find its data beside it, not where it was installed.
mv "$work/prefix" "$work/moved"
root="$work/moved"
[ -x "$root/bin/kestrava" ] || fail "no bin/kestrava"
for file in share/kestrava/animation/hero.json share/kestrava/animation/tiger.json share/doc/kestrava/README.md; do
    [ -f "$root/$file" ] || fail "no $file"
done
desktop="$root/share/applications/kestrava.desktop"
[ -f "$desktop" ] || fail "no share/applications/kestrava.desktop"
for line in "Type=Application" "Name=Kestrava" "Exec=kestrava" "Icon=kestrava"; do
    grep -qx "$line" "$desktop" || fail "the desktop entry has no '$line'"
done
icon="$root/share/icons/hicolor/256x256/apps/kestrava.png"
[ -f "$icon" ] || fail "no icon in share/icons/hicolor/256x256/apps"
# PNG signature, then the header's width and height (256 × 256).
[ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "the icon is not a PNG"
[ "$(head -c 24 "$icon" | tail -c 8 | od -An -tx1 | tr -d ' \n')" = "0000010000000100" ] || fail "the icon is not 256x256"

# A display: the one we run on, else a virtual one.
if [ -n "${DISPLAY:-}" ]; then
    run=()
elif command -v xvfb-run >/dev/null; then
    run=(xvfb-run -a -s "-screen 0 1280x720x24")
else
    echo "No display and no xvfb-run: the installed copy's play is skipped"
    exit 77
fi
export LIBGL_ALWAYS_SOFTWARE=1
# The sanitizer build's installed program unloads the GL driver before the leak check at exit,
# as in play_command_test.sh: only memory errors abort here.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0"

# Which graph the copy reads: with its own hero.json spoilt, the log names that file (a match
# loads it: the game itself opens on the splash).
graph="$root/share/kestrava/animation/hero.json"
cp "$graph" "$work/hero.json"
echo "{" >"$graph"
"${run[@]}" "$root/bin/kestrava" --data-dir "$work/data" --scene Game --frames 5 >"$work/out" 2>&1 ||
    fail "5 frames with a spoilt graph failed: $(tail -5 "$work/out")"
logged
grep -qF "Animation graph $graph not loaded" "$work/logged" ||
    fail "the moved copy did not read its own share folder: $(grep 'Animation graph' "$work/logged" | head -3)"
cp "$work/hero.json" "$graph"

rm -rf "$work/data"
"${run[@]}" "$root/bin/kestrava" --data-dir "$work/data" --frames 60 --screenshot "$work/x.png" >"$work/out" 2>&1 ||
    fail "60 frames from the moved copy failed: $(tail -5 "$work/out")"
[ "$(head -c 8 "$work/x.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "no picture of the 60th frame"
logged
if grep -q "not loaded" "$work/logged"; then
    fail "the moved copy missed some of its data: $(grep 'not loaded' "$work/logged" | head -3)"
fi
echo "ok"
