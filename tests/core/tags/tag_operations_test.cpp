/*
 * Tests the two ID3v1 tag operations: renaming files after the title and artist in their tags
 * through a batch run, and writing tags from names split at a separator. Each test fills a
 * temporary tree with fake MPEG files and drives the operation through a FakeFrontEnd. The front
 * end records previews, errors and messages, and gives a set confirmation answer. The test then
 * checks what was recorded, the returned counts and the bytes left on disk. initTestCase moves
 * home to a temporary directory once, and init deletes the rename log before every test.
 */
#include "core/tags/tag_operations.h"

#include <QFile>
#include <QtTest>

#include "core/browse/targets.h"
#include "core/run/rename_log.h"
#include "support/fake_front_end.h"
#include "support/mpeg_audio.h"
#include "support/temp_tree.h"

namespace {

// Appends a 128-byte ID3v1 block to the MPEG frames: "TAG" (3 bytes), then title and artist each
// padded with NULs to 30 bytes, then 65 zero bytes for the remaining fields, 3 + 30 + 30 + 65 =
// 128.
QByteArray Tagged(const QByteArray& title, const QByteArray& artist) {
    return testing::MpegFrames() + "TAG" + title.leftJustified(30, '\0') +
           artist.leftJustified(30, '\0') + QByteArray(65, '\0');
}

using testing::WriteFile;

// Flattens each pair to "oldPath >> newName", so one comparison checks both the order and the
// contents of a preview.
QStringList Pairs(const std::vector<RenamePair>& pairs) {
    QStringList out;
    for (const auto& p : pairs) out << p.oldPath + " >> " + p.newName;
    return out;
}

// Builds a batch job over every file of the tree, subdirectories included, whose namer proposes
// the tag-based name; "sub/track02" in the expected preview shows the "*.*" pattern also takes
// names without a dot.
RenameJob TagRenameRequest(const testing::TempTree& tree, TagOrder order, const QString& sep) {
    RenameJob request;
    request.dirPath = tree.path();
    request.targets =
        CollectTargets(tree.path(), {"*.*", TargetKind::Files, SubdirWalk::IncludeSubdirs},
                       Listing::Drop)
            .targets;
    request.namer = NamerOfEach(TagRenameNamer(tree.path(), order, sep));
    return request;
}

}  // namespace

class TagOperationsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { testing::UseTemporaryHome(); }
    void init() { QFile::remove(LogFilePath()); }

    void renameFromTagProposesTaggedFilesOnly() {
        testing::TempTree tree;
        tree.Create({"sub/"});
        WriteFile(tree.path() + "track01.mp3", Tagged("Song", "Band"));
        WriteFile(tree.path() + "Other - Group.mp3", Tagged("Other", "Group"));  // named already
        WriteFile(tree.path() + "case.mp3", Tagged("Case", "Band"));
        WriteFile(tree.path() + "Case - band.mp3", Tagged("Case", "Band"));  // case differs
        // 300 bytes with no "TAG" block at the end: neither proposed nor reported.
        WriteFile(tree.path() + "notag.mp3", QByteArray(300, 'x'));
        // An empty artist gives no proposal and no error.
        WriteFile(tree.path() + "no artist.mp3", Tagged("Song", ""));
        // At 20 bytes it cannot hold a 128-byte block, so it shows up among the errors rather than
        // in the preview.
        WriteFile(tree.path() + "short.mp3", QByteArray(20, 'x'));
        // Has no extension, so its new name gets none; lying in "sub/", it also shows the walk
        // into subdirectories.
        WriteFile(tree.path() + "sub/track02", Tagged("Deep", "Band"));

        testing::FakeFrontEnd ui;
        const RunResult result = RunBatch(TagRenameRequest(tree, TagOrder::TitleArtist, " - "), ui);
        // Files already named after their tags, like "Other - Group.mp3", and the three files
        // without a usable tag stay out of the preview.
        QCOMPARE(Pairs(ui.previewed),
                 (QStringList{"Case - band.mp3 >> Case - Band.mp3", "case.mp3 >> Case - Band.mp3",
                              "track01.mp3 >> Song - Band.mp3", "sub/track02 >> Deep - Band"}));
        // A tag that differs from the name only in letter case renames the file; "case.mp3" wants
        // the same new name after it and fails without replacing it.
        QCOMPARE(ui.errors,
                 (QStringList{"short.mp3 *file is shorter than 128 bytes",
                              "case.mp3 >> Case - Band.mp3 *same new name as Case - band.mp3"}));
        // The three renames are "Case - band.mp3", "track01.mp3" and "sub/track02"; "case.mp3" is
        // the failed fourth.
        QCOMPARE(result.renamed, 3);
        QCOMPARE(
            tree.Entries(),
            (QStringList{"Case - Band.mp3", "Other - Group.mp3", "Song - Band.mp3", "case.mp3",
                         "no artist.mp3", "notag.mp3", "short.mp3", "sub/", "sub/Deep - Band"}));
    }

    void renameFromTagFollowsOrderAndSeparator() {
        testing::TempTree tree;
        WriteFile(tree.path() + "track01.mp3", Tagged("Song", "Band"));
        testing::FakeFrontEnd ui;
        // Declining the preview keeps the old name, while the preview still shows ArtistTitle
        // putting the artist first, joined by "_".
        ui.answer = false;
        RunBatch(TagRenameRequest(tree, TagOrder::ArtistTitle, "_"), ui);
        QCOMPARE(Pairs(ui.previewed), QStringList{"track01.mp3 >> Band_Song.mp3"});
        QCOMPARE(tree.Entries(), QStringList{"track01.mp3"});
    }

    void renameFromTagWithNothingToDo() {
        testing::TempTree tree;
        WriteFile(tree.path() + "Song - Band.mp3", Tagged("Song", "Band"));
        testing::FakeFrontEnd ui;
        RunBatch(TagRenameRequest(tree, TagOrder::TitleArtist, " - "), ui);
        // The only file already carries the name its tag gives, so no preview opens and only an
        // information message is reported.
        QCOMPARE(ui.messages, QStringList{"information: None of the file(s) required rename."});
        QCOMPARE(ui.previews, 0);
    }

    void setTagsWritesEachNamedFileAndReportsFailures() {
        testing::TempTree tree;
        tree.Create({"sub/"});
        WriteFile(tree.path() + "Song - Band.mp3", Tagged("x", "y"));
        WriteFile(tree.path() + "Song.mp3", Tagged("x", "y"));
        WriteFile(tree.path() + "a - b.mp3", QByteArray(10, 'x'));
        WriteFile(tree.path() + "sub/Deep - Cut.mp3", testing::MpegFrames());

        testing::FakeFrontEnd ui;
        // With ArtistTitle the text before " - " becomes the artist and the text after it the
        // title, so "Song - Band.mp3" gets title "Band" and artist "Song"; the old tag values play
        // no part.
        const TagSetResult result =
            SetTagsFromNames({tree.path(),
                              {"Song - Band.mp3", "Song.mp3", "a - b.mp3", "sub/Deep - Cut.mp3"},
                              TagOrder::ArtistTitle,
                              " - "},
                             ui);
        // The file without the separator is neither shown nor written.
        QCOMPARE(ui.changes, (QStringList{"Song - Band.mp3: title \"Band\", artist \"Song\"",
                                          "a - b.mp3: title \"b\", artist \"a\"",
                                          "sub/Deep - Cut.mp3: title \"Cut\", artist \"Deep\""}));
        // Written: "Song - Band.mp3" and "sub/Deep - Cut.mp3". Skipped: "Song.mp3", which has no
        // separator. Failed: "a - b.mp3", which at 10 bytes is too short.
        QCOMPARE(result.written, 2);
        QCOMPARE(result.skipped, 1);
        QCOMPARE(result.failed, 1);
        QCOMPARE(ui.errors, QStringList{"a - b.mp3 *file is shorter than 128 bytes"});
        QCOMPARE(ui.messages, QStringList());
        QCOMPARE(ui.refreshes, 0);
        // Written fields are padded with spaces, unlike the NUL padding Tagged uses, while the
        // last 65 bytes read back as zeros.
        QCOMPARE(testing::ReadFile(tree.path() + "Song - Band.mp3"),
                 testing::MpegFrames() + "TAG" + "Band                          " +
                     "Song                          " + QByteArray(65, '\0'));
        QCOMPARE(testing::ReadFile(tree.path() + "Song.mp3"), Tagged("x", "y"));
        // A file with frames but no tag gains a whole 128-byte block.
        QCOMPARE(testing::ReadFile(tree.path() + "sub/Deep - Cut.mp3").size(),
                 testing::MpegFrames().size() + 128);
    }

    // Regression: files of other kinds without a tag grew by a block; now they are Errors lines.
    void setTagsLeavesUntaggedFilesOfOtherKindsAlone() {
        // The untagged ".MP3" file gets a block appended despite its uppercase extension, while
        // the untagged ".jpg" and ".txt" files fail with "no ID3v1 tag" and keep their exact
        // bytes.
        testing::TempTree tree;
        WriteFile(tree.path() + "Notes - Todo.txt", QByteArray(200, 't'));
        WriteFile(tree.path() + "Band - Song.jpg", QByteArray(300, 'j'));
        WriteFile(tree.path() + "Band - Song.MP3", testing::MpegFrames());

        testing::FakeFrontEnd ui;
        const TagSetResult result =
            SetTagsFromNames({tree.path(),
                              {"Band - Song.MP3", "Band - Song.jpg", "Notes - Todo.txt"},
                              TagOrder::ArtistTitle,
                              " - "},
                             ui);
        QCOMPARE(result.written, 1);
        QCOMPARE(result.failed, 2);
        QCOMPARE(ui.errors,
                 (QStringList{"Band - Song.jpg *no ID3v1 tag", "Notes - Todo.txt *no ID3v1 tag"}));
        QCOMPARE(testing::ReadFile(tree.path() + "Notes - Todo.txt"), QByteArray(200, 't'));
        QCOMPARE(testing::ReadFile(tree.path() + "Band - Song.jpg"), QByteArray(300, 'j'));
        QCOMPARE(testing::ReadFile(tree.path() + "Band - Song.MP3").size(),
                 testing::MpegFrames().size() + 128);
    }

    void setTagsNotConfirmedWritesNothing() {
        testing::TempTree tree;
        WriteFile(tree.path() + "Song - Band.mp3", Tagged("x", "y"));
        testing::FakeFrontEnd ui;
        ui.answer = false;
        const TagSetResult result =
            SetTagsFromNames({tree.path(), {"Song - Band.mp3"}, TagOrder::TitleArtist, " - "}, ui);
        // Declining the confirmation returns Cancelled and leaves the old tag in place.
        QCOMPARE(result.status, PerFileStatus::Cancelled);
        QCOMPARE(result.written, 0);
        QCOMPARE(testing::ReadFile(tree.path() + "Song - Band.mp3"), Tagged("x", "y"));
    }

    void setTagsWithoutTargets() {
        testing::FakeFrontEnd ui;
        // A job with no targets ends with an information message; the directory need not exist.
        SetTagsFromNames({"/nowhere/", {}, TagOrder::TitleArtist, " - "}, ui);
        QCOMPARE(ui.messages, QStringList{"information: No file to set ID3v1 tags."});
    }
};

// Generates main() that runs this test object without creating a QApplication.
QTEST_APPLESS_MAIN(TagOperationsTest)
#include "tag_operations_test.moc"
