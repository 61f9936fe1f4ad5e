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

if ! command -v exiv2 >/dev/null; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends exiv2 \
        >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=offscreen

# One photo with a date taken, then copies a little apart, the date's bytes patched in place.
cp tests/data/tiny.jpg "$work/template.jpg"
exiv2 -M"set Exif.Photo.DateTimeOriginal 2000:01:01 00:00:00" "$work/template.jpg"
mkdir "$work/photos"
perl -e '
    use POSIX qw(strftime);
    my ($template, $dir, $n) = @ARGV;
    open(my $in, "<:raw", $template) or die; local $/; my $bytes = <$in>; close $in;
    my $at = index($bytes, "2000:01:01 00:00:00"); die "no date" if $at < 0;
    for my $i (0 .. $n - 1) {
        my $date = strftime("%Y:%m:%d %H:%M:%S", gmtime(1714564800 + $i * 37));
        substr($bytes, $at, 19) = $date;
        open(my $out, ">:raw", sprintf("%s/IMG_%05d.JPG", $dir, $i)) or die;
        print $out $bytes; close $out;
    }' "$work/template.jpg" "$work/photos" "$files"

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
