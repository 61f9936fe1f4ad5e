/*
 * Tests naming targets by a pattern: parsing the pattern text, reading each target's facts (its
 * name, a counter, dates taken or modified, camera and audio tags), ordering the targets, and
 * choosing new names, with "-2", "-3" suffixes where they collide. The helpers below build a
 * temporary tree of empty files, made-up photos and files with set modification times. They then
 * run NameByPattern and flatten its results into a list holding each new name, or "*" followed by
 * the reason it fails. Later tests go through RunBatch and RunUndo, armed faults, a case-ignoring
 * mount, a cache of facts, and a control that hears of the reading and can stop it.
 */
#include "core/pattern/pattern_naming.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtTest>
#include <ctime>

#include "core/names/name_parts.h"
#include "core/pattern/media_facts.h"
#include "core/run/batch_run.h"
#include "core/run/undo.h"
#include "platform/faults.h"
#include "platform/file_times.h"
#include "support/fake_front_end.h"
#include "support/fat_mount.h"
#include "support/photo_fixture.h"
#include "support/temp_tree.h"

namespace {

// Appended to a name, this gives MakeFiles a photo with an original date taken. Without its
// leading "|" (mid(1)), it is a KEY=VALUE for MakePhoto directly.
const QString kOriginal = QStringLiteral("|Exif.Photo.DateTimeOriginal=");

// Makes the entries of `files` in `tree`: "NAME" an empty file, "NAME|KEY=VALUE|..." a photo
// with those values, "NAME|mtime=SECONDS[.FRACTION]" a file last modified then. Returns the
// targets: every entry but those written "!NAME", which stay outside the batch.
QStringList MakeFiles(const testing::TempTree& tree, const QStringList& files) {
    QStringList targets;
    for (const QString& file : files) {
        // The first piece is the name and the rest are KEY=VALUE pieces, so a value can never hold
        // a "|".
        QStringList parts = file.split(QLatin1Char('|'));
        QString target = parts.takeFirst();
        // A "!" entry is created on disk but not returned, so it holds a name that the batch must
        // step over.
        if (target.startsWith(QLatin1Char('!')))
            target.remove(0, 1);
        else
            targets.append(target);
        // The entry exists before its time is set, so utimensat below has a file to act on.
        tree.Create({target});
        if (!parts.isEmpty() && parts[0].startsWith(QLatin1String("mtime="))) {
            // "mtime=1714557600.5" splits into "1714557600" and "5". The fraction is padded on the
            // right to nine digits, giving 500000000 ns, and "000000007" stays 7 ns. With no
            // fraction, value(1) is empty and pads to zero.
            const QStringList when = parts[0].mid(6).split(QLatin1Char('.'));
            const long nanoseconds = when.value(1).leftJustified(9, QLatin1Char('0')).toLong();
            // The first timespec is the access time, left as it is by UTIME_OMIT. The second sets
            // the modification time.
            const struct timespec times[2] = {{0, UTIME_OMIT}, {when[0].toLongLong(), nanoseconds}};
            // The failure is recorded and the loop goes on with the next entry.
            if (::utimensat(AT_FDCWD, QFile::encodeName(tree.path() + target).constData(), times,
                            0) != 0)
                QTest::qFail("the modified time could not be set", __FILE__, __LINE__);
        } else if (!parts.isEmpty() || target.endsWith(QLatin1String(".jpg"))) {
            testing::MakePhoto(tree.path() + target, parts);
        }
    }
    return targets;
}

// Each target's new name, or "*" and the reason it fails.
QStringList Outcome(const std::vector<PatternName>& names) {
    QStringList out;
    for (const PatternName& name : names)
        out.append(name.newName ? *name.newName : QLatin1Char('*') + name.failure);
    return out;
}

// A pattern that a test means to be valid but that is refused ends the whole run through qFatal,
// so no test goes on with an unparsed pattern.
NamePattern Parsed(const QString& text) {
    const platform::Result<NamePattern> pattern = ParsePattern(text);
    if (!pattern) qFatal("refused: %s", qPrintable(pattern.failure().Text()));
    return *pattern;
}

}  // namespace

class PatternNamingTest : public QObject {
    Q_OBJECT
  private slots:
    // Runs once before the first test slot, so every test works under the temporary home.
    void initTestCase() { testing::UseTemporaryHome(); }

    void names_data() {
        QTest::addColumn<QString>("pattern");
        // The order is kept as an int in the data table and cast back to PatternOrder in names().
        QTest::addColumn<int>("order");  // PatternOrder
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("expected");
        const int byName = int(PatternOrder::Name);
        // The extension is the part after the last dot, put back after the pattern's text.
        // "c.tar.gz" gives {name} "c.tar" and keeps ".gz", and "b" has no extension to keep.
        QTest::newRow("text and the old name, extension kept")
            << "x {name} y" << byName << QStringList{"a.txt", "b", "c.tar.gz"}
            << QStringList{"x a y.txt", "x b y", "x c.tar y.gz"};
        QTest::newRow("doubled braces are braces")
            << "{{{name}}}" << byName << QStringList{"a.txt"} << QStringList{"{a}.txt"};
        // Natural order here is p1, P2, p2, p10. Digits compare as numbers, case is ignored, and
        // the tie of P2 and p2 ends with P2 first. Counts are reported per target, so p10 shows 4.
        QTest::newRow("counter in natural order: digits as numbers, case ignored")
            << "{n}-{name}" << byName << QStringList{"p10.txt", "P2.txt", "p1.txt", "p2.txt"}
            << QStringList{"4-p10.txt", "2-P2.txt", "1-p1.txt", "3-p2.txt"};
        // {n:3:10:5} is width 3, start 10, step 5, giving 010, 015, 020.
        QTest::newRow("counter width, start and step")
            << "p{n:3:10:5}" << byName << QStringList{"a", "b", "c"}
            << QStringList{"p010", "p015", "p020"};
        // The width is a minimum: with width 1, the second count 10 is written in full.
        QTest::newRow("counter wider than its width")
            << "{n:1:9}" << byName << QStringList{"a", "b"} << QStringList{"9", "10"};
        // The counter starts again in each directory. b and a in the top get 02 and 01, d/y and
        // d/x get 02 and 01, and e/z gets 01.
        QTest::newRow("each directory counts from the start")
            << "{n:2}" << byName << QStringList{"b.txt", "a.txt", "d/y.txt", "d/x.txt", "e/z.txt"}
            << QStringList{"02.txt", "01.txt", "02.txt", "01.txt", "01.txt"};
        // {dir} is the name of the target's own directory with its dots kept: "e/f.g/y.txt" gives
        // "f.g".
        QTest::newRow("directory name")
            << "{dir} {name}" << byName << QStringList{"d/x.txt", "e/f.g/y.txt"}
            << QStringList{"d x.txt", "f.g y.txt"};
        QTest::newRow("date taken, default format")
            << "{taken}" << byName << QStringList{"IMG_1.jpg" + kOriginal + "2024:05:01 12:00:00"}
            << QStringList{"2024-05-01 12.00.00.jpg"};
        // For a date taken in February on the 9th, %j is 040 (31 days of January plus 9). %b and
        // %B are the short and full month names, and %% is one "%".
        QTest::newRow("date taken, every field of the format")
            << "{taken:%Y %y %m %d %H %M %S %b %B %j %%}" << byName
            << QStringList{"a.jpg" + kOriginal + "2024:02:09 07:05:03"}
            << QStringList{"2024 24 02 09 07 05 03 Feb February 040 %.jpg"};
        // Natural order is IMG_9, IMG_10, IMG_11, so IMG_9 keeps the plain name and the other two
        // get -2 and -3. IMG_12 is a second later and needs no suffix.
        QTest::newRow("same second: the first in name order keeps the name")
            << "{taken:%Y%m%d_%H%M%S}" << byName
            << QStringList{"IMG_10.jpg" + kOriginal + "2024:05:01 12:00:00",
                           "IMG_9.jpg" + kOriginal + "2024:05:01 12:00:00",
                           "IMG_11.jpg" + kOriginal + "2024:05:01 12:00:00",
                           "IMG_12.jpg" + kOriginal + "2024:05:01 12:00:01"}
            << QStringList{"20240501_120000-2.jpg", "20240501_120000.jpg", "20240501_120000-3.jpg",
                           "20240501_120001.jpg"};
        // b takes "x-2" as its suffixed name, so c, whose own value is "x-2", is suffixed in turn
        // to "x-2-2".
        QTest::newRow("a suffix passes over a name another target gets")
            << "{make}" << byName
            << QStringList{"a.jpg|Exif.Image.Make=x", "b.jpg|Exif.Image.Make=x",
                           "c.jpg|Exif.Image.Make=x-2"}
            << QStringList{"x.jpg", "x-2.jpg", "x-2-2.jpg"};
        // b at 12:00 is 01 and a at 13:00 is 02. The undated c.jpg and d.txt follow in name order
        // as 03 and 04.
        QTest::newRow("order by date taken: undated after, by name")
            << "{n:2}" << int(PatternOrder::Taken)
            << QStringList{"d.txt", "a.jpg" + kOriginal + "2024:05:01 13:00:00", "c.jpg",
                           "b.jpg" + kOriginal + "2024:05:01 12:00:00"}
            << QStringList{"04.txt", "02.jpg", "03.jpg", "01.jpg"};
        // In taken order b comes first, so b keeps "Cam" and a gets "Cam-2" even though a comes
        // first by name.
        QTest::newRow("order by date taken decides who keeps a name")
            << "{make}" << int(PatternOrder::Taken)
            << QStringList{"a.jpg|Exif.Image.Make=Cam|Exif.Photo.DateTimeOriginal=2024:05:02 "
                           "00:00:00",
                           "b.jpg|Exif.Image.Make=Cam|Exif.Photo.DateTimeOriginal=2024:05:01 "
                           "00:00:00"}
            << QStringList{"Cam-2.jpg", "Cam.jpg"};
        // b is modified earliest, so it is 1. a and c share a second, and name order breaks the
        // tie.
        QTest::newRow("order by date modified")
            << "{n}" << int(PatternOrder::Modified)
            << QStringList{"a|mtime=1714557600", "b|mtime=1714550000", "c|mtime=1714557600"}
            << QStringList{"2", "1", "3"};
        // {modified} takes a format written like that of {taken}.
        QTest::newRow("date modified in local time")
            << "{modified:%Y-%m-%d %H.%M}" << byName << QStringList{"a.txt|mtime=1714557600"}
            << QStringList{"2024-05-01 12.00.txt"};
        // The failure reason stands in place of a name. A text file and a photo without a date
        // both fail, and the dated photo is named.
        QTest::newRow("missing values fail with their reason")
            << "{taken}" << byName
            << QStringList{"notes.txt", "plain.jpg", "b.jpg" + kOriginal + "2024:05:01 12:00:00"}
            << QStringList{"*no date taken", "*no date taken", "2024-05-01 12.00.00.jpg"};
        // Only targets that get a name take counter values. d and f are 001 and 002, and the
        // failing a, b, c and e are skipped.
        QTest::newRow("a target without a name takes no number")
            << "{taken:%Y}_{n:3}" << byName
            << QStringList{"a.jpg", "b.jpg",
                           "c.jpg", "d.jpg" + kOriginal + "2024:05:01 12:00:00",
                           "e.txt", "f.jpg" + kOriginal + "2024:05:01 12:00:00"}
            << QStringList{"*no date taken", "*no date taken", "*no date taken",
                           "2024_001.jpg",   "*no date taken", "2024_002.jpg"};
        // "20240501_120000.JPG" is held outside the batch and is neither renamed nor reported, so
        // IMG_5 starts at -2 and IMG_6 gets -3.
        QTest::newRow("a suffix steps over names held outside the batch")
            << "{taken:%Y%m%d_%H%M%S}" << byName
            << QStringList{"!20240501_120000.JPG", "IMG_5.JPG" + kOriginal + "2024:05:01 12:00:00",
                           "IMG_6.JPG" + kOriginal + "2024:05:01 12:00:00", "!notes.txt"}
            << QStringList{"20240501_120000-2.JPG", "20240501_120000-3.JPG"};
        // A name held by a target of the batch does not block itself: that target ends with the
        // plain name, and IMG_5 takes "-2".
        QTest::newRow("a name a target holds is free: kept by its own count")
            << "{taken:%Y%m%d_%H%M%S}" << byName
            << QStringList{"IMG_5.JPG" + kOriginal + "2024:05:01 12:00:00",
                           "20240501_120000.JPG" + kOriginal + "2024:05:01 12:00:00"}
            << QStringList{"20240501_120000-2.JPG", "20240501_120000.JPG"};
        // Each target wants the name the other holds. Both names are freed by the renames, so the
        // two swap without suffixes.
        QTest::newRow("a name a target holds is free: it moves away")
            << "{make}" << byName
            << QStringList{"x.jpg|Exif.Image.Make=y", "y.jpg|Exif.Image.Make=x"}
            << QStringList{"y.jpg", "x.jpg"};
        // Cam.jpg fails and so keeps its name on disk, which then stays held: a.jpg gets "Cam-2".
        QTest::newRow("a target without a name keeps the name it holds")
            << "{make}" << byName << QStringList{"Cam.jpg", "a.jpg|Exif.Image.Make=Cam"}
            << QStringList{"*no camera make", "Cam-2.jpg"};
        // Sub-seconds compare as a decimal fraction, not as whole numbers. c with none comes
        // first, then d with "049 " (0.049, trailing space ignored), then b with "49" (0.49), then
        // a with "5" (0.5).
        QTest::newRow("a burst in one second: by sub-seconds, not by name")
            << "{n}" << int(PatternOrder::Taken)
            << QStringList{"a.jpg" + kOriginal +
                               "2024:05:01 12:00:00|Exif.Photo.SubSecTimeOriginal=5",
                           "b.jpg" + kOriginal +
                               "2024:05:01 12:00:00|Exif.Photo.SubSecTimeOriginal=49",
                           "c.jpg" + kOriginal + "2024:05:01 12:00:00",
                           "d.jpg" + kOriginal +
                               "2024:05:01 12:00:00|Exif.Photo.SubSecTimeOriginal=049 "}
            << QStringList{"4.jpg", "3.jpg", "1.jpg", "2.jpg"};
        // The XMP date's fraction orders .25 before .7, so b is 1 and a is 2.
        QTest::newRow("a burst in one second: the XMP date's fraction")
            << "{n}" << int(PatternOrder::Taken)
            << QStringList{"a.jpg|Xmp.xmp.CreateDate=2024-05-01T12:00:00.7+02:00",
                           "b.jpg|Xmp.xmp.CreateDate=2024-05-01T12:00:00.25+02:00"}
            << QStringList{"2.jpg", "1.jpg"};
        // d with no fraction is 1. b and c share the same nanoseconds and follow in name order as
        // 2 and 3, and a at half a second is 4.
        QTest::newRow("modified in one second: by nanoseconds, then by name")
            << "{n}" << int(PatternOrder::Modified)
            << QStringList{"a|mtime=1714557600.5", "b|mtime=1714557600.000000007",
                           "c|mtime=1714557600.000000007", "d|mtime=1714557600"}
            << QStringList{"4", "2", "3", "1"};
        // A leading dot does not start an extension. ".bashrc" is all name, ".config.old" keeps
        // ".old", and "..x" is name "." with extension ".x".
        QTest::newRow("a name with a leading dot only has no extension")
            << "{name}_1" << byName << QStringList{".bashrc", ".config.old", "..x"}
            << QStringList{".bashrc_1", ".config_1.old", "._1.x"};
        // The text after "|" stands in for a missing value, and "{model|}" stands in with nothing.
        // notes.txt gives "undated no make" plus ".txt".
        QTest::newRow("fallbacks stand in, with or without an argument")
            << "{taken:%Y|undated} {make|no make}{model|}" << byName
            << QStringList{"notes.txt", "a.jpg|Exif.Image.Make=Canon"}
            << QStringList{"undated no make.txt", "undated Canon.jpg"};
        // Camera values are trimmed, the slash becomes "-" and the tab a space: "EOS/5D\tMark II "
        // gives "EOS-5D Mark II".
        QTest::newRow("camera values: slash, control characters, outer spaces")
            << "{make}_{model}" << byName
            << QStringList{"a.jpg|Exif.Image.Make=  Canon  |Exif.Image.Model=EOS/5D\tMark II "}
            << QStringList{"Canon_EOS-5D Mark II.jpg"};
        // Per the row's name, the make is written in ISO-8859-1. It must come back as the same
        // letters.
        QTest::newRow("camera make in ISO-8859-1 keeps its letters")
            << "{make}" << byName << QStringList{"a.jpg|Exif.Image.Make:latin1=Caméra"}
            << QStringList{"Caméra.jpg"};
        QTest::newRow("camera make in UTF-8")
            << "{make}" << byName << QStringList{"a.jpg|Exif.Image.Make=Caméra Ж"}
            << QStringList{"Caméra Ж.jpg"};
        // A value that trims to nothing counts as missing.
        QTest::newRow("a value of spaces alone is missing")
            << "{make}" << byName << QStringList{"a.jpg|Exif.Image.Make=   "}
            << QStringList{"*no camera make"};
        QTest::newRow("camera model missing")
            << "{model}" << byName << QStringList{"a.jpg|Exif.Image.Make=Canon"}
            << QStringList{"*no camera model"};
        // An empty fallback for a missing make leaves an empty name, which fails rather than
        // naming the file ".jpg".
        QTest::newRow("an empty name fails") << "{make|}" << byName << QStringList{"a.jpg"}
                                             << QStringList{"*the pattern gives an empty name"};
    }
    void names() {
        QFETCH(QString, pattern);
        QFETCH(int, order);
        QFETCH(QStringList, files);
        QFETCH(QStringList, expected);
        // Each row gets a fresh tree. The targets passed on leave out the "!" entries.
        testing::TempTree tree;
        const QStringList targets = MakeFiles(tree, files);
        QCOMPARE(Outcome(NameByPattern(tree.path(), targets, Parsed(pattern), PatternOrder(order))),
                 expected);
    }

    // Where the date taken comes from, and where it never does.
    void takenSources_data() {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("expected");
        // DateTimeOriginal wins over both DateTimeDigitized and XMP, whatever order the values are
        // written in.
        QTest::newRow("DateTimeOriginal before DateTimeDigitized")
            << QStringList{"Exif.Photo.DateTimeDigitized=2021:01:01 01:01:01",
                           "Exif.Photo.DateTimeOriginal=2022:02:02 02:02:02",
                           "Xmp.xmp.CreateDate=2023-03-03T03:03:03"}
            << "2022-02-02 02.02.02";
        QTest::newRow("DateTimeDigitized before XMP")
            << QStringList{"Exif.Photo.DateTimeDigitized=2021:01:01 01:01:01",
                           "Xmp.exif.DateTimeOriginal=2023-03-03T03:03:03"}
            << "2021-01-01 01.01.01";
        // An all-zero date counts as unset, and the next source is used.
        QTest::newRow("an unset DateTimeOriginal gives way")
            << QStringList{"Exif.Photo.DateTimeOriginal=0000:00:00 00:00:00",
                           "Exif.Photo.DateTimeDigitized=2021:01:01 01:01:01"}
            << "2021-01-01 01.01.01";
        // XMP exif:DateTimeOriginal comes before xmp:CreateDate, and its wall clock is used as
        // written, without the +05:00 shift.
        QTest::newRow("XMP exif:DateTimeOriginal, its offset not applied")
            << QStringList{"Xmp.exif.DateTimeOriginal=2023-03-03T03:03:03+05:00",
                           "Xmp.xmp.CreateDate=2020-01-01T00:00:00"}
            << "2023-03-03 03.03.03";
        QTest::newRow("XMP xmp:CreateDate")
            << QStringList{"Xmp.xmp.CreateDate=2023-03-03T03:03:03Z"} << "2023-03-03 03.03.03";
        // A date with no time is named at midnight.
        QTest::newRow("XMP photoshop:DateCreated, a date alone")
            << QStringList{"Xmp.photoshop.DateCreated=2023-03-03"} << "2023-03-03 00.00.00";
        // The IFD0 DateTime is never taken as the date taken.
        QTest::newRow("never the modify date of IFD0")
            << QStringList{"Exif.Image.DateTime=2024:05:01 12:00:00"} << "*no date taken";
        QTest::newRow("no metadata") << QStringList{} << "*no date taken";
    }
    void takenSources() {
        QFETCH(QStringList, values);
        QFETCH(QString, expected);
        testing::TempTree tree;
        testing::MakePhoto(tree.path() + "p.jpg", values);
        const std::vector<PatternName> names =
            NameByPattern(tree.path(), {"p.jpg"}, Parsed("{taken}"), PatternOrder::Name);
        // A failing row's "*reason" gets no extension, while a name row gets ".jpg" appended.
        QCOMPARE(Outcome(names), QStringList{expected + (expected.startsWith('*') ? "" : ".jpg")});
    }

    // Content that cannot be read as a photo or video gives "no date taken", the same as an absent
    // value. With "{taken} {make}" only the date's failure is reported.
    void notAPhoto_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("text named .jpg") << QByteArray("not a photo");
        QTest::newRow("cut short photo")
            << testing::ReadFile(QUORVEL_TEST_DATA_DIR "tiny.jpg").left(20);
        QTest::newRow("text named .mp4") << QByteArray("not a video");
    }
    void notAPhoto() {
        QFETCH(QByteArray, content);
        testing::TempTree tree;
        // The data tag picks the file name, so rows whose tag ends in ".mp4" write a video name.
        const QString name = QString(QTest::currentDataTag()).endsWith(".mp4") ? "v.mp4" : "p.jpg";
        testing::WriteFile(tree.path() + name, content);
        QCOMPARE(Outcome(NameByPattern(tree.path(), {name}, Parsed("{taken} {make}"),
                                       PatternOrder::Name)),
                 QStringList{"*no date taken"});
    }

    // A video keeps its creation time in UTC; it is named in the local time of the run.
    void videoCreationTimeInLocalTime_data() {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("expected");
        // The expected hours differ from the UTC row by each zone's offset: +9 for Tokyo and −4
        // for New York in summer time.
        QTest::newRow("Tokyo") << QByteArray("Asia/Tokyo") << "2024-05-01 19.00.00.mp4";
        QTest::newRow("New York, summer time")
            << QByteArray("America/New_York") << "2024-05-01 06.00.00.mp4";
        QTest::newRow("UTC") << QByteArray("UTC") << "2024-05-01 10.00.00.mp4";
    }
    void videoCreationTimeInLocalTime() {
        QFETCH(QByteArray, zone);
        QFETCH(QString, expected);
        // TZ is set only around the naming. tzset makes the C library reread it. The old zone is
        // restored before QCOMPARE, because a failing comparison returns from the slot and would
        // otherwise leave the zone changed for later tests.
        const QByteArray before = qgetenv("TZ");
        qputenv("TZ", zone);
        tzset();
        testing::TempTree tree;
        QVERIFY(QFile::copy(QUORVEL_TEST_DATA_DIR "creation-utc.mp4", tree.path() + "clip.mp4"));
        const std::vector<PatternName> names =
            NameByPattern(tree.path(), {"clip.mp4"}, Parsed("{taken}"), PatternOrder::Name);
        qputenv("TZ", before);
        tzset();
        QCOMPARE(Outcome(names), QStringList{expected});
    }

    void audioTags_data() {
        QTest::addColumn<QByteArray>("content");  // of "song.mp3"; empty: tests/data's FLAC
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        // The album holds a control character that becomes a space. "AC/DC" turns its slash into
        // "-", and TRCK "1/12" gives track 1 with the total dropped.
        const QByteArray v23 = testing::Id3v23({{"TIT2", "Song"},
                                                {"TPE1", "AC/DC"},
                                                {"TALB", "Album\x01One"},
                                                {"TYER", "2019"},
                                                {"TRCK", "1/12"}}) +
                               testing::MpegFrames();
        QTest::newRow("ID3v2: every field, track of a total")
            << v23 << "{track:2} {title} - {artist} ({album}, {year})"
            << "01 Song - AC-DC (Album One, 2019).mp3";
        QTest::newRow("ID3v2: track without width") << v23 << "{track}"
                                                    << "1.mp3";
        // ID3v1.1 track 7 at width 3 is "007".
        QTest::newRow("ID3v1.1: album, year, track")
            << testing::MpegFrames() + testing::Id3v1("Song", "Band", "Disc", "1999", 7)
            << "{track:3} {album} {year}"
            << "007 Disc 1999.mp3";
        // A track of 0 in the ID3v1 tag means no track.
        QTest::newRow("ID3v1.0: no track")
            << testing::MpegFrames() + testing::Id3v1("Song", "Band", "Disc", "1999", 0)
            << "{track}"
            << "*no track";
        // The FLAC file has a title but no album, so the album's failure is the one reported.
        QTest::newRow("FLAC without album") << QByteArray() << "{title} {album}"
                                            << "*no album";
        QTest::newRow("FLAC with a fallback")
            << QByteArray() << "{artist} - {title} {album|(single)}"
            << "Бэнд - Song of FLAC (single).flac";
        // MPEG frames alone carry no tag, so every tag value is missing.
        QTest::newRow("no tag") << testing::MpegFrames() << "{title}"
                                << "*no title";
    }
    void audioTags() {
        QFETCH(QByteArray, content);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        testing::TempTree tree;
        QString name = "song.mp3";
        // Empty content stands for the FLAC copied from the test data, named with its own
        // extension.
        if (content.isEmpty()) {
            name = "song.flac";
            QVERIFY(QFile::copy(QUORVEL_TEST_DATA_DIR "tagged.flac", tree.path() + name));
        } else {
            testing::WriteFile(tree.path() + name, content);
        }
        QCOMPARE(Outcome(NameByPattern(tree.path(), {name}, Parsed(pattern), PatternOrder::Name)),
                 QStringList{expected});
    }

    void refused_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("error");
        // Each row gives a pattern that ParsePattern must refuse and the exact text of its
        // failure.
        QTest::newRow("empty") << ""
                               << "the pattern is empty";
        // A "/" is refused anywhere in the pattern, a fallback's text included.
        QTest::newRow("slash in the text") << "a/{name}"
                                           << "the pattern cannot hold \"/\": a name is not a path";
        QTest::newRow("slash in a fallback")
            << "{taken|a/b}"
            << "the pattern cannot hold \"/\": a name is not a path";
        QTest::newRow("unknown token") << "{date}"
                                       << "unknown token {date}";
        // Token names are matched case-sensitively.
        QTest::newRow("token names are exact") << "{Name}"
                                               << "unknown token {Name}";
        QTest::newRow("argument to a token without one") << "{name:x}"
                                                         << "{name:x}: {name} takes no argument";
        // A counter takes at most four parts, a width of 1 to 10 digits, and a step above 0. Any
        // other form gives the same full description.
        QTest::newRow("counter width 0")
            << "{n:0}"
            << "{n:0}: a counter is {n}, {n:W}, {n:W:START} or {n:W:START:STEP}, W a width of 1 "
               "to 10 digits, START a whole number, STEP one above 0";
        QTest::newRow("counter step 0")
            << "{n:2:1:0}"
            << "{n:2:1:0}: a counter is {n}, {n:W}, {n:W:START} or {n:W:START:STEP}, W a width of "
               "1 to 10 digits, START a whole number, STEP one above 0";
        QTest::newRow("counter with five parts")
            << "{n:2:1:1:1}"
            << "{n:2:1:1:1}: a counter is {n}, {n:W}, {n:W:START} or {n:W:START:STEP}, W a width "
               "of 1 to 10 digits, START a whole number, STEP one above 0";
        // The track width must be digits, and "x" is refused.
        QTest::newRow("track width not a number")
            << "{track:x}"
            << "{track:x}: the width of {track:W} is 1 to 10 digits";
        QTest::newRow("unknown date field")
            << "{taken:%Y-%q}"
            << "{taken:%Y-%q}: %q is not a date field (use %Y %y %m %d %H %M %S %b %B %j or %%)";
        // The pattern's own text may hold what reads like a placeholder: it is shown as typed.
        QTest::newRow("a placeholder-like date field")
            << "{taken:%1}"
            << "{taken:%1}: %1 is not a date field (use %Y %y %m %d %H %M %S %b %B %j or %%)";
        QTest::newRow("a placeholder-like counter")
            << "{n:%2}"
            << "{n:%2}: a counter is {n}, {n:W}, {n:W:START} or {n:W:START:STEP}, W a width of 1 "
               "to 10 digits, START a whole number, STEP one above 0";
        QTest::newRow("a placeholder-like width")
            << "{track:%3}"
            << "{track:%3}: the width of {track:W} is 1 to 10 digits";
        // A single "%" at the end of a date format is refused.
        QTest::newRow("lone percent")
            << "{modified:%Y%}"
            << "{modified:%Y%}: the format ends in a lone \"%\" (write %% for one)";
        // A ":" with nothing after it is refused.
        QTest::newRow("empty format") << "{taken:}"
                                      << "{taken:}: the format after \":\" is empty";
        // Braces are checked in pairs: an open brace with no close, or a second open brace inside
        // a token, gives the "{" failure.
        QTest::newRow("open brace not closed")
            << "{name"
            << "unbalanced brace: \"{\" without \"}\" (write {{ for a brace)";
        QTest::newRow("brace inside a token")
            << "{na{me}"
            << "unbalanced brace: \"{\" without \"}\" (write {{ for a brace)";
        // A "}" with no "{" before it gives its own failure.
        QTest::newRow("close brace alone")
            << "a}b"
            << "unbalanced brace: \"}\" without \"{\" (write }} for a brace)";
    }
    void refused() {
        QFETCH(QString, pattern);
        QFETCH(QString, error);
        // The Result converts to false on refusal, and failure() then holds the text compared
        // below.
        const platform::Result<NamePattern> parsed = ParsePattern(pattern);
        QVERIFY(!parsed);
        QCOMPARE(parsed.failure().Text(), error);
    }

    // Through the batch run: a missing value is a failing pair of the preview, counted and logged
    // as the others; a name held outside the batch is stepped over; the rest is renamed, and the
    // undo gives the names back.
    void batchRunPreviewsFailuresAndUndoes() {
        testing::TempTree tree;
        const QStringList targets =
            MakeFiles(tree, {"IMG_1.jpg" + kOriginal + "2024:05:01 12:00:00",
                             "IMG_2.jpg" + kOriginal + "2024:05:02 12:00:00", "notes.txt",
                             "IMG_3.jpg" + kOriginal + "2024:05:03 12:00:00"});
        // This file holds the name IMG_3 asks for, so IMG_3 gets "-2" and this file is left alone.
        tree.Create({"2024-05-03 12.00.00.jpg"});  // stays: not a target
        RenameJob request;
        request.dirPath = tree.path();
        request.targets = targets;
        request.namer = PatternNamer(tree.path(), Parsed("{taken}"), PatternOrder::Name);
        testing::FakeFrontEnd ui;
        const RunResult result = RunBatch(request, ui);
        // The caption counts all four targets, the failing one included.
        QCOMPARE(ui.caption, QStringLiteral("Preview (4 item(s) to rename)"));
        // The failing target is shown with its reason in the preview and again among the errors,
        // and counted in failed.
        QCOMPARE(ui.previewFailures, QStringList{"notes.txt *no date taken"});
        QCOMPARE(result.renamed, 3);
        QCOMPARE(result.failed, 1);
        QCOMPARE(ui.errors, QStringList{"notes.txt *no date taken"});
        // The entries are compared as a sorted listing of the tree.
        QCOMPARE(tree.Entries(), (QStringList{"2024-05-01 12.00.00.jpg", "2024-05-02 12.00.00.jpg",
                                              "2024-05-03 12.00.00-2.jpg",
                                              "2024-05-03 12.00.00.jpg", "notes.txt"}));
        testing::FakeFrontEnd undoUi;
        // ReadHeaders gives an optional of an optional list. Both layers collapse to an empty
        // list, which the next check refuses.
        const QStringList headers =
            RenameLog().ReadHeaders().value_or(std::nullopt).value_or(QStringList{});
        QVERIFY(!headers.isEmpty());
        // The first header read is the one undone.
        RunUndo({0, headers[0], Logging::On, {}}, undoUi);
        QCOMPARE(undoUi.errors, QStringList{});
        // The undo gives back the three IMG names, while the held file and notes.txt stay as they
        // were.
        QCOMPARE(tree.Entries(), (QStringList{"2024-05-03 12.00.00.jpg", "IMG_1.jpg", "IMG_2.jpg",
                                              "IMG_3.jpg", "notes.txt"}));
    }

    // A file that cannot be read says why, for every value read from it; a readable file
    // without the value says what it lacks (see names()).
    void unreadableFileSaysWhy_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("target");  // "gone": not there; "fifo"; "link": to a photo
        QTest::addColumn<int>("openFault");   // an errno for the opening of the file, or 0
        QTest::addColumn<QString>("expected");
        // Each row's expected reason is the errno's text, or for a FIFO or a link "not a regular
        // file".
        QTest::newRow("date taken, permission denied") << "{taken}"
                                                       << "p.jpg" << EACCES << "*permission denied";
        QTest::newRow("camera, permission denied") << "{model}"
                                                   << "p.jpg" << EACCES << "*permission denied";
        QTest::newRow("title, permission denied") << "{title}"
                                                  << "p.jpg" << EACCES << "*permission denied";
        QTest::newRow("video, permission denied") << "{taken}"
                                                  << "v.mp4" << EACCES << "*permission denied";
        QTest::newRow("date taken, gone") << "{taken}"
                                          << "gone" << 0 << "*no such file or directory";
        QTest::newRow("title, gone") << "{title}"
                                     << "gone" << 0 << "*no such file or directory";
        // A missing modification time is reported with a "no modified time:" prefix before the
        // reason.
        QTest::newRow("modified, gone")
            << "{modified}"
            << "gone" << 0 << "*no modified time: no such file or directory";
        QTest::newRow("date taken, a FIFO") << "{taken}"
                                            << "fifo" << 0 << "*not a regular file";
        // The link points at p.jpg, which has a date, so only the link not being followed makes it
        // fail.
        QTest::newRow("date taken, a link to a photo is not read through")
            << "{taken}"
            << "link" << 0 << "*not a regular file";
    }
    void unreadableFileSaysWhy() {
        QFETCH(QString, pattern);
        QFETCH(QString, target);
        QFETCH(int, openFault);
        QFETCH(QString, expected);
        testing::TempTree tree;
        // p.jpg always carries a date, so a failing row fails because of the reading, not for lack
        // of a value.
        testing::MakePhoto(tree.path() + "p.jpg", {kOriginal.mid(1) + "2024:05:01 12:00:00"});
        // The video is made for every row, and only the v.mp4 rows use it.
        QVERIFY(QFile::copy(QUORVEL_TEST_DATA_DIR "creation-utc.mp4", tree.path() + "v.mp4"));
        if (target == "fifo") QCOMPARE(::mkfifo(QFile::encodeName(tree.path() + target), 0644), 0);
        if (target == "link") QVERIFY(QFile::link("p.jpg", tree.path() + target));
        // The file open call is armed to fail with the row's errno. Clear runs before the
        // comparison, so a failing row leaves no fault armed for later tests.
        if (openFault) platform::faults::Arm(platform::faults::Call::FileOpen, 1, openFault);
        const std::vector<PatternName> names =
            NameByPattern(tree.path(), {target}, Parsed(pattern), PatternOrder::Name);
        platform::faults::Clear();
        QCOMPARE(Outcome(names), QStringList{expected});
    }

    // Files below their directory are reached as the renames reach them: below a path longer
    // than the system takes in one call, and never through a symbolic link to a directory.
    void reachedByDescriptor() {
        testing::TempTree tree;
        testing::MakePhoto(tree.path() + "p.jpg",
                           {kOriginal.mid(1) + "2024:05:01 12:00:00", "Exif.Image.Make=Cam"});
        const QByteArray photo = testing::ReadFile(tree.path() + "p.jpg");
        // CreateDeep nests 25 directories holding a copy of the photo and returns the relative
        // path to them.
        const QString deep = tree.CreateDeep(25, {"p.jpg"}, photo);
        // This proves the full path is over 4096 characters, more than one system call takes.
        QVERIFY(tree.path().size() + deep.size() > 4096);
        tree.Create({"real/"});
        QVERIFY(QFile::copy(tree.path() + "p.jpg", tree.path() + "real/p.jpg"));
        // "link" is a symbolic link to the directory "real". The target reached through it fails,
        // while the same file reached through "real" is named.
        QVERIFY(QFile::link("real", tree.path() + "link"));
        const std::vector<PatternName> names =
            NameByPattern(tree.path(), {deep + "p.jpg", "link/p.jpg", "real/p.jpg"},
                          Parsed("{taken:%Y} {make}"), PatternOrder::Modified);
        // Outcomes follow the order of the targets, not the modified order used for naming.
        QCOMPARE(Outcome(names),
                 (QStringList{"2024 Cam.jpg", "*a directory of its path is a symbolic link",
                              "2024 Cam.jpg"}));
    }

    // The names of the directory come from the listing the targets were collected with when it
    // is given; a directory that cannot be listed is asked about each name.
    void namesHeldOutsideTheBatch_data() {
        QTest::addColumn<bool>("giveListing");
        QTest::addColumn<bool>("listingFails");
        QTest::addColumn<QStringList>("expected");
        // Read from the disk, the directory holds x.jpg but no y.jpg, so only a's "x" is suffixed.
        QTest::newRow("listed here") << false << false << QStringList{"x-2.jpg", "y.jpg"};
        // The given listing names a y.jpg that is not on disk, so b's "y" is suffixed too.
        QTest::newRow("the listing given, which names y.jpg too")
            << true << false << QStringList{"x-2.jpg", "y-2.jpg"};
        QTest::newRow("not listable: asked name by name")
            << false << true << QStringList{"x-2.jpg", "y.jpg"};
    }
    void namesHeldOutsideTheBatch() {
        QFETCH(bool, giveListing);
        QFETCH(bool, listingFails);
        QFETCH(QStringList, expected);
        testing::TempTree tree;
        const QStringList targets =
            MakeFiles(tree, {"!x.jpg", "a.jpg|Exif.Image.Make=x", "b.jpg|Exif.Image.Make=y"});
        platform::ListedNames listed;
        // The listing is NUL-separated names. The explicit length of 24 (four names of six bytes
        // each, with their NULs) keeps the embedded NULs in.
        listed.insert(QString(), QByteArray("x.jpg\0y.jpg\0a.jpg\0b.jpg\0", 24));
        PatternNamingAids aids;
        if (giveListing) aids.listed = &listed;
        // Listing the directory is armed to fail, so each wanted name is asked about on its own,
        // with the same result as reading the listing from disk.
        if (listingFails) platform::faults::Arm(platform::faults::Call::ListDirectory, 1, EACCES);
        const std::vector<PatternName> names = NameByPattern(tree.path(), targets, Parsed("{make}"),
                                                             PatternOrder::Name, nullptr, aids);
        platform::faults::Clear();
        QCOMPARE(Outcome(names), expected);
    }

    // On a file system that ignores case, a name held in another case is held.
    void namesHeldInAnotherCaseOnFat() {
        testing::FatMount fat;
        // The test is skipped with the reason when the mount cannot be made.
        if (const QString why = fat.Mount(); !why.isEmpty()) QSKIP(qPrintable(why));
        // The held name ends in lower-case ".jpg" while the targets ask for ".JPG". The mount
        // ignores case, so both targets are suffixed.
        QFile held(fat.path() + "20240501_120000.jpg");
        QVERIFY(held.open(QIODevice::WriteOnly));
        held.close();
        testing::MakePhoto(fat.path() + "IMG_5.JPG", {kOriginal.mid(1) + "2024:05:01 12:00:00"});
        testing::MakePhoto(fat.path() + "IMG_6.JPG", {kOriginal.mid(1) + "2024:05:01 12:00:00"});
        const std::vector<PatternName> names =
            NameByPattern(fat.path(), {"IMG_5.JPG", "IMG_6.JPG"}, Parsed("{taken:%Y%m%d_%H%M%S}"),
                          PatternOrder::Name);
        QCOMPARE(Outcome(names), (QStringList{"20240501_120000-2.JPG", "20240501_120000-3.JPG"}));
    }

    // A naming with a cache reads only the facts no naming before it read: a pattern edit that
    // needs nothing new reads no file (the photos are gone, their dates are still known).
    void cacheReadsOnlyWhatIsNew() {
        testing::TempTree tree;
        const QStringList targets =
            MakeFiles(tree, {"b.jpg" + kOriginal + "2024:05:01 12:00:00|Exif.Image.Make=Cam",
                             "a.jpg" + kOriginal + "2024:05:02 12:00:00|Exif.Image.Make=Cam"});
        PatternFactsCache cache;
        PatternNamingAids aids;
        aids.cache = &cache;
        const auto name = [&](const QString& pattern, PatternOrder order) {
            return Outcome(
                NameByPattern(tree.path(), targets, Parsed(pattern), order, nullptr, aids));
        };
        // The first naming reads both photos, leaving two cache entries.
        QCOMPARE(name("{taken:%d}", PatternOrder::Name), (QStringList{"01.jpg", "02.jpg"}));
        QCOMPARE(cache.size(), 2);
        QVERIFY(QFile::remove(tree.path() + "a.jpg"));
        QVERIFY(QFile::remove(tree.path() + "b.jpg"));
        // Ordering by date taken and naming by month and day need only the dates already cached,
        // so the removed photos are not read. b is earlier and is 1.
        QCOMPARE(name("{n}_{taken:%m%d}", PatternOrder::Taken),
                 (QStringList{"1_0501.jpg", "2_0502.jpg"}));
        // The make was not read before, so reading it now reaches the removed files and fails.
        QCOMPARE(name("{make}", PatternOrder::Name),
                 (QStringList{"*no such file or directory", "*no such file or directory"}));
        // The count stays at one entry per target however many facts each entry holds.
        QCOMPARE(cache.size(), 2);
    }

    // The control hears of the reading every few dozen targets and at its end, stops it, and has
    // the targets it names first read first.
    void controlFollowsStopsAndReadsFirst() {
        testing::TempTree tree;
        QStringList files;
        // The 40 names run from p00 to p39, so their name order is their index order.
        for (int i = 0; i < 40; ++i)
            files.append(QStringLiteral("p%1.jpg").arg(i, 2, 10, QLatin1Char('0')) + kOriginal +
                         "2024:05:01 12:00:00");
        const QStringList targets = MakeFiles(tree, files);
        PatternFactsCache cache;
        NamingControl control;
        QStringList heard;
        control.progress = [&heard](qsizetype done, qsizetype total) {
            heard.append(QStringLiteral("%1/%2").arg(done).arg(total));
            return true;
        };
        PatternNamingAids aids;
        aids.control = &control;
        QCOMPARE(
            NameByPattern(tree.path(), targets, Parsed("{name}"), PatternOrder::Name, nullptr, aids)
                .size(),
            size_t(40));
        // {name} needs no file read, so progress is reported once, at the end.
        QCOMPARE(heard, QStringList{"40/40"});  // nothing to read

        heard.clear();
        // The targets at indices 39 and 38 are read before the others.
        control.first = {39, 38};
        control.progress = [&heard](qsizetype done, qsizetype total) {
            heard.append(QStringLiteral("%1/%2").arg(done).arg(total));
            // Returning false stops the reading, and the naming then returns no names.
            return false;
        };
        aids.cache = &cache;
        QCOMPARE(NameByPattern(tree.path(), targets, Parsed("{taken:%Y}_{name}"),
                               PatternOrder::Name, nullptr, aids)
                     .size(),
                 size_t(0));
        // The one report came after 32 reads, and the stop left those 32 in the cache.
        QCOMPARE(heard, QStringList{"32/40"});
        QCOMPARE(cache.size(), 32);

        // What was read before the stop: the two asked for first, then from the start.
        for (const QString& target : targets) QVERIFY(QFile::remove(tree.path() + target));
        heard.clear();
        control.first.clear();
        control.progress = [&heard](qsizetype done, qsizetype total) {
            heard.append(QStringLiteral("%1/%2").arg(done).arg(total));
            return true;
        };
        const QStringList outcome = Outcome(NameByPattern(
            tree.path(), targets, Parsed("{taken:%Y}_{name}"), PatternOrder::Name, nullptr, aids));
        // The resumed run first reports the 32 already known, then the end.
        QCOMPARE(heard, (QStringList{"32/40", "40/40"}));
        for (int i = 0; i < 40; ++i) {
            // The 32 read before the stop are indices 39 and 38 first, then 0 to 29. The other
            // eight now fail.
            const bool read = i < 30 || i >= 38;
            QCOMPARE(outcome[i],
                     read ? QStringLiteral("2024_p%1.jpg").arg(i, 2, 10, QLatin1Char('0'))
                          : QStringLiteral("*no such file or directory"));
        }
    }

    // A target the pattern names as it is named now needs no rename.
    void unchangedNameIsNoPair() {
        testing::TempTree tree;
        const QStringList targets = MakeFiles(tree, {"a.txt", "b.txt"});
        // PatternNamer returns a namer that is called with the directory and the targets.
        const std::vector<TargetName> names = PatternNamer(
            tree.path(), Parsed("{name}"), PatternOrder::Name)(NamingInput{tree.path(), targets});
        // Both targets are named as they are now, so BuildPairs makes no pair.
        QCOMPARE(BuildPairs(targets, names).pairs.size(), size_t(0));
    }

    void wallClock_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");  // ISO, or "none"
        QTest::newRow("EXIF") << "2024:05:01 12:34:56"
                              << "2024-05-01T12:34:56";
        // Missing seconds are taken as zero.
        QTest::newRow("EXIF without seconds") << "2024:05:01 12:34"
                                              << "2024-05-01T12:34:00";
        // The fraction and the offset are dropped, leaving the wall clock as written.
        QTest::newRow("XMP with fraction and offset") << "2024-05-01T12:34:56.789-07:00"
                                                      << "2024-05-01T12:34:56";
        QTest::newRow("date alone") << "2024-05-01"
                                    << "2024-05-01T00:00:00";
        // A year and month alone give no time.
        QTest::newRow("year and month alone") << "2024-05"
                                              << "none";
        // An all-zero date and one of blanks give no time.
        QTest::newRow("unset") << "0000:00:00 00:00:00"
                               << "none";
        QTest::newRow("blank") << "    :  :     :  :  "
                               << "none";
        // A 29th of February in a year that is not a leap year is refused.
        QTest::newRow("no such day") << "2023:02:29 00:00:00"
                                     << "none";
        // Hour 24 is refused.
        QTest::newRow("no such hour") << "2023:02:28 24:00:00"
                                      << "none";
    }
    void wallClock() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const std::optional<QDateTime> when = ParseWallClock(text);
        // The time, when there is one, is compared in ISO form without a zone.
        QCOMPARE(when ? when->toString(Qt::ISODate) : QStringLiteral("none"), expected);
    }
};

// Runs the slots with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(PatternNamingTest)
#include "pattern_naming_test.moc"
