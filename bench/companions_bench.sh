#!/usr/bin/env bash
# Names 10,000 JPEG photos by when they were taken, each with a RAW beside it (a copy of the
# photo under .CR2) and an XMP sidecar, with --companions, against the same job on the photos
# alone: the companions should cost well under half as much again. Two kinds of photo: "camera"
# carries the metadata a camera writes (bench/photos.sh, camera_metadata), "bare" only its date
# taken, which makes reading a photo as cheap as it gets and leaves the companions' two more
# renames per photo as the whole difference. Each run gets a fresh copy; the best of the rounds
# is printed with the ratio.
#
#   bench/companions_bench.sh [QUORVEL_CLI] [FILES] [ROUNDS]
#
# exiv2 is installed from Debian here when missing (it writes the photos' dates).
set -euo pipefail
cd "$(dirname "$0")/.."
cli=$(realpath "${1:-build/src/quorvel-cli}")
files=${2:-10000}
rounds=${3:-3}

source bench/photos.sh
need_exiv2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config

now() { date +%s.%N; }
declare -A best
run() {
    local name=$1 from=$2; shift 2
    rm -rf "$work/run" "$XDG_DATA_HOME"
    cp -r "$work/$from" "$work/run"
    sync
    local start end took
    start=$(now)
    (cd "$work/run" && "$@" >/dev/null 2>"$work/err") || { cat "$work/err"; exit 1; }
    end=$(now)
    took=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')
    if [ -z "${best[$name]:-}" ] ||
        awk -v t="$took" -v b="${best[$name]}" 'BEGIN { exit !(t < b) }'; then
        best[$name]=$took
    fi
}

for kind in camera bare; do
    mkdir -p "$work/$kind"
    PHOTOS=$kind make_photos "$work/$kind" "$work/$kind/alone" "$files" "$work/$kind/together"
done
echo "$files photos; with companions: $(ls "$work/camera/together" | wc -l) files;" \
    "best of $rounds rounds"

for ((round = 0; round < rounds; ++round)); do
    for kind in camera bare; do
        run "$kind alone" "$kind/alone" "$cli" -y pattern '{taken:%Y%m%d_%H%M%S}'
        run "$kind companions" "$kind/together" \
            "$cli" -y -m '*.JPG' --companions pattern '{taken:%Y%m%d_%H%M%S}'
    done
done
printf '%-8s %-12s %8s %8s\n' photos job seconds "/ alone"
for kind in camera bare; do
    for job in alone companions; do
        printf '%-8s %-12s %8s %8.2f\n' "$kind" "$job" "${best[$kind $job]}" \
            "$(awk -v t="${best[$kind $job]}" -v b="${best[$kind alone]}" 'BEGIN { print t / b }')"
    done
done
