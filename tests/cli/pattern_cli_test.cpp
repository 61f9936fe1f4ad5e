/*
 * Runs the command-line program's pattern command against a small temporary tree of photos and a
 * text file, and checks the printed pairs, the errors, the exit status and the names left on disk.
 * pattern_data lists argument rows with their expected outcomes, and pattern builds the same tree
 * for each row and puts -C and the tree path before the row's arguments. Other slots check that a
 * video's UTC creation time is shown in the run's time zone, that a pattern batch can be undone
 * from the log, and what the help text says. init deletes the rename log before every slot, so
 * each slot starts with an empty log.
 */
#include <QFile>
#include <QProcessEnvironment>
#include <QtTest>

#include "core/run/rename_log.h"
#include "support/cli_runner.h"
#include "support/photo_fixture.h"
#include "support/temp_tree.h"

namespace {

using testing::Cli;

// Prefix of the key=value lines handed to MakePhoto; appending a timestamp sets the photo's date
// taken.
const QString kOriginal = QStringLiteral("Exif.Photo.DateTimeOriginal=");
// The closing line of every usage error; the refused rows expect it after their message.
const QByteArray kTryHelp = "Try 'quorvel-cli --help' for more.\n";

}  // namespace

class PatternCliTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        testing::UseTemporaryHome();
        // Every slot runs the built program, so a missing binary fails once here rather than in
        // each case.
        QVERIFY(QFile::exists(testing::CliProgram()));
    }
    // With the log emptied, it holds only this slot's batches, so 'undo 1' in roundTrip names the
    // slot's own rename.
    void init() { QFile::remove(LogFilePath()); }

    void pattern_data() {
        QTest::addColumn<QStringList>("args");
        // Adds the expected status, standard output, standard error and final entries, which each
        // row fills in that order after args.
        testing::AddOutcomeColumns();
        const QStringList before{"IMG_10.jpg", "IMG_9.jpg", "notes.txt", "sub/", "sub/IMG_1.jpg"};
        // IMG_9 and IMG_10 share a date taken; IMG_9 comes first in name order (9 before 10), so
        // it gets the plain name and IMG_10 the -2 suffix. notes.txt has no date, so it fails and
        // the status is 1; -r brings in sub/IMG_1.jpg.
        QTest::newRow("dry run: the pairs, and the failing one with its reason")
            << QStringList{"-n", "-r", "pattern", "{taken:%Y%m%d_%H%M%S}"} << 1
            << QByteArray(
                   "IMG_10.jpg >> 20240501_120000-2.jpg\n"
                   "IMG_9.jpg >> 20240501_120000.jpg\n"
                   "sub/IMG_1.jpg >> 20240502_080000.jpg\n")
            << QByteArray("notes.txt *no date taken\n") << before;
        // Without -r the sub folder is left out, and the failing notes.txt keeps its name while
        // the others are renamed.
        QTest::newRow("renamed, the failing one told and left")
            << QStringList{"-y", "pattern", "{taken:%Y%m%d_%H%M%S}"} << 1
            << QByteArray(
                   "IMG_10.jpg >> 20240501_120000-2.jpg\n"
                   "IMG_9.jpg >> 20240501_120000.jpg\n")
            << QByteArray("notes.txt *no date taken\n")
            << QStringList{"20240501_120000-2.jpg", "20240501_120000.jpg", "notes.txt", "sub/",
                           "sub/IMG_1.jpg"};
        // pattern() moves IMG_10 a second earlier for this row, so it counts 01 and IMG_9 02, and
        // the undated notes.txt sorts last as 03; {n:2} pads to two digits.
        QTest::newRow("counter by date taken, the undated last")
            << QStringList{"-y", "-m", "*.*", "pattern", "--order", "taken", "{n:2}_{name}"} << 0
            << QByteArray(
                   "IMG_10.jpg >> 01_IMG_10.jpg\n"
                   "IMG_9.jpg >> 02_IMG_9.jpg\n"
                   "notes.txt >> 03_notes.txt\n")
            << QByteArray()
            << QStringList{"01_IMG_10.jpg", "02_IMG_9.jpg", "03_notes.txt", "sub/",
                           "sub/IMG_1.jpg"};
        // Counting in name order gives IMG_9 1, IMG_10 2 and notes.txt 3; the text after | stands
        // in for the missing date, so nothing fails and the status is 0. Each extension is kept.
        QTest::newRow("a fallback names every entry")
            << QStringList{"-y", "pattern", "{taken:%Y|undated} {n}"} << 0
            << QByteArray(
                   "IMG_10.jpg >> 2024 2.jpg\n"
                   "IMG_9.jpg >> 2024 1.jpg\n"
                   "notes.txt >> undated 3.txt\n")
            << QByteArray()
            << QStringList{"2024 1.jpg", "2024 2.jpg", "sub/", "sub/IMG_1.jpg", "undated 3.txt"};
        // IMG_9's make 'later' becomes LATER, but the fallback 'no make' is not uppercased; the
        // name filters apply left to right, taking IMG_10 to img_10 and then to 'photo 10'.
        QTest::newRow("filters in turn, the fallback as it is")
            << QStringList{"-y", "pattern", "{make>upper|no make}_{name>lower>replace:img_:photo }"}
            << 0
            << QByteArray(
                   "IMG_10.jpg >> no make_photo 10.jpg\n"
                   "IMG_9.jpg >> LATER_photo 9.jpg\n"
                   "notes.txt >> no make_notes.txt\n")
            << QByteArray()
            << QStringList{"LATER_photo 9.jpg", "no make_notes.txt", "no make_photo 10.jpg", "sub/",
                           "sub/IMG_1.jpg"};
        // Usage errors exit 2, print nothing on standard output and leave the tree as it was.
        QTest::newRow("unknown filter")
            << QStringList{"-y", "pattern", "{name>shout}"} << 2 << QByteArray()
            << "quorvel-cli: pattern: {name>shout}: unknown filter \"shout\" (the filters are "
               "lower, upper, capfirst, capwords, nospaces, replace, ascii, safe)\n" +
                   kTryHelp
            << before;
        // A slash in the pattern is refused before any entry is named.
        QTest::newRow("refused pattern")
            << QStringList{"-y", "pattern", "{taken:%Y}/{name}"} << 2 << QByteArray()
            << "quorvel-cli: pattern: the pattern cannot hold \"/\": a name is not a path\n" +
                   kTryHelp
            << before;
        QTest::newRow("unknown token")
            << QStringList{"-y", "pattern", "{date}"} << 2 << QByteArray()
            << "quorvel-cli: pattern: unknown token {date}\n" + kTryHelp << before;
        QTest::newRow("unknown order")
            << QStringList{"-y", "pattern", "--order", "size", "{n}"} << 2 << QByteArray()
            << "quorvel-cli: pattern: --order takes name, taken or modified, got 'size'\n" +
                   kTryHelp
            << before;
        QTest::newRow("no pattern")
            << QStringList{"-y", "pattern"} << 2 << QByteArray()
            << "quorvel-cli: pattern takes one PATTERN (quote it)\n" + kTryHelp << before;
        // An empty argument gets its own message, apart from the missing one in the row above.
        QTest::newRow("empty pattern")
            << QStringList{"-y", "pattern", ""} << 2 << QByteArray()
            << "quorvel-cli: pattern: the pattern is empty\n" + kTryHelp << before;
    }
    void pattern() {
        QFETCH(QStringList, args);
        // A fresh tree for each row, since the renaming rows change it.
        testing::TempTree tree;
        tree.Create({"notes.txt", "sub/"});
        testing::MakePhoto(tree.path() + "IMG_10.jpg", {kOriginal + "2024:05:01 12:00:00"});
        // Same second; the name counts it first.
        testing::MakePhoto(tree.path() + "IMG_9.jpg",
                           {kOriginal + "2024:05:01 12:00:00", "Exif.Image.Make=later"});
        // Dated a day after the others; it only shows up in the rows with -r.
        testing::MakePhoto(tree.path() + "sub/IMG_1.jpg", {kOriginal + "2024:05:02 08:00:00"});
        // For --order taken: IMG_10 is a second earlier.
        if (args.contains("taken"))
            testing::MakePhoto(tree.path() + "IMG_10.jpg", {kOriginal + "2024:05:01 11:59:59"});
        // The earlier date above is set only when args hold 'taken' as a whole element, the
        // --order value; QStringList::contains does not match the {taken:...} patterns.
        testing::CompareOutcome(Cli(QStringList{"-C", tree.path()} + args), tree);
    }

    // The creation time of a video is UTC; the run names it in its own time zone.
    void videoInTheTimeZoneOfTheRun() {
        testing::TempTree tree;
        // QUORVEL_TEST_DATA_DIR must be a string literal, since it is joined to the file name at
        // compile time.
        QVERIFY(QFile::copy(QUORVEL_TEST_DATA_DIR "creation-utc.mp4", tree.path() + "clip.mp4"));
        // Starts from the whole current environment, so TZ is the only difference for the child.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TZ", "Asia/Kolkata");
        const testing::CliOutcome r =
            Cli({"-C", tree.path(), "-n", "pattern", "{taken:%H.%M}"}, {}, env);
        // Kolkata is UTC+5:30, so 15.30 is the clip's 10:00 UTC creation time shifted into the
        // run's zone.
        QCOMPARE(r.out, QByteArray("clip.mp4 >> 15.30.mp4\n"));
        QCOMPARE(r.status, 0);
    }

    void roundTrip() {
        testing::TempTree tree;
        tree.Create({"b10.mp3", "b9.mp3", "B1.mp3"});
        // Three names are numbered in one batch; the test checks only the resulting set, not which
        // file got which number.
        QCOMPARE(Cli({"-C", tree.path(), "-y", "pattern", "Track {n:2}"}).status, 0);
        QCOMPARE(tree.Entries(), (QStringList{"Track 01.mp3", "Track 02.mp3", "Track 03.mp3"}));
        // Undoing the single logged batch brings back the mixed-case names, listed with B1 first.
        QCOMPARE(Cli({"-y", "undo", "1"}).status, 0);
        QCOMPARE(tree.Entries(), (QStringList{"B1.mp3", "b10.mp3", "b9.mp3"}));
    }

    void help() {
        // Only fragments are checked, so the rest of the help text can change without failing
        // this.
        const QByteArray help = Cli({"--help"}).out;
        QVERIFY(help.contains("  pattern [--order name|taken|modified] PATTERN\n"));
        QVERIFY(
            help.contains("\n        {taken[:FORMAT]}        when the photo or video was taken\n"));
        QVERIFY(help.contains("\n        replace:SEARCH:WITH     every SEARCH replaced by WITH"));
        QVERIFY(
            help.contains("'{name>capwords>nospaces}_{n:2}' turns \"my holiday trip.jpg\" into\n"
                          "      \"MyHolidayTrip_01.jpg\""));
    }
};

// Needs no QApplication: the slots only start a separate process and touch files.
QTEST_APPLESS_MAIN(PatternCliTest)
#include "pattern_cli_test.moc"
