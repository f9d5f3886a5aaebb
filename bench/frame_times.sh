#!/usr/bin/env bash
# Frame times of a bot-played match in a 1280x720 window on a virtual display with Mesa's software
# renderer: the median and 99th-percentile frame time, the time from start to the first frame
# shown, and the peak resident memory. Not a test: it measures this machine.
#
# Usage: bench/frame_times.sh [kestrava] [frames]      (defaults: build/kestrava, 1000)
# Goals: p99 at most 16.7 ms, first frame under 0.3 s, peak resident memory under 80 MB.
#
# A frame's time runs from taking its input to showing its picture (the wait for the next frame
# at 60 per second is not in it); kestrava writes them with --frame-times FILE.
set -euo pipefail
cd "$(dirname "$0")/.."
kestrava="$(realpath "${1:-build/kestrava}")"
frames="${2:-1000}"
[ -x "$kestrava" ] || { echo "No program at $kestrava: build it first (make build)"; exit 1; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (Debian package: xvfb)"; exit 1; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time is missing (Debian package: time)"; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The clock starts just before the program does, inside the virtual display, so the display's
# own start-up is not counted.
LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe xvfb-run -a -s "-screen 0 1280x720x24" \
    bash -c 'date +%s%N >"$1/start"; exec /usr/bin/time -v -o "$1/time" "$2" --bot --seed 1 \
        --window 1280x720 --frames "$3" --frame-times "$1/frames" --data-dir "$1/data" >"$1/log" 2>&1' \
    _ "$work" "$kestrava" "$frames" || { echo "kestrava failed:"; tail -20 "$work/log"; exit 1; }

start_ns="$(cat "$work/start")"
shown_ns="$(sed -n 's/^# first frame shown at \([0-9]*\) ns.*/\1/p' "$work/frames")"
peak_kb="$(sed -n 's/.*Maximum resident set size (kbytes): *//p' "$work/time")"
wall="$(sed -n 's/.*Elapsed (wall clock) time.*: *//p' "$work/time")"
renderer="$(LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a glxinfo -B 2>/dev/null | sed -n 's/.*OpenGL renderer string: //p' || true)"

grep -v '^#' "$work/frames" | sort -g >"$work/sorted"
count="$(wc -l <"$work/sorted")"
# Nearest rank: the value below which the given share of the frames lie.
rank() { awk -v n="$count" -v p="$1" 'BEGIN { r = int(n * p + 0.999999); if (r < 1) r = 1; print r }'; }
median="$(sed -n "$(rank 0.5)p" "$work/sorted")"
p99="$(sed -n "$(rank 0.99)p" "$work/sorted")"
worst="$(tail -1 "$work/sorted")"
mean="$(awk '{ s += $1 } END { printf "%.3f", s / NR }' "$work/sorted")"
over="$(awk '$1 > 16.7 { n++ } END { print n + 0 }' "$work/sorted")"

echo "kestrava --bot --seed 1 --frames $frames, 1280x720 under Xvfb, ${renderer:-software rendering}"
printf '  frames measured        %d (wall clock %s)\n' "$count" "$wall"
printf '  frame time median      %.2f ms\n' "$median"
printf '  frame time p99         %.2f ms   (goal <= 16.7 ms; %d frames over it; worst %.2f ms; mean %s ms)\n' \
    "$p99" "$over" "$worst" "$mean"
printf '  start to first frame   %.0f ms   (goal < 300 ms)\n' "$(( (shown_ns - start_ns) / 1000 ))e-3"
printf '  peak resident memory   %.1f MB   (goal < 80 MB)\n' "$(( peak_kb ))e-3"
