#!/usr/bin/env bash
# The save tool end to end: `kestrava save dump|set|reset` against real files.
# Usage: save_command_test.sh KESTRAVA_BINARY SOURCE_DIR
set -u
kestrava=$1
source_dir=$2
fixture="$source_dir/tests/save/fixtures/dotnet-hero3-score5200.dat"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

check() {  # check NAME EXPECTED_STATUS COMMAND...
    local name=$1 expected=$2
    shift 2
    "$@" >"$work/out" 2>"$work/err"
    local status=$?
    if [ "$status" -ne "$expected" ]; then
        echo "FAIL $name: exit $status, expected $expected"; cat "$work/out" "$work/err"; failures=$((failures + 1))
    fi
}
expect_line() {  # expect_line NAME LINE: LINE is in the last command's output
    if ! grep -qxF "$2" "$work/out"; then
        echo "FAIL $1: no line '$2' in:"; cat "$work/out"; failures=$((failures + 1))
    fi
}

# A file written by the .NET binary serializer prints its ten values in file order.
check dump-dotnet 0 "$kestrava" save dump --file "$fixture"
[ "$(wc -l <"$work/out")" -eq 10 ] || { echo "FAIL dump-dotnet: not ten lines"; failures=$((failures + 1)); }
expect_line dump-dotnet "HeroLevel ==> 3"
expect_line dump-dotnet "Score ==> 5200"
[ "$(head -n 1 "$work/out")" = "ScoreShareIndex ==> 0" ] || { echo "FAIL dump-dotnet: file order"; failures=$((failures + 1)); }

# set writes a complete file; dump reads it back.
check set 0 "$kestrava" save set HeroXP 1234 --data-dir "$work/data"
# The terminal shows warnings and errors only; the store's load and save blocks go to the log file.
[ ! -s "$work/err" ] || { echo "FAIL set: the terminal shows more than warnings:"; cat "$work/err"; failures=$((failures + 1)); }
grep -q "=== Saved data ===" "$work/data/kestrava.log" || { echo "FAIL set: no save block in kestrava.log"; failures=$((failures + 1)); }
check set-verbose 0 "$kestrava" save set HeroXP 1234 --data-dir "$work/data" --verbose
grep -q "=== Saved data ===" "$work/err" || { echo "FAIL set --verbose: the log is not shown"; failures=$((failures + 1)); }
check dump-after-set 0 "$kestrava" save dump --data-dir "$work/data"
expect_line dump-after-set "HeroXP ==> 1234"
expect_line dump-after-set "lorry ==> 0"
[ "$(stat -c %s "$work/data/save.dat")" -eq 567 ] || { echo "FAIL set: file is not 567 bytes"; failures=$((failures + 1)); }

# The game's own --data-dir, put before the tool's name, is refused: it would otherwise leave
# the tool working on the default folder (a reset there loses the player's real progress).
HOME="$work/home" XDG_DATA_HOME="$work/home/data" check misplaced-data-dir 2 "$kestrava" --data-dir "$work/data" save reset
[ ! -e "$work/home/data/kestrava/save.dat" ] || { echo "FAIL misplaced-data-dir: the default folder was touched"; failures=$((failures + 1)); }
check dump-after-misplaced 0 "$kestrava" save dump --data-dir "$work/data"
expect_line dump-after-misplaced "HeroXP ==> 1234"

# Anything but one of the ten keys and a 32-bit integer is a usage error that names the keys.
check bad-key 2 "$kestrava" save set Gold 5 --data-dir "$work/data"
grep -q "HeroLevel, HeroXP, Score" "$work/err" || { echo "FAIL bad-key: keys not named"; failures=$((failures + 1)); }
check bad-value 2 "$kestrava" save set Score 2147483648 --data-dir "$work/data"
check bad-value-text 2 "$kestrava" save set Score 12abc --data-dir "$work/data"
check no-subcommand 2 "$kestrava" save
grep -q "dump, set or reset" "$work/err" || { echo "FAIL no-subcommand: commands not named"; failures=$((failures + 1)); }
check unknown-subcommand 2 "$kestrava" save frob
grep -q "'frob' is not a save command; they are: dump, set, reset" "$work/err" || { echo "FAIL unknown-subcommand: $(cat "$work/err")"; failures=$((failures + 1)); }

# An empty folder name (an unset variable in a script) is refused: it must not mean the player's
# real folder, where a reset would wipe the progress.
mkdir -p "$work/home/data/kestrava" && cp "$work/data/save.dat" "$work/home/data/kestrava/save.dat"
for command in "reset" "set Score 1" "dump"; do
    # shellcheck disable=SC2086
    HOME="$work/home" XDG_DATA_HOME="$work/home/data" check "empty-data-dir-$command" 2 "$kestrava" save $command --data-dir ""
done
HOME="$work/home" XDG_DATA_HOME="$work/home/data" check empty-file 2 "$kestrava" save dump --file ""
cmp -s "$work/data/save.dat" "$work/home/data/kestrava/save.dat" || { echo "FAIL empty-data-dir: the default folder's save changed"; failures=$((failures + 1)); }

# A damaged file: dump says why and fails; set recovers it and keeps the damaged copy.
head -c 300 "$fixture" >"$work/data/save.dat"
check dump-damaged 1 "$kestrava" save dump --data-dir "$work/data"
grep -q "not a readable save file" "$work/err" || { echo "FAIL dump-damaged: no reason"; failures=$((failures + 1)); }
check set-recovers 0 "$kestrava" save set Score 5000 --data-dir "$work/data"
grep -q "cannot be read" "$work/err" || { echo "FAIL set-recovers: the damaged file is not reported"; failures=$((failures + 1)); }
grep -q "warning: Save file .* cannot be read" "$work/data/kestrava.log" || { echo "FAIL set-recovers: not in the log"; failures=$((failures + 1)); }
ls "$work/data" | grep -q '^save.dat.corrupt-' || { echo "FAIL set-recovers: damaged copy not kept"; failures=$((failures + 1)); }
check dump-recovered 0 "$kestrava" save dump --data-dir "$work/data"
expect_line dump-recovered "Score ==> 5000"

check reset 0 "$kestrava" save reset --data-dir "$work/data"
check dump-reset 0 "$kestrava" save dump --data-dir "$work/data"
expect_line dump-reset "Score ==> 0"
check missing 1 "$kestrava" save dump --data-dir "$work/none"

# A folder that is not there yet: reset makes it, as set does.
check reset-new-folder 0 "$kestrava" save reset --data-dir "$work/new/kestrava"
[ "$(stat -c %s "$work/new/kestrava/save.dat")" -eq 567 ] || { echo "FAIL reset-new-folder: no 567-byte file"; failures=$((failures + 1)); }

# Two processes on one folder, as `save set` while the game is open: each start must leave the
# other's write in progress alone. Every run succeeds, the file is whole, nothing is left over.
loop() {  # loop KEY: sets KEY 150 times, prints how many runs failed
    local key=$1 failed=0 i
    for i in $(seq 150); do
        "$kestrava" save set "$key" "$i" --data-dir "$work/shared" >/dev/null 2>>"$work/shared-err" || failed=$((failed + 1))
    done
    echo "$failed" >"$work/failed-$key"
}
loop HeroXP & loop Score & wait
for key in HeroXP Score; do
    [ "$(cat "$work/failed-$key")" -eq 0 ] || { echo "FAIL two-writers: $(cat "$work/failed-$key") runs setting $key failed:"; head -5 "$work/shared-err"; failures=$((failures + 1)); }
done
check dump-two-writers 0 "$kestrava" save dump --data-dir "$work/shared"
[ "$(wc -l <"$work/out")" -eq 10 ] || { echo "FAIL two-writers: the file is not whole"; failures=$((failures + 1)); }
[ -z "$(ls "$work/shared" | grep kestrava-tmp)" ] || { echo "FAIL two-writers: temporaries left"; failures=$((failures + 1)); }

echo "$failures failures"
[ "$failures" -eq 0 ]
