/*
 * Checks the rename log: its per-user path, how names are percent-escaped and read back, and how
 * headers and pair lines are parsed. A log is a series of blocks, each made of a "<dir> time"
 * header, "OLD >> NEW" lines (failed ones ending in " *reason") and a "|" end line. ParseLogBlocks
 * splits the text, and FindLoggedBlock picks a block by index and header. ReadUndoBlock then turns
 * the block's renames into reversed pairs and refuses lines that leave the directory.
 */
#include "core/run/rename_log.h"

#include <QtTest>

#include "core/run/undo.h"
#include "platform/file_names.h"
#include "support/temp_tree.h"

namespace {

// Renders each undo pair as "OLD >> NEW" so rows can compare them as text.
QStringList Pairs(const UndoBlock& block) {
    QStringList out;
    for (const auto& p : block.pairs) out << p.oldPath + " >> " + p.newName;
    return out;
}

}  // namespace

class RenameLogTest : public QObject {
    Q_OBJECT
  private slots:
    // Runs once before the tests, so logPathIsPerUser reads the data directory set up here.
    void initTestCase() { testing::UseTemporaryHome(); }

    void logPathIsPerUser() {
        QCOMPARE(LogFilePath(),
                 QString::fromUtf8(qgetenv("XDG_DATA_HOME")) + "/Quorvel/quorvel.log");
    }

    void escaping_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain stays") << "My file (1).txt"
                                     << "My file (1).txt";
        QTest::newRow("accents stay")
            << QString::fromUtf8("na\xc3\xafve.txt") << QString::fromUtf8("na\xc3\xafve.txt");
        // Reserved characters and the percent sign itself become %XX in upper-case hex, so '%' is
        // written as %25 and reading back is unambiguous.
        QTest::newRow("reserved") << "a<b>c*d|e%f"
                                  << "a%3Cb%3Ec%2Ad%7Ce%25f";
        QTest::newRow("line breaks") << "a\r\nb"
                                     << "a%0D%0Ab";
        // The ">>" mark is escaped so a name cannot split a pair line, while spaces are kept.
        QTest::newRow("pair mark") << "x >> y"
                                   << "x %3E%3E y";
        // A name that is not valid UTF-8 is written as its raw byte, escaped.
        QTest::newRow("not utf-8") << platform::DecodeName("caf\xe9") << "caf%E9";
    }
    void escaping() {
        QFETCH(QString, name);
        QFETCH(QString, written);
        QCOMPARE(EscapeLogName(name), written);
        // Unescaping has to give back exactly the name that was escaped.
        QCOMPARE(UnescapeLogName(written), name);
    }

    void handEditedPercentStandsForItself() {
        // A '%' not followed by two hex digits is kept as it is, at the end as in "100%" or in the
        // middle as in "%zz%4".
        QCOMPARE(UnescapeLogName("100%"), QStringLiteral("100%"));
        QCOMPARE(UnescapeLogName("%zz%4"), QStringLiteral("%zz%4"));
    }

    void headerDirectory() {
        // The directory is the text between '<' and the first '>'; with no header, or no closing
        // '>', the result is empty.
        QCOMPARE(HeaderDirectory("<dir/> 1/2/26 9:00:00"), QStringLiteral("dir/"));
        QCOMPARE(HeaderDirectory("no header"), QString());
        QCOMPARE(HeaderDirectory("<unclosed"), QString());
    }

    void undoList() {
        testing::TempTree tree;
        const QString log = tree.path() + "q.log";
        QVERIFY(!*RenameLog(log).ReadHeaders());  // no log: nothing, the list keeps its entries
        QFile f(log);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<d/> t1\r\na >> b\r\n|\r\n<e/> t2\r\n|\r\n<f/> t3");
        f.close();
        // Headers with relative directories are still listed, and a header left without a line end
        // at the end of the file comes back as an empty string.
        QCOMPARE(**RenameLog(log).ReadHeaders(), (QStringList{"<d/> t1", "<e/> t2", ""}));
    }

    // A log saved with LF line ends (an editor did it), or partly so, reads as the log it was;
    // each operation counts the entries it renamed.
    void undoListAndCounts_data() {
        QTest::addColumn<QString>("log");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QList<qsizetype>>("counts");
        const QStringList two{"</w/> t1", "</v/> t2"};
        QTest::newRow("CR LF") << "</w/> t1\r\na >> b\r\nc >> d\r\n|\r\n</v/> t2\r\nx >> y\r\n|\r\n"
                               << two << QList<qsizetype>{2, 1};
        QTest::newRow("LF") << "</w/> t1\na >> b\nc >> d\n|\n</v/> t2\nx >> y\n|\n"
                            << two << QList<qsizetype>{2, 1};
        QTest::newRow("mixed") << "</w/> t1\na >> b\r\nc >> d\n|\r\n</v/> t2\r\nx >> y\n|\n"
                               << two << QList<qsizetype>{2, 1};
        // A swap through a temporary name counts its two entries once (a and b, not .t), the
        // failed pair counts none, so the blocks count 2 and 0.
        QTest::newRow("a cycle's entries once, failures and empty blocks none")
            << "</w/> t1\r\na >> .t\r\nb >> a\r\n.t >> b\r\nc >> d *file exists\r\n|\r\n"
               "</v/> t2\r\n|\r\n"
            << two << QList<qsizetype>{2, 0};
        // A rename undone within the same block leaves no entry renamed.
        QTest::newRow("renamed back within the block")
            << "</w/> t1\r\na >> b\r\nb >> a\r\n|\r\n"
            << QStringList{"</w/> t1"} << QList<qsizetype>{0};
        QTest::newRow("header without a line end")
            << "</w/> t1\na >> b\n|\n</v/> t2" << QStringList{"</w/> t1", ""}
            << QList<qsizetype>{1, 0};
    }
    void undoListAndCounts() {
        QFETCH(QString, log);
        QFETCH(QStringList, headers);
        QFETCH(QList<qsizetype>, counts);
        const std::vector<LoggedBlock> blocks = ParseLogBlocks(log.toUtf8());
        QCOMPARE(BlockHeaders(blocks), headers);
        QList<qsizetype> renamed;
        for (const LoggedBlock& block : blocks) renamed.append(RenamedCount(block));
        QCOMPARE(renamed, counts);
    }

    void findBlock_data() {
        QTest::addColumn<QString>("log");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("header");
        QTest::addColumn<int>("lookup");
        QTest::addColumn<QStringList>("pairs");
        QTest::addColumn<QStringList>("refused");
        // Undo pairs are reversed and the new name keeps the old path's directory, so "sub/e f >>
        // ef" becomes "sub/ef >> e f"; failed lines are skipped.
        QTest::newRow("failed pair skipped")
            << "</w/> t\r\na b >> ab\r\nc d >> cd *file exists\r\nsub/e f >> ef\r\n|\r\n"
            << 0 << "</w/> t" << int(UndoLookup::Found) << QStringList{"ab >> a b", "sub/ef >> e f"}
            << QStringList{};
        // Header matching ignores case, and index 5 with a single block still finds its only
        // matching header.
        QTest::newRow("header found regardless of case")
            << "</W/> T\r\nx >> y\r\n|\r\n"
            << 5 << "</w/> t" << int(UndoLookup::Found) << QStringList{"y >> x"} << QStringList{};
        // With two identical headers, the index picks the second block.
        QTest::newRow("selected block, not the first of that text")
            << "</w/> t\r\na >> b\r\n|\r\n</w/> t\r\nc >> d\r\n|\r\n"
            << 1 << "</w/> t" << int(UndoLookup::Found) << QStringList{"d >> c"} << QStringList{};
        QTest::newRow("LF line ends")
            << "</w/> t\na b >> ab\nc d >> cd *file exists\n|\n</w/> u\nx >> y\n|\n"
            << 0 << "</w/> t" << int(UndoLookup::Found) << QStringList{"ab >> a b"}
            << QStringList{};
        QTest::newRow("mixed line ends, the second block")
            << "</w/> t\r\na >> b\n|\r\n</w/> t\nc >> d\r\ne >> f\n|\n"
            << 1 << "</w/> t" << int(UndoLookup::Found) << QStringList{"d >> c", "f >> e"}
            << QStringList{};
        // Without a "|" line, the block ends at the next header or at the end of the text.
        QTest::newRow("no end line: up to the next header")
            << "</w/> t\r\na >> b\r\n</v/> u\r\nc >> d\r\n|\r\n"
            << 0 << "</w/> t" << int(UndoLookup::Found) << QStringList{"b >> a"} << QStringList{};
        QTest::newRow("no end line: up to the end")
            << "</w/> t\r\na >> b\r\nc >> d" << 0 << "</w/> t" << int(UndoLookup::Found)
            << QStringList{"b >> a", "d >> c"} << QStringList{};
        // The three lines through .t collapse into a swap of a and b, undone as two pairs between
        // the single renames.
        QTest::newRow("a swap through a temporary name among single renames")
            << "</w/> t\r\nx >> y\r\na >> .t\r\nb >> a\r\n.t >> b\r\np >> q\r\n|\r\n"
            << 0 << "</w/> t" << int(UndoLookup::Found)
            << QStringList{"y >> x", "a >> b", "b >> a", "q >> p"} << QStringList{};
        // In s/, c>>d then d>>c returns c to its own name, so it drops out, while the a and b swap
        // through .t stays.
        QTest::newRow("renames in a subdirectory, one back under its own name")
            << "</w/> t\r\ns/a >> .t\r\ns/b >> a\r\ns/c >> d\r\ns/.t >> b\r\ns/d >> "
               "c\r\ns/e >> f\r\n|\r\n"
            << 0 << "</w/> t" << int(UndoLookup::Found)
            << QStringList{"s/a >> b", "s/b >> a", "s/f >> e"} << QStringList{};
        QTest::newRow("escaped names") << "</w%3C/> t\r\na%2A b >> a%2Ab\r\n|\r\n"
                                       << 0 << "</w%3C/> t" << int(UndoLookup::Found)
                                       << QStringList{"a*b >> a* b"} << QStringList{};
        // Lines that climb out with "..", start at the root or contain "." parts are refused with
        // their reasons, and a new name with a slash is invalid; only ok>>fine is undone.
        QTest::newRow("edited lines that leave the directory")
            << "</w/> t\r\n../x >> y\r\n/etc/x >> y\r\na/./b >> c\r\nq >> a/b\r\nok >> "
               "fine\r\n|\r\n"
            << 0 << "</w/> t" << int(UndoLookup::Found) << QStringList{"fine >> ok"}
            << QStringList{"../x >> y *path outside the directory refused",
                           "/etc/x >> y *absolute path refused",
                           "a/./b >> c *path outside the directory refused",
                           "q >> a/b *invalid name"};
        QTest::newRow("header gone")
            << "</w/> t\r\n|\r\n"
            << 0 << "</v/> t" << int(UndoLookup::HeaderNotFound) << QStringList{} << QStringList{};
        // A header whose directory is not absolute counts as not found.
        QTest::newRow("relative directory refused")
            << "<w/> t\r\na >> b\r\n|\r\n"
            << 0 << "<w/> t" << int(UndoLookup::HeaderNotFound) << QStringList{} << QStringList{};
        // A block with nothing renamed is found but gives NothingToUndo.
        QTest::newRow("only failures")
            << "</w/> t\r\na >> b *file exists\r\n|\r\n"
            << 0 << "</w/> t" << int(UndoLookup::NothingToUndo) << QStringList{} << QStringList{};
        QTest::newRow("empty block")
            << "</w/> t\r\n|\r\n"
            << 0 << "</w/> t" << int(UndoLookup::NothingToUndo) << QStringList{} << QStringList{};
    }
    void findBlock() {
        QFETCH(QString, log);
        QFETCH(int, index);
        QFETCH(QString, header);
        QFETCH(int, lookup);
        QFETCH(QStringList, pairs);
        QFETCH(QStringList, refused);
        const std::vector<LoggedBlock> blocks = ParseLogBlocks(log.toUtf8());
        const LoggedBlock* found = FindLoggedBlock(blocks, index, header);
        UndoBlock block;
        // A null result from FindLoggedBlock is scored as HeaderNotFound, the same as a header
        // ReadUndoBlock rejects.
        QCOMPARE(int(found ? ReadUndoBlock(*found, &block) : UndoLookup::HeaderNotFound), lookup);
        QCOMPARE(Pairs(block), pairs);
        QCOMPARE(block.refusedLines, refused);
        // A found block's directory ends in a slash.
        if (lookup == int(UndoLookup::Found)) QCOMPARE(block.dirPath.right(1), QStringLiteral("/"));
    }

    void pairLineSides() {
        // The two sides split at " >> ", and the old side is unescaped, "%25" becoming "%".
        const std::optional<LogPairLine> line = ParsePairLine("sub/a%25 b.txt >> ab.txt");
        QVERIFY(line);
        QCOMPARE(line->from, QStringLiteral("sub/a% b.txt"));
        QCOMPARE(line->to, QStringLiteral("ab.txt"));
        QVERIFY(!line->failed);
        // A trailing " *reason" marks the pair failed; a line without " >> " gives no pair at all.
        QVERIFY(ParsePairLine("a >> b *file exists")->failed);
        QVERIFY(!ParsePairLine("no mark"));
    }
};

QTEST_APPLESS_MAIN(RenameLogTest)
#include "rename_log_test.moc"
