/*
 * Exercises the tag-rename, tag-write and tag-show commands on MPEG audio built in the test and on
 * sample files from the test data directory. Audio gives frames without any tag and Tag builds a
 * 128-byte ID3v1 block to append, so each file's tag bytes are known exactly. Data-driven rows are
 * checked by CompareOutcome against status, output and the tree's entries; the other tests compare
 * output and file bytes directly, and undo runs against the log that init clears.
 */
#include <QFile>
#include <QtTest>

#include "core/run/rename_log.h"
#include "support/cli_runner.h"
#include "support/mpeg_audio.h"
#include "support/temp_tree.h"

namespace {

using Outcome = testing::CliOutcome;
using testing::Cli;

QByteArray Audio() {
    return testing::MpegFrames();
}

// ID3v1 layout: "TAG", a 30-byte title, a 30-byte artist, then 65 bytes for album, year, comment
// and genre, here "an album" followed by zeros; 3 + 30 + 30 + 65 = 128 bytes.
QByteArray Tag(const QByteArray& title, const QByteArray& artist) {
    return "TAG" + title.leftJustified(30, '\0') + artist.leftJustified(30, '\0') +
           QByteArray("an album").leftJustified(65, '\0');
}

using testing::WriteFile;

}  // namespace

class Mp3CliTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { testing::SetUpCliTests(); }
    void init() { QFile::remove(LogFilePath()); }

    void tagRename_data() {
        QTest::addColumn<QStringList>("args");
        testing::AddOutcomeColumns();
        // Other - Group.mp3 already has the name its tag gives in title-artist order, and
        // notag.mp3 has no tag, so neither is listed in the first row.
        const QStringList before{"Other - Group.mp3", "notag.mp3", "sub/", "sub/track02.mp3",
                                 "track01.mp3"};
        QTest::newRow("title-artist, dry run")
            << QStringList{"-r", "-n", "tag-rename", "--order", "title-artist"} << 0
            << QByteArray("track01.mp3 >> Song - Band.mp3\nsub/track02.mp3 >> Deep - Band.mp3\n")
            << QByteArray() << before;
        // Without -r, sub is left alone; the parts are joined with "_" instead of " - ".
        QTest::newRow("artist-title with a separator, renamed")
            << QStringList{"--separator", "_", "-y", "tag-rename", "--order=artist-title"} << 0
            << QByteArray("Other - Group.mp3 >> Group_Other.mp3\ntrack01.mp3 >> Band_Song.mp3\n")
            << QByteArray()
            << QStringList{"Band_Song.mp3", "Group_Other.mp3", "notag.mp3", "sub/",
                           "sub/track02.mp3"};
        QTest::newRow("directory mode refused")
            << QStringList{"-D", "-y", "tag-rename", "--order", "title-artist"} << 2 << QByteArray()
            << QByteArray(
                   "quorvel-cli: tag-rename works on files, not in directory mode (-D)\n"
                   "Try 'quorvel-cli --help' for more.\n")
            << before;
        QTest::newRow("order missing")
            << QStringList{"-y", "tag-rename"} << 2 << QByteArray() << QByteArray() << before;
        QTest::newRow("order unknown")
            << QStringList{"-y", "tag-rename", "--order", "left"} << 2 << QByteArray()
            << QByteArray(
                   "quorvel-cli: tag-rename: --order takes title-artist or artist-title, "
                   "got 'left'\nTry 'quorvel-cli --help' for more.\n")
            << before;
    }
    void tagRename() {
        QFETCH(QStringList, args);
        testing::TempTree tree;
        tree.Create({"sub/"});
        WriteFile(tree.path() + "track01.mp3", Audio() + Tag("Song", "Band"));
        WriteFile(tree.path() + "Other - Group.mp3", Audio() + Tag("Other", "Group"));
        // Two runs of frames and no TAG block: a file without a tag, skipped without an error.
        WriteFile(tree.path() + "notag.mp3", Audio() + Audio());
        WriteFile(tree.path() + "sub/track02.mp3", Audio() + Tag("Deep", "Band"));
        testing::CompareOutcome(Cli(QStringList{"-C", tree.path()} + args), tree);
    }

    void tagRenameReportsUnreadableFilesAndCanBeUndone() {
        testing::TempTree tree;
        WriteFile(tree.path() + "track01.mp3", Audio() + Tag("Song", "Band"));
        WriteFile(tree.path() + "short.mp3", "ID3");
        // A file under 128 bytes cannot hold an ID3v1 tag: it is reported, the status is 1, and
        // track01 is still renamed.
        const Outcome r = Cli({"-C", tree.path(), "-y", "tag-rename", "--order", "title-artist"});
        QCOMPARE(r.status, 1);
        QCOMPARE(r.out, QByteArray("track01.mp3 >> Song - Band.mp3\n"));
        QCOMPARE(r.err, QByteArray("short.mp3 *file is shorter than 128 bytes\n"));
        QCOMPARE(tree.Entries(), (QStringList{"Song - Band.mp3", "short.mp3"}));

        // undo 1 takes back the one rename logged by that run; short.mp3 was never renamed.
        QCOMPARE(Cli({"-y", "undo", "1"}).status, 0);
        QCOMPARE(tree.Entries(), (QStringList{"short.mp3", "track01.mp3"}));
    }

    void tagWriteThenRenameRoundTrip() {
        testing::TempTree tree;
        WriteFile(tree.path() + "Song - Band.mp3", Audio() + Tag("x", "y"));
        WriteFile(tree.path() + "Plain.mp3", Audio());
        WriteFile(tree.path() + "Deep - Cut.mp3", Audio());  // no tag: one is appended

        // -n prints the tags it would write and leaves the file bytes as they were; Plain.mp3 has
        // no " - " to split, so it is not listed.
        const Outcome look = Cli({"-C", tree.path(), "-n", "tag-write", "--order", "title-artist"});
        QCOMPARE(look.status, 0);
        QCOMPARE(look.out, QByteArray("Deep - Cut.mp3: title \"Deep\", artist \"Cut\"\n"
                                      "Song - Band.mp3: title \"Song\", artist \"Band\"\n"));
        QCOMPARE(testing::ReadFile(tree.path() + "Deep - Cut.mp3"), Audio());

        const Outcome write =
            Cli({"-C", tree.path(), "-y", "tag-write", "--order", "title-artist"});
        QCOMPARE(write.status, 0);
        QCOMPARE(write.out, look.out);
        QCOMPARE(write.err, QByteArray());
        // The existing tag is rewritten in place: title and artist are padded with spaces to 30
        // bytes, and the old tag's other 65 bytes, "an album" included, stay.
        QCOMPARE(testing::ReadFile(tree.path() + "Song - Band.mp3"),
                 Audio() + "TAG" + "Song                          " +
                     "Band                          " +
                     QByteArray("an album").leftJustified(65, '\0'));
        // A file without a tag gets a new 128-byte block appended: 64 zero bytes for album, year
        // and comment, then the genre byte 0xFF.
        QCOMPARE(testing::ReadFile(tree.path() + "Deep - Cut.mp3"),
                 Audio() + "TAG" + "Deep                          " +
                     "Cut                           " + QByteArray(64, '\0') + "\xFF");
        QCOMPARE(testing::ReadFile(tree.path() + "Plain.mp3"), Audio());
        QVERIFY(!QFile::exists(LogFilePath()));  // nothing renamed, nothing logged

        // The spaces that fill the fields out are not read back: the names are the tags' names.
        const Outcome rename =
            Cli({"-C", tree.path(), "-n", "tag-rename", "--order", "title-artist"});
        QCOMPARE(rename.status, 0);
        QCOMPARE(rename.out, QByteArray());
        QCOMPARE(rename.err, QByteArray("None of the file(s) required rename.\n"));
        const Outcome swap =
            Cli({"-C", tree.path(), "-n", "tag-rename", "--order", "artist-title"});
        QCOMPARE(swap.out, QByteArray("Deep - Cut.mp3 >> Cut - Deep.mp3\n"
                                      "Song - Band.mp3 >> Band - Song.mp3\n"));
    }

    // Characters beyond the Basic Multilingual Plane in the names must come back intact from a
    // FLAC and an MP3 file; tag-show prints name, title, artist and tag kind, separated by tabs.
    void tagWriteThenShowKeepsLettersBeyondTheBasicPlane() {
        testing::TempTree tree;
        const QString data = QStringLiteral(QUORVEL_TEST_DATA_DIR);
        WriteFile(tree.path() + "A 😀 - T 🎵𠮷.flac", testing::ReadFile(data + "tagged.flac"));
        WriteFile(tree.path() + "A 😀 - T 🎵𠮷.mp3", testing::ReadFile(data + "silence.mp3"));
        const Outcome write =
            Cli({"-C", tree.path(), "-m", "*.*", "-y", "tag-write", "--order", "artist-title"});
        QCOMPARE(write.status, 0);
        QCOMPARE(write.err, QByteArray());
        const Outcome show = Cli({"-C", tree.path(), "-m", "*.*", "tag-show"});
        QCOMPARE(show.out, QByteArray("A 😀 - T 🎵𠮷.flac\tT 🎵𠮷\tA 😀\tvorbis\n"
                                      "A 😀 - T 🎵𠮷.mp3\tT 🎵𠮷\tA 😀\tid3v2.4\n"));
    }

    // A control character of a tag value becomes a space in the name; a "/" makes no name.
    void tagRenameOfOddValues() {
        testing::TempTree tree;
        // The newline and ESC of the title and the tab of the artist each become a space, and the
        // trailing "\r" leaves a space before ".mp3".
        WriteFile(tree.path() + "a.mp3", Audio() + Tag("Line1\nLine2\x1B[2J", "Tab\there\r"));
        WriteFile(tree.path() + "b.mp3", Audio() + Tag("Back in Black", "AC/DC"));
        const Outcome r = Cli({"-C", tree.path(), "-y", "tag-rename", "--order", "title-artist"});
        QCOMPARE(r.status, 1);
        QCOMPARE(r.out, QByteArray("a.mp3 >> Line1 Line2 [2J - Tab here .mp3\n"
                                   "b.mp3 >> Back in Black - AC/DC.mp3\n"));
        // "AC/DC" holds a "/", so b.mp3's new name is refused as invalid and the status is 1,
        // while a.mp3 is renamed.
        QCOMPARE(r.err, QByteArray("b.mp3 >> Back in Black - AC/DC.mp3 *invalid name\n"));
        QCOMPARE(tree.Entries(), (QStringList{"Line1 Line2 [2J - Tab here .mp3", "b.mp3"}));
    }

    void tagWriteFailuresAndNothingToDo() {
        testing::TempTree tree;
        // Five bytes cannot hold a tag, so the write fails and the file keeps its bytes.
        WriteFile(tree.path() + "a - b.mp3", "short");
        const Outcome r = Cli({"-C", tree.path(), "-y", "tag-write", "--order", "artist-title"});
        QCOMPARE(r.status, 1);
        QCOMPARE(r.err, QByteArray("a - b.mp3 *file is shorter than 128 bytes\n"));
        QCOMPARE(testing::ReadFile(tree.path() + "a - b.mp3"), QByteArray("short"));

        // A mask that matches nothing gives status 0 and a notice, not an error.
        const Outcome none =
            Cli({"-C", tree.path(), "-m", "*.ogg", "tag-write", "--order", "artist-title"});
        QCOMPARE(none.status, 0);
        QCOMPARE(none.err, QByteArray("No file to set ID3v1 tags.\n"));
    }

    void tagShowPrintsOneLinePerFile() {
        testing::TempTree tree;
        tree.Create({"sub/"});
        const QString data = QStringLiteral(QUORVEL_TEST_DATA_DIR);
        WriteFile(tree.path() + "b.mp3", testing::ReadFile(data + "id3v2.3-utf16.mp3"));
        // In tag-show output, the tab, ESC and DEL of a value come out as %09, %1B and %7F, so
        // each record stays one tab-separated line.
        WriteFile(tree.path() + "c.mp3", Audio() + Tag("Song\tone\x1b[2J", "Band\x7f"));
        WriteFile(tree.path() + "d.mp3", Audio());
        WriteFile(tree.path() + "e.opus", testing::ReadFile(data + "tagged.opus"));
        WriteFile(tree.path() + "f.flac", "not audio");
        WriteFile(tree.path() + "sub/g.m4a", testing::ReadFile(data + "tagged.m4a"));
        // d.mp3, with no tag, shows empty title and artist and the kind "none"; f.flac is no FLAC
        // file, is reported on standard error, makes the status 1 and is left unchanged.
        const Outcome r = Cli({"-C", tree.path(), "-r", "-m", "*.*", "tag-show"});
        QCOMPARE(r.status, 1);
        QCOMPARE(r.out, QByteArray("b.mp3\tКино\tГруппа крови\tid3v2.3\n"
                                   "c.mp3\tSong%09one%1B[2J\tBand%7F\tid3v1\n"
                                   "d.mp3\t\t\tnone\n"
                                   "e.opus\tSong of Opus\tÆgir\tvorbis\n"
                                   "sub/g.m4a\tSong of MP4\tКино\tmp4\n"));
        QCOMPARE(r.err, QByteArray("f.flac *not a FLAC audio file\n"));
        QCOMPARE(testing::ReadFile(tree.path() + "f.flac"), QByteArray("not audio"));

        // tag-show under -D is a usage error, status 2, and the help text lists tag-show as a
        // command.
        const Outcome directories = Cli({"-C", tree.path(), "-D", "tag-show"});
        QCOMPARE(directories.status, 2);
        QVERIFY(Cli({"--help"}).out.contains("\n  tag-show\n"));
    }
};

QTEST_APPLESS_MAIN(Mp3CliTest)
#include "mp3_cli_test.moc"
