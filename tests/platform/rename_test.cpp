/*
 * Tests renaming inside a directory through RenameDirectory on real temporary trees, reading
 * results as system error numbers or the platform's own codes through error() and their wording
 * through ErrorText. Each lookup test runs twice: once as is, and once with a fault armed so that
 * the next OpenBelow call fails with ENOSYS and the name-by-name lookup takes over. The tests
 * require that a rename never goes through a symbolic link in its path or out of its directory,
 * never replaces an existing entry, copes with paths longer than PATH_MAX, keeps undecodable bytes
 * exact, and changes letter case even where the file system ignores it.
 */
#include "platform/rename.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtTest>
#include <cerrno>

#include "platform/dir_listing.h"
#include "platform/faults.h"
#include "platform/file_names.h"
#include "platform/sys_error.h"
#include "support/fat_mount.h"
#include "support/temp_tree.h"

// Picks which lookup a row exercises; only NameByName arms a fault.
enum class Lookup { Openat2, NameByName };

class RenameTest : public QObject {
    Q_OBJECT

    // Renames `from` to `to` in the root of `tree`, as the engine renames.
    static int Rename(const testing::TempTree& tree, const QString& from, const QString& to) {
        // The result is the error number of the returned failure, and 0 means the rename took
        // place.
        return platform::RenameDirectory(tree.path()).Rename(from, to).error();
    }

    // The next lookup below a directory goes one name at a time, as on a system without openat2.
    static void Arm(Lookup lookup) {
        // The count of 1 makes only the next OpenBelow call fail, so each lookup must be armed
        // again.
        if (lookup == Lookup::NameByName)
            platform::faults::Arm(platform::faults::Call::OpenBelow, 1, ENOSYS);
    }

  private slots:
    // Runs after every test row, so a fault armed but not used cannot carry into the next row.
    void cleanup() { platform::faults::Clear(); }

    void renamesBelowTheDirectoryNeverThroughALink_data() {
        QTest::addColumn<Lookup>("lookup");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("result");
        for (const Lookup lookup : {Lookup::Openat2, Lookup::NameByName}) {
            const char* how = lookup == Lookup::Openat2 ? "openat2" : "name by name";
            // Only the real directory below "work" may be renamed through; every other row must be
            // refused.
            QTest::addRow("%s: a directory", how) << lookup << "real/a b.txt" << 0;
            QTest::addRow("%s: a link to a directory outside", how)
                << lookup << "out/a b.txt" << platform::kLinkInPath;
            QTest::addRow("%s: a link to a directory inside", how)
                << lookup << "in/a b.txt" << platform::kLinkInPath;
            QTest::addRow("%s: a link deeper down", how)
                << lookup << "real/deeper/a b.txt" << platform::kLinkInPath;
            // Climbing above "work" with ".." is refused as leaving the directory, even though the
            // target file exists.
            QTest::addRow("%s: up and out", how)
                << lookup << "real/../../outside/a b.txt" << platform::kOutsideDirectory;
            // A file standing where a directory is expected gives ENOTDIR.
            QTest::addRow("%s: a file in the path", how)
                << lookup << "real/a b.txt/a b.txt" << int(ENOTDIR);
        }
    }
    void renamesBelowTheDirectoryNeverThroughALink() {
        QFETCH(Lookup, lookup);
        QFETCH(QString, from);
        QFETCH(int, result);
        testing::TempTree outside;
        outside.Create({"a b.txt"});
        testing::TempTree tree;
        tree.Create({"work/real/a b.txt"});
        const QByteArray work = tree.bytesPath() + "work/";
        // Three links: "out" leads to the other tree, "in" leads relatively to "real" in the same
        // directory, and "real/deeper" leads out again from one level down.
        QCOMPARE(::symlink(outside.bytesPath().constData(), (work + "out").constData()), 0);
        QCOMPARE(::symlink("real", (work + "in").constData()), 0);
        QCOMPARE(::symlink(outside.bytesPath().constData(), (work + "real/deeper").constData()), 0);
        // "work/../outside" names the tree's own entry "outside" next to "work".
        tree.Create({"outside/a b.txt"});

        // The directory is "work/", so ".." from it reaches the tree root and its "outside".
        const platform::RenameDirectory directory(tree.path() + "work/");
        Arm(lookup);
        const int r = directory.RenameTo(from, u"ab.txt").error();
        QCOMPARE(r, result);
        // Neither the other tree nor the tree's own "outside" may lose its file, whatever the row.
        QCOMPARE(outside.Entries(), QStringList{"a b.txt"});
        QCOMPARE(tree.Entries().contains("outside/a b.txt"), true);
        // The renamed file must appear exactly when the rename succeeded.
        QCOMPARE(tree.Entries().contains("work/real/ab.txt"), result == 0);
        // Each refusal code must have a worded reason.
        if (result != 0) QVERIFY(!platform::ErrorText(r).isEmpty());
    }

    void linkReasonsAreWorded() {
        QCOMPARE(platform::ErrorText(platform::kLinkInPath),
                 QStringLiteral("a directory of its path is a symbolic link"));
        QCOMPARE(platform::ErrorText(platform::kOutsideDirectory),
                 QStringLiteral("path outside the directory refused"));
    }

    void pathsLongerThanTheSystemTakesInOneCall_data() {
        QTest::addColumn<Lookup>("lookup");
        QTest::newRow("openat2") << Lookup::Openat2;
        QTest::newRow("name by name") << Lookup::NameByName;
    }
    void pathsLongerThanTheSystemTakesInOneCall() {
        QFETCH(Lookup, lookup);
        testing::TempTree tree;
        // The 25 nested levels give a relative path whose full encoded form passes PATH_MAX, as
        // the next check confirms.
        const QString deep = tree.CreateDeep(25, {"a b.txt"});
        QVERIFY(platform::EncodeName(tree.path() + deep).size() > PATH_MAX);

        const platform::Directory root(tree.path());
        Arm(lookup);
        // Opening below root must succeed on the long path under either lookup, shown by an empty
        // failure and a listing that holds the one file.
        const platform::Directory dir(root, deep);
        QCOMPARE(dir.failure(), platform::Failure());
        const auto entries = dir.List();
        QVERIFY(entries);
        QCOMPARE(entries->size(), size_t(1));
        QCOMPARE(entries->front().name, QStringLiteral("a b.txt"));

        const platform::RenameDirectory directory(tree.path());
        Arm(lookup);
        // Comparing with a default Failure means no error; the fault is armed again because the
        // earlier open used it up.
        QCOMPARE(directory.RenameTo(deep + "a b.txt", u"ab.txt"), platform::Failure());
        QCOMPARE(tree.DeepNames(deep), QStringList{"ab.txt"});
    }

    void renamesAFile() {
        testing::TempTree tree;
        tree.Create({"a b.txt"});
        const auto r = Rename(tree, "a b.txt", "ab.txt");
        QCOMPARE(r, 0);
        QCOMPARE(tree.Entries(), QStringList{"ab.txt"});
    }

    void neverReplaces() {
        testing::TempTree tree;
        tree.Create({"a b.txt", "ab.txt", "d/", "e/"});
        auto r = Rename(tree, "a b.txt", "ab.txt");
        QVERIFY(r != 0);
        // The target already exists, so the rename must fail with EEXIST and not overwrite it.
        QCOMPARE(r, EEXIST);
        // The existing "ab.txt" still holds its own content.
        QCOMPARE(testing::ReadFile(tree.path() + "ab.txt"), QByteArray("ab.txt"));
        // Directories are never replaced either.
        r = Rename(tree, "d", "e");
        QCOMPARE(r, EEXIST);
    }

    void failureTextIsTheSystemsInLowerCase() {
        testing::TempTree tree;
        const auto r = Rename(tree, "missing", "x");
        QVERIFY(r != 0);
        // The system's message for a missing file is given in lower case.
        QCOMPARE(platform::ErrorText(r), QStringLiteral("no such file or directory"));
    }

    void caseOnlyRenameOnCaseSensitiveFileSystem() {
        testing::TempTree tree;
        tree.Create({"Song.MP3"});
        QVERIFY(Rename(tree, "Song.MP3", "song.mp3") == 0);
        QCOMPARE(tree.Entries(), QStringList{"song.mp3"});
    }

    void hardLinkIsNotTakenForACaseOnlyRename() {
        // "A" and "a" are two names of one file: renaming "A" to "a" must not drop either.
        testing::TempTree tree;
        tree.Create({"A"});
        // Both names now refer to one file; POSIX rename between two links of one file does
        // nothing and reports success, so the rename must detect this and report a failure.
        QCOMPARE(::link(tree.bytesPath() + "A", tree.bytesPath() + "a"), 0);
        const auto r = Rename(tree, "A", "a");
        QVERIFY(r != 0);
        QCOMPARE(tree.Entries(), (QStringList{"A", "a"}));
    }

    void nonUtf8NameIsRenamedByteExactly() {
        testing::TempTree tree;
        // The name holds a byte that is not UTF-8, so it is built and created from bytes.
        const QByteArray odd = tree.bytesPath() + "caf\xe9 x";
        const int fd = ::creat(odd.constData(), 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
        const auto r =
            Rename(tree, platform::DecodeName("caf\xe9 x"), platform::DecodeName("caf\xe9x"));
        QCOMPARE(r, 0);
        struct stat st;
        QCOMPARE(::lstat((tree.bytesPath() + "caf\xe9x").constData(), &st), 0);
    }

    // On a FAT file system a name that differs only in case is the same entry; the rename must
    // still change the stored case.
    void caseOnlyRenameOnFat() {
        testing::FatMount fat;
        // Without a FAT mount the test is skipped with the reason Mount gave.
        if (const QString why = fat.Mount(); !why.isEmpty()) QSKIP(qPrintable(why));
        const QString mount = fat.path();
        QFile song(mount + "Song.MP3");
        QVERIFY(song.open(QIODevice::WriteOnly));
        song.write("x");
        song.close();

        const platform::Failure r = platform::RenameDirectory(mount).Rename("Song.MP3", "song.mp3");
        // A failure converts to true and carries its text, which the message shows.
        QVERIFY2(!r, qPrintable(r.Text()));
        const auto entries = platform::ListDirectory(mount);
        QVERIFY(entries);
        QStringList names;
        for (const auto& e : *entries) names << e.name;
        // Exactly one entry must remain, stored in the new case.
        QCOMPARE(names.join("|"), QStringLiteral("song.mp3"));
        // A different entry is still never replaced.
        QFile other(mount + "other.txt");
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();
        // "OTHER.TXT" matches "other.txt" on FAT without case, which is a different entry, so
        // EEXIST is expected.
        QCOMPARE(platform::RenameDirectory(mount).Rename("song.mp3", "OTHER.TXT").error(), EEXIST);
    }
};

QTEST_APPLESS_MAIN(RenameTest)
#include "rename_test.moc"
