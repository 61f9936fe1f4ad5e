// Companion files go with their photo: named once with it, renamed with it, whole or not at all.
#include "core/run/companions.h"

#include <QtTest>

#include "core/browse/targets.h"
#include "core/pattern/name_pattern.h"
#include "core/pattern/pattern_naming.h"
#include "core/run/batch_run.h"
#include "core/run/undo.h"
#include "support/fake_front_end.h"
#include "support/photo_fixture.h"
#include "support/temp_tree.h"

namespace {

// Added to a name in the rows below, this makes MakeFiles split off the rest as the EXIF key and
// value for that photo, with the leading bar as the split point.
const QString kTaken = QStringLiteral("|Exif.Photo.DateTimeOriginal=");

// Makes the files: "NAME|KEY=VALUE" writes a photo with that EXIF value, "NAME" an empty file
// (a RAW stand-in without metadata, a sidecar).
void MakeFiles(const testing::TempTree& tree, const QStringList& files) {
    for (const QString& file : files) {
        // The first part is always the file name; any further parts are KEY=VALUE entries, and a
        // name without a bar leaves parts empty.
        QStringList parts = file.split(QLatin1Char('|'));
        const QString name = parts.takeFirst();
        tree.Create({name});
        // Only entries that carried a KEY=VALUE get photo content; the name is joined to
        // tree.path() with no separator in between, as elsewhere in these tests.
        if (!parts.isEmpty()) testing::MakePhoto(tree.path() + name, parts);
    }
}

}  // namespace

// Runs whole batches with companions switched on and checks the resulting tree, the errors the
// front end received and a full undo, plus one direct call to AddCompanions.
class CompanionsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { testing::UseTemporaryHome(); }

    // Each row gives the files to create, the mask that picks targets, the naming pattern, the
    // sorted entries expected after the batch and the error lines expected.
    void groups_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("errors");

        const QString date = "2024:05:01 12:00:00";
        // IMG_10.JPG matches the mask but has no date, so it is reported and keeps its name; it is
        // also not pulled into IMG_1's group, while IMG_1.CR2 and both sidecar spellings take the
        // JPG's new stem.
        QTest::newRow("a RAW without a date defers to its JPEG; both sidecar forms follow")
            << QStringList{"IMG_1.JPG" + kTaken + date,
                           "IMG_1.CR2",
                           "IMG_1.xmp",
                           "IMG_1.JPG.xmp",
                           "IMG_10.JPG",
                           "notes.txt"}
            << "*.jpg"
            << "{taken:%Y%m%d_%H%M%S}"
            << QStringList{"20240501_120000.CR2", "20240501_120000.JPG", "20240501_120000.JPG.xmp",
                           "20240501_120000.xmp", "IMG_10.JPG",          "notes.txt"}
            << QStringList{"IMG_10.JPG *no date taken"};
        // With *.* every file is a target, yet {n:2} counts 01 and 02, one number for each JPG and
        // CR2 pair rather than one for each file.
        QTest::newRow("a burst of pairs counts once a pair")
            << QStringList{"IMG_1.JPG" + kTaken + date, "IMG_1.CR2", "IMG_2.JPG" + kTaken + date,
                           "IMG_2.CR2"}
            << "*.*"
            << "{taken:%Y%m%d}_{n:2}"
            << QStringList{"20240501_01.CR2", "20240501_01.JPG", "20240501_02.CR2",
                           "20240501_02.JPG"}
            << QStringList{};
        // Both JPGs get the same timestamp; one pair takes a -2 suffix on both members, so each
        // CR2 still shares its own JPG's stem.
        QTest::newRow("a burst of pairs shares one suffix a pair")
            << QStringList{"IMG_1.JPG" + kTaken + date, "IMG_1.CR2", "IMG_2.JPG" + kTaken + date,
                           "IMG_2.CR2"}
            << "*.jpg"
            << "{taken:%Y%m%d_%H%M%S}"
            << QStringList{"20240501_120000-2.CR2", "20240501_120000-2.JPG", "20240501_120000.CR2",
                           "20240501_120000.JPG"}
            << QStringList{};
        // 20240502_120000.xmp already exists, so IMG_2.xmp cannot take that name; IMG_2.JPG is
        // then left alone too and both are reported, while IMG_1's group is renamed.
        QTest::newRow("a group one of whose names is taken stays whole")
            << QStringList{"IMG_1.JPG" + kTaken + date, "IMG_1.xmp",
                           "IMG_2.JPG" + kTaken + "2024:05:02 12:00:00", "IMG_2.xmp",
                           "20240502_120000.xmp"}
            << "*.jpg"
            << "{taken:%Y%m%d_%H%M%S}"
            << QStringList{"20240501_120000.JPG", "20240501_120000.xmp", "20240502_120000.xmp",
                           "IMG_2.JPG", "IMG_2.xmp"}
            << QStringList{
                   "IMG_2.JPG >> 20240502_120000.JPG *goes with IMG_2.xmp, which fails: "
                   "file exists",
                   "IMG_2.xmp >> 20240502_120000.xmp *file exists"};
    }
    void groups() {
        QFETCH(QStringList, files);
        QFETCH(QString, mask);
        QFETCH(QString, pattern);
        QFETCH(QStringList, after);
        QFETCH(QStringList, errors);
        testing::TempTree tree;
        MakeFiles(tree, files);
        // Taken before the run so that the undo at the end can be compared with the exact original
        // listing.
        const QStringList before = tree.Entries();
        QTemporaryDir logDir;
        // A fresh log in its own temporary directory, which is why exactly one header is expected
        // after the single run.
        const RenameLog log(logDir.path() + "/renames.log");
        // Only files in the current directory that match the mask are targets; with *.jpg, the CR2
        // and xmp files can be renamed only as companions.
        const TargetQuery query{mask, TargetKind::Files, SubdirWalk::CurrentOnly};
        RenameJob job =
            MakeBatchJob(tree.path(), CollectTargets(tree.path(), query, Listing::Keep),
                         PatternNamer(tree.path(), *ParsePattern(pattern), PatternOrder::Taken),
                         Logging::On, query, log);
        job.companions = Companions::On;
        testing::FakeFrontEnd ui;
        RunBatch(job, ui);
        QCOMPARE(tree.Entries(), after);
        QCOMPARE(ui.errors, errors);

        // The undo gives every member its name back.
        const QStringList headers =
            log.ReadHeaders().value_or(std::nullopt).value_or(QStringList{});
        QCOMPARE(headers.size(), 1);
        testing::FakeFrontEnd undoUi;
        // Undoes block 0, found by its index and header text, with Logging::Off passed.
        RunUndo({0, headers[0], Logging::Off, log}, undoUi);
        QCOMPARE(tree.Entries(), before);
    }

    // A companion that is a target too is renamed once; a directory is never a companion.
    void aCompanionThatIsATargetIsOneMember() {
        testing::TempTree tree;
        // "a/" makes a directory with the same stem as the photo; the expected groups show it is
        // not picked.
        tree.Create({"a.jpg", "a.CR2", "a/", "a.txt"});
        QStringList targets{"a.CR2", "a.jpg"};
        // AddCompanions appends companions to targets in place and returns groups whose members
        // are indices into that extended list.
        const std::vector<CompanionGroup> groups = AddCompanions(tree.path(), targets);
        QCOMPARE(targets, (QStringList{"a.CR2", "a.jpg", "a.txt"}));
        QCOMPARE(groups.size(), size_t(1));
        // The two given targets appear once each and the appended a.txt is index 2, so a target
        // that is also a companion is not counted twice.
        QCOMPARE(groups[0].members, (std::vector<qsizetype>{0, 1, 2}));
        // Each tail is the member's name after the shared stem, listed in the same order as
        // members.
        QCOMPARE(groups[0].tails, (QStringList{".CR2", ".jpg", ".txt"}));
    }
};

QTEST_APPLESS_MAIN(CompanionsTest)
#include "companions_test.moc"
