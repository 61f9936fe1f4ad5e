// Tags read and written through the tag library: each kind of file, the richest tag first, every
// tag kept in step, and nothing of a file lost whatever fails.
#include "core/tags/audio_tags.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>
#include <cerrno>

#include "core/tags/tag_operations.h"
#include "platform/faults.h"
#include "support/fake_front_end.h"
#include "support/mpeg_audio.h"
#include "support/temp_tree.h"

namespace {

using testing::MpegFrames;
using testing::ReadFile;
using testing::WriteFile;

// Bytes of a stored sample file. The name is appended straight to the data directory macro's path
// with no separator added between them.
QByteArray Fixture(const QString& name) {
    return ReadFile(QStringLiteral(QUORVEL_TEST_DATA_DIR) + name);
}

// Most significant byte first; for example 300 gives 00 00 01 2C. ID3v2.3 frame sizes use all four
// bytes, and ID3v2.2 frame sizes use the last three.
QByteArray BigEndian32(qint64 n) {
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i) b[i] = char((n >> (8 * (3 - i))) & 0xFF);
    return b;
}
// Seven bits to a byte with the top bit always clear, as ID3v2 tag sizes and ID3v2.4 frame sizes
// need. For example 200 = 1·128 + 72 gives 00 00 01 48. Values of 2^28 or more lose their high
// bits.
QByteArray SyncSafe(qint64 n) {
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i) b[i] = char((n >> (7 * (3 - i))) & 0x7F);
    return b;
}
// Least significant byte first, as APEv2 fields are stored; for example 300 gives 2C 01 00 00.
QByteArray LittleEndian32(qint64 n) {
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i) b[i] = char((n >> (8 * i)) & 0xFF);
    return b;
}

// Each value is the byte that opens every text frame's data in Id3v2 below, where it is written as
// char(encoding).
enum Encoding : char { Latin1 = 0, Utf16Bom = 1, Utf16Be = 2, Utf8 = 3 };

// Latin1 and Utf8 go through Qt's converters. Both UTF-16 forms are built one QChar at a time, so
// a letter beyond the Basic Multilingual Plane becomes its two surrogate units. Utf16Bom writes FF
// FE and then the low byte first; Utf16Be writes no mark and the high byte first. For example "A"
// gives FF FE 41 00 or 00 41.
QByteArray Encode(const QString& text, Encoding encoding) {
    switch (encoding) {
        case Latin1:
            return text.toLatin1();
        case Utf8:
            return text.toUtf8();
        case Utf16Bom:
        case Utf16Be: {
            QByteArray bytes = encoding == Utf16Bom ? QByteArray("\xFF\xFE") : QByteArray();
            for (const QChar c : text) {
                const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
                bytes += encoding == Utf16Bom ? QByteArray(1, lo) + hi : QByteArray(1, hi) + lo;
            }
            return bytes;
        }
    }
    // Reached only for an Encoding outside the four enumerators, and then yields no bytes.
    return {};
}

// An ID3v2 tag of the given version with title and artist frames (and an album frame, which is
// no title, and a track frame when `track` is given) in one text encoding.
QByteArray Id3v2(int version, Encoding encoding, const QString& title, const QString& artist,
                 const QString& track = QString()) {
    // Frames are appended in a fixed order: title, artist, album, track.
    QByteArray body;
    // An empty text writes no frame at all, so an empty title or artist leaves that frame out
    // rather than writing it empty. Version 2 uses the three-letter id and a 3-byte size. Versions
    // 3 and 4 use the four-letter id, a 4-byte size (syncsafe only in version 4) and two zero flag
    // bytes. The size counts the encoding byte plus the text.
    const auto frame = [&](const char* id22, const char* id, const QString& text) {
        if (text.isEmpty()) return;
        const QByteArray data = char(encoding) + Encode(text, encoding);
        if (version == 2)
            body += id22 + BigEndian32(data.size()).mid(1) + data;
        else
            body += id + (version == 4 ? SyncSafe(data.size()) : BigEndian32(data.size())) +
                    QByteArray(2, '\0') + data;
    };
    frame("TT2", "TIT2", title);
    frame("TP1", "TPE1", artist);
    // The album frame is always present, so a tag with neither title nor artist still has a body.
    frame("TAL", "TALB", QStringLiteral("An album"));
    frame("TRK", "TRCK", track);
    // Header: "ID3", the major version, a zero revision byte, a zero flags byte, then the body's
    // syncsafe size, which leaves out these 10 header bytes.
    return "ID3" + QByteArray(1, char(version)) + QByteArray(2, '\0') + SyncSafe(body.size()) +
           body;
}

// 128 bytes: "TAG" (3), title (30), artist (30), 64 zero bytes for the remaining fields, and a
// final 0xFF. leftJustified pads but does not cut, so inputs must be 30 bytes or shorter; every
// caller here passes short ones.
QByteArray Id3v1(const QByteArray& title, const QByteArray& artist) {
    return "TAG" + title.leftJustified(30, '\0') + artist.leftJustified(30, '\0') +
           QByteArray(64, '\0') + '\xFF';
}

// An APEv2 tag without header: items, then the footer.
QByteArray Ape(const QByteArray& title, const QByteArray& artist) {
    // Each item is its value's length, zero flags, the key, a NUL and the value; Title comes
    // before Artist.
    QByteArray items;
    for (const auto& [key, value] : {std::pair{QByteArray("Title"), title}, {"Artist", artist}})
        items += LittleEndian32(value.size()) + LittleEndian32(0) + key + '\0' + value;
    // The footer's size field counts the items plus the 32-byte footer, with no header, and the
    // item count is 2 to match. The zero flags say no header precedes the items.
    return items + "APETAGEX" + LittleEndian32(2000) + LittleEndian32(items.size() + 32) +
           LittleEndian32(2) + LittleEndian32(0) + QByteArray(8, '\0');
}

// The bytes of the audio itself, without the tags around it.
QByteArray Mp3Audio(QByteArray bytes) {
    // The front ID3v2 tag goes first, by its syncsafe size at bytes 6–9 plus the 10-byte header.
    // Then a trailing 128-byte ID3v1 block goes, and only after that an APE footer at the very
    // end. That order matters because an APE tag placed before ID3v1 ends at the end of the file
    // only once ID3v1 is gone.
    if (bytes.startsWith("ID3")) {
        qint64 size = 0;
        for (int i = 6; i < 10; ++i) size = (size << 7) | (bytes[i] & 0x7F);
        bytes.remove(0, 10 + size);
    }
    if (bytes.size() >= 128 && bytes.mid(bytes.size() - 128, 3) == "TAG") bytes.chop(128);
    if (bytes.size() >= 32 && bytes.mid(bytes.size() - 32, 8) == "APETAGEX") {
        const char* footer = bytes.constData() + bytes.size() - 32;
        // The flags at footer offset 20 have a top bit that marks a 32-byte header before the
        // items. The size at offset 12 leaves that header out, so it is added. For example
        // Ape("x", "y") has items of 15 + 16 = 31 bytes and a size field of 63, so 63 bytes are
        // chopped.
        const bool header = (qFromLittleEndian<quint32>(footer + 20) & 0x80000000u) != 0;
        bytes.chop(qFromLittleEndian<quint32>(footer + 12) + (header ? 32 : 0));
    }
    return bytes;
}
QByteArray FlacAudio(const QByteArray& bytes) {
    // After the 4-byte marker, metadata blocks are skipped one by one. Each 4-byte header carries
    // the last-block flag in its top bit and the length in its low 24 bits. The walk stops after
    // the last block, or when a header would run past the end. What follows is the frame data,
    // which may be empty for a cut file.
    qsizetype at = 4;  // "fLaC"
    for (bool last = false; !last && at + 4 <= bytes.size();) {
        last = (bytes[at] & 0x80) != 0;
        const qint64 length = qFromBigEndian<quint32>(bytes.constData() + at) & 0xFFFFFF;
        at += 4 + length;
    }
    return bytes.mid(at);
}
// The bodies of the Ogg pages past the headers (those with a granule position).
QByteArray OggAudio(const QByteArray& bytes) {
    // Pages are walked while a 27-byte header fits and starts with "OggS". The granule sits at
    // offset 6, the segment count at 26, and the lacing table follows; the body length is the sum
    // of the lacing values. Only bodies are kept, so headers whose sequence numbers or checksums
    // change in a rewrite don't affect the comparison.
    QByteArray audio;
    for (qsizetype at = 0; at + 27 <= bytes.size() && bytes.mid(at, 4) == "OggS";) {
        const quint64 granule = qFromLittleEndian<quint64>(bytes.constData() + at + 6);
        const int segments = quint8(bytes[at + 26]);
        qint64 body = 0;
        for (int i = 0; i < segments; ++i) body += quint8(bytes[at + 27 + i]);
        const qsizetype start = at + 27 + segments;
        if (granule != 0) audio += bytes.mid(start, body);
        at = start + body;
    }
    return audio;
}
QByteArray Mp4Audio(const QByteArray& bytes) {
    // Top-level boxes are walked by their 32-bit big-endian size, and the first "mdat" payload
    // (size minus its 8-byte header) is returned. A size below 8, such as 0 or 1, ends the walk
    // with nothing, so the loop never stalls on a zero size.
    for (qsizetype at = 0; at + 8 <= bytes.size();) {
        const qint64 size = qFromBigEndian<quint32>(bytes.constData() + at);
        if (bytes.mid(at + 4, 4) == "mdat") return bytes.mid(at + 8, size - 8);
        if (size < 8) break;
        at += size;
    }
    return {};
}
// Any extension other than .flac, .ogg, .opus or .m4a is taken apart as MP3.
QByteArray AudioOf(const QString& file, const QByteArray& bytes) {
    if (file.endsWith(".flac")) return FlacAudio(bytes);
    if (file.endsWith(".ogg") || file.endsWith(".opus")) return OggAudio(bytes);
    if (file.endsWith(".m4a")) return Mp4Audio(bytes);
    return Mp3Audio(bytes);
}

// Title and artist of the tag of the given kind as a reader that is not ours sees them: Debian's
// python3-mutagen, one value a line.
const char* const kMutagenReader = R"(
import sys
import mutagen
from mutagen.apev2 import APEv2
from mutagen.id3 import ID3
path, kind = sys.argv[1], sys.argv[2]
if kind == "ape":
    tag = APEv2(path)
    values = [str(tag["Title"]), str(tag["Artist"])]
elif kind.startswith("id3v2"):
    tag = ID3(path)
    values = [tag["TIT2"].text[0], tag["TPE1"].text[0]]
elif kind == "mp4":
    tag = mutagen.File(path).tags
    values = [tag["\xa9nam"][0], tag["\xa9ART"][0]]
else:
    tag = mutagen.File(path).tags
    values = [tag["title"][0], tag["artist"][0]]
sys.stdout.buffer.write("\n".join(values).encode("utf-8"))
)";

// The python3 that has mutagen: the one on the path, else the system's; empty when neither has.
QString MutagenPython() {
    // The path's python3 is tried before /usr/bin/python3, which may be the same program tried
    // twice. The first one that imports mutagen and exits normally with code 0 within 60 seconds
    // wins.
    QStringList candidates;
    if (const QString onPath = QStandardPaths::findExecutable("python3"); !onPath.isEmpty())
        candidates << onPath;
    candidates << "/usr/bin/python3";
    for (const QString& python : candidates) {
        QProcess probe;
        probe.start(python, {"-c", "import mutagen"});
        if (probe.waitForFinished(60000) && probe.exitStatus() == QProcess::NormalExit &&
            probe.exitCode() == 0)
            return python;
    }
    return {};
}

// The script goes in through -c, with path and kind as its arguments. On a timeout or a nonzero
// exit, the result is a single line holding the error text. That never equals a two-item title and
// artist list, so the comparison fails and shows the message.
QStringList ReadWithMutagen(const QString& python, const QString& path, const QString& kind) {
    QProcess reader;
    reader.start(python, {"-c", kMutagenReader, path, kind});
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0)
        return {"mutagen failed: " + QString::fromUtf8(reader.readAllStandardError())};
    return QString::fromUtf8(reader.readAllStandardOutput()).split('\n');
}

// What our own reader returned. error is set only when ReadAudioTags failed, and then the other
// three fields are empty.
struct Read {
    QString title, artist, kind, error;
};
Read ReadBack(const QString& path) {
    const platform::Result<AudioTags> tags = ReadAudioTags(path);
    if (!tags) return {{}, {}, {}, tags.failure().Text()};
    return {tags->title, tags->artist, TagKindName(tags->kind), QString()};
}

}  // namespace

// Every slot writes its files into its own TempTree, so no slot sees another's files.
class AudioTagsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { testing::UseTemporaryHome(); }
    // Runs after every test function, even one that stopped at a failed comparison, so a fault
    // armed but never hit cannot reach the next test.
    void cleanup() { platform::faults::Clear(); }

    // kind is TagKindName's text for the tag that was read; a file without tags reads as "none",
    // with empty title and artist.
    void readsEachKindOfFile_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("artist");
        QTest::addColumn<QString>("kind");
        QTest::newRow("MP3, ID3v2.3 in UTF-16") << "id3v2.3-utf16.mp3" << QString::fromUtf8("Кино")
                                                << QString::fromUtf8("Группа крови") << "id3v2.3";
        QTest::newRow("MP3, ID3v1 only") << "id3v1.mp3"
                                         << "Song"
                                         << "Band"
                                         << "id3v1";
        QTest::newRow("MP3 without tags") << "silence.mp3"
                                          << ""
                                          << ""
                                          << "none";
        QTest::newRow("FLAC") << "tagged.flac"
                              << "Song of FLAC" << QString::fromUtf8("Бэнд") << "vorbis";
        QTest::newRow("Ogg Vorbis") << "tagged.ogg"
                                    << "Song of Vorbis" << QString::fromUtf8("東京") << "vorbis";
        QTest::newRow("Opus") << "tagged.opus"
                              << "Song of Opus" << QString::fromUtf8("Ægir") << "vorbis";
        QTest::newRow("M4A") << "tagged.m4a"
                             << "Song of MP4" << QString::fromUtf8("Кино") << "mp4";
    }
    void readsEachKindOfFile() {
        QFETCH(QString, fixture);
        QFETCH(QString, title);
        QFETCH(QString, artist);
        QFETCH(QString, kind);
        testing::TempTree tree;
        // The stored fixture is copied into the temporary tree, and only the copy is read.
        WriteFile(tree.path() + fixture, Fixture(fixture));
        const Read read = ReadBack(tree.path() + fixture);
        QCOMPARE(read.error, QString());
        QCOMPARE(read.title, title);
        QCOMPARE(read.artist, artist);
        QCOMPARE(read.kind, kind);
    }

    // The rows show the order of preference: ID3v2 over APE over ID3v1. An ID3v2 tag with neither
    // title nor artist gives way to ID3v1 entirely. One with a title only keeps its kind and
    // leaves the artist empty rather than borrowing ID3v1's.
    void readsTheRichestTagOfAnMp3File_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("artist");
        QTest::addColumn<QString>("kind");
        const QString kino = QString::fromUtf8("Кино"), tokyo = QString::fromUtf8("東京");
        const QByteArray audio = MpegFrames();
        const QByteArray v1 = Id3v1("Old", "Older");
        QTest::newRow("ID3v2.4, UTF-8, wins over ID3v1")
            << Id3v2(4, Utf8, kino, tokyo) + audio + v1 << kino << tokyo << "id3v2.4";
        QTest::newRow("ID3v2.4, UTF-16 big-endian")
            << Id3v2(4, Utf16Be, tokyo, kino) + audio << tokyo << kino << "id3v2.4";
        QTest::newRow("ID3v2.3, UTF-16, wins over ID3v1")
            << Id3v2(3, Utf16Bom, kino, "Band") + audio + v1 << kino << "Band"
            << "id3v2.3";
        QTest::newRow("ID3v2.3, ISO-8859-1")
            << Id3v2(3, Latin1, QString::fromUtf8("Café"), "Band") + audio
            << QString::fromUtf8("Café") << "Band"
            << "id3v2.3";
        QTest::newRow("ID3v2.2") << Id3v2(2, Latin1, "Song", "Band") + audio << "Song"
                                 << "Band"
                                 << "id3v2.2";
        QTest::newRow("ID3v2 with an album only: ID3v1 gives both")
            << Id3v2(4, Utf8, "", "") + audio + v1 << "Old"
            << "Older"
            << "id3v1";
        QTest::newRow("ID3v2 with a title only: no artist")
            << Id3v2(4, Utf8, "Song", "") + audio + v1 << "Song"
            << ""
            << "id3v2.4";
        QTest::newRow("APE before ID3v1")
            << audio + Ape("Ape song", QByteArrayLiteral("\xD0\x9A\xD0\xB8\xD0\xBD\xD0\xBE")) + v1
            << "Ape song" << kino << "ape";
        // With ID3v2 at the front and APE at the end, the front tag is read.
        QTest::newRow("ID3v2 before APE")
            << Id3v2(4, Utf8, "Song", "Band") + audio + Ape("Ape song", "Ape band") << "Song"
            << "Band"
            << "id3v2.4";
    }
    void readsTheRichestTagOfAnMp3File() {
        QFETCH(QByteArray, content);
        QFETCH(QString, title);
        QFETCH(QString, artist);
        QFETCH(QString, kind);
        testing::TempTree tree;
        WriteFile(tree.path() + "track.mp3", content);
        const Read read = ReadBack(tree.path() + "track.mp3");
        QCOMPARE(read.error, QString());
        QCOMPARE(read.title, title);
        QCOMPARE(read.artist, artist);
        QCOMPARE(read.kind, kind);
    }

    // The track number is the text's leading digits; one that does not fit in 32 bits, or is
    // negative, is no track rather than a number wrapped around.
    void trackNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<unsigned>("track");
        QTest::newRow("plain") << "7" << 7u;
        QTest::newRow("of a total") << "1/12" << 1u;
        QTest::newRow("largest 32-bit number") << "4294967295" << 4294967295u;
        // 4294967297 is 2^32 + 1, which would wrap around to 1, so the expected value is 0,
        // meaning no track.
        QTest::newRow("one past 32 bits") << "4294967297" << 0u;
        QTest::newRow("far beyond 32 bits") << "99999999999" << 0u;
        QTest::newRow("negative") << "-1" << 0u;
        QTest::newRow("not a number") << "A1" << 0u;
    }
    void trackNumber() {
        QFETCH(QString, text);
        QFETCH(unsigned, track);
        testing::TempTree tree;
        // Each text is tried once under ID3v2.2 (TRK frame, 3-byte sizes) and once under ID3v2.4
        // (TRCK frame, syncsafe sizes), overwriting the same file.
        for (const int version : {2, 4}) {
            WriteFile(tree.path() + "track.mp3",
                      Id3v2(version, Latin1, "Song", "Band", text) + MpegFrames());
            const platform::Result<AudioTags> tags = ReadAudioTags(tree.path() + "track.mp3");
            QVERIFY(tags);
            QCOMPARE(tags->track, track);
        }
    }

    // A rename from the tag takes the richest tag's values, Unicode kept.
    void nameFromTheRichestTag() {
        testing::TempTree tree;
        // The ID3v1 block holds other values, so a name built from the Unicode values proves that
        // the ID3v2.4 tag was the one read. The artist comes first, " - " joins the two, and the
        // extension is kept.
        WriteFile(tree.path() + "track01.mp3",
                  Id3v2(4, Utf8, QString::fromUtf8("Кино"), QString::fromUtf8("東京")) +
                      MpegFrames() + Id3v1("Old", "Older"));
        QCOMPARE(
            NewNameFromTag(tree.path() + "track01.mp3", TagOrder::ArtistTitle, " - ").value_or({}),
            QString::fromUtf8("東京 - Кино.mp3"));
    }

    // kind is the tag read back after the write. The ID3v2.2 row expects ID3v2.4 afterwards, and a
    // file with ID3v1 alone stays ID3v1.
    void writeKeepsEveryTagInStep_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("kind");
        const QByteArray audio = MpegFrames();
        QTest::newRow("ID3v2.3 and ID3v1")
            << Id3v2(3, Utf16Bom, "x", "y") + audio + Id3v1("x", "y") << "id3v2.3";
        QTest::newRow("ID3v2.4 and ID3v1")
            << Id3v2(4, Latin1, "x", "y") + audio + Id3v1("x", "y") << "id3v2.4";
        QTest::newRow("ID3v2.2 becomes 2.4")
            << Id3v2(2, Latin1, "x", "y") + audio + Id3v1("x", "y") << "id3v2.4";
        QTest::newRow("APE and ID3v1") << audio + Ape("x", "y") + Id3v1("x", "y") << "ape";
        QTest::newRow("lame's ID3v1 alone") << Fixture("id3v1.mp3") << "id3v1";
    }
    void writeKeepsEveryTagInStep() {
        QFETCH(QByteArray, content);
        QFETCH(QString, kind);
        testing::TempTree tree;
        // Cyrillic text with a title longer than 30 characters, so ID3v1 cannot hold the values
        // exactly and the richer tag has to.
        const QString name = QString::fromUtf8("Группа крови - Песня длиннее тридцати букв.mp3");
        WriteFile(tree.path() + name, content);
        const TagWriteResult result =
            WriteTagFromName(tree.path() + name, TagOrder::ArtistTitle, " - ");
        QCOMPARE(result.failure.Text(), QString());
        QCOMPARE(result.status, TagWriteStatus::Updated);

        const QString title = QString::fromUtf8("Песня длиннее тридцати букв");
        const QString artist = QString::fromUtf8("Группа крови");
        const Read read = ReadBack(tree.path() + name);
        QCOMPARE(read.kind, kind);
        // A file with only ID3v1 reads back just what its 30-byte fields hold, so there only the
        // raw block is compared below.
        if (kind != "id3v1") {
            QCOMPARE(read.title, title);
            QCOMPARE(read.artist, artist);
        }
        const QByteArray after = ReadFile(tree.path() + name);
        // The last 128 bytes are the ID3v1 block, and their first 63 are "TAG" plus the title and
        // artist fields. This assumes EncodeTagField yields each field's 30 bytes.
        QCOMPARE(after.right(128).left(63), "TAG" + EncodeTagField(title) + EncodeTagField(artist));
        // Whatever tags were rewritten, the bytes between them are unchanged.
        QCOMPARE(Mp3Audio(after), Mp3Audio(content));
    }

    // Latin-1 text of up to 30 characters gets the ID3v1 block alone. Non-Latin text, or a title
    // of 31 characters (26 letters plus "01234"), also gets an ID3v2.4 tag, which is then the one
    // read back.
    void writeToAnMp3FileWithoutTags_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("artist");
        QTest::newRow("ISO-8859-1 within 30: the block alone")
            << QString::fromUtf8("Café - Band.mp3") << "id3v1" << QString::fromUtf8("Café")
            << "Band";
        QTest::newRow("non-Latin: ID3v2.4 besides")
            << QString::fromUtf8("Кино - 東京.mp3") << "id3v2.4" << QString::fromUtf8("Кино")
            << QString::fromUtf8("東京");
        QTest::newRow("31 characters: ID3v2.4 besides")
            << "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234 - Band.mp3"
            << "id3v2.4"
            << "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234"
            << "Band";
    }
    void writeToAnMp3FileWithoutTags() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, title);
        QFETCH(QString, artist);
        testing::TempTree tree;
        const QByteArray audio = Fixture("silence.mp3");
        WriteFile(tree.path() + name, audio);
        // With TitleArtist, the part before " - " is the title. A file without tags reports
        // Appended, whereas files with tags report Updated.
        const TagWriteResult result =
            WriteTagFromName(tree.path() + name, TagOrder::TitleArtist, " - ");
        QCOMPARE(result.failure.Text(), QString());
        QCOMPARE(result.status, TagWriteStatus::Appended);
        const Read read = ReadBack(tree.path() + name);
        QCOMPARE(read.kind, kind);
        QCOMPARE(read.title, title);
        QCOMPARE(read.artist, artist);
        const QByteArray after = ReadFile(tree.path() + name);
        QCOMPARE(after.right(128).left(63), "TAG" + EncodeTagField(title) + EncodeTagField(artist));
        // The fixture has no tags, so all of it is audio and must come back whole. The entries
        // check shows that no temporary copy remains.
        QCOMPARE(Mp3Audio(after), audio);
        QCOMPARE(tree.Entries(), QStringList{name});
    }

    // The MP3 row expects its ID3v2.3 tag to stay version 2.3; no upgrade is made there.
    void writeEachKindOfFile_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("kind");
        QTest::newRow("FLAC") << "tagged.flac"
                              << "vorbis";
        QTest::newRow("Ogg Vorbis") << "tagged.ogg"
                                    << "vorbis";
        QTest::newRow("Opus") << "tagged.opus"
                              << "vorbis";
        QTest::newRow("M4A") << "tagged.m4a"
                             << "mp4";
        QTest::newRow("MP3, ID3v2.3 in UTF-16") << "id3v2.3-utf16.mp3"
                                                << "id3v2.3";
    }
    void writeEachKindOfFile() {
        QFETCH(QString, fixture);
        QFETCH(QString, kind);
        testing::TempTree tree;
        // The extension is taken with its dot, so the new name keeps the fixture's kind.
        const QString extension = fixture.mid(fixture.lastIndexOf('.'));
        const QString name = QString::fromUtf8("Новая песня - 東京事変") + extension;
        const QByteArray before = Fixture(fixture);
        WriteFile(tree.path() + name, before);
        const TagWriteResult result =
            WriteTagFromName(tree.path() + name, TagOrder::TitleArtist, " - ");
        QCOMPARE(result.failure.Text(), QString());
        QCOMPARE(result.status, TagWriteStatus::Updated);
        const Read read = ReadBack(tree.path() + name);
        QCOMPARE(read.title, QString::fromUtf8("Новая песня"));
        QCOMPARE(read.artist, QString::fromUtf8("東京事変"));
        QCOMPARE(read.kind, kind);
        const QByteArray after = ReadFile(tree.path() + name);
        // Guards against the extractor returning nothing for both files, which would make the
        // equality below pass without proving anything.
        QVERIFY(!AudioOf(name, before).isEmpty());
        QCOMPARE(AudioOf(name, after), AudioOf(name, before));
        QCOMPARE(tree.Entries(), QStringList{name});
    }

    // Letters outside the Basic Multilingual Plane (emoji, CJK Extension B) come back exactly, in
    // our reading and in another reader's.
    void writeKeepsLettersBeyondTheBasicPlane_data() {
        // Letters beyond the Basic Multilingual Plane need surrogate pairs in UTF-16 and four
        // bytes in UTF-8. The rows cover a Latin-1 ID3v2.4 tag that such letters cannot fit, a
        // tagless file, and APE.
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("kind");
        const QByteArray audio = MpegFrames();
        QTest::newRow("FLAC") << ".flac" << Fixture("tagged.flac") << "vorbis";
        QTest::newRow("Ogg Vorbis") << ".ogg" << Fixture("tagged.ogg") << "vorbis";
        QTest::newRow("Opus") << ".opus" << Fixture("tagged.opus") << "vorbis";
        QTest::newRow("M4A") << ".m4a" << Fixture("tagged.m4a") << "mp4";
        QTest::newRow("MP3, ID3v2.3") << ".mp3" << Fixture("id3v2.3-utf16.mp3") << "id3v2.3";
        QTest::newRow("MP3, ID3v2.4 in ISO-8859-1")
            << ".mp3" << Id3v2(4, Latin1, "x", "y") + audio + Id3v1("x", "y") << "id3v2.4";
        QTest::newRow("MP3 without tags: ID3v2.4 besides ID3v1")
            << ".mp3" << Fixture("silence.mp3") << "id3v2.4";
        QTest::newRow("MP3, APE") << ".mp3" << audio + Ape("x", "y") + Id3v1("x", "y") << "ape";
    }
    void writeKeepsLettersBeyondTheBasicPlane() {
        QFETCH(QString, extension);
        QFETCH(QByteArray, content);
        QFETCH(QString, kind);
        testing::TempTree tree;
        const QString title = QString::fromUtf8("T 🎵 𠮷");
        const QString artist = QString::fromUtf8("A 😀 𠀋𪚲");
        // The title and artist are written into the file name around " - ", so WriteTagFromName
        // takes them back from it.
        const QString path = tree.path() + title + " - " + artist + extension;
        WriteFile(path, content);
        const TagWriteResult result = WriteTagFromName(path, TagOrder::TitleArtist, " - ");
        QCOMPARE(result.failure.Text(), QString());
        const Read read = ReadBack(path);
        QCOMPARE(read.kind, kind);
        QCOMPARE(read.title, title);
        QCOMPARE(read.artist, artist);

        // static runs the probe once per test run for all rows. The skip comes after our own
        // checks, so those still run where mutagen is missing.
        static const QString python = MutagenPython();
        if (python.isEmpty()) QSKIP("python3 with mutagen (python3-mutagen) is not installed");
        // kind picks the script's branch: "ape", any name starting with "id3v2", "mp4", or else
        // the generic title and artist keys.
        QCOMPARE(ReadWithMutagen(python, path, kind), (QStringList{title, artist}));
    }

    void refusesWhatIsNotAudio_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("error");
        const QByteArray text = QByteArray("Dear diary, ").repeated(20);
        const QByteArray tagged = Fixture("id3v2.3-utf16.mp3");
        // tagEnd counts every tag byte that Mp3Audio strips. With tags only at the front,
        // left(tagEnd - 2) stops two bytes short of the audio, and left(tagEnd + 2) keeps two
        // audio bytes.
        const qsizetype tagEnd = tagged.size() - Mp3Audio(tagged).size();
        QTest::newRow("text named .mp3") << "a - b.mp3" << text << "not an MP3 audio file";
        QTest::newRow("text with an ID3v1 block named .mp3")
            << "a - b.mp3" << text + Id3v1("x", "y") << "not an MP3 audio file";
        QTest::newRow("MP3 cut inside its ID3v2 tag")
            << "a - b.mp3" << tagged.left(tagEnd - 2) << "the file is truncated";
        QTest::newRow("MP3 cut after its ID3v2 tag")
            << "a - b.mp3" << tagged.left(tagEnd + 2) << "not an MP3 audio file";
        QTest::newRow("text named .flac") << "a - b.flac" << text << "not a FLAC audio file";
        QTest::newRow("MP3 named .m4a") << "a - b.m4a" << tagged << "not an MP4 audio file";
        QTest::newRow("FLAC cut short")
            << "a - b.flac" << Fixture("tagged.flac").left(60) << "not a FLAC audio file";
        // An extension that is not audio is handled as a bare ID3v1 file and fails when the block
        // is missing.
        QTest::newRow("text without a tag") << "a - b.txt" << text << "no ID3v1 tag";
    }
    void refusesWhatIsNotAudio() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, error);
        testing::TempTree tree;
        WriteFile(tree.path() + name, content);
        const TagWriteResult result =
            WriteTagFromName(tree.path() + name, TagOrder::TitleArtist, " - ");
        QCOMPARE(result.status, TagWriteStatus::Failed);
        QCOMPARE(result.failure.Text(), error);
        // A refused file keeps every byte, and no other entry appears beside it.
        QCOMPARE(ReadFile(tree.path() + name), content);
        QCOMPARE(tree.Entries(), QStringList{name});
    }

    // The system failing at any step of a write: the file keeps every byte and no copy is left.
    void failedWriteLeavesTheFileAsItWas_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        // call names the platform call to fail, and nth says which occurrence of it fails; the row
        // names tell which step of the write that occurrence is.
        QTest::addColumn<int>("call");
        QTest::addColumn<int>("nth");
        QTest::addColumn<QString>("error");
        const int write = int(platform::faults::Call::FileWrite);
        const int replace = int(platform::faults::Call::FileReplace);
        const QByteArray mp3 = Id3v2(3, Utf16Bom, "x", "y") + MpegFrames() + Id3v1("x", "y");
        QTest::newRow("copy, disk full")
            << "a - b.mp3" << mp3 << write << 1 << "no space left on device";
        QTest::newRow("ID3v1 block of the copy")
            << "a - b.mp3" << mp3 << write << 2 << "input/output error";
        QTest::newRow("new block of a tagless copy")
            << QString::fromUtf8("Кино - b.mp3") << MpegFrames() << write << 2
            << "input/output error";
        QTest::newRow("replacing the MP3 file")
            << "a - b.mp3" << mp3 << replace << 1 << "input/output error";
        QTest::newRow("replacing the FLAC file")
            << "a - b.flac" << Fixture("tagged.flac") << replace << 1 << "read-only file system";
    }
    void failedWriteLeavesTheFileAsItWas() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(int, call);
        QFETCH(int, nth);
        QFETCH(QString, error);
        testing::TempTree tree;
        WriteFile(tree.path() + name, content);
        // Maps the expected message to the errno that is injected; every other text becomes EIO,
        // so each row's error must be one of these three messages.
        const int err = error == "no space left on device" ? ENOSPC
                        : error == "read-only file system" ? EROFS
                                                           : EIO;
        platform::faults::Arm(platform::faults::Call(call), nth, err);
        const TagWriteResult result =
            WriteTagFromName(tree.path() + name, TagOrder::TitleArtist, " - ");
        QCOMPARE(result.status, TagWriteStatus::Failed);
        QCOMPARE(result.failure.Text(), error);
        QCOMPARE(ReadFile(tree.path() + name), content);
        QCOMPARE(tree.Entries(), QStringList{name});
    }

    // The mode and an extended attribute set before the write must survive it. Whether the tree
    // holds attributes is learned from setxattr's result. The skip comes after the mode and title
    // checks, so those always run.
    void writeKeepsPermissionsAndAttributes() {
        testing::TempTree tree;
        const QString path = tree.path() + "Song - Band.mp3";
        const QByteArray bytesPath = QFile::encodeName(path);
        WriteFile(path, Fixture("id3v2.3-utf16.mp3"));
        QCOMPARE(::chmod(bytesPath.constData(), 0640), 0);
        const bool xattrs = ::setxattr(bytesPath.constData(), "user.DOSATTRIB", "0x22", 4, 0) == 0;
        QVERIFY(!WriteTagFromName(path, TagOrder::TitleArtist, " - ").failure);
        struct stat st;
        QCOMPARE(::stat(bytesPath.constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0640));
        QCOMPARE(ReadBack(path).title, QStringLiteral("Song"));
        if (!xattrs) QSKIP("the temporary directory holds no extended attributes");
        // Zero-filled, so QByteArray(value) ends at the 4 bytes that getxattr fills.
        char value[16] = {};
        QCOMPARE(::getxattr(bytesPath.constData(), "user.DOSATTRIB", value, sizeof value), 4);
        QCOMPARE(QByteArray(value), QByteArray("0x22"));
    }

    // A symbolic link stays a link: the file it points to takes the tags.
    void writeThroughASymbolicLink() {
        // The link's target is relative and resolves from the link's own directory. "Song" and
        // "Band" are short Latin-1 text, so the tagless target gets the ID3v1 block alone.
        testing::TempTree tree;
        tree.Create({"store/"});
        WriteFile(tree.path() + "store/track.mp3", Fixture("silence.mp3"));
        QCOMPARE(::symlink("store/track.mp3",
                           QFile::encodeName(tree.path() + "Song - Band.mp3").constData()),
                 0);
        QCOMPARE(
            WriteTagFromName(tree.path() + "Song - Band.mp3", TagOrder::TitleArtist, " - ").status,
            TagWriteStatus::Appended);
        QVERIFY(QFileInfo(tree.path() + "Song - Band.mp3").isSymLink());
        QCOMPARE(ReadBack(tree.path() + "store/track.mp3").kind, QStringLiteral("id3v1"));
        QCOMPARE(tree.Entries(), (QStringList{"Song - Band.mp3", "store/", "store/track.mp3"}));
    }

    // A copy that an interrupted write left behind goes with the next write in its directory;
    // entries of other names, and a copy a running write holds, stay.
    void leftoverCopiesGoWithTheNextWrite() {
        // Of these names only ".quorvel-tag-aB3xY9" is expected to go. The ones kept have a suffix
        // one character shorter, an extension, no leading dot, a lock held on them, a directory
        // type, or a place in a subdirectory.
        testing::TempTree tree;
        tree.Create({"sub/", ".quorvel-tag-aB3xY9", ".quorvel-tag-aB3xY", ".quorvel-tag-aB3xY9.mp3",
                     "quorvel-tag-aB3xY9", ".quorvel-tag-held01", ".quorvel-tag-dir001/",
                     "sub/.quorvel-tag-Zz0000"});
        const QByteArray held = QFile::encodeName(tree.path() + ".quorvel-tag-held01");
        // An exclusive flock on the copy stands for a write still running; the lock lasts until
        // close after SetTagsFromNames returns.
        const int fd = ::open(held.constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        QCOMPARE(::flock(fd, LOCK_EX), 0);
        WriteFile(tree.path() + "Song - Band.mp3", Fixture("silence.mp3"));

        testing::FakeFrontEnd ui;
        // The request gives the directory, the names in it, the order and the separator; one name
        // is written here.
        const TagSetResult result =
            SetTagsFromNames({tree.path(), {"Song - Band.mp3"}, TagOrder::TitleArtist, " - "}, ui);
        ::close(fd);
        QCOMPARE(result.written, 1);
        QCOMPARE(tree.Entries(),
                 (QStringList{".quorvel-tag-aB3xY", ".quorvel-tag-aB3xY9.mp3",
                              ".quorvel-tag-dir001/", ".quorvel-tag-held01", "Song - Band.mp3",
                              "quorvel-tag-aB3xY9", "sub/", "sub/.quorvel-tag-Zz0000"}));
    }
};

// Runs the slots without creating any application object.
QTEST_APPLESS_MAIN(AudioTagsTest)
#include "audio_tags_test.moc"
