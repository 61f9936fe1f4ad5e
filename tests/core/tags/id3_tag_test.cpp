/*
 * Tests the ID3v1 tag routines: reading title and artist from the last 128 bytes of a file to
 * build a name, and writing title and artist taken from a file name back into those bytes. Each
 * test builds a file in a TempTree directory from MPEG frames plus a block assembled by Block,
 * Field and TagTail. It then calls NameFromTag, NewNameFromTag or WriteTagFromName and checks the
 * returned value, status and failure text. After every write, the whole file is compared byte for
 * byte, so any change to the audio or to the album, year, comment and genre bytes fails the test.
 * Most cases are data-driven: a _data slot adds QTest rows and the slot of the same name fetches
 * them by column name.
 */
#include "core/tags/id3_tag.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QtTest>
#include <cerrno>
#include <cstdio>

#include "core/tags/audio_tags.h"
#include "platform/faults.h"
#include "platform/file_names.h"
#include "support/mpeg_audio.h"
#include "support/temp_tree.h"

namespace {

// The audio before the tag: bytes that must never change.
QByteArray Audio() {
    // Every test puts these frames before the 128-byte block, so the tag is found at the file's
    // end and not at its start.
    return testing::MpegFrames();
}

// Album, year, comment and genre of a tag, all set, so that a write that touches them shows.
QByteArray TagTail() {
    // The two padded fields plus the four-byte year and one genre byte come to 65 bytes, which
    // with "TAG" and two 30-byte fields makes the 128-byte block.
    return QByteArray("Album of the year").leftJustified(30, '\0') + "1999" +
           QByteArray("a comment").leftJustified(30, '\0') + "\x11";
}

// Pads with NULs to exactly 30 bytes and, because of the truncate flag, cuts longer text; for
// example, Field("Song") is "Song" followed by 26 NULs.
QByteArray Field(const QByteArray& text) {
    return text.leftJustified(30, '\0', true);
}

// The identifier is passed in so that rows can supply a wrong one such as "tag"; callers pass
// 30-byte title and artist fields so the result is 128 bytes.
QByteArray Block(const QByteArray& identifier, const QByteArray& title, const QByteArray& artist) {
    return identifier + title + artist + TagTail();
}

using testing::WriteFile;

// Files whose names are not UTF-8, which QFile cannot address.
void WriteRawFile(const QByteArray& path, const QByteArray& bytes) {
    // The path is handed to fopen as raw bytes, so a byte such as 0xE9 reaches the file system
    // unchanged.
    std::FILE* file = std::fopen(path.constData(), "wb");
    QVERIFY(file);
    QCOMPARE(std::fwrite(bytes.constData(), 1, size_t(bytes.size()), file), size_t(bytes.size()));
    std::fclose(file);
}

// Gives an empty array if the file cannot be opened, and otherwise reads 512-byte chunks until
// fread returns zero.
QByteArray ReadRawFile(const QByteArray& path) {
    QByteArray bytes;
    if (std::FILE* file = std::fopen(path.constData(), "rb")) {
        char buffer[512];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
            bytes.append(buffer, qsizetype(n));
        std::fclose(file);
    }
    return bytes;
}

}  // namespace

class Id3TagTest : public QObject {
    Q_OBJECT
  private slots:
    // Runs once before any test slot.
    void initTestCase() { testing::UseTemporaryHome(); }

    void cutAtNull_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cut");
        // QStringLiteral takes its length from the literal, so the embedded NUL and the text after
        // it reach CutAtNull; only the text before the first NUL is kept.
        QTest::newRow("NUL inside") << QStringLiteral("AB\0CD") << "AB";
        QTest::newRow("no NUL") << "ABCD"
                                << "ABCD";
        QTest::newRow("NUL first") << QStringLiteral("\0AB") << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void cutAtNull() {
        QFETCH(QString, text);
        QFETCH(QString, cut);
        // The rows cover both edges: a NUL at position zero gives an empty string, and text with
        // no NUL comes back whole.
        QCOMPARE(CutAtNull(text), cut);
    }

    void nameFromTag_data() {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<TagOrder>("order");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("name");
        const QByteArray song = Block("TAG", Field("Song"), Field("Band"));
        QTest::newRow("title first") << song << TagOrder::TitleArtist << " - "
                                     << "Song - Band";
        QTest::newRow("artist first") << song << TagOrder::ArtistTitle << " - "
                                      << "Band - Song";
        QTest::newRow("separator as typed") << song << TagOrder::TitleArtist << "_"
                                            << "Song_Band";
        // The explicit length of 5 keeps the inner NUL; only "AB" survives it.
        QTest::newRow("NUL inside a field")
            << Block("TAG", Field(QByteArray("AB\0CD", 5)), Field("Band")) << TagOrder::TitleArtist
            << " - "
            << "AB - Band";
        // The title is passed raw rather than through Field: exactly 30 characters with no NUL, so
        // nothing ends it early and all 30 appear in the name.
        QTest::newRow("no NUL: all 30 characters")
            << Block("TAG", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", Field("Band"))
            << TagOrder::TitleArtist << " - "
            << "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123 - Band";
        QTest::newRow("space-filled fields lose the spaces that fill them")
            << Block("TAG", QByteArray("Song").leftJustified(30, ' '),
                     QByteArray("Band").leftJustified(30, ' '))
            << TagOrder::TitleArtist << " - "
            << "Song - Band";
        // Trailing spaces are dropped, but leading and inner ones are kept: "  Big  Song   " reads
        // as "  Big  Song" and " Band " as " Band", giving "  Big  Song -  Band".
        QTest::newRow("spaces then NULs, leading and inner spaces kept")
            << Block("TAG", Field("  Big  Song   "), Field(" Band ")) << TagOrder::TitleArtist
            << " - "
            << "  Big  Song -  Band";
        // Once its filling spaces are removed, the title is empty, and one empty side makes the
        // whole name empty.
        QTest::newRow("a field of spaces is empty")
            << Block("TAG", QByteArray(30, ' '), Field("Band")) << TagOrder::TitleArtist << " - "
            << "";
        // The literal is split after \x85 because "\x85C" would otherwise be read as a single hex
        // escape. 0x0A, 0x1B, 0x09, 0x85 and 0x7F each become a space, and the trailing space from
        // 0x7F is kept, so the spaces are trimmed before the replacement.
        QTest::newRow("control characters become spaces")
            << Block("TAG", Field("Line1\nLine2\x1B[2J"),
                     Field("A\tB\x85"
                           "C\x7F"))
            << TagOrder::TitleArtist << " - "
            << "Line1 Line2 [2J - A B C ";
        // Each tag byte is read as one ISO-8859-1 character, so 0xE9 becomes é and 0xC6 becomes Æ.
        QTest::newRow("ISO-8859-1")
            << Block("TAG", Field("Caf\xE9"), Field("\xC6gir")) << TagOrder::TitleArtist << " - "
            << QString::fromUtf8("Café - Ægir");
        // The identifier is matched by case: "tag" and "TAg" count as no tag, which gives an empty
        // name and no failure text.
        QTest::newRow("identifier tag")
            << Block("tag", Field("Song"), Field("Band")) << TagOrder::TitleArtist << " - "
            << "";
        QTest::newRow("identifier TAg")
            << Block("TAg", Field("Song"), Field("Band")) << TagOrder::TitleArtist << " - "
            << "";
        // An empty side gives an empty name rather than a failure, whichever order is chosen.
        QTest::newRow("empty title")
            << Block("TAG", Field(""), Field("Band")) << TagOrder::TitleArtist << " - "
            << "";
        QTest::newRow("empty artist")
            << Block("TAG", Field("Song"), Field("")) << TagOrder::ArtistTitle << " - "
            << "";
    }
    void nameFromTag() {
        QFETCH(QByteArray, block);
        QFETCH(TagOrder, order);
        QFETCH(QString, separator);
        QFETCH(QString, name);
        // This guards the rows: a Block built from a field that is not 30 bytes fails here rather
        // than showing up as a wrong name.
        QCOMPARE(block.size(), 128);
        testing::TempTree tree;
        WriteFile(tree.path() + "track01.mp3", Audio() + block);
        const platform::Result<QString> named =
            NameFromTag(tree.path() + "track01.mp3", order, separator);
        // An empty failure text together with the value check means a read failure shows up as
        // "(failed)" and never matches an expected name.
        QCOMPARE(named.failure().Text(), QString());
        QCOMPARE(named.value_or("(failed)"), name);
    }

    void newNameFromTag_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("error");
        const QByteArray tagged = Audio() + Block("TAG", Field("Song"), Field("Band"));
        // The new name keeps everything from the last dot onward; "a.b.mp3" keeps only ".mp3".
        QTest::newRow("extension kept") << "track01.mp3" << tagged << "Song - Band.mp3"
                                        << "";
        QTest::newRow("no extension") << "track01" << tagged << "Song - Band"
                                      << "";
        QTest::newRow("last dot only") << "a.b.mp3" << tagged << "Song - Band.mp3"
                                       << "";
        // A file whose last 128 bytes have no identifier keeps its own name, with no failure.
        QTest::newRow("no tag: name unchanged") << "track01.mp3" << Audio() << "track01.mp3"
                                                << "";
        // The whole file is the tag, so 128 bytes is the smallest size accepted.
        QTest::newRow("exactly 128 bytes")
            << "t.mp3" << Block("TAG", Field("S"), Field("B")) << "S - B.mp3"
            << "";
        // One byte short is a failure with no name, and an empty file fails the same way.
        QTest::newRow("127 bytes: no name, an error") << "short.mp3" << QByteArray(127, 'x') << ""
                                                      << "file is shorter than 128 bytes";
        QTest::newRow("empty file") << "empty.mp3" << QByteArray() << ""
                                    << "file is shorter than 128 bytes";
    }
    void newNameFromTag() {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, newName);
        QFETCH(QString, error);
        testing::TempTree tree;
        WriteFile(tree.path() + file, content);
        const platform::Result<QString> named =
            NewNameFromTag(tree.path() + file, TagOrder::TitleArtist, " - ");
        QCOMPARE(named.value_or(QString()), newName);
        QCOMPARE(named.failure().Text(), error);
    }

    void unreadableFilesGiveNoNameAndAreNotCreated() {
        testing::TempTree tree;
        QCOMPARE(
            NameFromTag(tree.path() + "missing.mp3", TagOrder::TitleArtist, " - ").failure().Text(),
            QStringLiteral("no such file or directory"));
        // A failed read must not leave a file behind.
        QVERIFY(!QFile::exists(tree.path() + "missing.mp3"));

        // A FIFO must not block the run that reads it.
        QVERIFY(::mkfifo(QFile::encodeName(tree.path() + "pipe.mp3").constData(), 0600) == 0);
        // The FIFO is refused as not a regular file, so the name is never read from the pipe.
        QCOMPARE(
            NameFromTag(tree.path() + "pipe.mp3", TagOrder::TitleArtist, " - ").failure().Text(),
            QStringLiteral("not a regular file"));
    }

    void writeUpdatesTitleAndArtistOnly_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<TagOrder>("order");
        QTest::addColumn<QByteArray>("title");
        QTest::addColumn<QByteArray>("artist");
        // Written sides are padded with spaces to 30 bytes, not with NULs as Field pads them.
        QTest::newRow("title - artist")
            << "Song - Band.mp3"
            << " - " << TagOrder::TitleArtist << QByteArray("Song                          ")
            << QByteArray("Band                          ");
        QTest::newRow("artist - title")
            << "Song - Band.mp3"
            << " - " << TagOrder::ArtistTitle << QByteArray("Band                          ")
            << QByteArray("Song                          ");
        // Only the first separator splits the name; the rest, " - Live" included, stays in the
        // second side.
        QTest::newRow("first separator splits")
            << "Artist - Title - Live.mp3"
            << " - " << TagOrder::ArtistTitle << QByteArray("Title - Live                  ")
            << QByteArray("Artist                        ");
        // With "-" as the separator, the split of "Artist - Title" leaves " Title" with its
        // leading space; the trailing space of "Artist " cannot be told apart from the padding.
        QTest::newRow("hyphen-only separator keeps spaces")
            << "Artist - Title.mp3"
            << "-" << TagOrder::ArtistTitle << QByteArray(" Title                        ")
            << QByteArray("Artist                        ");
        // Only the text before the last dot is split, so the dot inside "a.b" stays in the title.
        QTest::newRow("base name before the last dot")
            << "a.b - c.mp3"
            << " - " << TagOrder::TitleArtist << QByteArray("a.b                           ")
            << QByteArray("c                             ");
        QTest::newRow("no extension")
            << "Song - Band"
            << " - " << TagOrder::TitleArtist << QByteArray("Song                          ")
            << QByteArray("Band                          ");
        // The 31-character title is cut to its first 30 characters.
        QTest::newRow("31-character side cut to 30")
            << "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234 - x.mp3"
            << " - " << TagOrder::TitleArtist << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123")
            << QByteArray("x                             ");
        QTest::newRow("ISO-8859-1, ? for what it cannot hold")
            << QString::fromUtf8("Café - Вася 😀.mp3") << " - " << TagOrder::TitleArtist
            << QByteArray("Caf\xE9                          ")
            << QByteArray("???? ?                        ");
    }
    void writeUpdatesTitleAndArtistOnly() {
        QFETCH(QString, file);
        QFETCH(QString, separator);
        QFETCH(TagOrder, order);
        QFETCH(QByteArray, title);
        QFETCH(QByteArray, artist);
        testing::TempTree tree;
        const QString path = tree.path() + file;
        WriteFile(path, Audio() + Block("TAG", Field("old title"), Field("old artist")));
        const TagWriteResult result = WriteTagFromName(path, order, separator);
        QCOMPARE(result.status, TagWriteStatus::Updated);
        QCOMPARE(result.failure.Text(), QString());
        const QByteArray after = testing::ReadFile(path);
        // An update rewrites the block in place, so the file size must not change.
        QCOMPARE(after.size(), Audio().size() + 128);
        // The expected bytes repeat the old TagTail, proving that album, year, comment and genre
        // are left untouched.
        QCOMPARE(after, Audio() + "TAG" + title + artist + TagTail());
    }

    void writeAppendsABlockWhenThereIsNone() {
        testing::TempTree tree;
        const QString path = tree.path() + "Song - Band.mp3";
        WriteFile(path, Audio());
        QCOMPARE(WriteTagFromName(path, TagOrder::TitleArtist, " - ").status,
                 TagWriteStatus::Appended);
        // A new block holds title and artist padded with spaces, 64 NULs for album, year and
        // comment, and 0xFF in the genre byte.
        const QByteArray expected = Audio() + "TAG" + "Song                          " +
                                    "Band                          " + QByteArray(64, '\0') +
                                    "\xFF";
        QCOMPARE(testing::ReadFile(path), expected);

        // The new block is a tag like any other: a second write updates it in place.
        QCOMPARE(WriteTagFromName(path, TagOrder::ArtistTitle, " - ").status,
                 TagWriteStatus::Updated);
        // The size after the second write is still audio plus 128, showing that the block was
        // updated and not appended again.
        QCOMPARE(testing::ReadFile(path).size(), Audio().size() + 128);
    }

    void writeLeavesFilesItCannotUseUnchanged_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<TagWriteStatus>("status");
        QTest::addColumn<QString>("error");
        const QByteArray tagged = Audio() + Block("TAG", Field("Song"), Field("Band"));
        // NoSeparator carries no failure text, and the file is left byte for byte as it was.
        QTest::newRow("no separator") << "Song.mp3" << tagged << TagWriteStatus::NoSeparator << "";
        // The base name is "song", so the " - " after the last dot is never seen.
        QTest::newRow("separator only in the extension")
            << "song.a - b" << tagged << TagWriteStatus::NoSeparator << "";
        // A 100-byte file named like an .mp3 fails rather than getting a block, so the 128-byte
        // size check comes before any decision to append.
        QTest::newRow("shorter than 128 bytes")
            << "a - b.mp3" << QByteArray(100, 'x') << TagWriteStatus::Failed
            << "file is shorter than 128 bytes";
        QTest::newRow("empty") << "a - b.mp3" << QByteArray() << TagWriteStatus::Failed
                               << "file is shorter than 128 bytes";
    }
    void writeLeavesFilesItCannotUseUnchanged() {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(TagWriteStatus, status);
        QFETCH(QString, error);
        testing::TempTree tree;
        WriteFile(tree.path() + file, content);
        const TagWriteResult result =
            WriteTagFromName(tree.path() + file, TagOrder::TitleArtist, " - ");
        QCOMPARE(result.status, status);
        QCOMPARE(result.failure.Text(), error);
        QCOMPARE(testing::ReadFile(tree.path() + file), content);
    }

    // Regression: a byte of a name that is not UTF-8 was written as "?", though ISO-8859-1 holds
    // it.
    void writeKeepsTheBytesOfANameThatIsNotUtf8() {
        testing::TempTree tree;
        // The byte 0xE9 on its own is not valid UTF-8.
        const QByteArray name("Caf\xE9 - Band.mp3");
        const QByteArray path = tree.bytesPath() + name;
        WriteRawFile(path, Audio() + Block("TAG", Field("x"), Field("y")));
        // The function receives the name as decoded by platform::DecodeName, and the check reads
        // back through the raw byte path to show that the title field holds 0xE9 itself.
        QCOMPARE(
            WriteTagFromName(tree.path() + platform::DecodeName(name), TagOrder::TitleArtist, " - ")
                .status,
            TagWriteStatus::Updated);
        QCOMPARE(ReadRawFile(path), Audio() + "TAG" + "Caf\xE9                          " +
                                        "Band                          " + TagTail());
    }

    // Regression: a new block was appended to any file without a tag, a text or a picture too.
    void writeAppendsOnlyToAnMp3File_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("appended");
        // Without an existing tag, a block is appended only when the text after the last dot is
        // "mp3" in any letter case; anything else fails with "no ID3v1 tag" and keeps its bytes.
        QTest::newRow("text file") << "Notes - Todo.txt" << false;
        QTest::newRow("picture") << "Band - Song.jpg" << false;
        QTest::newRow("no extension") << "Band - Song" << false;
        QTest::newRow(".mp3 in the base name only") << "Band - Song.mp3.part" << false;
        QTest::newRow("upper-case .MP3") << "Band - Song.MP3" << true;
        QTest::newRow("mixed-case .Mp3") << "Band - Song.Mp3" << true;
    }
    void writeAppendsOnlyToAnMp3File() {
        QFETCH(QString, file);
        QFETCH(bool, appended);
        testing::TempTree tree;
        const QString path = tree.path() + file;
        WriteFile(path, Audio());
        // With ArtistTitle order, "Band - Song" puts "Song" in the title and "Band" in the artist
        // field.
        const TagWriteResult result = WriteTagFromName(path, TagOrder::ArtistTitle, " - ");
        if (appended) {
            QCOMPARE(result.status, TagWriteStatus::Appended);
            QCOMPARE(testing::ReadFile(path), Audio() + "TAG" + "Song                          " +
                                                  "Band                          " +
                                                  QByteArray(64, '\0') + "\xFF");
        } else {
            QCOMPARE(result.status, TagWriteStatus::Failed);
            QCOMPARE(result.failure.Text(), QStringLiteral("no ID3v1 tag"));
            QCOMPARE(testing::ReadFile(path), Audio());
        }
    }

    void writeUpdatesAnExistingTagWhateverTheExtension() {
        testing::TempTree tree;
        // The file already has a tag, so the ".wav" extension does not prevent the update.
        const QString path = tree.path() + "Song - Band.wav";
        WriteFile(path, Audio() + Block("TAG", Field("x"), Field("y")));
        QCOMPARE(WriteTagFromName(path, TagOrder::TitleArtist, " - ").status,
                 TagWriteStatus::Updated);
        QCOMPARE(testing::ReadFile(path), Audio() + "TAG" + "Song                          " +
                                              "Band                          " + TagTail());
    }

    void writeNeverCreatesOrOpensWhatItMustNot() {
        testing::TempTree tree;
        const TagWriteResult missing =
            WriteTagFromName(tree.path() + "a - b.mp3", TagOrder::TitleArtist, " - ");
        QCOMPARE(missing.status, TagWriteStatus::Failed);
        QCOMPARE(missing.failure.Text(), QStringLiteral("no such file or directory"));
        // A write to a missing path must fail without creating the file.
        QVERIFY(!QFile::exists(tree.path() + "a - b.mp3"));

        // The skip comes after the missing-file checks, so those still run as root, where the
        // permission check below would not hold.
        if (::geteuid() == 0) QSKIP("root may write to a read-only file");
        const QString path = tree.path() + "x - y.mp3";
        const QByteArray content = Audio() + Block("TAG", Field("Song"), Field("Band"));
        WriteFile(path, content);
        // Leaves only the owner-read bit, so opening for writing is refused with EACCES.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
        const TagWriteResult readOnly = WriteTagFromName(path, TagOrder::TitleArtist, " - ");
        QCOMPARE(readOnly.status, TagWriteStatus::Failed);
        QCOMPARE(readOnly.failure.Text(), QStringLiteral("permission denied"));
        QCOMPARE(testing::ReadFile(path), content);
    }

    // The system failing under a tag read or write: the failure is the system's text and the file
    // keeps every byte.
    void systemFailuresAreReportedAndChangeNothing_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("write");
        QTest::addColumn<int>("call");
        QTest::addColumn<int>("err");
        QTest::addColumn<QString>("error");
        const QByteArray tagged = Audio() + Block("TAG", Field("x"), Field("y"));
        // The call kinds are stored as int in the rows and turned back into platform::faults::Call
        // when the fault is armed.
        const int open = int(platform::faults::Call::FileOpen);
        const int read = int(platform::faults::Call::FileRead);
        const int write = int(platform::faults::Call::FileWrite);
        QTest::newRow("read: open refused")
            << tagged << false << open << EACCES << "permission denied";
        QTest::newRow("read: disk error") << tagged << false << read << EIO << "input/output error";
        QTest::newRow("write: open refused")
            << tagged << true << open << EROFS << "read-only file system";
        QTest::newRow("write: tag rewrite")
            << tagged << true << write << EIO << "input/output error";
        // The content has no tag, so the failing write is the append, and the file must still be
        // exactly the audio afterwards.
        QTest::newRow("write: new block, disk full")
            << Audio() << true << write << ENOSPC << "no space left on device";
    }
    void systemFailuresAreReportedAndChangeNothing() {
        QFETCH(QByteArray, content);
        QFETCH(bool, write);
        QFETCH(int, call);
        QFETCH(int, err);
        QFETCH(QString, error);
        testing::TempTree tree;
        const QString path = tree.path() + "Song - Band.mp3";
        WriteFile(path, content);
        // Arms the fault hook for this call kind with the row's errno value.
        platform::faults::Arm(platform::faults::Call(call), 1, err);
        QString failure;
        if (write) {
            const TagWriteResult result = WriteTagFromName(path, TagOrder::TitleArtist, " - ");
            QCOMPARE(result.status, TagWriteStatus::Failed);
            failure = result.failure.Text();
        } else {
            const platform::Result<QString> named = NameFromTag(path, TagOrder::TitleArtist, " - ");
            QVERIFY(!named);
            failure = named.failure().Text();
        }
        // This is cleared before the comparisons, because a failing QCOMPARE returns from the slot
        // and would otherwise leave the fault armed for later tests.
        platform::faults::Clear();
        // The expected texts are the system's lowercase descriptions of each errno value.
        QCOMPARE(failure, error);
        QCOMPARE(testing::ReadFile(path), content);
    }

    // The sides are written filled to thirty bytes and read back without the filling: the name
    // they give is the name they came from.
    void setThenReadGivesTheNameBack() {
        testing::TempTree tree;
        const QString path = tree.path() + "Song - Band.mp3";
        WriteFile(path, Audio() + Block("TAG", Field("x"), Field("y")));
        QCOMPARE(WriteTagFromName(path, TagOrder::TitleArtist, " - ").status,
                 TagWriteStatus::Updated);
        // The written sides carry space padding where Field would put NULs; reading them back
        // drops the spaces, so the name rebuilt below matches the file's own name.
        QCOMPARE(testing::ReadFile(path), Audio() + Block("TAG", "Song                          ",
                                                          "Band                          "));
        QCOMPARE(NewNameFromTag(path, TagOrder::TitleArtist, " - ").value_or({}),
                 QStringLiteral("Song - Band.mp3"));
    }
};

// Builds a main with no application object. The .moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_APPLESS_MAIN(Id3TagTest)
#include "id3_tag_test.moc"
