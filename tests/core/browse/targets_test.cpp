/*
 * Tests how the browse code collects targets from one temporary tree, built once in initTestCase:
 * which names a mask picks, how names are sorted, how files and directories are told apart, how
 * deep the walk goes, and how directories that cannot be listed are reported. Most cases are
 * data-driven: each _data method builds rows, and the slot of the same name fetches one row and
 * checks it with a single call. Fault cases arm platform::faults before the call and clear it
 * right after. Permission changes are undone before any comparison, because a failing QCOMPARE
 * returns at once and would leave them in place.
 */
#include "core/browse/targets.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QtTest>

#include "core/browse/mask.h"
#include "platform/faults.h"
#include "platform/file_names.h"
#include "support/temp_tree.h"

class TargetsTest : public QObject {
    Q_OBJECT
    testing::TempTree tree_;

  private slots:
    void initTestCase() {
        // Names ending in "/" are directories, so "empty/" stays empty. The rows below rely on
        // this mix: case differences, '_', a leading dot, a space, and a directory named like a
        // file ("dir.txt").
        tree_.Create({"b.txt", "A.txt", "c.doc", "ab.txt", "a_b.txt", "Banana.TXT", ".hidden.txt",
                      "noext", "sub/x.txt", "sub/deeper/y.txt", "empty/", "a/1.txt", "a b/2.txt",
                      "dir.txt/inner.txt"});
        // The link target "sub" is relative, so zlink points at the sibling directory; the rows
        // below expect it listed as a file and never walked into.
        QCOMPARE(::symlink("sub", (tree_.bytesPath() + "zlink").constData()), 0);
    }

    void currentDirPath() {
        // A slash is appended only when the path does not already end in one, so "/" stays "/".
        QCOMPARE(CurrentDirPath("/data"), QStringLiteral("/data/"));
        QCOMPARE(CurrentDirPath("/"), QStringLiteral("/"));
        QCOMPARE(CurrentDirPath("/data/"), QStringLiteral("/data/"));
    }

    void collect_data() {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<TargetKind>("kind");
        QTest::addColumn<SubdirWalk>("walk");
        QTest::addColumn<QStringList>("expected");
        const auto files = TargetKind::Files;
        const auto dirs = TargetKind::Directories;
        const auto here = SubdirWalk::CurrentOnly;
        const auto deep = SubdirWalk::IncludeSubdirs;
        // These are the current directory's files in sorted order. ".hidden.txt" shows that a
        // leading dot does not hide a name, and "Banana.TXT" shows that the mask ignores case.
        const QStringList txtHere{".hidden.txt", "A.txt", "ab.txt",
                                  "a_b.txt",     "b.txt", "Banana.TXT"};
        QTest::newRow("mask, case ignored, '_' after letters")
            << "*.txt" << files << here << txtHere;
        // The current directory's files come first, then each subdirectory's. "zlink" leads to
        // "sub", yet "sub/x.txt" appears only once, so the link is not followed.
        QTest::newRow("subdirs depth-first, 'a b' walked before 'a', links never")
            << "*.txt" << files << deep
            << txtHere + QStringList{"a b/2.txt", "a/1.txt", "dir.txt/inner.txt", "sub/x.txt",
                                     "sub/deeper/y.txt"};
        // "*.*" also takes "noext", which has no dot, and it counts "zlink" among the files
        // although it leads to a directory.
        QTest::newRow("*.* lists every file, a link to a directory is a file")
            << "*.*" << files << here
            << QStringList{".hidden.txt", "A.txt", "ab.txt", "a_b.txt", "b.txt",
                           "Banana.TXT",  "c.doc", "noext",  "zlink"};
        QTest::newRow("? is one character")
            << "?.txt" << files << here << QStringList{"A.txt", "b.txt"};
        QTest::newRow("mask in upper case")
            << "B*.TXT" << files << here << QStringList{"b.txt", "Banana.TXT"};
        QTest::newRow("'.*' also matches no dot")
            << "noext.*" << files << here << QStringList{"noext"};
        QTest::newRow("nothing matches") << "*.zip" << files << deep << QStringList{};
        // The mask does not narrow directories: "a", "empty" and "sub" do not end in ".txt" and
        // are still listed, while files such as "b.txt" are not.
        QTest::newRow("directory mode lists directories only")
            << "*.txt" << dirs << here << QStringList{"a", "a b", "dir.txt", "empty", "sub"};
        // "sub/deeper" follows "sub", and every directory is listed once.
        QTest::newRow("directory mode, each before its descendants")
            << "*.txt" << dirs << deep
            << QStringList{"a", "a b", "dir.txt", "empty", "sub", "sub/deeper"};
        // No name in the tree starts with '[', so the empty result shows that the bracket is taken
        // literally.
        QTest::newRow("'[' is an ordinary character") << "[*" << files << here << QStringList{};
    }
    void collect() {
        QFETCH(QString, mask);
        QFETCH(TargetKind, kind);
        QFETCH(SubdirWalk, walk);
        QFETCH(QStringList, expected);
        // Only the targets field of the result is compared, and no list of unread directories is
        // passed, so a listing failure here would show only as missing names.
        QCOMPARE(CollectTargets(tree_.path(), {mask, kind, walk}, Listing::Drop).targets, expected);
    }

    void listEntriesIsTheFileList() {
        // With a files-only, current-directory spec, ListEntries gives the names the mask picks.
        // value_or({}) turns a failure into an empty list, which then fails the comparison.
        QCOMPARE(ListEntries(tree_.path(), {"*.doc", TargetKind::Files, SubdirWalk::CurrentOnly})
                     .value_or({}),
                 QStringList{"c.doc"});
        // A missing directory comes back as a failure carrying the listing's errno, ENOENT, not as
        // an empty list.
        QCOMPARE(ListEntries(tree_.path() + "nowhere/", {}).failure().error(), ENOENT);
    }

    void sortNames_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("expected");
        // "10" comes before "9", so digits are compared as characters, not as numbers. "ab" and
        // "apple" precede "a_b" because '_' sorts after letters. Case is ignored, which puts
        // "Banana" between "a_b" and "cherry".
        QTest::newRow("digits before letters, '_' after them")
            << QStringList{"cherry", "Banana", "a_b", "apple", "ab", "10", "9"}
            << QStringList{"10", "9", "ab", "apple", "a_b", "Banana", "cherry"};
        // Every name starts with the same seven letters. A name that is a prefix of another comes
        // first, and characters past the eighth still decide: "holiday001.JPG" comes before
        // "HOLIDAY002.jpg", which comes before "Holiday01".
        QTest::newRow("long names that differ after the eighth character")
            << QStringList{"holiday010.jpg", "HOLIDAY002.jpg", "holiday001.JPG",
                           "holiday0",       "holiday",        "Holiday01"}
            << QStringList{"holiday",        "holiday0",  "holiday001.JPG",
                           "HOLIDAY002.jpg", "Holiday01", "holiday010.jpg"};
        // With case ignored, "b" and "B" compare equal, and so do the three readme spellings; the
        // sort is stable, so they leave in the order they came in.
        QTest::newRow("names equal but for case keep their order")
            << QStringList{"Readme.TXT", "b", "README.txt", "readme.txt", "B"}
            << QStringList{"b", "B", "Readme.TXT", "README.txt", "readme.txt"};
        const QString ete = QStringLiteral(u"\u00e9t\u00e9 photo.jpg");
        const QString eteUpper = QStringLiteral(u"\u00c9T\u00c9");
        const QString strasse = QStringLiteral(u"stra\u00dfe");  // upper case: "STRASSE"
        // The accented names sort after "zeta", so accented letters come after plain ones. The
        // name in strasse sorts as its upper case, just before "STRASSE1".
        QTest::newRow("other letters beside plain ones")
            << QStringList{ete, "zeta", eteUpper, "Etat", strasse, "STRASSE1"}
            << QStringList{"Etat", strasse, "STRASSE1", "zeta", eteUpper, ete};
    }
    void sortNames() {
        QFETCH(QStringList, names);
        QFETCH(QStringList, expected);
        SortNames(names);
        QCOMPARE(names, expected);
    }

    void masks_data() {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("matches");
        // "*.htm*" takes both "b.html" and "a.htm", since a trailing '*' may match nothing.
        QTest::newRow("htm*") << "*.htm*"
                              << "b.html" << true;
        QTest::newRow("htm") << "*.htm*"
                             << "a.htm" << true;
        QTest::newRow("jpg upper") << "*.jpg"
                                   << "IMG.JPG" << true;
        QTest::newRow("star star") << "**"
                                   << "x" << true;
        // "*.*.*" needs two dots: "a.b.c" matches, while "a.b" and "ab" do not. This differs from
        // "noext.*" above, where a single trailing ".*" also matched a name without a dot.
        QTest::newRow("two dots") << "*.*.*"
                                  << "a.b.c" << true;
        QTest::newRow("two dots, one given") << "*.*.*"
                                             << "a.b" << false;
        QTest::newRow("two dots, none given") << "*.*.*"
                                              << "ab" << false;
        QTest::newRow("literal bracket") << "[a].txt"
                                         << "[a].txt" << true;
        QTest::newRow("bracket is no class") << "[a].txt"
                                             << "a.txt" << false;
        QTest::newRow("question mark needs one") << "a?"
                                                 << "a" << false;
        // Case folding reaches accented letters too: an upper-case accented mask matches the
        // lower-case name.
        QTest::newRow("accents fold")
            << QString::fromUtf8("\xc3\x89*") << QString::fromUtf8("\xc3\xa9t\xc3\xa9") << true;
        // Very long masks are still matched correctly: 4000 '*' followed by "x" take "abcx", and
        // 2000 '?' fail on a three-letter name.
        QTest::newRow("long mask") << QString(4000, QLatin1Char('*')) + "x"
                                   << "abcx" << true;
        QTest::newRow("long mask, no match") << QString(2000, QLatin1Char('?')) << "abc" << false;
    }
    void masks() {
        QFETCH(QString, mask);
        QFETCH(QString, name);
        QFETCH(bool, matches);
        QCOMPARE(FileMask(mask).Matches(name), matches);
    }

    void deepTreeDoesNotCrash() {
        // Thousands of levels: the walk keeps its own stack rather than recursing.
        testing::TempTree deep;
        QByteArray path = deep.bytesPath();
        // made counts the directories created. The loop stops at the first mkdir that fails, so
        // the test only needs more than 1000 levels to exist.
        int made = 0;
        for (; made < 2000; ++made) {
            path += "d/";
            if (::mkdir(path.constData(), 0755) != 0) break;
        }
        QVERIFY(made > 1000);
        const QStringList targets =
            CollectTargets(deep.path(), {"*", TargetKind::Directories, SubdirWalk::IncludeSubdirs},
                           Listing::Drop)
                .targets;
        QVERIFY(targets.size() > 1000);
        // The first target is the top "d", so even at this depth a directory is listed before its
        // descendants.
        QCOMPARE(targets.first(), QStringLiteral("d"));
    }

    void unreadableSubdirectoryIsSkipped() {
        // Root reads a directory whatever its mode, so the failure would not happen.
        if (::geteuid() == 0) QSKIP("permissions do not bind root");
        testing::TempTree t;
        t.Create({"a/x.txt", "b/y.txt", "c/z.txt"});
        // An empty permission set makes "b" unlistable for its owner.
        QFile::setPermissions(t.path() + "b", QFileDevice::Permissions());
        std::vector<UnreadDirectory> unread;
        const QStringList targets =
            CollectTargets(t.path(), {"*.txt", TargetKind::Files, SubdirWalk::IncludeSubdirs},
                           Listing::Drop, &unread)
                .targets;
        // Owner permissions come back before any check, so the tree can be removed even if a
        // comparison fails and returns early.
        QFile::setPermissions(t.path() + "b", QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner);
        QCOMPARE(targets, (QStringList{"a/x.txt", "c/z.txt"}));
        QCOMPARE(unread.size(), size_t(1));
        // The line is the relative path with a trailing slash, then " *" and the lower-case
        // reason.
        QCOMPARE(UnreadDirectoryLine(unread[0]),
                 QStringLiteral("b/ *cannot be read: permission denied"));
    }

    void directoriesThatCannotBeListedAreTold_data() {
        QTest::addColumn<int>("failingListing");  // 1: the directory itself, then a/, b/, c/
        QTest::addColumn<SubdirWalk>("walk");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("told");
        // %1 is filled with the tree's path in the test body, since that path is known only there.
        const QString itself = "The directory %1 cannot be read: permission denied.";
        // Listing 3 is b/, so only "b/y.txt" is missing and the walk goes on to c/.
        QTest::newRow("a subdirectory: the walk goes on")
            << 3 << SubdirWalk::IncludeSubdirs << QStringList{"top.txt", "a/x.txt", "c/z.txt"}
            << QStringList{"b/ *cannot be read: permission denied"};
        // When listing 1, the directory itself, fails, nothing is collected and the single report
        // names the whole directory, with or without subdirectories.
        QTest::newRow("the directory itself")
            << 1 << SubdirWalk::IncludeSubdirs << QStringList{} << QStringList{itself};
        QTest::newRow("the directory itself, no walk")
            << 1 << SubdirWalk::CurrentOnly << QStringList{} << QStringList{itself};
    }
    void directoriesThatCannotBeListedAreTold() {
        QFETCH(int, failingListing);
        QFETCH(SubdirWalk, walk);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, told);
        testing::TempTree t;
        t.Create({"top.txt", "a/x.txt", "b/y.txt", "c/z.txt"});
        // The third argument is the errno the chosen listing reports; Clear follows right after
        // the call, before any comparison can return.
        platform::faults::Arm(platform::faults::Call::ListDirectory, failingListing, EACCES);
        std::vector<UnreadDirectory> unread;
        const QStringList targets =
            CollectTargets(t.path(), {"*.txt", TargetKind::Files, walk}, Listing::Drop, &unread)
                .targets;
        platform::faults::Clear();
        QCOMPARE(targets, expected);
        QStringList lines;
        for (const UnreadDirectory& u : unread) {
            // An empty path marks the top directory itself. It is reported as a full message built
            // from the tree's path rather than as a relative line.
            lines << (u.path.isEmpty() ? UnreadDirectoryMessage(t.path(), u.failure)
                                       : UnreadDirectoryLine(u));
        }
        for (QString& line : told)
            if (line.contains("%1")) line = line.arg(t.path());
        QCOMPARE(lines, told);

        // The file list of a directory it cannot read is empty, and says why.
        const platform::Result<QStringList> listed = ListEntries(t.path(), {});
        QVERIFY(listed);
        QCOMPARE(*listed, (QStringList{"top.txt"}));
        // The fault is armed for listing 1 again, which is the only listing ListEntries makes.
        platform::faults::Arm(platform::faults::Call::ListDirectory, 1, EACCES);
        const platform::Result<QStringList> unreadable = ListEntries(t.path(), {});
        platform::faults::Clear();
        QVERIFY(!unreadable);
        QCOMPARE(unreadable.failure().error(), EACCES);
    }

    void pathsLongerThanTheSystemTakesAreCollected() {
        testing::TempTree t;
        const QString deep = t.CreateDeep(25, {"a b.txt"});
        // The encoded absolute path is longer than PATH_MAX, which is what this case needs. The
        // file must still be collected, with nothing reported as unread.
        QVERIFY(platform::EncodeName(t.path() + deep).size() > PATH_MAX);
        std::vector<UnreadDirectory> unread;
        const QStringList targets =
            CollectTargets(t.path(), {"*.txt", TargetKind::Files, SubdirWalk::IncludeSubdirs},
                           Listing::Drop, &unread)
                .targets;
        QCOMPARE(targets, QStringList{deep + "a b.txt"});
        QCOMPARE(unread.size(), size_t(0));
    }
};

QTEST_APPLESS_MAIN(TargetsTest)
#include "targets_test.moc"
