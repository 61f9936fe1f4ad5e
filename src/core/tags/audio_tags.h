// Title and artist in the tags audio files carry: ID3v2 and APE in MP3 files besides the ID3v1
// block, Vorbis comments in FLAC, Ogg Vorbis and Opus files, MP4 items in M4A files. The kind of
// a file is told by its extension; a file of any other extension is read and written through its
// ID3v1 block alone, as core/tags/id3_tag.h describes. This is the one place where the tag library
// is used.
#pragma once

#include <QString>

#include "core/tags/id3_tag.h"
#include "platform/entries_below.h"

enum class TagKind { None, Id3v24, Id3v23, Id3v22, Id3v1, Vorbis, Mp4, Ape };

/// "id3v2.4", "id3v2.3", "id3v2.2", "id3v1", "vorbis", "mp4", "ape" or "none".
QString TagKindName(TagKind kind);

struct AudioTags {
    QString title;
    QString artist;
    TagKind kind = TagKind::None;  // the tag the values came from
    QString album;                 // from the same tag as title and artist
    unsigned year = 0;             // 0: none
    unsigned track = 0;            // the number alone ("1/12" gives 1); 0: none
};

/// The title and artist (and album, year, track) of the richest tag the file carries: the first, in
/// the order ID3v2, APE, ID3v1 for an MP3 file (Vorbis comment, ID3v2, ID3v1 for FLAC), that holds
/// a title or an artist. When no tag holds either, the values are empty and the kind is that of the
/// first tag present, None without any. A failure when the file cannot be read: it does not exist,
/// is not a regular file, is not an audio file of its extension's kind, or (read through its ID3v1
/// block) is shorter than 128 bytes.
platform::Result<AudioTags> ReadAudioTags(const QString& path);

/// ReadAudioTags of the open regular file `file`, whose name (and so its kind) is `name`. It is
/// read through the file held, not through a path, so it is the entry that was opened.
platform::Result<AudioTags> ReadAudioTags(const platform::ReadOnlyFile& file, const QString& name);

/// The base name the tags give: title, separator, artist (or artist first), each control
/// character of a value a space (core/names/value_for_name.h). Empty when the file has no title or
/// no artist; a failure when it cannot be read. The result is neither trimmed nor checked for
/// characters a name cannot hold.
platform::Result<QString> NameFromTag(const QString& path, TagOrder order,
                                      const QString& separator);

/// NameFromTag followed by the extension of the file's current name; the current name unchanged
/// when the tags give no name.
platform::Result<QString> NewNameFromTag(const QString& path, TagOrder order,
                                         const QString& separator);

/// Writes the two sides of the file's base name around the first separator as title and artist
/// (the left side is the title for TitleArtist) into every tag the file carries: ID3v2 and APE
/// get the full text, ID3v1 its 30-byte form; an ID3v2.3 tag stays 2.3. An MP3 file without any
/// tag gets an ID3v1 block, and an ID3v2.4 tag besides when a side does not fit the block (more
/// than 30 characters, or one outside ISO-8859-1). FLAC, Ogg Vorbis and Opus files get a Vorbis
/// comment, M4A files MP4 items. A file of another extension needs an ID3v1 block already ("no
/// ID3v1 tag"). A file that is not audio of its kind, or is truncated, fails unchanged.
///
/// The change is made on a copy in the same directory that then replaces the file (see
/// platform/replace_file.h): a failure at any step leaves the file byte for byte as it was.
TagWriteResult WriteTagFromName(const QString& path, TagOrder order, const QString& separator);

/// Writes title and artist as WriteTagFromName does.
TagWriteResult WriteAudioTags(const QString& path, const QString& title, const QString& artist);
