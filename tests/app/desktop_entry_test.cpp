// The per-user desktop entry at start-up: written when Quorvel runs from a build directory (or
// any place no installed entry starts), left out when the installed entry that the desktop shows
// starts this very program.
#include "app/desktop_entry.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include "support/temp_tree.h"

using testing::TempTree;

namespace {

const QString kEntryName = QStringLiteral("applications/" QUORVEL_APP_ID ".desktop");

// "ROOT/" in a text is the tree's root.
QString InTree(const TempTree& tree, QString text) {
    return text.replace(QLatin1String("ROOT/"), tree.path());
}

}  // namespace

class DesktopEntryTest : public QObject {
    Q_OBJECT

  private:
    QByteArray savedPath_;
    QByteArray savedDataDirs_;

    // Builds the tree of a row: the program, the installed entry with its Exec= line, and
    // $XDG_DATA_DIRS and $PATH pointing into the tree. Returns the program's path.
    QString Lay(const TempTree& tree) {
        QFETCH(QString, program);
        QFETCH(QString, entryDataDir);
        QFETCH(QString, exec);
        QFETCH(QString, dataDirs);
        QFETCH(QString, path);
        QFETCH(bool, prefixEntryToo);
        const QString programPath = tree.path() + program;
        tree.Create({program, QStringLiteral("usr/bin/quorvel"), QStringLiteral("empty/")});
        for (const QString& p : {programPath, tree.path() + QStringLiteral("usr/bin/quorvel")})
            QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QStringList entryDirs;
        if (!entryDataDir.isEmpty()) entryDirs << entryDataDir;
        if (prefixEntryToo) entryDirs << QStringLiteral("usr/share");
        for (const QString& dir : entryDirs) {
            const QString entry = tree.path() + dir + QLatin1Char('/') + kEntryName;
            QDir().mkpath(QFileInfo(entry).absolutePath());
            testing::WriteFile(entry, "[Desktop Entry]\nType=Application\nName=Quorvel\nExec=" +
                                          InTree(tree, exec).toUtf8() + "\n");
        }
        QStringList dirs;
        for (const QString& dir : dataDirs.split(QLatin1Char(':'))) dirs << tree.path() + dir;
        qputenv("XDG_DATA_DIRS", dirs.join(QLatin1Char(':')).toUtf8());
        qputenv("PATH", (tree.path() + path).toUtf8());
        return programPath;
    }

    static void Row(const char* name, const char* program, const char* entryDataDir,
                    const char* exec, const char* dataDirs, const char* path, bool prefixEntryToo,
                    bool installed) {
        QTest::newRow(name) << QString::fromUtf8(program) << QString::fromUtf8(entryDataDir)
                            << QString::fromUtf8(exec) << QString::fromUtf8(dataDirs)
                            << QString::fromUtf8(path) << prefixEntryToo << installed;
    }
    void Rows() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("entryDataDir");  // "": no installed entry
        QTest::addColumn<QString>("exec");
        QTest::addColumn<QString>("dataDirs");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("prefixEntryToo");  // the same entry in usr/share as well
        QTest::addColumn<bool>("installed");
        Row("installed: entry in the program's prefix", "usr/bin/quorvel", "usr/share",
            "quorvel %f", "usr/share", "empty", false, true);
        Row("installed: Exec found through PATH", "opt/quorvel", "usr/share", "quorvel %f",
            "usr/share", "opt", false, true);
        Row("installed: Exec is the program, quoted", "my apps/quorvel", "usr/share",
            "\"ROOT/my apps/quorvel\" %f", "usr/share", "empty", false, true);
        Row("Exec with an unquoted space names another program", "my apps/quorvel", "usr/share",
            "ROOT/my\\sapps/quorvel %f", "usr/share", "empty", false, false);
        Row("build directory while another is installed", "build/src/quorvel", "usr/share",
            "quorvel %f", "usr/share", "usr/bin", false, false);
        Row("entry in the prefix that the desktop does not see", "usr/bin/quorvel", "usr/share",
            "quorvel %f", "empty", "usr/bin", false, false);
        Row("no installed entry", "usr/bin/quorvel", "", "", "usr/share", "usr/bin", false, false);
        // The desktop shows the first entry of the data directories: this one starts another
        // program, so the program's own entry further down does not count.
        Row("an earlier entry starts another program", "usr/bin/quorvel", "first",
            "ROOT/elsewhere/quorvel %f", "first:usr/share", "usr/bin", true, false);
    }

  private slots:
    void initTestCase() {
        savedPath_ = qgetenv("PATH");
        savedDataDirs_ = qgetenv("XDG_DATA_DIRS");
    }
    void cleanup() {
        qputenv("PATH", savedPath_);
        if (savedDataDirs_.isEmpty())
            qunsetenv("XDG_DATA_DIRS");
        else
            qputenv("XDG_DATA_DIRS", savedDataDirs_);
        QFile::remove(DesktopEntryPath());
    }

    void installedEntryStarts_data() { Rows(); }
    void installedEntryStarts() {
        QFETCH(bool, installed);
        TempTree tree;
        const QString program = Lay(tree);
        QCOMPARE(InstalledEntryStarts(program), installed);
    }

    // At start-up the per-user entry is written exactly when no installed entry starts the program.
    void perUserEntryOnlyWhenNotInstalled_data() { Rows(); }
    void perUserEntryOnlyWhenNotInstalled() {
        QFETCH(bool, installed);
        TempTree tree;
        const QString program = Lay(tree);
        QFile::remove(DesktopEntryPath());
        UpdateDesktopEntry(program);
        if (installed) {
            QVERIFY(!QFile::exists(DesktopEntryPath()));
        } else {
            const QByteArray entry = testing::ReadFile(DesktopEntryPath());
            QVERIFY(entry.contains("MimeType=inode/directory;\n"));
            QVERIFY(entry.contains(DesktopEntryExec(program)
                                       .replace(QLatin1String("\\"), QLatin1String("\\\\"))
                                       .toUtf8()));
        }
    }
};

QTEST_GUILESS_MAIN(DesktopEntryTest)
#include "desktop_entry_test.moc"
