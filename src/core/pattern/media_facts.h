// What a photo or a video tells about itself: when it was taken and the camera that took it. A
// photo's metadata is read through exiv2 (EXIF, then XMP), a video's creation time through
// MediaInfo; this is the one place where either library is used. Only the metadata is
// read, never the pixels or the frames, of a file the caller has opened.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "platform/entries_below.h"
#include "platform/failure.h"

struct MediaFacts {
    /// When the photo or video was taken, as a wall clock to the second: a photo's time as the
    /// camera wrote it, a video's time (kept in UTC by the container) in the local time zone.
    std::optional<QDateTime> taken;
    /// The fraction of that second, in nanoseconds: a photo's EXIF sub-seconds or the fraction
    /// of its XMP date; 0 when none is written.
    int takenNanoseconds = 0;
    /// The camera's make and model as the EXIF data hold them, untrimmed: UTF-8 where the bytes
    /// are valid UTF-8, else ISO-8859-1, as cameras often write them.
    QString make;
    QString model;
};

/// Which facts a caller needs; a fact not asked for is not looked up.
enum class MediaFact : unsigned { Taken = 1, Camera = 2 };

/// The facts of the open regular file `file`, whose name is `name`, that `wanted` (MediaFact bits)
/// asks for. Taken: the EXIF DateTimeOriginal (with SubSecTimeOriginal), else DateTimeDigitized
/// (with SubSecTimeDigitized), else the XMP exif:DateTimeOriginal, xmp:CreateDate or
/// photoshop:DateCreated; a video (told by the extension of `name`) gives the creation time of its
/// container or, failing that, of its first stream that has one. The EXIF DateTime of IFD0 and
/// the file's own times are never used. A fact the file lacks, or a file that is not a photo or
/// video, leaves the fact empty; the failure is only for a file that cannot be read.
platform::Result<MediaFacts> ReadMediaFacts(const platform::ReadOnlyFile& file, const QString& name,
                                            unsigned wanted);

/// A date and time as EXIF writes it ("2024:05:01 12:00:00"; any one character between the
/// fields, seconds optional) or as XMP does (ISO 8601: "2024-05-01T12:00:00+02:00", a date alone
/// at midnight), read as the wall clock it names: an offset is not applied. Nothing when the text
/// is no valid date ("0000:00:00 00:00:00"). A fraction of the second is left to
/// SecondFraction.
std::optional<QDateTime> ParseWallClock(const QString& text);

/// The fraction of a second that `digits` write after the decimal point ("789" in
/// "12:34:56.789"), in nanoseconds: the leading digits count (at most nine), anything after them
/// is ignored; 0 when it starts with no digit.
int SecondFraction(QStringView digits);
