#!/usr/bin/env bash
# Names 10,000 small JPEG photos by when they were taken, for Apply in the window (the naming in
# its worker, as the Pattern tab's button runs it, up to the preview) and with
# quorvel-cli pattern '{taken:%Y%m%d_%H%M%S}' --dry-run on the same files; prints both and their
# ratio (best of the rounds each).
#
#   bench/apply_photos_bench.sh [BUILD_DIR] [FILES] [ROUNDS]
#
# exiv2 is installed from Debian here when missing (it makes the photos; not for the build).
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
files=${2:-10000}
rounds=${3:-3}

source bench/photos.sh
need_exiv2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=offscreen

make_photos "$work" "$work/photos" "$files"

cli_best=
for _ in $(seq "$rounds"); do
    start=$(date +%s.%N)
    (cd "$work/photos" && "$build/src/quorvel-cli" pattern '{taken:%Y%m%d_%H%M%S}' --dry-run \
        >/dev/null 2>&1)
    ms=$(echo "($(date +%s.%N) - $start) * 1000" | bc)
    if [ -z "$cli_best" ] || [ "$(echo "$ms < $cli_best" | bc)" -eq 1 ]; then cli_best=$ms; fi
done
window=$("$build/bench/live_column_gui_bench" --photos "$work/photos")
echo "$window"
window_ms=$(echo "$window" | awk '{print $(NF-1)}')
printf "quorvel-cli pattern --dry-run (best of %s)  %8.1f ms\n" "$rounds" "$cli_best"
printf "window / cli                               %8.2fx\n" "$(echo "$window_ms / $cli_best" | bc -l)"
