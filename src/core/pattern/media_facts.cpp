#include "core/pattern/media_facts.h"

#include <exiv2/exiv2.hpp>
extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/log.h>
}

#include <QTimeZone>
#include <mutex>

#include "core/names/name_parts.h"
#include "platform/file_io.h"
#include "platform/file_names.h"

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
        av_log_set_level(AV_LOG_QUIET);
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

std::optional<QDateTime> ExifDate(const Exiv2::ExifData& exif, const char* key) {
    const auto it = exif.findKey(Exiv2::ExifKey(key));
    if (it == exif.end()) return std::nullopt;
    return ParseWallClock(QString::fromStdString(it->toString()));
}

std::optional<QDateTime> XmpDate(const Exiv2::XmpData& xmp, const char* key) {
    const auto it = xmp.findKey(Exiv2::XmpKey(key));
    if (it == xmp.end()) return std::nullopt;
    return ParseWallClock(QString::fromStdString(it->toString()));
}

QString ExifText(const Exiv2::ExifData& exif, const char* key) {
    const auto it = exif.findKey(Exiv2::ExifKey(key));
    if (it == exif.end()) return {};
    QString text = QString::fromUtf8(it->toString());
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0) text.truncate(nul);
    return text;
}

void ReadPhoto(const QByteArray& name, unsigned wanted, MediaFacts* facts) {
    try {
        auto image = Exiv2::ImageFactory::open(name.toStdString());
        if (!image.get()) return;
        image->readMetadata();
        const Exiv2::ExifData& exif = image->exifData();
        if (wanted & unsigned(MediaFact::Taken)) {
            facts->taken = ExifDate(exif, "Exif.Photo.DateTimeOriginal");
            if (!facts->taken) facts->taken = ExifDate(exif, "Exif.Photo.DateTimeDigitized");
            const Exiv2::XmpData& xmp = image->xmpData();
            for (const char* key :
                 {"Xmp.exif.DateTimeOriginal", "Xmp.xmp.CreateDate", "Xmp.photoshop.DateCreated"}) {
                if (facts->taken || xmp.empty()) break;
                facts->taken = XmpDate(xmp, key);
            }
        }
        if (wanted & unsigned(MediaFact::Camera)) {
            facts->make = ExifText(exif, "Exif.Image.Make");
            facts->model = ExifText(exif, "Exif.Image.Model");
        }
    } catch (const std::exception&) {
        // Not an image exiv2 knows, or damaged: no facts.
    }
}

std::optional<QDateTime> CreationTime(const AVDictionary* metadata) {
    const AVDictionaryEntry* entry = av_dict_get(metadata, "creation_time", nullptr, 0);
    if (!entry || !entry->value) return std::nullopt;
    // ISO 8601 in UTC: "2024-05-01T10:00:00.000000Z".
    const std::optional<QDateTime> utc = ParseWallClock(QString::fromUtf8(entry->value));
    if (!utc) return std::nullopt;
    return QDateTime(utc->date(), utc->time(), QTimeZone::utc()).toLocalTime();
}

void ReadVideo(const QByteArray& name, MediaFacts* facts) {
    AVFormatContext* context = nullptr;
    if (avformat_open_input(&context, name.constData(), nullptr, nullptr) != 0) return;
    facts->taken = CreationTime(context->metadata);
    for (unsigned i = 0; !facts->taken && i < context->nb_streams; ++i)
        facts->taken = CreationTime(context->streams[i]->metadata);
    avformat_close_input(&context);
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

MediaFacts ReadMediaFacts(const QString& path, unsigned wanted) {
    MediaFacts facts;
    if (wanted == 0) return facts;
    {
        // Only a regular file is handed to the libraries: a FIFO would block them.
        platform::OpenFile file;
        if (file.Open(path, platform::OpenFile::Access::Read) != 0 || !file.isRegular())
            return facts;
    }
    SetUpLibraries();
    const QByteArray name = platform::EncodeName(path);
    if (IsVideo(path)) {
        if (wanted & unsigned(MediaFact::Taken)) ReadVideo(name, &facts);
    } else {
        ReadPhoto(name, wanted, &facts);
    }
    return facts;
}
