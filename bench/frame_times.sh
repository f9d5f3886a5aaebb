#!/usr/bin/env bash
# Frame times of a bot-played match (from the duel's first frame: the splash and the menu, which
# draw only their own screens, would be most of 1000 frames from the start) in a 1280x720 window on a virtual display with Mesa's software
# renderer, side by side with a bare SDL2 + OpenGL 3.3 window that draws one full-screen textured
# quad (kestrava_bare_window, built with the benchmarks), each at the rasteriser's default number
# of threads and at LP_NUM_THREADS=2 (what a modest laptop or a phone gives). For each: the median
# and 99th-percentile frame time, the time from start to the first frame shown and the peak
# resident memory, and the game's figures as multiples of the bare window's. Not a test: it
# measures this machine.
#
# Usage: bench/frame_times.sh [kestrava] [frames]      (defaults: build/kestrava, 1000)
#        KESTRAVA_BARE=path/to/kestrava_bare_window     (default: beside kestrava, in bench/)
#        ROUNDS=n     runs everything n times in turn and prints the medians (default 1)
# Goals at 2 threads: p99 at most 16.7 ms; the game's p99 at most 1.5 x the bare window's, its
# peak memory at most 1.25 x, its start to the first frame at most 1.4 x.
#
# A frame's time runs from taking its input to showing its picture (the wait for the next frame
# at 60 per second is not in it); both programs write them with --frame-times FILE.
set -euo pipefail
cd "$(dirname "$0")/.."
kestrava="$(realpath "${1:-build/kestrava}")"
frames="${2:-1000}"
rounds="${ROUNDS:-1}"
[[ "$rounds" =~ ^[1-9][0-9]*$ ]] || { echo "ROUNDS must be a whole number from 1: $rounds"; exit 1; }
bare="$(realpath "${KESTRAVA_BARE:-$(dirname "$kestrava")/bench/kestrava_bare_window}")"
[ -x "$kestrava" ] || { echo "No program at $kestrava: build it first (make build)"; exit 1; }
[ -x "$bare" ] || { echo "No bare window at $bare: build the benchmarks first (make build)"; exit 1; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (Debian package: xvfb)"; exit 1; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time is missing (Debian package: time)"; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# run NAME THREADS PROGRAM ARGS...: runs one program in its own virtual display and leaves its
# figures in $work/NAME.{frames,time,start,log}. The clock starts just before the program does,
# inside the display, so the display's own start-up is not counted. THREADS "" is the default.
run() {
    local name="$1" threads="$2"
    shift 2
    env LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe ${threads:+LP_NUM_THREADS=$threads} \
        xvfb-run -a -s "-screen 0 1280x720x24" \
        bash -c 'w="$1"; n="$2"; shift 2; date +%s%N >"$w/$n.start"
                 exec /usr/bin/time -v -o "$w/$n.time" "$@" --frame-times "$w/$n.frames" >"$w/$n.log" 2>&1' \
        _ "$work" "$name" "$@" || { echo "$name failed:"; tail -20 "$work/$name.log"; exit 1; }
}

# figures NAME: "median p99 first-frame-ms peak-MB" of a run.
figures() {
    local name="$1"
    grep -v '^#' "$work/$name.frames" | sort -g >"$work/$name.sorted"
    local count start_ns shown_ns peak_kb
    count="$(wc -l <"$work/$name.sorted")"
    start_ns="$(cat "$work/$name.start")"
    shown_ns="$(sed -n 's/^# first frame shown at \([0-9]*\) ns.*/\1/p' "$work/$name.frames")"
    peak_kb="$(sed -n 's/.*Maximum resident set size (kbytes): *//p' "$work/$name.time")"
    # Nearest rank: the value below which the given share of the frames lie.
    awk -v n="$count" -v first="$(( (shown_ns - start_ns) / 1000 ))" -v peak="$peak_kb" '
        { v[NR] = $1 }
        function rank(p) { r = int(n * p + 0.999999); return r < 1 ? 1 : r }
        END { printf "%.2f %.2f %.0f %.1f\n", v[rank(0.5)], v[rank(0.99)], first / 1000, peak / 1024 }' \
        "$work/$name.sorted"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b + 0 > 0) printf "%.2f", a / b; else printf "-" }'; }

renderer="$(LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a glxinfo -B 2>/dev/null | sed -n 's/.*OpenGL renderer string: //p' || true)"
echo "$frames frames at 1280x720 under Xvfb, ${renderer:-software rendering}"
echo "game: kestrava --scene Game --bot --seed 1, the duel from its first frame, for the frame times;"
echo "      kestrava --bot --seed 1 from the splash, as a player starts it (its logos, the menu, then the"
echo "      duel), for the start to the first frame; peak memory is the larger of the two runs'"
echo "baseline: kestrava_bare_window (one full-screen textured quad)"
# Each round runs the three programs in turn at both thread counts, so that a busy spell of the
# machine falls on the game and its baseline alike; the figures printed are the medians of the
# rounds', each ratio the median of the rounds' own ratios.
for ((round = 1; round <= rounds; ++round)); do
    for threads in "" 2; do
        label="${threads:-default}"
        run "game$label" "$threads" "$kestrava" --scene Game --bot --seed 1 --window 1280x720 \
            --frames "$frames" --data-dir "$work/data$label$round"
        run "start$label" "$threads" "$kestrava" --bot --seed 1 --window 1280x720 --frames "$frames" \
            --data-dir "$work/start$label$round"
        run "bare$label" "$threads" "$bare" --window 1280x720 --frames "$frames"
        read -r gm gp _ gk <<<"$(figures "game$label")"
        read -r _ _ gf sk <<<"$(figures "start$label")"
        read -r bm bp bf bk <<<"$(figures "bare$label")"
        gk="$(awk -v a="$gk" -v b="$sk" 'BEGIN { print (a > b ? a : b) }')"
        echo "$gm $bm $gp $bp $gf $bf $gk $bk" >>"$work/rounds$label"
        [ "$rounds" -gt 1 ] && echo "round $round, threads $label: p99 $gp ms against $bp ms ($(ratio "$gp" "$bp") x)"
    done
done

# middle: the median of the numbers on standard input, one a line.
middle() {
    sort -g | awk '{ v[NR] = $1 } END { printf "%g", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
# median COLUMN NAME: the median of a column of the rounds' figures (1-based).
median() { cut -d' ' -f"$1" "$work/rounds$2" | middle; }
# ratios A B NAME: the median of the rounds' ratios of columns A and B, then (of more than one
# round) the rounds' own in brackets.
ratios() {
    awk -v a="$1" -v b="$2" '{ printf "%.2f\n", ($b > 0 ? $a / $b : 0) }' "$work/rounds$3" >"$work/ratio"
    printf '%5.2f x' "$(middle <"$work/ratio")"
    [ "$rounds" -gt 1 ] && printf '  (%s)' "$(paste -sd' ' "$work/ratio")"
    return 0
}
for threads in "" 2; do
    label="${threads:-default}"
    echo
    echo "rasteriser threads: $label$([ "$rounds" -gt 1 ] && echo ", medians of $rounds rounds")"
    printf '  %-22s %10s %10s %8s\n' "" game baseline "ratio  "
    printf '  %-22s %7.2f ms %7.2f ms %9s\n' "frame time median" "$(median 1 "$label")" "$(median 2 "$label")" \
        "$(ratios 1 2 "$label")"
    printf '  %-22s %7.2f ms %7.2f ms %9s\n' "frame time p99" "$(median 3 "$label")" "$(median 4 "$label")" \
        "$(ratios 3 4 "$label")"
    printf '  %-22s %7.0f ms %7.0f ms %9s\n' "start to first frame" "$(median 5 "$label")" "$(median 6 "$label")" \
        "$(ratios 5 6 "$label")"
    printf '  %-22s %6.1f MiB %6.1f MiB %9s\n' "peak resident memory" "$(median 7 "$label")" \
        "$(median 8 "$label")" "$(ratios 7 8 "$label")"
done
echo
echo "goals at 2 threads: game p99 <= 16.7 ms and <= 1.5 x; memory <= 1.25 x; first frame <= 1.4 x"
