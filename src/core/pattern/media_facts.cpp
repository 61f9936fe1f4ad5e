#include "core/pattern/media_facts.h"

#include <MediaInfo/MediaInfo.h>

#include <QStringDecoder>
#include <QTimeZone>
#include <algorithm>
#include <exiv2/exiv2.hpp>
#include <mutex>
#include <vector>

#include "core/names/name_parts.h"

namespace {

void SetUpLibraries() {
    static std::once_flag once;
    std::call_once(once, [] {
#ifdef EXV_ENABLE_BMFF
        Exiv2::enableBMFF(true);
#endif
        // Their complaints about a damaged file would go to standard error; a missing fact is
        // told by the caller.
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
    });
}

bool IsVideo(const QString& path) {
    static const QStringList kVideo = {QStringLiteral(".mp4"),  QStringLiteral(".m4v"),
                                       QStringLiteral(".mov"),  QStringLiteral(".3gp"),
                                       QStringLiteral(".3g2"),  QStringLiteral(".mkv"),
                                       QStringLiteral(".webm"), QStringLiteral(".avi"),
                                       QStringLiteral(".mts"),  QStringLiteral(".m2ts")};
    return kVideo.contains(GetExtension(GetNamePart(path)).toLower());
}

// Reads up to `width` digits at `pos`; -1 when there are fewer.
int Digits(const QString& text, qsizetype pos, int width) {
    if (pos + width > text.size()) return -1;
    int value = 0;
    for (qsizetype i = pos; i < pos + width; ++i) {
        const QChar c = text[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return -1;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

// An EXIF text as its bytes, up to the first NUL (the value's own text form goes through a
// stream, which costs more than reading the photo). EXIF calls the field ASCII, but cameras and
// programs write ISO-8859-1 as often as UTF-8 into it: bytes that are not valid UTF-8 are taken as
// ISO-8859-1, which keeps every letter ("Cam\xe9ra" is "Caméra").
QString ExifAscii(const Exiv2::Exifdatum& datum) {
    QByteArray bytes(qsizetype(datum.size()), '\0');
    datum.copy(reinterpret_cast<Exiv2::byte*>(bytes.data()), Exiv2::littleEndian);
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0) bytes.truncate(nul);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) return QString::fromLatin1(bytes);
    return text;
}

QString ExifText(const Exiv2::ExifData& exif, const Exiv2::ExifKey& key) {
    const auto it = exif.findKey(key);
    return it == exif.end() ? QString() : ExifAscii(*it);
}

// The date of `key` with the fraction of its second from `subSeconds`.
bool ExifDate(const Exiv2::ExifData& exif, const Exiv2::ExifKey& key,
              const Exiv2::ExifKey& subSeconds, MediaFacts* facts) {
    const auto it = exif.findKey(key);
    if (it == exif.end()) return false;
    facts->taken = ParseWallClock(ExifAscii(*it));
    if (!facts->taken) return false;
    facts->takenNanoseconds = SecondFraction(ExifText(exif, subSeconds).trimmed());
    return true;
}

// An XMP date: ISO 8601, its fraction of a second after the seconds ("…T12:34:56.789+02:00").
bool XmpDate(const Exiv2::XmpData& xmp, const char* key, MediaFacts* facts) {
    const auto it = xmp.findKey(Exiv2::XmpKey(key));
    if (it == xmp.end()) return false;
    const QString text = QString::fromStdString(it->toString());
    facts->taken = ParseWallClock(text);
    if (!facts->taken) return false;
    if (text.size() > 20 && (text[19] == QLatin1Char('.') || text[19] == QLatin1Char(',')))
        facts->takenNanoseconds = SecondFraction(QStringView(text).mid(20));
    return true;
}

// The keys, made once: making one looks its tag up by name.
struct ExifKeys {
    Exiv2::ExifKey original{"Exif.Photo.DateTimeOriginal"};                // notr
    Exiv2::ExifKey originalSubSeconds{"Exif.Photo.SubSecTimeOriginal"};    // notr
    Exiv2::ExifKey digitized{"Exif.Photo.DateTimeDigitized"};              // notr
    Exiv2::ExifKey digitizedSubSeconds{"Exif.Photo.SubSecTimeDigitized"};  // notr
    Exiv2::ExifKey make{"Exif.Image.Make"};                                // notr
    Exiv2::ExifKey model{"Exif.Image.Model"};                              // notr
};

// The photo's facts; a photo exiv2 does not know, or a damaged one, gives none. The file is
// opened by exiv2 itself through the name of the open file, which reads it as exiv2 reads any
// file.
platform::Result<MediaFacts> ReadPhoto(const platform::ReadOnlyFile& file, unsigned wanted) {
    static const ExifKeys keys;
    MediaFacts facts;
    try {
        auto image = Exiv2::ImageFactory::open(file.LibraryName().toStdString());
        if (!image.get()) return facts;
        image->readMetadata();
        const Exiv2::ExifData& exif = image->exifData();
        if (wanted & unsigned(MediaFact::Taken)) {
            if (!ExifDate(exif, keys.original, keys.originalSubSeconds, &facts) &&
                !ExifDate(exif, keys.digitized, keys.digitizedSubSeconds, &facts)) {
                const Exiv2::XmpData& xmp = image->xmpData();
                for (const char* key : {"Xmp.exif.DateTimeOriginal", "Xmp.xmp.CreateDate",  // notr
                                        "Xmp.photoshop.DateCreated"}) {                     // notr
                    if (xmp.empty() || XmpDate(xmp, key, &facts)) break;
                }
            }
            if (!facts.taken) facts.takenNanoseconds = 0;
        }
        if (wanted & unsigned(MediaFact::Camera)) {
            facts.make = ExifText(exif, keys.make);
            facts.model = ExifText(exif, keys.model);
        }
    } catch (const Exiv2::Error& error) {
        // The name of the open file could not be opened (no /proc): the photo was not read,
        // which is not the same as a photo without a date.
        if (error.code() == Exiv2::kerDataSourceOpenFailed) {
            if (platform::Failure failure = file.LibraryNameFailure()) return failure;
        }
        // Else: not an image exiv2 knows, or damaged: no facts.
    } catch (const std::exception&) {
        // As above.
    }
    return facts;
}

// A creation time as MediaInfo gives it, in UTC: "2024-05-01 10:00:00 UTC" (older versions put
// "UTC " in front), in local time.
std::optional<QDateTime> FromUtc(const MediaInfoLib::String& text) {
    QString utc = QString::fromStdWString(text);
    utc.remove(QStringLiteral("UTC"));
    const std::optional<QDateTime> when = ParseWallClock(utc.trimmed());
    if (!when) return std::nullopt;
    return QDateTime(when->date(), when->time(), QTimeZone::utc()).toLocalTime();
}

// The creation time of the video's container, else of its first video stream, or why the file
// could not be read. The file is fed to MediaInfo piece by piece from where it asks to read, so
// that it skips the frames.
platform::Result<std::optional<QDateTime>> VideoCreated(const platform::ReadOnlyFile& file) {
    MediaInfoLib::MediaInfo info;
    info.Option(__T("ParseSpeed"), __T("0"));  // notr
    const auto size = ZenLib::int64u(file.size());
    info.Open_Buffer_Init(size, 0);
    constexpr qint64 kPiece = 64 * 1024;
    constexpr int kMaxPieces = 256;  // 16 MiB at most: a header is far smaller
    std::vector<char> buffer(static_cast<size_t>(kPiece));
    qint64 offset = 0;
    for (int piece = 0; piece < kMaxPieces && offset < file.size(); ++piece) {
        const qint64 length = std::min(kPiece, file.size() - offset);
        if (platform::Failure failure = file.ReadAt(offset, buffer.data(), qsizetype(length)))
            return failure;
        const size_t status = info.Open_Buffer_Continue(
            reinterpret_cast<const ZenLib::int8u*>(buffer.data()), size_t(length));
        offset += length;
        if (status & 0x08) break;  // finished
        const ZenLib::int64u next = info.Open_Buffer_Continue_GoTo_Get();
        if (next != ZenLib::int64u(-1)) {
            offset = qint64(next);
            info.Open_Buffer_Init(size, next);
        }
    }
    info.Open_Buffer_Finalize();
    const MediaInfoLib::String encoded = __T("Encoded_Date");  // notr
    std::optional<QDateTime> when = FromUtc(info.Get(MediaInfoLib::Stream_General, 0, encoded));
    if (!when) when = FromUtc(info.Get(MediaInfoLib::Stream_Video, 0, encoded));
    return platform::Result<std::optional<QDateTime>>(when);
}

}  // namespace

std::optional<QDateTime> ParseWallClock(const QString& text) {
    const int year = Digits(text, 0, 4);
    const int month = Digits(text, 5, 2);
    const int day = Digits(text, 8, 2);
    if (year < 0 || month < 0 || day < 0) return std::nullopt;
    const QDate date(year, month, day);
    if (!date.isValid() || year == 0) return std::nullopt;
    if (text.size() <= 10) return QDateTime(date, QTime(0, 0));
    const int hour = Digits(text, 11, 2);
    const int minute = Digits(text, 14, 2);
    int second = Digits(text, 17, 2);
    if (hour < 0 || minute < 0) return std::nullopt;
    if (second < 0) second = 0;
    const QTime time(hour, minute, second);
    if (!time.isValid()) return std::nullopt;
    return QDateTime(date, time);
}

int SecondFraction(QStringView digits) {
    int nanoseconds = 0;
    int scale = 100000000;
    for (qsizetype i = 0; i < digits.size() && scale > 0; ++i, scale /= 10) {
        const QChar c = digits[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) break;
        nanoseconds += (c.unicode() - '0') * scale;
    }
    return nanoseconds;
}

platform::Result<MediaFacts> ReadMediaFacts(const platform::ReadOnlyFile& file, const QString& name,
                                            unsigned wanted) {
    MediaFacts facts;
    if (wanted == 0) return facts;
    SetUpLibraries();
    if (!IsVideo(name)) return ReadPhoto(file, wanted);
    if (wanted & unsigned(MediaFact::Taken)) {
        platform::Result<std::optional<QDateTime>> created = VideoCreated(file);
        if (!created) return created.failure();
        facts.taken = *created;
    }
    return facts;
}
