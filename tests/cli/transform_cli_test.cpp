/*
 * Tests the command-line program's renaming commands end to end: replace, insert, the case
 * commands, number, swap, the bracket commands and edit. Most cases build a fresh temporary tree,
 * run the program with -C pointing at it, and compare the outcome. The table slots give each row
 * its files and arguments, then an exit status, expected standard output, expected standard error
 * and the entries left afterwards. CompareOutcome receives the run's outcome together with the
 * tree. Separate slots cover what a row cannot express: regex error text, names that are not
 * UTF-8, an external editor with undo, an injected read failure, and a case-insensitive mount.
 * init deletes the rename log before every slot, so log checks and undo always start from an empty
 * log.
 */
#include <fcntl.h>
#include <unistd.h>

#include <QProcess>
#include <QtTest>

#include "cli/cli.h"
#include "core/run/rename_log.h"
#include "platform/dir_listing.h"
#include "platform/faults.h"
#include "platform/file_names.h"
#include "support/cli_runner.h"
#include "support/fat_mount.h"
#include "support/temp_tree.h"

namespace {

using Outcome = testing::CliOutcome;
using testing::Cli;

using testing::WriteFile;

// The entries of one directory as the file system spells them, sorted byte-wise.
QList<QByteArray> ListBytes(const QString& dir) {
    QList<QByteArray> names;
    // A directory that cannot be listed yields an empty list instead of failing. Each name goes
    // through EncodeName so the comparison sees the bytes on disk, which QString alone could not
    // hold for names that are not UTF-8.
    for (const auto& e : platform::ListDirectory(dir).value_or(std::vector<platform::DirEntry>{}))
        names.append(platform::EncodeName(e.name));
    // Sorting makes the result independent of the order the file system returns entries in, so it
    // can be compared with a literal list.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

class TransformCliTest : public QObject {
    Q_OBJECT
  private slots:
    // Runs once, before the first slot.
    void initTestCase() { testing::SetUpCliTests(); }
    // Every slot starts with no rename log, so sameNameIsNoPair can test that the log was never
    // created, and "undo 1" can only refer to the batch made in the same slot.
    void init() { QFile::remove(LogFilePath()); }

    void commands_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("args");
        testing::AddOutcomeColumns();
        // The program prints this on standard error, with exit 0, whenever no selected entry gets
        // a different name; rows pass it in the error column.
        const QByteArray none("None of the file(s) required rename.\n");

        // Case is ignored by default, so both "Photo" and "PHOTO" match "photo", and list.txt,
        // which has no match, is not printed.
        QTest::newRow("replace, case ignored")
            << QStringList{"Photo PHOTO.jpg", "list.txt"}
            << QStringList{"-y", "replace", "photo", "pic"} << 0
            << QByteArray("Photo PHOTO.jpg >> pic pic.jpg\n") << QByteArray()
            << QStringList{"list.txt", "pic pic.jpg"};
        // With --case-sensitive neither spelling equals "photo", so nothing is renamed and the
        // exit status is still 0.
        QTest::newRow("replace, case sensitive: nothing to do")
            << QStringList{"Photo PHOTO.jpg"}
            << QStringList{"-y", "replace", "--case-sensitive", "photo", "pic"} << 0 << QByteArray()
            << none << QStringList{"Photo PHOTO.jpg"};
        // With -r the directory "photos" keeps its name even though it contains the search text;
        // only "list photo.txt" changes, and the extension ".txt" stays as it was.
        QTest::newRow("replace with nothing, only the name part")
            << QStringList{"photos/list photo.txt"} << QStringList{"-r", "-y", "replace", "photo"}
            << 0 << QByteArray("photos/list photo.txt >> list .txt\n") << QByteArray()
            << QStringList{"photos/", "photos/list .txt"};
        // A word with one leading dash is text here, not a bundle of short options ("-n").
        QTest::newRow("replace, a search that starts with a dash")
            << QStringList{"a-old.txt"} << QStringList{"-y", "replace", "-old", "-new"} << 0
            << QByteArray("a-old.txt >> a-new.txt\n") << QByteArray() << QStringList{"a-new.txt"};
        // An empty search text is a usage error: exit 2, nothing printed on standard output,
        // nothing renamed.
        QTest::newRow("replace, empty search")
            << QStringList{"a.txt"} << QStringList{"-y", "replace", "", "x"} << 2 << QByteArray()
            << QByteArray() << QStringList{"a.txt"};
        // A replacement with a slash would move the entry into another directory, so it is refused
        // with exit 2 before anything is renamed.
        QTest::newRow("replace, a slash in the replacement")
            << QStringList{"a.txt"} << QStringList{"-y", "replace", "a", "b/c"} << 2 << QByteArray()
            << QByteArray() << QStringList{"a.txt"};
        // "\\.MP3" still matches ".mp3" because case is ignored. "\\3" puts back the text actually
        // captured, so the result keeps the lowercase ".mp3". notes.txt does not match and is left
        // alone.
        QTest::newRow("replace --regex, groups swap the sides")
            << QStringList{"Artist - Title.mp3", "notes.txt"}
            << QStringList{"-y", "replace", "--regex", "^(.+) - (.+)(\\.MP3)$", "\\2 - \\1\\3"} << 0
            << QByteArray("Artist - Title.mp3 >> Title - Artist.mp3\n") << QByteArray()
            << QStringList{"Title - Artist.mp3", "notes.txt"};
        // Every match is replaced, not only the first. "\\0" is the whole match, so "1" becomes
        // "<1>" and "22" becomes "<22>".
        QTest::newRow("replace --regex, every match, \\0")
            << QStringList{"a1b22.txt"} << QStringList{"-y", "replace", "--regex", "\\d+", "<\\0>"}
            << 0 << QByteArray("a1b22.txt >> a<1>b<22>.txt\n") << QByteArray()
            << QStringList{"a<1>b<22>.txt"};
        // The caret anchors "img_" to the start, and with case-sensitive matching "IMG_" does not
        // match, so there is nothing to do.
        QTest::newRow("replace --regex --case-sensitive: nothing to do")
            << QStringList{"IMG_1.jpg"}
            << QStringList{"-y", "replace", "--regex", "--case-sensitive", "^img_", ""} << 0
            << QByteArray() << none << QStringList{"IMG_1.jpg"};
        // An unbalanced parenthesis stops the run with exit 2; regexRefusalNamesTheError checks
        // the message.
        QTest::newRow("replace --regex, a pattern that does not compile")
            << QStringList{"a.txt"} << QStringList{"-y", "replace", "--regex", "a(", "b"} << 2
            << QByteArray() << QByteArray() << QStringList{"a.txt"};
        // The slash check applies to the text a regex replacement produces as well: "\\0/" would
        // give "a/", which is refused.
        QTest::newRow("replace --regex, a slash in the replacement")
            << QStringList{"a.txt"} << QStringList{"-y", "replace", "--regex", "a", "\\0/"} << 2
            << QByteArray() << QByteArray() << QStringList{"a.txt"};
        // An option this command does not know, even after the positional arguments, is a usage
        // error.
        QTest::newRow("replace, unknown option")
            << QStringList{"a.txt"} << QStringList{"-y", "replace", "a", "b", "--whole-word"} << 2
            << QByteArray() << QByteArray() << QStringList{"a.txt"};

        // "end" means before the last dot, so only ".gz" stays after the insertion. README has no
        // dot, so the text goes at its very end.
        QTest::newRow("insert at the end, before the last dot")
            << QStringList{"archive.tar.gz", "README"}
            << QStringList{"-y", "insert", " old", "--at", "end"} << 0
            << QByteArray("archive.tar.gz >> archive.tar old.gz\nREADME >> README old\n")
            << QByteArray() << QStringList{"README old", "archive.tar old.gz"};
        // "--at=begin" is the same option written with an equals sign. The text goes before
        // everything, including a leading dot: ".profile" becomes "ab.profile".
        QTest::newRow("insert at the beginning")
            << QStringList{".profile"} << QStringList{"-y", "insert", "ab", "--at=begin"} << 0
            << QByteArray(".profile >> ab.profile\n") << QByteArray() << QStringList{"ab.profile"};
        // --at has no default, so insert without it is refused.
        QTest::newRow("insert without --at")
            << QStringList{"a.txt"} << QStringList{"-y", "insert", "x"} << 2 << QByteArray()
            << QByteArray() << QStringList{"a.txt"};

        // Only my_file.TXT changes. README.TXT is already in capitals and "2024-01.07" has no
        // letters, so neither is printed.
        QTest::newRow("upper") << QStringList{"my_file.TXT", "README.TXT", "2024-01.07"}
                               << QStringList{"-y", "upper"} << 0
                               << QByteArray("my_file.TXT >> MY_FILE.TXT\n") << QByteArray()
                               << QStringList{"2024-01.07", "MY_FILE.TXT", "README.TXT"};
        QTest::newRow("lower, letters outside A to Z")
            << QStringList{"NAÏVE.TXT"} << QStringList{"-y", "lower"} << 0
            << QByteArray("NAÏVE.TXT >> naïve.txt\n") << QByteArray() << QStringList{"naïve.txt"};
        // "01 song.mp3" is unchanged, so only the first character counts and a leading digit stops
        // any capital.
        QTest::newRow("cap-first")
            << QStringList{"01 song.mp3", "my file.txt"} << QStringList{"-y", "cap-first"} << 0
            << QByteArray("my file.txt >> My file.txt\n") << QByteArray()
            << QStringList{"01 song.mp3", "My file.txt"};
        // A word starts after a space, an underscore, a dash or an opening parenthesis, but not
        // after an apostrophe: "don't" becomes "Don't", not "Don'T".
        QTest::newRow("cap-words")
            << QStringList{"don't stop.mp3", "my_file-(live).ogg"} << QStringList{"-y", "cap-words"}
            << 0
            << QByteArray(
                   "don't stop.mp3 >> Don't Stop.mp3\n"
                   "my_file-(live).ogg >> My_File-(Live).ogg\n")
            << QByteArray() << QStringList{"Don't Stop.mp3", "My_File-(Live).ogg"};
        // The case commands take no arguments; one extra word gives exit 2.
        QTest::newRow("case command with an argument")
            << QStringList{"a.txt"} << QStringList{"-y", "upper", "x"} << 2 << QByteArray()
            << QByteArray() << QStringList{"a.txt"};

        // The counter starts over in each directory, so d1, d1/sub and d2 each begin at 001. The
        // width of three digits pads 1 to "001", and each file keeps its own extension.
        QTest::newRow("number, each directory from the start")
            << QStringList{"a.jpg", "b.png", "d1/x.jpg", "d1/y.jpg", "d1/sub/z.jpg", "d2/w.jpg"}
            << QStringList{"-r", "-y", "number", "--name", "holiday"} << 0
            << QByteArray(
                   "a.jpg >> holiday001.jpg\nb.png >> holiday002.png\n"
                   "d1/x.jpg >> holiday001.jpg\nd1/y.jpg >> holiday002.jpg\n"
                   "d1/sub/z.jpg >> holiday001.jpg\nd2/w.jpg >> holiday001.jpg\n")
            << QByteArray() << QStringList{"d1/",
                                           "d1/holiday001.jpg",
                                           "d1/holiday002.jpg",
                                           "d1/sub/",
                                           "d1/sub/holiday001.jpg",
                                           "d2/",
                                           "d2/holiday001.jpg",
                                           "holiday001.jpg",
                                           "holiday002.png"};
        // Counts grow past the default width instead of being cut: 32767 and 32768 are five digits
        // each. 32768 is also past the largest signed 16-bit value. "a" has no extension, so its
        // new name is only the number.
        QTest::newRow("number past the width and past 16 bits")
            << QStringList{"a", "b.txt"} << QStringList{"-y", "number", "--start", "32767"} << 0
            << QByteArray("a >> 32767\nb.txt >> 32768.txt\n") << QByteArray()
            << QStringList{"32767", "32768.txt"};
        // The holder of a new name moves first: a chain, not a failure.
        QTest::newRow("number, a name held by a later target")
            << QStringList{"a.jpg", "n1.jpg"}
            << QStringList{"-y", "number", "--name=n", "--start=1"} << 0
            << QByteArray("a.jpg >> n1.jpg\nn1.jpg >> n2.jpg\n") << QByteArray()
            << QStringList{"n1.jpg", "n2.jpg"};
        // With -m "a*" only a.jpg is selected, so n1.jpg stays where it is and blocks a.jpg >>
        // n1.jpg. The dry run reports the coming failure on standard error, exits 1 and renames
        // nothing.
        QTest::newRow("dry run: a pair that will fail is told, exit 1")
            << QStringList{"a.jpg", "n1.jpg"}
            << QStringList{"-m", "a*", "--dry-run", "number", "--name=n", "--start=1"} << 1
            << QByteArray("a.jpg >> n1.jpg\n") << QByteArray("a.jpg >> n1.jpg *file exists\n")
            << QStringList{"a.jpg", "n1.jpg"};
        // Each name is the other's target, but both move, so the dry run finds no conflict. It
        // lists both pairs, exits 0 and leaves the entries as they were.
        QTest::newRow("dry run: a swap will not fail")
            << QStringList{"a - b.mp3", "b - a.mp3"} << QStringList{"--dry-run", "swap"} << 0
            << QByteArray("a - b.mp3 >> b - a.mp3\nb - a.mp3 >> a - b.mp3\n") << QByteArray()
            << QStringList{"a - b.mp3", "b - a.mp3"};
        // The same blocked pair as the dry-run row, this time run for real: the failure line goes
        // to standard error, the exit status is 1, and nothing moves.
        QTest::newRow("number, a name held by an entry that stays")
            << QStringList{"a.jpg", "n1.jpg"}
            << QStringList{"-y", "-m", "a*", "number", "--name=n", "--start=1"} << 1
            << QByteArray("a.jpg >> n1.jpg\n") << QByteArray("a.jpg >> n1.jpg *file exists\n")
            << QStringList{"a.jpg", "n1.jpg"};
        // --start takes digits only; "1a" is a usage error.
        QTest::newRow("number, --start not digits")
            << QStringList{"a.jpg"} << QStringList{"-y", "number", "--start", "1a"} << 2
            << QByteArray() << QByteArray() << QStringList{"a.jpg"};
        // "00000000001" has eleven characters, so it is refused even though its value is only 1.
        QTest::newRow("number, --start longer than ten digits")
            << QStringList{"a.jpg"} << QStringList{"-y", "number", "--start", "00000000001"} << 2
            << QByteArray() << QByteArray() << QStringList{"a.jpg"};

        // The two sides swap around " - ". "artist-title.mp3" has no spaced separator, so it
        // stays.
        QTest::newRow("swap") << QStringList{"artist - title.mp3", "artist-title.mp3"}
                              << QStringList{"-y", "swap"} << 0
                              << QByteArray("artist - title.mp3 >> title - artist.mp3\n")
                              << QByteArray()
                              << QStringList{"artist-title.mp3", "title - artist.mp3"};
        // In "song.a - b" the separator lies inside the extension, after the last dot, so it is
        // not used. Neither file changes.
        QTest::newRow("swap, no separator anywhere")
            << QStringList{"artist-title.mp3", "song.a - b"} << QStringList{"-y", "swap"} << 0
            << QByteArray() << none << QStringList{"artist-title.mp3", "song.a - b"};
        // --separator is a global option given before the command. Here "-" replaces the default "
        // - ", so the part left of the first dash is put in brackets.
        QTest::newRow("bracket-left with another separator")
            << QStringList{"artist-title.mp3"}
            << QStringList{"-y", "--separator", "-", "bracket-left"} << 0
            << QByteArray("artist-title.mp3 >> (artist)-title.mp3\n") << QByteArray()
            << QStringList{"(artist)-title.mp3"};
        // An empty part on the right still gets brackets: "x - .mp3" becomes "x - ().mp3".
        QTest::newRow("bracket-right")
            << QStringList{"x - .mp3"} << QStringList{"-y", "bracket-right"} << 0
            << QByteArray("x - .mp3 >> x - ().mp3\n") << QByteArray() << QStringList{"x - ().mp3"};
    }
    // Runs once per row of commands_data.
    void commands() {
        QFETCH(QStringList, files);
        QFETCH(QStringList, args);
        // Each row gets its own tree, so renames in one row cannot affect another.
        testing::TempTree tree;
        tree.Create(files);
        // -C comes before the row's arguments so the program works inside the tree.
        testing::CompareOutcome(Cli(QStringList{"-C", tree.path()} + args), tree);
    }

    // A pattern that does not compile is refused with what is wrong and where, before anything
    // is renamed.
    void regexRefusalNamesTheError() {
        testing::TempTree tree;
        tree.Create({"ab.txt"});
        // "a(b" is missing its closing parenthesis, and the reported offset 3 is the end of the
        // pattern.
        const Outcome r = Cli({"-C", tree.path(), "-y", "replace", "--regex", "a(b", "x"});
        QCOMPARE(r.status, 2);
        // startsWith is used so that any later lines of the message do not matter. On failure the
        // actual standard error is shown.
        QVERIFY2(r.err.startsWith("quorvel-cli: replace: the regular expression \"a(b\" is not "
                                  "valid: missing closing parenthesis at offset 3\n"),
                 r.err.constData());
        // The refusal happens before any rename, so ab.txt is untouched.
        QCOMPARE(tree.Entries(), QStringList{"ab.txt"});
    }

    // A target whose new name is its name, exactly, is no pair (insert nothing, a number it has
    // already): with only such targets there is nothing to do, and nothing is logged.
    void sameNameIsNoPair() {
        testing::TempTree tree;
        // -s selects one named entry for each run: inserting "" gives a.txt again, and numbering
        // x1.txt with name "x" from 1 gives x1.txt again.
        tree.Create({"a.txt", "x1.txt"});
        const Outcome insert =
            Cli({"-C", tree.path(), "-y", "-s", "a.txt", "insert", "", "--at", "end"});
        const Outcome number =
            Cli({"-C", tree.path(), "-y", "-s", "x1.txt", "number", "--name", "x", "--start", "1"});
        // Both runs must end the same way: exit 0, no pairs printed, and the no-rename notice on
        // standard error.
        for (const Outcome& r : {insert, number}) {
            QCOMPARE(r.status, 0);
            QCOMPARE(r.out, QByteArray());
            QCOMPARE(r.err, QByteArray("None of the file(s) required rename.\n"));
        }
        // Nothing was renamed, so no rename log was created; init removed any earlier one.
        QVERIFY(!QFile::exists(LogFilePath()));
        QCOMPARE(tree.Entries(), (QStringList{"a.txt", "x1.txt"}));
    }

    // A pattern the matcher gives up on for a name (too costly to decide) is an Errors line for
    // that name and exit 1; the other names are renamed.
    void regexTooCostlyForAName() {
        testing::TempTree tree;
        // Sixty a's and no "c": the nested repetition in "(a+)+c" can split the a's in a huge
        // number of ways before failing, while "b.txt" matches through the "b" alternative.
        const QString costly = QString(60, QLatin1Char('a')) + ".txt";
        tree.Create({costly, "b.txt"});
        // The run goes on after the failure: b.txt is renamed and the costly name is reported,
        // which makes the exit status 1.
        const Outcome r = Cli({"-C", tree.path(), "-y", "replace", "--regex", "(a+)+c|b", "x"});
        QCOMPARE(r.status, 1);
        QCOMPARE(r.out, QByteArray("b.txt >> x.txt\n"));
        QCOMPARE(r.err,
                 (costly + " *the regular expression is too costly for this name: the matcher "
                           "gave up, so whether it matches is not known\n")
                     .toUtf8());
        QCOMPARE(tree.Entries(), (QStringList{costly, "x.txt"}));

        // With only the costly name selected, there are no pairs, yet the run still exits 1 with
        // the error line.
        const Outcome alone =
            Cli({"-C", tree.path(), "-y", "-s", costly, "replace", "--regex", "(a+)+c|b", "x"});
        // Not "None of the file(s) required rename.": whether it did is not known.
        QCOMPARE(alone.status, 1);
        QCOMPARE(alone.out, QByteArray());
        QCOMPARE(alone.err,
                 (costly + " *the regular expression is too costly for this name: the matcher "
                           "gave up, so whether it matches is not known\n")
                     .toUtf8());
    }

    // A name that is not UTF-8 keeps its bytes: printed as it stands, renamed byte-exactly.
    void caseOfANameThatIsNotUtf8() {
        testing::TempTree tree;
        // The name contains a byte that is not valid UTF-8, so the file is created with open on
        // the byte path instead of through a QString, which could not keep the byte.
        const int fd = ::open(tree.bytesPath() + "caf\xe9.txt", O_CREAT | O_WRONLY, 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
        const Outcome r = Cli({"-C", tree.path(), "-y", "upper"});
        QCOMPARE(r.status, 0);
        // Only the ASCII letters change case; the other byte goes through unchanged, both in the
        // printed pair and on disk.
        QCOMPARE(r.out, QByteArray("caf\xe9.txt >> CAF\xe9.TXT\n"));
        // ListBytes compares the raw bytes on disk, which tree.Entries with its QStrings could not
        // do for this name.
        QCOMPARE(ListBytes(tree.path()), QList<QByteArray>{"CAF\xe9.TXT"});
    }

    void editFrom_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("lines");
        testing::AddOutcomeColumns();
        // Four entries, listed in the order the lines of the names file refer to them.
        const QStringList four{"a.txt", "b.txt", "c.txt", "d.txt"};
        // Line by line: "x" renames a.txt to x.txt, taking its extension. "b" keeps b.txt. The
        // blank line keeps c.txt. "b" for d.txt targets b.txt, which exists, so that pair fails
        // with exit 1.
        QTest::newRow("inherited extension, skips, a failure")
            << four << QStringList{"-y"} << QByteArray("x\nb\n\nb\n") << 1
            << QByteArray("a.txt >> x.txt\nd.txt >> b.txt\n")
            << QByteArray("d.txt >> b.txt *file exists\n")
            << QStringList{"b.txt", "c.txt", "d.txt", "x.txt"};
        // An extension typed on the line replaces the old one: a.txt becomes x.doc. The CR of each
        // CR LF line ending is dropped, so "B" gives B.txt.
        QTest::newRow("typed extension wins, CR LF lines")
            << QStringList{"a.txt", "b.txt"} << QStringList{"-y"} << QByteArray("x.doc\r\nB\r\n")
            << 0 << QByteArray("a.txt >> x.doc\nb.txt >> B.txt\n") << QByteArray()
            << QStringList{"B.txt", "x.doc"};
        // A line that equals the name with or without its extension, or a blank line, keeps the
        // name. Here no entry changes.
        QTest::newRow("nothing changed")
            << four << QStringList{"-y"} << QByteArray("a\nb.txt\n\nd\n") << 0 << QByteArray()
            << QByteArray("None of the file(s) required rename.\n") << four;
        // Three lines for four entries is a usage error, and no entry is renamed, not even the
        // ones with a line.
        QTest::newRow("a line missing renames nothing")
            << four << QStringList{"-y"} << QByteArray("b\nc\nd\n") << 2 << QByteArray()
            << QByteArray() << four;
        // Five lines for four entries is refused in the same way.
        QTest::newRow("a line too many renames nothing")
            << four << QStringList{"-y"} << QByteArray("w\nx\ny\nz\nq\n") << 2 << QByteArray()
            << QByteArray() << four;
        // Blank lines after the last entry's line, including one with only CR LF, are not counted.
        // Here the lines for c.txt and d.txt are blank, so those names stay.
        QTest::newRow("blank lines at the end beyond the entries are ignored")
            << four << QStringList{"-y"} << QByteArray("w\nx\n\n\n\n\r\n\n") << 0
            << QByteArray("a.txt >> w.txt\nb.txt >> x.txt\n") << QByteArray()
            << QStringList{"c.txt", "d.txt", "w.txt", "x.txt"};
        // The blank fifth line comes before "q", so it counts: that is six lines for four entries,
        // and the run is refused.
        QTest::newRow("a blank line before the end still counts")
            << four << QStringList{"-y"} << QByteArray("w\nx\ny\nz\n\nq\n") << 2 << QByteArray()
            << QByteArray() << four;
        // With -D only the directories are entries. f.txt gets no line, "e1" renames d1, and the
        // blank line keeps d2.x.
        QTest::newRow("mask and directory mode")
            << QStringList{"d1/", "d2.x/", "f.txt"} << QStringList{"-y", "-D"}
            << QByteArray("e1\n\n") << 0 << QByteArray("d1 >> e1\n") << QByteArray()
            << QStringList{"d2.x/", "e1/", "f.txt"};
        // -n prints the pair a.txt >> x.txt without renaming, and exits 0.
        QTest::newRow("dry run") << four << QStringList{"-n"} << QByteArray("x\nb\nc\nd\n") << 0
                                 << QByteArray("a.txt >> x.txt\n") << QByteArray() << four;
        // -r cannot be combined with edit: exit 2 and nothing renamed.
        QTest::newRow("subdirectories do not apply")
            << four << QStringList{"-y", "-r"} << QByteArray("x\nb\nc\nd\n") << 2 << QByteArray()
            << QByteArray() << four;
    }
    void editFrom() {
        QFETCH(QStringList, files);
        QFETCH(QStringList, options);
        QFETCH(QByteArray, lines);
        testing::TempTree tree;
        tree.Create(files);
        // The names file lives outside the tree so that it is not itself one of the entries being
        // renamed.
        QTemporaryDir other;
        const QString from = other.path() + "/new names.txt";
        WriteFile(from, lines);
        // --from takes the new names from the file instead of starting an editor.
        testing::CompareOutcome(
            Cli(QStringList{"-C", tree.path()} + options + QStringList{"edit", "--from", from}),
            tree);
    }

    // The editor gets the file as one argument of its own, also in a directory with a space;
    // the batch lands in the log and its undo gives the old names back.
    void editInTheEditorThenUndo() {
        testing::TempTree tree;
        tree.Create({"a.txt", "b.txt", "c.doc"});
        QTemporaryDir other;
        const QString temp = other.path() + "/my tmp";
        QVERIFY(QDir().mkpath(temp));
        const QString editor = other.path() + "/editor.sh";
        // The script exits 9 unless it gets exactly two arguments with "--wait" first, which shows
        // that the file path arrived as one argument despite the space. sed renames line "a" to
        // "x" and blanks line "b".
        WriteFile(editor,
                  "#!/bin/sh\n"
                  "[ $# -eq 2 ] && [ \"$1\" = --wait ] || exit 9\n"
                  "sed -e 's/^a$/x/' -e 's/^b$//' \"$2\" > \"$2.new\" && mv \"$2.new\" \"$2\"\n");
        QVERIFY(
            QFile::setPermissions(editor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The program's temporary file then lands under "my tmp", a path with a space in it.
        env.insert("TMPDIR", temp);
        // The editor path is in single quotes inside VISUAL, and "--wait" is passed on to the
        // script as its first argument.
        env.insert("VISUAL", "'" + editor + "' --wait");
        // If EDITOR were used, "false" would fail the run, so a successful run shows that VISUAL
        // was chosen.
        env.insert("EDITOR", "false");  // VISUAL comes first

        const Outcome r = Cli({"-C", tree.path(), "-y", "edit"}, {}, env);
        QCOMPARE(r.status, 0);
        // Only a.txt changes: the blank line keeps b.txt, and "c" for c.doc is unchanged.
        QCOMPARE(r.out, QByteArray("a.txt >> x.txt\n"));
        QCOMPARE(tree.Entries(), (QStringList{"b.txt", "c.doc", "x.txt"}));
        // The edited names file must be gone from TMPDIR once the run is over.
        QCOMPARE(QDir(temp).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});

        // undo works from the log without -C. Since init emptied the log, the batch "1" can only
        // be the edit above.
        const Outcome undo = Cli({"-y", "undo", "1"});
        QCOMPARE(undo.status, 0);
        QCOMPARE(tree.Entries(), (QStringList{"a.txt", "b.txt", "c.doc"}));
    }

    // The new names are read through the platform layer: a read that fails is a usage error and
    // renames nothing.
    void editFromAFileThatCannotBeRead() {
        testing::TempTree tree;
        tree.Create({"a.txt"});
        QTemporaryDir other;
        const QString from = other.path() + "/names.txt";
        WriteFile(from, "x\n");
        // The fault is armed in this process, so the program is run in-process through cli::Main
        // instead of as a child process.
        platform::faults::Arm(platform::faults::Call::FileRead, 1, EIO);
        const int status = cli::Main({"-C", tree.path(), "-y", "edit", "--from", from});
        // Cleared before the checks, so a failing QCOMPARE, which returns from the slot, cannot
        // leave the fault armed for later slots.
        platform::faults::Clear();
        QCOMPARE(status, 2);
        QCOMPARE(tree.Entries(), QStringList{"a.txt"});
    }

    void editWithoutAnEditor() {
        testing::TempTree tree;
        tree.Create({"a.txt"});
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("VISUAL");
        env.remove("EDITOR");
        // With neither variable set, the run is a usage error that names both variables.
        const Outcome none = Cli({"-C", tree.path(), "-y", "edit"}, {}, env);
        QCOMPARE(none.status, 2);
        QVERIFY(none.err.contains("VISUAL or EDITOR"));
        // An editor that exits with an error also gives exit 2, and nothing is renamed.
        env.insert("EDITOR", "false");
        const Outcome failed = Cli({"-C", tree.path(), "-y", "edit"}, {}, env);
        QCOMPARE(failed.status, 2);
        QCOMPARE(tree.Entries(), QStringList{"a.txt"});
    }

    // On a file system that ignores letter case, a rename to the same name in another case must
    // still change the stored case.
    void caseOnlyRenameOnFat() {
        testing::FatMount fat;
        // A non-empty reason means the mount could not be made, and the slot is skipped instead of
        // failing.
        if (const QString why = fat.Mount(); !why.isEmpty()) QSKIP(qPrintable(why));
        WriteFile(fat.path() + "song.mp3", "x");
        // --no-log keeps the rename log out of this test.
        const Outcome up = Cli({"-C", fat.path(), "-y", "--no-log", "upper"});
        QCOMPARE(up.status, 0);
        QCOMPARE(up.out, QByteArray("song.mp3 >> SONG.MP3\n"));
        QCOMPARE(up.err, QByteArray());
        // Reading the bytes shows the case actually stored on the volume. A lookup by name would
        // succeed for either spelling on this file system.
        QCOMPARE(ListBytes(fat.path()), QList<QByteArray>{"SONG.MP3"});
        const Outcome down = Cli({"-C", fat.path(), "-y", "--no-log", "lower"});
        QCOMPARE(down.status, 0);
        QCOMPARE(ListBytes(fat.path()), QList<QByteArray>{"song.mp3"});
    }
};

// Gives the tests a QCoreApplication without GUI before running the slots.
QTEST_GUILESS_MAIN(TransformCliTest)
#include "transform_cli_test.moc"
