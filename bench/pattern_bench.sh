#!/usr/bin/env bash
# Names 10,000 small JPEG photos by when they were taken, end to end, three ways on the same
# files: quorvel-cli pattern '{taken:%Y%m%d_%H%M%S}' (logged, and with --no-log), Debian's
# exiv2 -r '%Y%m%d_%H%M%S' mv, and exiftool '-FileName<DateTimeOriginal'. Each run gets a fresh
# copy of the photos; the best of the rounds is printed with its ratio to exiv2, and the names
# each tool gave are compared.
#
#   bench/pattern_bench.sh [QUORVEL_CLI] [FILES] [ROUNDS]
#
# exiv2 and exiftool are installed from Debian here when missing (they are for this comparison
# only, not for the build or the tests).
set -euo pipefail
cd "$(dirname "$0")/.."
cli=$(realpath "${1:-build/src/quorvel-cli}")
files=${2:-10000}
rounds=${3:-3}

need=()
command -v exiv2 >/dev/null || need+=(exiv2)
command -v exiftool >/dev/null || need+=(libimage-exiftool-perl)
if [ ${#need[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config

# One photo with a date taken, then as many copies as asked, each a second apart: the date's
# bytes are patched in place, so every copy is the same small JPEG with its own EXIF date.
cp tests/data/tiny.jpg "$work/template.jpg"
exiv2 -M"set Exif.Photo.DateTimeOriginal 2000:01:01 00:00:00" -M"set Exif.Image.Make Bench" \
    "$work/template.jpg"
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
echo "$files photos of $(stat -c %s "$work/photos/IMG_00000.JPG") bytes, best of $rounds rounds"

now() { date +%s.%N; }
# run NAME COMMAND...: times COMMAND in a fresh copy of the photos (it runs inside the copy).
declare -A best listing
run() {
    local name=$1; shift
    rm -rf "$work/run"
    cp -r "$work/photos" "$work/run"
    sync
    local start end
    start=$(now)
    (cd "$work/run" && "$@" >/dev/null 2>"$work/err") || { cat "$work/err"; exit 1; }
    end=$(now)
    local took
    took=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')
    if [ -z "${best[$name]:-}" ] ||
        awk -v t="$took" -v b="${best[$name]}" 'BEGIN { exit !(t < b) }'; then
        best[$name]=$took
    fi
    listing[$name]=$(ls "$work/run" | md5sum)
}

for ((round = 0; round < rounds; ++round)); do
    run quorvel "$cli" -y pattern '{taken:%Y%m%d_%H%M%S}'
    rm -rf "$XDG_DATA_HOME"
    run quorvel-no-log "$cli" -y --no-log pattern '{taken:%Y%m%d_%H%M%S}'
    run exiv2 sh -c "exiv2 -r '%Y%m%d_%H%M%S' mv *.JPG"
    run exiftool exiftool -q '-FileName<DateTimeOriginal' -d '%Y%m%d_%H%M%S%%-c.%%e' .
done

printf '%-16s %10s %10s\n' tool seconds "/ exiv2"
for name in quorvel quorvel-no-log exiv2 exiftool; do
    awk -v n="$name" -v t="${best[$name]}" -v e="${best[exiv2]}" \
        'BEGIN { printf "%-16s %10.3f %10.2f\n", n, t, t / e }'
done
awk -v x="${best[exiftool]}" -v q="${best[quorvel]}" \
    'BEGIN { printf "exiftool / quorvel: %.1f\n", x / q }'
for name in quorvel quorvel-no-log exiftool; do
    [ "${listing[$name]}" = "${listing[exiv2]}" ] || echo "note: $name named the photos differently from exiv2"
done
