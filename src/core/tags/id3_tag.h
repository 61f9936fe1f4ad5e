// The ID3v1 tag at the end of an MP3 file: a 128-byte block that starts with "TAG", of which the
// title (bytes 3-32) and the artist (bytes 33-62) are read and written, one ISO-8859-1 byte a
// character; album, year and track (ID3v1.1) are only read. Nothing else in the file is ever
// changed and no file is ever created or shortened. The other tags a file carries are read and
// written in core/tags/audio_tags.h.
#pragma once

#include <QString>
#include <optional>

#include "platform/failure.h"

inline constexpr int kId3BlockSize = 128;
inline constexpr int kId3FieldWidth = 30;

struct ID3Tag {
    QString Title;  // as stored, cut at its first NUL, without the spaces that fill it out
    QString Artist;
    QString Album;  // as Title
    QString Year;   // the four bytes as stored, cut at a NUL
    int Track = 0;  // ID3v1.1: byte 126 when byte 125 is NUL; 0 without one
};

/// Which side of a name the title stands on: "Title - Artist" or "Artist - Title".
enum class TagOrder { TitleArtist, ArtistTitle };

/// The text up to, not including, its first NUL; the whole text when it holds none.
QString CutAtNull(const QString& text);

/// The text of a 30-byte field as read: cut at its first NUL, then without trailing spaces (those
/// that fill a field out); leading and inner spaces stay.
QString Id3FieldText(const QString& field);

/// The fields of the file's ID3v1 tag, each as Id3FieldText gives it. Nothing when the file has
/// no tag (its last 128 bytes do not start with exactly "TAG"); a failure when the file cannot be
/// read, is not a regular file, or is shorter than 128 bytes.
platform::Result<std::optional<ID3Tag>> ReadID3Tag(const QString& path);

/// The 30 bytes of a field as written: ISO-8859-1, a character it cannot hold as "?", cut to 30
/// characters or filled out with spaces. A byte of a name that is not UTF-8 (U+DC80..U+DCFF) is
/// written as that byte. Never holds a NUL the text did not hold.
QByteArray EncodeTagField(const QString& text);

enum class TagWriteStatus {
    Updated,      // the existing tags' title and artist were rewritten
    Appended,     // the MP3 file had no tag: a new block was added at its end
    NoSeparator,  // the base name lacks the separator: the file was not opened
    Failed,       // nothing was changed; see failure
};

struct TagWriteResult {
    TagWriteStatus status = TagWriteStatus::Failed;
    platform::Failure failure;  // when Failed
};

/// What to do when the file has no ID3v1 block.
enum class NewBlock { Refuse, Append };

/// Writes title and artist into the ID3v1 block at the end of the file, in place: an existing
/// block keeps every byte but "TAG", title and artist; a file without one gains a new 128-byte
/// block (album, year and comment empty, genre 255) with NewBlock::Append and fails with "no
/// ID3v1 tag" otherwise. A file shorter than 128 bytes, or one that is not a regular file, is left
/// unchanged and fails; a failed append leaves the file at its old length.
TagWriteResult WriteID3v1(const QString& path, const QString& title, const QString& artist,
                          NewBlock newBlock);
