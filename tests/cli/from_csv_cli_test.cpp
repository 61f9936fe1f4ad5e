// "from-csv": a list of pairs renamed through the plan (a swap and a chain), previewed, logged and
// undone; failing pairs told with their reasons and nothing outside the directory touched; a list
// refused whole; standard input.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "core/run/rename_log.h"
#include "support/cli_runner.h"
#include "support/temp_tree.h"

namespace {

using testing::Cli;
using testing::CliOutcome;

// Every usage error (status 2) below ends with this line after its own message.
const QByteArray kTryHelp = "Try 'quorvel-cli --help' for more.\n";

}  // namespace

class FromCsvCliTest : public QObject {
    Q_OBJECT

  private:
    // Kept apart from every TempTree, so the list file is never renamed and never appears in the
    // entry lists compared.
    QTemporaryDir lists_;  // the lists live apart from the trees they rename

    // Every call rewrites the same list.csv and returns its full path, ready to pass to from-csv.
    QString List(const QByteArray& bytes) {
        const QString path = lists_.filePath("list.csv");
        testing::WriteFile(path, bytes);
        return path;
    }

  private slots:
    void initTestCase() { testing::SetUpCliTests(); }
    void init() { QFile::remove(LogFilePath()); }

    // a.txt and b.txt get different contents, so the swap can be checked by reading the files
    // back, not just by their names.
    void swapAndChainRoundTrip() {
        testing::TempTree tree;
        testing::WriteFile(tree.path() + "a.txt", "A");
        testing::WriteFile(tree.path() + "b.txt", "B");
        tree.Create({"c.txt", "sub/d.txt"});
        // With a byte-order mark and CRLF, as a spreadsheet writes it.
        const QString list = List(
            "\xEF\xBB\xBF"
            "a.txt,b.txt\r\nb.txt,a.txt\r\nc.txt,\"c, the third.txt\"\r\n"
            "sub,folder\r\nsub/d.txt,e.txt\r\n");
        const CliOutcome r = Cli({"-C", tree.path(), "-y", "from-csv", list});
        // The entry below the directory first, then the directory.
        QCOMPARE(r.out, QByteArray("sub/d.txt >> e.txt\na.txt >> b.txt\nb.txt >> a.txt\n"
                                   "c.txt >> c, the third.txt\nsub >> folder\n"));
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.status, 0);
        // After the swap, a.txt and b.txt hold each other's former content; the chain moved d.txt
        // out before sub became folder.
        QCOMPARE(tree.Entries(),
                 (QStringList{"a.txt", "b.txt", "c, the third.txt", "folder/", "folder/e.txt"}));
        QCOMPARE(testing::ReadFile(tree.path() + "a.txt"), QByteArray("B"));
        QCOMPARE(testing::ReadFile(tree.path() + "b.txt"), QByteArray("A"));
        // undo 1 reverses the whole logged block, swap, chain and directory rename alike, back to
        // the starting entries.
        QCOMPARE(Cli({"-y", "undo", "1"}).status, 0);
        QCOMPARE(tree.Entries(), (QStringList{"a.txt", "b.txt", "c.txt", "sub/", "sub/d.txt"}));
        QCOMPARE(testing::ReadFile(tree.path() + "a.txt"), QByteArray("A"));
    }

    void fromCsv_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QByteArray>("input");
        testing::AddOutcomeColumns();
        // -C points at dir inside the tree, with outside.txt beside it; before is the entry list
        // when a row renames nothing.
        const QStringList before{"dir/", "dir/a.txt", "dir/b.txt", "outside.txt"};
        // Refused and failing pairs do not stop the others: b.txt still becomes c.txt, the status
        // is 1, outside.txt is untouched, and the refused out-of-directory pairs come first in
        // both outputs.
        QTest::newRow("failing pairs with their reasons; nothing leaves the directory")
            << QStringList{"-y", "from-csv", "LIST"}
            << QByteArray(
                   "missing.txt,x.txt\na.txt,../x.txt\n../outside.txt,y.txt\n"
                   "/etc/hostname,y.txt\nb.txt,c.txt\n")
            << QByteArray() << 1
            << QByteArray(
                   "/etc/hostname >> y.txt\n../outside.txt >> y.txt\nmissing.txt >> x.txt\n"
                   "a.txt >> ../x.txt\nb.txt >> c.txt\n")
            << QByteArray(
                   "/etc/hostname >> y.txt *path outside the directory refused\n"
                   "../outside.txt >> y.txt *path outside the directory refused\n"
                   "missing.txt >> x.txt *no such file or directory\n"
                   "a.txt >> ../x.txt *a new name cannot hold \"/\": the entry stays in its "
                   "directory\n")
            << QStringList{"dir/", "dir/a.txt", "dir/c.txt", "outside.txt"};
        // "-" reads the list from standard input, and the last line needs no line break.
        QTest::newRow("dry run from standard input")
            << QStringList{"-n", "from-csv", "-"} << QByteArray() << QByteArray("a.txt,z.txt") << 0
            << QByteArray("a.txt >> z.txt\n") << QByteArray() << before;
        QTest::newRow("standard input is no terminal to ask on")
            << QStringList{"from-csv", "-"} << QByteArray() << QByteArray("a.txt,z.txt\n") << 3
            << QByteArray("a.txt >> z.txt\n")
            << QByteArray(
                   "Not confirmed: standard input is not a terminal (use --yes to rename, "
                   "--dry-run to only look).\n")
            << before;
        QTest::newRow("a line of three fields refuses the whole list")
            << QStringList{"-y", "from-csv", "LIST"} << QByteArray("a.txt,z.txt\nb.txt,y,z\n")
            << QByteArray() << 2 << QByteArray()
            << "quorvel-cli: from-csv: LIST: line 2 holds 3 field(s), not 2 (the old name, the "
               "new name); nothing was renamed\n" +
                   kTryHelp
            << before;
        QTest::newRow("a stray quote refuses the whole list")
            << QStringList{"-y", "from-csv", "LIST"} << QByteArray("a.txt,z.txt\nb\".txt,y\n")
            << QByteArray() << 2 << QByteArray()
            << "quorvel-cli: from-csv: LIST: line 2: a quote inside a field that does not start "
               "with one; nothing was renamed\n" +
                   kTryHelp
            << before;
        // A pair whose two names are equal is no rename; with none left the status is 0.
        QTest::newRow("nothing to rename")
            << QStringList{"-y", "from-csv", "LIST"} << QByteArray("a.txt,a.txt\n") << QByteArray()
            << 0 << QByteArray() << QByteArray("None of the file(s) required rename.\n") << before;
        QTest::newRow("no such list")
            << QStringList{"-y", "from-csv", "no such.csv"} << QByteArray() << QByteArray() << 2
            << QByteArray()
            << "quorvel-cli: from-csv: no such.csv: no such file or directory; nothing was "
               "renamed\n" +
                   kTryHelp
            << before;
        // A mask is a usage error with from-csv, since the list alone names the entries.
        QTest::newRow("a mask does not apply")
            << QStringList{"-y", "-m", "*.txt", "from-csv", "LIST"} << QByteArray("a.txt,z.txt\n")
            << QByteArray() << 2 << QByteArray()
            << "quorvel-cli: from-csv renames the entries its list names: --mask, --subdirs, "
               "--dir-mode and --select do not apply\n" +
                   kTryHelp
            << before;
    }
    void fromCsv() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, list);
        QFETCH(QByteArray, input);
        testing::TempTree tree;
        tree.Create({"dir/a.txt", "dir/b.txt", "outside.txt"});
        const QString path = List(list);
        // Puts the real path of the written list wherever an argument holds the LIST placeholder.
        args.replaceInStrings("LIST", path);
        testing::CliOutcome r = Cli(QStringList{"-C", tree.path() + "dir"} + args, input);
        // Error messages carry the real temporary path; mapping it back to LIST keeps the expected
        // texts fixed.
        r.err.replace(path.toUtf8(), "LIST");
        testing::CompareOutcome(r, tree);
    }
};

QTEST_APPLESS_MAIN(FromCsvCliTest)
#include "from_csv_cli_test.moc"
