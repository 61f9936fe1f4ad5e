#!/bin/sh
# A cycle end to end: quorvel-cli edit --from LIST makes N files each take the next one's name
# (the last the first one's), as a user would run it, logged; against the floor, a bare C loop
# of readdir + renameat2 renaming as many files to free names (bench/floor_rename.c). A cycle
# gives back the names it takes, so the same directory and list serve every round; the two
# programs run in turn, ROUNDS times each, and the best and the median of each are printed.
#
#   bench/cycle_cli_bench.sh [N [ROUNDS]]     (default 100000 7; needs the build in build/)
set -eu
n=${1:-100000}
rounds=${2:-7}
top=$(cd "$(dirname "$0")/.." && pwd)
cli=$top/build/src/quorvel-cli
[ -x "$cli" ] || { echo "build quorvel-cli first (scripts/build.sh)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
cc -O2 -o "$work/floor_rename" "$top/bench/floor_rename.c"
mkdir "$work/cycle" "$work/floor"
(cd "$work/cycle" && seq -f 'f%06g' 0 $((n - 1)) | xargs touch)
(cd "$work/floor" && seq -f 'f%06g' 0 $((n - 1)) | xargs touch)
# Line i names entry i+1; the last line names the first entry.
{ seq -f 'f%06g' 1 $((n - 1)); echo f000000; } > "$work/list"
sync

seconds() {  # the wall time of a command, in seconds
    start=$(date +%s.%N)
    "$@" > /dev/null
    end=$(date +%s.%N)
    awk "BEGIN { print $end - $start }"
}

: > "$work/times.cycle"
: > "$work/times.floor"
i=0
while [ $i -lt "$rounds" ]; do
    seconds "$cli" -C "$work/cycle" -m '*' --yes edit --from "$work/list" >> "$work/times.cycle"
    seconds "$work/floor_rename" "$work/floor" >> "$work/times.floor"
    i=$((i + 1))
done
# A round of the cycle leaves no temporary name behind.
if ls -A "$work/cycle" | grep -q '^\.quorvel'; then echo "a temporary name was left" >&2; exit 1; fi

best() { sort -n "$1" | head -1; }
median() { sort -n "$1" | sed -n "$(( (rounds + 1) / 2 ))p"; }
printf '%10s %12s %12s %12s %12s %8s %8s\n' files "cycle best" "cycle med" "floor best" \
    "floor med" best med
printf '%10d %12.3f %12.3f %12.3f %12.3f %8.2f %8.2f\n' "$n" \
    "$(best "$work/times.cycle")" "$(median "$work/times.cycle")" \
    "$(best "$work/times.floor")" "$(median "$work/times.floor")" \
    "$(awk "BEGIN { print $(best "$work/times.cycle") / $(best "$work/times.floor") }")" \
    "$(awk "BEGIN { print $(median "$work/times.cycle") / $(median "$work/times.floor") }")"
