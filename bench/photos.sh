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

# camera_metadata FILE: gives a JPEG the metadata a camera writes: the usual image and exposure
# tags, a maker note, GPS, an XMP packet and a thumbnail, every date 2000:01:01 00:00:00.
camera_metadata() {
    local file=$1 date="2000:01:01 00:00:00" args=()
    local tags=(
        "Exif.Image.Make Canon" "Exif.Image.Model Canon EOS 5D Mark IV" "Exif.Image.Orientation 1"
        "Exif.Image.XResolution 72/1" "Exif.Image.YResolution 72/1" "Exif.Image.ResolutionUnit 2"
        "Exif.Image.Software Firmware 1.3.3" "Exif.Image.DateTime $date"
        "Exif.Image.Artist A. Photographer" "Exif.Image.Copyright A. Photographer"
        "Exif.Photo.ExposureTime 1/250" "Exif.Photo.FNumber 56/10" "Exif.Photo.ExposureProgram 3"
        "Exif.Photo.ISOSpeedRatings 400" "Exif.Photo.DateTimeOriginal $date"
        "Exif.Photo.DateTimeDigitized $date" "Exif.Photo.SubSecTimeOriginal 42"
        "Exif.Photo.ShutterSpeedValue 8/1" "Exif.Photo.ApertureValue 5/1"
        "Exif.Photo.ExposureBiasValue 0/1" "Exif.Photo.MeteringMode 5" "Exif.Photo.Flash 16"
        "Exif.Photo.FocalLength 50/1" "Exif.Photo.ColorSpace 1" "Exif.Photo.PixelXDimension 6720"
        "Exif.Photo.PixelYDimension 4480" "Exif.Photo.ExposureMode 0" "Exif.Photo.WhiteBalance 0"
        "Exif.Photo.SceneCaptureType 0" "Exif.Photo.LensModel EF24-105mm f/4L IS II USM"
        "Exif.Photo.BodySerialNumber 012345678901" "Exif.Canon.ModelID 2147484293"
        "Exif.Canon.OwnerName A. Photographer" "Exif.Canon.FirmwareVersion Firmware Version 1.3.3"
        "Exif.CanonCs.Macro 2" "Exif.CanonCs.Quality 4" "Exif.CanonSi.ISOSpeed 400"
        "Exif.GPSInfo.GPSLatitudeRef N" "Exif.GPSInfo.GPSLatitude 52/1 31/1 1234/100"
        "Exif.GPSInfo.GPSLongitudeRef E" "Exif.GPSInfo.GPSLongitude 13/1 24/1 3000/100"
        "Xmp.xmp.Rating 3" "Xmp.dc.creator A. Photographer" "Xmp.xmp.CreatorTool Camera"
    )
    for tag in "${tags[@]}"; do args+=(-M"set $tag"); done
    exiv2 "${args[@]}" "$file"
    convert -size 160x120 gradient:gray-white "${file%.jpg}-thumb.jpg"
    exiv2 -it insert "$file"
}

# make_photos WORK DIR N [WITH_COMPANIONS]: N copies of a small JPEG in DIR, IMG_00000.JPG on,
# each with its own date taken, 37 seconds apart (the date's bytes patched in place). With
# WITH_COMPANIONS, the same photos there too, each with a RAW beside it (a copy under .CR2) and an
# XMP sidecar. WORK holds the template. With PHOTOS=camera the photos carry the metadata of
# camera_metadata (every date patched); otherwise the date taken alone.
make_photos() {
    local work=$1 dir=$2 n=$3 companions=${4:-}
    cp tests/data/tiny.jpg "$work/template.jpg"
    if [ "${PHOTOS:-}" = camera ]; then
        camera_metadata "$work/template.jpg"
    else
        exiv2 -M"set Exif.Photo.DateTimeOriginal 2000:01:01 00:00:00" "$work/template.jpg"
    fi
    mkdir -p "$dir" ${companions:+"$companions"}
    perl -e '
        use POSIX qw(strftime);
        my ($template, $dir, $n, $companions) = @ARGV;
        open(my $in, "<:raw", $template) or die; local $/; my $bytes = <$in>; close $in;
        my @at; my $from = 0;
        while ((my $at = index($bytes, "2000:01:01 00:00:00", $from)) >= 0) {
            push @at, $at; $from = $at + 19;
        }
        die "no date" unless @at;
        for my $i (0 .. $n - 1) {
            my $date = strftime("%Y:%m:%d %H:%M:%S", gmtime(1714564800 + $i * 37));
            substr($bytes, $_, 19) = $date for @at;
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
