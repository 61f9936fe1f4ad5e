#include "platform/rename.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>
#include <cerrno>

#include "platform/dir_listing.h"
#include "platform/file_names.h"
#include "platform/sys_error.h"
#include "support/temp_tree.h"

class RenameTest : public QObject {
    Q_OBJECT
  private slots:
    void renamesAFile() {
        testing::TempTree tree;
        tree.Create({"a b.txt"});
        const auto r = platform::RenameNoReplace(tree.path() + "a b.txt", tree.path() + "ab.txt");
        QCOMPARE(r, 0);
        QCOMPARE(tree.Entries(), QStringList{"ab.txt"});
    }

    void neverReplaces() {
        testing::TempTree tree;
        tree.Create({"a b.txt", "ab.txt", "d/", "e/"});
        auto r = platform::RenameNoReplace(tree.path() + "a b.txt", tree.path() + "ab.txt");
        QVERIFY(r != 0);
        QCOMPARE(r, EEXIST);
        QCOMPARE(testing::ReadFile(tree.path() + "ab.txt"), QByteArray("ab.txt"));
        r = platform::RenameNoReplace(tree.path() + "d", tree.path() + "e");
        QCOMPARE(r, EEXIST);
    }

    void failureTextIsTheSystemsInLowerCase() {
        testing::TempTree tree;
        const auto r = platform::RenameNoReplace(tree.path() + "missing", tree.path() + "x");
        QVERIFY(r != 0);
        QCOMPARE(platform::ErrorText(r), QStringLiteral("no such file or directory"));
    }

    void caseOnlyRenameOnCaseSensitiveFileSystem() {
        testing::TempTree tree;
        tree.Create({"Song.MP3"});
        QVERIFY(platform::RenameNoReplace(tree.path() + "Song.MP3", tree.path() + "song.mp3") == 0);
        QCOMPARE(tree.Entries(), QStringList{"song.mp3"});
    }

    void hardLinkIsNotTakenForACaseOnlyRename() {
        // "A" and "a" are two names of one file: renaming "A" to "a" must not drop either.
        testing::TempTree tree;
        tree.Create({"A"});
        QCOMPARE(::link(tree.bytesPath() + "A", tree.bytesPath() + "a"), 0);
        const auto r = platform::RenameNoReplace(tree.path() + "A", tree.path() + "a");
        QVERIFY(r != 0);
        QCOMPARE(tree.Entries(), (QStringList{"A", "a"}));
    }

    void nonUtf8NameIsRenamedByteExactly() {
        testing::TempTree tree;
        const QByteArray odd = tree.bytesPath() + "caf\xe9 x";
        const int fd = ::creat(odd.constData(), 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
        const auto r = platform::RenameNoReplace(
            platform::DecodeName(odd), platform::DecodeName(tree.bytesPath() + "caf\xe9x"));
        QCOMPARE(r, 0);
        struct stat st;
        QCOMPARE(::lstat((tree.bytesPath() + "caf\xe9x").constData(), &st), 0);
    }

    // On a FAT file system a name that differs only in case is the same entry; the rename must
    // still change the stored case.
    void caseOnlyRenameOnFat() {
        if (::access("/dev/fuse", R_OK | W_OK) != 0) QSKIP("no usable /dev/fuse");
        const QString fusefat = QStandardPaths::findExecutable("fusefat");
        const QString mkfs = QStandardPaths::findExecutable("mkfs.vfat", {"/sbin", "/usr/sbin"});
        if (fusefat.isEmpty() || mkfs.isEmpty()) QSKIP("fusefat or mkfs.vfat missing");
        testing::TempTree tree;
        const QString image = tree.path() + "fat.img";
        const QString mount = tree.path() + "mnt";
        tree.Create({"mnt/"});
        QFile img(image);
        QVERIFY(img.open(QIODevice::WriteOnly));
        QVERIFY(img.resize(4 * 1024 * 1024));
        img.close();
        QCOMPARE(QProcess::execute(mkfs, {image}), 0);
        if (QProcess::execute(fusefat, {"-o", "rw+", image, mount}) != 0)
            QSKIP("fusefat cannot mount here");
        auto unmount = qScopeGuard([&] { QProcess::execute("fusermount", {"-u", mount}); });
        QFile song(mount + "/Song.MP3");
        QVERIFY(song.open(QIODevice::WriteOnly));
        song.write("x");
        song.close();

        const auto r = platform::RenameNoReplace(mount + "/Song.MP3", mount + "/song.mp3");
        QVERIFY2(r == 0, qPrintable(platform::ErrorText(r)));
        const auto entries = platform::ListDirectory(mount);
        QVERIFY(entries);
        QStringList names;
        for (const auto& e : *entries) names << e.name;
        QCOMPARE(names.join("|"), QStringLiteral("song.mp3"));
        // A different entry is still never replaced.
        QFile other(mount + "/other.txt");
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();
        QCOMPARE(platform::RenameNoReplace(mount + "/song.mp3", mount + "/OTHER.TXT"), EEXIST);
    }
};

QTEST_APPLESS_MAIN(RenameTest)
#include "rename_test.moc"
