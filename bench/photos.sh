# Sourced by the photo benchmarks (run from the repository's top): installs Debian's exiv2 when it
# is missing (it writes the photos' dates; it is not part of the build), and makes photos.

# need_exiv2: installs exiv2 when it is not there.
need_exiv2() {
    command -v exiv2 >/dev/null && return
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends exiv2 \
        >/dev/null
}

# make_photos WORK DIR N [WITH_COMPANIONS]: N copies of a small JPEG in DIR, IMG_00000.JPG on,
# each with its own date taken, 37 seconds apart (the date's bytes patched in place). With
# WITH_COMPANIONS, the same photos there too, each with a RAW beside it (a copy under .CR2) and an
# XMP sidecar. WORK holds the template.
make_photos() {
    local work=$1 dir=$2 n=$3 companions=${4:-}
    cp tests/data/tiny.jpg "$work/template.jpg"
    exiv2 -M"set Exif.Photo.DateTimeOriginal 2000:01:01 00:00:00" "$work/template.jpg"
    mkdir -p "$dir" ${companions:+"$companions"}
    perl -e '
        use POSIX qw(strftime);
        my ($template, $dir, $n, $companions) = @ARGV;
        open(my $in, "<:raw", $template) or die; local $/; my $bytes = <$in>; close $in;
        my $at = index($bytes, "2000:01:01 00:00:00"); die "no date" if $at < 0;
        for my $i (0 .. $n - 1) {
            substr($bytes, $at, 19) = strftime("%Y:%m:%d %H:%M:%S", gmtime(1714564800 + $i * 37));
            my @paths = (sprintf("%s/IMG_%05d.JPG", $dir, $i));
            push @paths, sprintf("%s/IMG_%05d.JPG", $companions, $i),
                         sprintf("%s/IMG_%05d.CR2", $companions, $i) if $companions;
            for my $path (@paths) {
                open(my $out, ">:raw", $path) or die; print $out $bytes; close $out;
            }
            next unless $companions;
            open(my $xmp, ">", sprintf("%s/IMG_%05d.xmp", $companions, $i)) or die;
            print $xmp "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"/>\n"; close $xmp;
        }' "$work/template.jpg" "$dir" "$n" "$companions"
}
