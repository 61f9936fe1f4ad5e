// Photos and audio files for the pattern tests: a copy of tests/data/tiny.jpg with the EXIF and
// XMP values a case needs, written through exiv2, and MP3 files with the ID3 fields a case needs.
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <QtTest>
#include <exiv2/exiv2.hpp>

#include "support/mpeg_audio.h"
#include "support/temp_tree.h"

namespace testing {

/// Copies tiny.jpg to `path` and writes each "KEY=VALUE" of `values` into it
/// ("Exif.Photo.DateTimeOriginal=2024:05:01 12:00:00", "Xmp.xmp.CreateDate=2024-05-01T12:00:00").
/// The value's bytes are UTF-8; "KEY:latin1=VALUE" writes them in ISO-8859-1, as many cameras do.
inline void MakePhoto(const QString& path, const QStringList& values) {
    QFile::remove(path);
    QVERIFY(QFile::copy(QStringLiteral(QUORVEL_TEST_DATA_DIR "tiny.jpg"), path));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (values.isEmpty()) return;
    auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    image->readMetadata();
    for (const QString& value : values) {
        const qsizetype eq = value.indexOf(QLatin1Char('='));
        QString key = value.left(eq);
        const bool latin1 = key.endsWith(QLatin1String(":latin1"));
        if (latin1) key.chop(7);
        const QString text = value.mid(eq + 1);
        const std::string bytes = latin1 ? text.toLatin1().toStdString() : text.toStdString();
        if (value.startsWith(QLatin1String("Exif.")))
            image->exifData()[key.toStdString()] = bytes;
        else
            image->xmpData()[key.toStdString()] = bytes;
    }
    image->writeMetadata();
}

/// An ID3v2.3 tag of text frames ("TIT2" -> "Song"), ISO-8859-1.
inline QByteArray Id3v23(const QList<QPair<QByteArray, QByteArray>>& frames) {
    QByteArray body;
    for (const auto& [id, text] : frames) {
        const quint32 size = quint32(text.size() + 1);
        body += id;
        body += char(size >> 24), body += char(size >> 16), body += char(size >> 8),
            body += char(size);
        body += QByteArray(2, '\0');  // flags
        body += '\0' + text;          // ISO-8859-1
    }
    const quint32 n = quint32(body.size());
    QByteArray tag("ID3\x03\x00\x00", 6);
    tag += char((n >> 21) & 0x7F), tag += char((n >> 14) & 0x7F), tag += char((n >> 7) & 0x7F),
        tag += char(n & 0x7F);
    return tag + body;
}

/// An ID3v1.1 block: the fields filled out with NULs, the track in byte 126 (0: none).
inline QByteArray Id3v1(const QByteArray& title, const QByteArray& artist, const QByteArray& album,
                        const QByteArray& year, int track) {
    const auto field = [](QByteArray text, int width) {
        text.resize(width, '\0');
        return text;
    };
    QByteArray block = "TAG" + field(title, 30) + field(artist, 30) + field(album, 30) +
                       field(year, 4) + QByteArray(28, '\0');
    block += '\0';
    block += char(track);
    block += char(255);
    return block;
}

}  // namespace testing
