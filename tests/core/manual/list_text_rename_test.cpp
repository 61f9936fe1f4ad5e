/*
 * Tests the text-editor rename. FillNewNameText turns the entries into one line each, holding the
 * name without its last extension, and joins the lines with "\n". SplitNewNameText splits edited
 * text back into lines, and ListTextPairs pairs line i with entry i. RunListTextRename runs those
 * pairs at once on a temporary tree, sends failures to the fake front end and writes a log block.
 * KeepLineCount corrects an edit so the text keeps one line per entry. Each slot starts with the
 * log file removed, so a log comparison sees only that slot's block.
 */
#include "core/manual/list_text_rename.h"

#include <QRegularExpression>
#include <QtTest>

#include "core/run/rename_log.h"
#include "support/fake_front_end.h"
#include "support/temp_tree.h"

namespace {

// Same "OLD >> NEW" form as the runner's log lines, so expected rows read like the log.
QStringList Pairs(const std::vector<RenamePair>& pairs) {
    QStringList out;
    for (const auto& p : pairs) out << p.oldPath + " >> " + p.newName;
    return out;
}

// The log without its header lines' date and time, which belong to the moment of the run.
QByteArray LogWithoutTimes() {
    // The header is "<dir> date-time" followed by CR. The bracketed part is kept and the rest
    // becomes TIME. MultilineOption lets ^ and $ match at every line, and $ matches before "\n"
    // only, so the "\r" must be matched explicitly.
    static const QRegularExpression header(QStringLiteral("^(<[^>\r\n]*>) [^\r\n]+\r$"),
                                           QRegularExpression::MultilineOption);
    return QString::fromUtf8(testing::ReadFile(LogFilePath()))
        .replace(header, QStringLiteral("\\1 TIME\r"))
        .toUtf8();
}

}  // namespace

class ListTextRenameTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { testing::UseTemporaryHome(); }
    // Removing the log before every slot keeps blocks from earlier slots out of each comparison.
    void init() { QFile::remove(LogFilePath()); }

    void fillAndSplit() {
        // Lines are joined, not terminated: four entries give three "\n", and ".profile" gives the
        // empty last line because its whole name counts as the extension. An empty list gives a
        // null QString.
        QCOMPARE(FillNewNameText({"a.txt", "b.tar.gz", "readme", ".profile"}),
                 QStringLiteral("a\nb.tar\nreadme\n"));
        QCOMPARE(FillNewNameText({}), QString());
        // CRLF counts as one break, and a trailing break yields a final empty line, so "a\r\nb\n"
        // gives three lines. Empty text still gives one empty line.
        QCOMPARE(SplitNewNameText("a\r\nb\n"), (QStringList{"a", "b", ""}));
        QCOMPARE(SplitNewNameText(""), QStringList{""});
    }

    void pairs_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("expected");
        // "b" plus the inherited ".txt" is b.txt's own name, so that entry gets no pair.
        QTest::newRow("inherited extension; same base skipped")
            << QStringList{"a.txt", "b.txt"} << QStringList{"x", "b"}
            << QStringList{"a.txt >> x.txt"};
        QTest::newRow("typed extension wins")
            << QStringList{"a.txt"} << QStringList{"x.doc"} << QStringList{"a.txt >> x.doc"};
        QTest::newRow("full old name skipped")
            << QStringList{"a.txt"} << QStringList{"a.txt"} << QStringList{};
        // "A" differs from "a" only in case and is still renamed, so the comparison is case
        // sensitive.
        QTest::newRow("letter case counts")
            << QStringList{"a.txt"} << QStringList{"A"} << QStringList{"a.txt >> A.txt"};
        // Lines match entries by position: the blank second line drops b.txt, and "z" still pairs
        // with c.txt.
        QTest::newRow("blank line skipped, the next lines keep their entries")
            << QStringList{"a.txt", "b.txt", "c.txt"} << QStringList{"x", "", "z"}
            << QStringList{"a.txt >> x.txt", "c.txt >> z.txt"};
        QTest::newRow("entries without a line, lines without an entry")
            << QStringList{"a.txt", "b.txt"} << QStringList{"x"} << QStringList{"a.txt >> x.txt"};
        QTest::newRow("extra lines ignored")
            << QStringList{"a.txt"} << QStringList{"x", "y"} << QStringList{"a.txt >> x.txt"};
        QTest::newRow("no extension to inherit")
            << QStringList{"readme"} << QStringList{"notes"} << QStringList{"readme >> notes"};
        // The blank line leaves .profile alone; for .bashrc the whole name is the extension, so
        // "x" keeps it and becomes "x.bashrc".
        QTest::newRow("dot first: blank line, or the whole name is the extension")
            << QStringList{".profile", ".bashrc"} << QStringList{"", "x"}
            << QStringList{".bashrc >> x.bashrc"};
        // A line break in a name must not shift the lines of the entries after it.
        QTest::newRow("name with a line break, untouched")
            << QStringList{"a\nb.txt", "c.txt"} << QStringList{"a\uFFFDb", "c"} << QStringList{};
        QTest::newRow("name with a line break, edited")
            << QStringList{"a\nb.txt", "c.txt"} << QStringList{"ab", "d"}
            << QStringList{"a\nb.txt >> ab.txt", "c.txt >> d.txt"};
    }
    void pairs() {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, expected);
        QCOMPARE(Pairs(ListTextPairs(entries, lines)), expected);
    }

    void lineBreakInNameKeepsOneLinePerEntry() {
        const QStringList entries{"a\nb.txt", "c\r.txt", "d.txt"};
        // An LF in one name and a CR in another must not add lines: three entries still split into
        // three lines. Giving the filled text back unchanged produces no pair.
        QCOMPARE(SplitNewNameText(FillNewNameText(entries)).size(), 3);
        QVERIFY(ListTextPairs(entries, SplitNewNameText(FillNewNameText(entries))).empty());
    }

    // Lines "x", "b", "" and "b": a.txt becomes x.txt, b.txt is unchanged, c.txt is blank, and
    // d.txt to b.txt fails because b.txt exists. The run shows no preview and no message box; the
    // failure goes only to ui.errors.
    void renameRunsAtOnceWithErrorsAndLog() {
        testing::TempTree tree;
        tree.Create({"a.txt", "b.txt", "c.txt", "d.txt"});
        const QStringList entries{"a.txt", "b.txt", "c.txt", "d.txt"};
        testing::FakeFrontEnd ui;
        const RunResult result = RunListTextRename(
            {tree.path(), entries, SplitNewNameText("x\nb\n\nb"), Logging::On, {}}, ui);
        QCOMPARE(result.renamed, 1);
        QCOMPARE(result.failed, 1);
        QCOMPARE(ui.previews, 0);
        QVERIFY(ui.messages.isEmpty());
        QCOMPARE(ui.errors, QStringList{"d.txt >> b.txt *file exists"});
        QCOMPARE(tree.Entries(), (QStringList{"b.txt", "c.txt", "d.txt", "x.txt"}));
        // The block has a header, one CRLF line per attempted pair with " *reason" after a
        // failure, and "|" as its closing line.
        QCOMPARE(LogWithoutTimes(), "<" + tree.bytesPath() +
                                        "> TIME\r\n"
                                        "a.txt >> x.txt\r\n"
                                        "d.txt >> b.txt *file exists\r\n"
                                        "|\r\n");
        QCOMPARE(ui.logChanges, 1);
        QCOMPARE(ui.refreshes, 1);
    }

    // Lines that all keep their names (unchanged, blank, the whole name) leave no empty block.
    void nothingChangedWritesNoBlock() {
        testing::TempTree tree;
        tree.Create({"a.txt", "b.txt", "c.txt"});
        testing::FakeFrontEnd ui;
        // "a" gives a.txt's own name, "" is blank, and "c.txt" is the full name, so nothing
        // changes. The run reports NothingToDo and writes no header, yet the view is still
        // refreshed once.
        const RunResult result = RunListTextRename(
            {tree.path(), {"a.txt", "b.txt", "c.txt"}, {"a", "", "c.txt"}, Logging::On, {}}, ui);
        QCOMPARE(result.status, RunStatus::NothingToDo);
        QCOMPARE(LogWithoutTimes(), QByteArray());
        QCOMPARE(ui.logChanges, 0);
        QVERIFY(ui.messages.isEmpty());
        QCOMPARE(tree.Entries(), (QStringList{"a.txt", "b.txt", "c.txt"}));
        QCOMPARE(ui.refreshes, 1);
    }

    void keepLineCount_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("expectedText");  // null: no correction
        QTest::addColumn<int>("expectedCaret");
        // The caret is where it sits after the user's edit, and entries is the number of lines the
        // text must keep.
        QTest::newRow("counts equal") << "ab\ncd" << 1 << 2 << QString() << 0;
        QTest::newRow("enter at the end of the first line: start of the next")
            << "ab\n\ncd" << 3 << 2 << "ab\ncd" << 3;
        QTest::newRow("enter inside a line: one character further")
            << "a\nb\ncd" << 2 << 2 << "ab\ncd" << 2;
        QTest::newRow("enter at the end of the text") << "ab\ncd\n" << 6 << 2 << "ab\ncd" << 5;
        // Backspace removed the break. It is put back at caret 2, which is then the end of "ab".
        QTest::newRow("backspace at the start of a line: end of the line before")
            << "abcd" << 2 << 2 << "ab\ncd" << 2;
        // The pasted break between "abx" and "y" is removed, so caret 5 after "y" moves back by
        // one to 4.
        QTest::newRow("paste of two lines joins them") << "abx\ny\ncd" << 5 << 2 << "abxy\ncd" << 4;
        // Deleting a selection joined three lines into one. Two breaks return at caret 1, which
        // stays at the end of "a".
        QTest::newRow("selection over three lines deleted") << "af" << 1 << 3 << "a\n\nf" << 1;
        // With zero entries any text is emptied and the caret goes to 0. Empty text needs no
        // correction.
        QTest::newRow("no entry: the text goes") << "x" << 1 << 0 << "" << 0;
        QTest::newRow("no entry, empty text") << "" << 0 << 0 << QString() << 0;
    }
    void keepLineCount() {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(int, entries);
        QFETCH(QString, expectedText);
        QFETCH(int, expectedCaret);
        const auto edited = KeepLineCount(text, caret, entries);
        // A result must exist exactly when the row gives a non-null expected text; only then are
        // text and caret compared.
        QCOMPARE(edited.has_value(), !expectedText.isNull());
        if (!edited) return;
        QCOMPARE(edited->text, expectedText);
        QCOMPARE(edited->caret, expectedCaret);
    }
};

QTEST_APPLESS_MAIN(ListTextRenameTest)
#include "list_text_rename_test.moc"
