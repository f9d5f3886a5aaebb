#!/usr/bin/env bash
# The .NET binary serializer (Mono's) reads a file that `kestrava save set` wrote, unchanged.
# Skipped (exit 77) where Mono's compiler and runtime are not installed.
# Usage: save_dotnet_interop_test.sh KESTRAVA_BINARY SOURCE_DIR
set -eu
kestrava=$1
source_dir=$2
if ! command -v mcs >/dev/null || ! command -v mono >/dev/null; then
    echo "Mono is not installed: skipped"; exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The class must come from an assembly named as in the file's library record.
mcs -nologo -out:"$work/Assembly-CSharp.exe" "$source_dir/tests/save/interop/SaveInterop.cs"
"$kestrava" save set HeroLevel 7 --data-dir "$work/data" >/dev/null
"$kestrava" save set Score -42 --data-dir "$work/data" >/dev/null
mono "$work/Assembly-CSharp.exe" read "$work/data/save.dat" | sort >"$work/dotnet"
"$kestrava" save dump --data-dir "$work/data" | sed 's/$/ (Int32)/' | sort >"$work/ours"
if ! diff -u "$work/ours" "$work/dotnet"; then
    echo "FAIL: the .NET serializer reads other values"; exit 1
fi
grep -qxF "HeroLevel ==> 7 (Int32)" "$work/dotnet"
grep -qxF "Score ==> -42 (Int32)" "$work/dotnet"
# And what .NET writes, we read.
mono "$work/Assembly-CSharp.exe" write "$work/dotnet.dat"
"$kestrava" save dump --file "$work/dotnet.dat" | grep -qxF "Score ==> 5200"
echo "1 passed, 0 failed"
