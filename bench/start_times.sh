#!/usr/bin/env bash
# Start to the first frame shown, many times over: the game (a bot's 30 frames from the splash) and
# the bare window (kestrava_bare_window) started in turn, each in its own virtual display with
# Mesa's software renderer at LP_NUM_THREADS=2, as bench/frame_times.sh starts them; then the median
# of each, their ratio, and the median of each stage of the game's start as its log line gives it
# ("Started in … ms: window and context …, renderer …, …, first frame …"). One start is noisy on a
# shared machine; the medians of alternating starts are not thrown by a passing load. Not a test.
#
# Usage: bench/start_times.sh [starts] [kestrava]      (defaults: 9, build/kestrava)
#        KESTRAVA_BARE=path/to/kestrava_bare_window     (default: beside kestrava, in bench/)
set -euo pipefail
cd "$(dirname "$0")/.."
starts="${1:-9}"
kestrava="$(realpath "${2:-build/kestrava}")"
bare="$(realpath "${KESTRAVA_BARE:-$(dirname "$kestrava")/bench/kestrava_bare_window}")"
[ -x "$kestrava" ] || { echo "No program at $kestrava: build it first (make build)"; exit 1; }
[ -x "$bare" ] || { echo "No bare window at $bare: build the benchmarks first (make build)"; exit 1; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (Debian package: xvfb)"; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# start NAME PROGRAM ARGS...: one start; appends its milliseconds to $work/NAME.ms and keeps its
# output in $work/NAME.log. The clock starts inside the display, just before the program does.
start() {
    local name="$1"
    shift
    env LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe LP_NUM_THREADS=2 \
        xvfb-run -a -s "-screen 0 1280x720x24" \
        bash -c 'w="$1"; n="$2"; shift 2; date +%s%N >"$w/$n.start"
                 exec "$@" --frame-times "$w/$n.frames" >"$w/$n.log" 2>&1' \
        _ "$work" "$name" "$@" || { echo "$name failed:"; tail -20 "$work/$name.log"; exit 1; }
    local began shown
    began="$(cat "$work/$name.start")"
    shown="$(sed -n 's/^# first frame shown at \([0-9]*\) ns.*/\1/p' "$work/$name.frames")"
    echo $(((shown - began) / 1000000)) >>"$work/$name.ms"
}

median() { sort -g "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

for i in $(seq "$starts"); do
    start game "$kestrava" --bot --seed 1 --window 1280x720 --frames 30 --data-dir "$work/data$i"
    grep -h 'Started in' "$work/data$i/kestrava.log" >>"$work/stages" || true
    start bare "$bare" --window 1280x720 --frames 30
done

game="$(median "$work/game.ms")"
base="$(median "$work/bare.ms")"
echo "start to the first frame at 2 rasteriser threads, medians of $starts starts each"
printf '  %-12s %6s ms   (%s)\n' game "$game" "$(tr '\n' ' ' <"$work/game.ms")"
printf '  %-12s %6s ms   (%s)\n' "bare window" "$base" "$(tr '\n' ' ' <"$work/bare.ms")"
printf '  %-12s %6sx   (goal: at most 1.4 x)\n' ratio "$(awk -v a="$game" -v b="$base" 'BEGIN { printf "%.2f", a / b }')"
echo "the game's own stages, medians (from the line in its log, timed from its start of play):"
# One "stage<TAB>ms" line per stage of every start, in the order the log gives them.
sed 's/^.*Started in \([0-9.]*\) ms: /all of it \1 ms, /; s/; the sounds.*//' "$work/stages" | tr ',' '\n' |
    sed -n 's/^ *\(.*[a-z]\) \([0-9.]*\) ms *$/\1\t\2/p' >"$work/stage-lines"
cut -f1 "$work/stage-lines" | awk '!seen[$0]++' | while IFS= read -r stage; do
    awk -F '\t' -v s="$stage" '$1 == s { print $2 }' "$work/stage-lines" >"$work/one-stage"
    printf '  %-44s %7s ms\n' "$stage" "$(median "$work/one-stage")"
done
