// What a photo or a video tells about itself: when it was taken and the camera that took it. A
// photo's metadata is read through exiv2 (EXIF, then XMP), a video's creation time through
// MediaInfo; this is the one place where either library is used. Only the metadata is
// read, never the pixels or the frames, and a file is opened once.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

struct MediaFacts {
    /// When the photo or video was taken, as a wall clock: a photo's time as the camera wrote
    /// it, a video's time (kept in UTC by the container) in the local time zone.
    std::optional<QDateTime> taken;
    QString make;  // the camera's make and model as the EXIF data hold them, untrimmed
    QString model;
};

/// Which facts a caller needs; a fact not asked for is not looked up.
enum class MediaFact : unsigned { Taken = 1, Camera = 2 };

/// The facts of the regular file at `path` that `wanted` (MediaFact bits) asks for. Taken: the
/// EXIF DateTimeOriginal, else DateTimeDigitized, else the XMP exif:DateTimeOriginal,
/// xmp:CreateDate or photoshop:DateCreated; a video (told by its extension) gives the creation
/// time of its container or, failing that, of its first stream that has one. The EXIF DateTime
/// of IFD0 and the file's own times are never used. A fact the file lacks, or a file that cannot
/// be read or is not a photo or video, leaves the fact empty.
MediaFacts ReadMediaFacts(const QString& path, unsigned wanted);

/// A date and time as EXIF writes it ("2024:05:01 12:00:00"; any one character between the
/// fields, seconds optional) or as XMP does (ISO 8601: "2024-05-01T12:00:00+02:00", a date alone
/// at midnight), read as the wall clock it names: an offset is not applied. Nothing when the text
/// is no valid date ("0000:00:00 00:00:00").
std::optional<QDateTime> ParseWallClock(const QString& text);
