// The "&Simple" tab: the new-name text beside the file list, its one-line-per-entry rule under
// Enter and Backspace, line and entry selection both ways, and the rename with its skip rules,
// inherited extension, Errors lines and log block.
#include "app/simple_tab.h"

#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <memory>

#include "app/log_tab.h"
#include "core/run/rename_log.h"
#include "window_test_support.h"

using testing::TempTree;

// Each test opens the window on a temporary tree and works on the simple tab's text beside
// lstFile[0]. The rename button runs without a preview, so no answer handler is armed.
class SimpleTabTest : public QObject, private testing::WindowFixture {
    Q_OBJECT

  private:
    Main* Start(const TempTree& tree) { return testing::StartWindow(&window_, tree.path()); }
    // Opens the window and shows it. Tests that send mouse clicks or keys use this, because those
    // need a visible widget with real geometry.
    Main* StartShown(const TempTree& tree) {
        return testing::StartShownWindow(&window_, tree.path());
    }
    QPlainTextEdit* Text() const { return window_->simpleTab->txtFile; }
    QStringList Listed() const {
        return qobject_cast<QStringListModel*>(window_->lstFile[0]->model())->stringList();
    }
    // Moves the caret to an absolute position in the text with nothing selected.
    void PlaceCaret(int position) {
        QTextCursor cursor = Text()->textCursor();
        cursor.setPosition(position);
        Text()->setTextCursor(cursor);
    }
    // The cursor is moved one character past the start of the line, so the point clicked falls
    // inside that line's text rather than at its left edge. On an empty line this move would reach
    // the start of the next line.
    void ClickLine(int line) {
        QTextCursor at(Text()->document()->findBlockByNumber(line));
        at.movePosition(QTextCursor::Right);
        QTest::mouseClick(Text()->viewport(), Qt::LeftButton, {}, Text()->cursorRect(at).center());
    }
    void Rename() { window_->findChild<QPushButton*>("cmdRename")->click(); }

  private slots:
    void initTestCase() { testing::UseTemporaryHome(); }
    void init() { QFile::remove(LogFilePath()); }
    void cleanup() { CloseWindow(); }

    // The text drops only the last extension of each name. ".profile" becomes an empty first line,
    // "b.tar.gz" becomes "b.tar" and "readme" stays as it is. sub/x.txt is absent because
    // subdirectories are off. Returning to tab 0 rebuilds the text from the directory, so a file
    // created while another tab was current shows up.
    void textHoldsEachNameWithoutExtension() {
        TempTree tree;
        tree.Create({"b.tar.gz", "a.txt", "readme", ".profile", "sub/x.txt"});
        Main* w = Start(tree);
        QVERIFY(w);
        QCOMPARE(Listed(), (QStringList{".profile", "a.txt", "b.tar.gz", "readme"}));
        QCOMPARE(Text()->toPlainText(), QStringLiteral("\na\nb.tar\nreadme"));
        QVERIFY(Text()->isEnabled());

        // Edits are lost when the list is reloaded.
        Text()->setPlainText(QStringLiteral("p\nq\nr\ns"));
        w->findChild<QPushButton*>("cmdReload")->click();
        QCOMPARE(Text()->toPlainText(), QStringLiteral("\na\nb.tar\nreadme"));

        // The list of another tab leaves the text alone; coming back rebuilds it.
        w->SSTab->setCurrentIndex(1);
        tree.Create({"c.txt"});
        w->SSTab->setCurrentIndex(0);
        QCOMPARE(Text()->toPlainText(), QStringLiteral("\na\nb.tar\nc\nreadme"));
    }

    // After a reload finds no files, the text is cleared and disabled.
    void emptyListDisablesTheText() {
        TempTree tree;
        tree.Create({"only.txt"});
        Main* w = Start(tree);
        QVERIFY(w);
        QVERIFY(Text()->isEnabled());
        QFile::remove(tree.path() + "only.txt");
        w->findChild<QPushButton*>("cmdReload")->click();
        QCOMPARE(Text()->toPlainText(), QString());
        QVERIFY(!Text()->isEnabled());
    }

    // Each row gives the files, the typed text, the sorted entries afterwards, and the pair lines
    // expected in the log block. For example, in the first row "x" gives a.txt the inherited .txt
    // and so renames it to x.txt, while "b" equals b.txt without its extension and is skipped. In
    // the blank-line row the first line is empty, so a.txt stays, and the third line still maps to
    // c.txt.
    void renameRules_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QByteArray>("pairLines");

        QTest::newRow("inherited extension, unchanged line skipped")
            << QStringList{"a.txt", "b.txt"} << "x\nb" << QStringList{"b.txt", "x.txt"}
            << QByteArray("a.txt >> x.txt\r\n");
        QTest::newRow("typed extension wins")
            << QStringList{"a.txt"} << "x.doc" << QStringList{"x.doc"}
            << QByteArray("a.txt >> x.doc\r\n");
        QTest::newRow("full old name skipped")
            << QStringList{"a.txt"} << "a.txt" << QStringList{"a.txt"} << QByteArray();
        QTest::newRow("letter case counts") << QStringList{"a.txt"} << "A" << QStringList{"A.txt"}
                                            << QByteArray("a.txt >> A.txt\r\n");
        QTest::newRow("blank line skipped, later lines keep their entries")
            << QStringList{"a.txt", "b.txt", "c.txt"} << "\nb\nz"
            << QStringList{"a.txt", "b.txt", "z.txt"} << QByteArray("c.txt >> z.txt\r\n");
        QTest::newRow("last extension inherited")
            << QStringList{"b.tar.gz"} << "c" << QStringList{"c.gz"}
            << QByteArray("b.tar.gz >> c.gz\r\n");
        QTest::newRow("no-break space kept as it is")
            << QStringList{"a\u00a0b.txt"} << "a\u00a0b" << QStringList{"a\u00a0b.txt"}
            << QByteArray();
        QTest::newRow("nothing changed: no block")
            << QStringList{"a.txt", "b"} << "a\nb" << QStringList{"a.txt", "b"} << QByteArray();
    }
    // A header line holding the directory comes first. Dropping everything up to the first CRLF
    // leaves only the pair lines and the "|" terminator to compare. The final check shows the text
    // is rebuilt with one line per listed entry.
    void renameRules() {
        QFETCH(QStringList, files);
        QFETCH(QString, text);
        QFETCH(QStringList, after);
        QFETCH(QByteArray, pairLines);
        TempTree tree;
        tree.Create(files);
        Main* w = Start(tree);
        QVERIFY(w);
        Text()->setPlainText(text);
        Rename();

        QCOMPARE(tree.Entries(), after);
        QCOMPARE(Errors(), QString());
        // No preview, no message; one log block (none when no name changes), then the list and
        // the text are rebuilt.
        const QByteArray log = testing::ReadFile(LogFilePath());
        if (pairLines.isEmpty()) {
            QCOMPARE(log, QByteArray());
            QCOMPARE(w->logTab->lstUndo->count(), 0);
        } else {
            QVERIFY2(log.startsWith("<" + tree.path().toUtf8() + "> "), log.constData());
            QCOMPARE(log.mid(log.indexOf("\r\n") + 2), pairLines + "|\r\n");
            QCOMPARE(w->logTab->lstUndo->count(), 1);
        }
        QCOMPARE(Listed(), after);
        QCOMPARE(Text()->document()->blockCount(), int(after.size()));
    }

    void failedRenameGoesToTheErrorsBox() {
        TempTree tree;
        tree.Create({"a.txt", "b.txt", "c.txt"});
        Main* w = Start(tree);
        QVERIFY(w);
        Text()->setPlainText(QStringLiteral("b\nb\nd"));
        Rename();
        QCOMPARE(tree.Entries(), (QStringList{"a.txt", "b.txt", "d.txt"}));
        QCOMPARE(Errors(), QStringLiteral("a.txt >> b.txt *file exists\n"));
        QVERIFY(testing::ReadFile(LogFilePath())
                    .endsWith("\r\na.txt >> b.txt *file exists\r\nc.txt >> d.txt\r\n|\r\n"));
    }

    // With logging off the rename still happens, but no log file is created and no undo row is
    // added.
    void withoutLoggingNoBlock() {
        TempTree tree;
        tree.Create({"a.txt"});
        Main* w = Start(tree);
        QVERIFY(w);
        w->logTab->chkLogging->setChecked(false);
        Text()->setPlainText(QStringLiteral("x"));
        Rename();
        QCOMPARE(tree.Entries(), QStringList{"x.txt"});
        QVERIFY(!QFileInfo::exists(LogFilePath()));
        QCOMPARE(w->logTab->lstUndo->count(), 0);
    }

    // Each row gives the caret position, the key and modifiers, and the expected text, caret
    // position and whether the change was a correction. In "abcd\nx", position 4 is the end of the
    // first line and position 5 the start of the second. Enter never splits a line, and Backspace
    // at position 5 moves the caret to 4 without joining the lines. A colon is dropped and the
    // caret stays put.
    void keysKeepOneLinePerEntry_data() {
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caretAfter");
        QTest::addColumn<bool>("corrected");
        // The text is "abcd\nx".
        QTest::newRow("Enter at the end of a line goes to the next line")
            << 4 << int(Qt::Key_Return) << 0 << "abcd\nx" << 5 << true;
        QTest::newRow("Enter in the middle of a line moves one further")
            << 2 << int(Qt::Key_Return) << 0 << "abcd\nx" << 3 << true;
        QTest::newRow("Shift+Enter as Enter")
            << 4 << int(Qt::Key_Return) << int(Qt::ShiftModifier) << "abcd\nx" << 5 << true;
        QTest::newRow("Backspace at the start of a line goes to the end of the one before")
            << 5 << int(Qt::Key_Backspace) << 0 << "abcd\nx" << 4 << true;
        QTest::newRow("Delete at the end of a line changes nothing")
            << 4 << int(Qt::Key_Delete) << 0 << "abcd\nx" << 4 << true;
        QTest::newRow("Backspace inside a line edits it")
            << 3 << int(Qt::Key_Backspace) << 0 << "abd\nx" << 2 << false;
        QTest::newRow("refused character dropped")
            << 2 << int(Qt::Key_Colon) << 0 << "abcd\nx" << 2 << false;
    }
    // Every row must leave exactly two lines, one per listed entry.
    void keysKeepOneLinePerEntry() {
        QFETCH(int, caret);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(int, caretAfter);
        QFETCH(bool, corrected);
        TempTree tree;
        tree.Create({"abcd.txt", "x.txt"});
        QVERIFY(StartShown(tree));
        PlaceCaret(caret);
        QTest::keyClick(Text(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(Text()->toPlainText(), text);
        QCOMPARE(Text()->textCursor().position(), caretAfter);
        QCOMPARE(Text()->document()->blockCount(), 2);
        // A correction cannot be undone into a wrong line count.
        if (corrected) QVERIFY(!Text()->document()->isUndoAvailable());
    }

    // ClickLine selects the whole first line, and the colon in "n:ew" is dropped, leaving "new".
    // Enter moves to the start of the second line without splitting it, so "c.doc" is inserted
    // before "b" and gives "c.docb". The typed extension ".docb" then wins over the inherited one,
    // while "new" inherits .txt.
    void typedNameRenames() {
        TempTree tree;
        tree.Create({"a.txt", "b.txt"});
        QVERIFY(StartShown(tree));
        ClickLine(0);  // the whole line is selected: typing replaces it
        QTest::keyClicks(Text(), QStringLiteral("n:ew"));
        QTest::keyClick(Text(), Qt::Key_Return);
        QTest::keyClicks(Text(), QStringLiteral("c.doc"));
        QCOMPARE(Text()->toPlainText(), QStringLiteral("new\nc.docb"));
        Rename();
        QCOMPARE(tree.Entries(), (QStringList{"c.docb", "new.txt"}));
    }

    void lineAndEntrySelectEachOther() {
        TempTree tree;
        tree.Create({"one.txt", "two.txt", "three.txt"});
        Main* w = StartShown(tree);
        QVERIFY(w);
        QListView* list = w->lstFile[0];

        ClickLine(2);
        QCOMPARE(list->currentIndex().row(), 2);
        QCOMPARE(Text()->textCursor().selectedText(), QStringLiteral("two"));

        PlaceCaret(1);
        QTest::keyClick(Text(), Qt::Key_Down);
        QCOMPARE(list->currentIndex().row(), 1);
        QCOMPARE(Text()->textCursor().selectedText(), QStringLiteral("three"));
        QTest::keyClick(Text(), Qt::Key_Up);
        QCOMPARE(list->currentIndex().row(), 0);
        QCOMPARE(Text()->textCursor().selectedText(), QStringLiteral("one"));

        const QRect third = list->visualRect(list->model()->index(2, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center());
        QCOMPARE(Text()->textCursor().selectedText(), QStringLiteral("two"));
    }

    // Each row gives a control's object name, its visible name and its tooltip; an empty hint
    // means the control has none.
    void namesAndHints_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hint");
        QTest::newRow("new names") << "txtFile"
                                   << "New Name" << QString();
        QTest::newRow("rename") << "cmdRename"
                                << "Rename <<----------"
                                << "Rename the file(s)";
        QTest::newRow("reload") << "cmdReload"
                                << "Refresh <<--------"
                                << "Reload the lists";
        QTest::newRow("update check")
            << "cmdCheckVersion"
            << "Check For Update"
            << "Check for a newer version of Quorvel (requires internet connection)";
        QTest::newRow("about") << "cmdAbout"
                               << "About"
                               << "Information about Quorvel";
    }
    // An empty tree is enough, since names and tooltips do not depend on files; CheckNameAndHint
    // does the comparison.
    void namesAndHints() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, hint);
        TempTree tree;
        Main* w = StartShown(tree);
        QVERIFY(w);
        testing::CheckNameAndHint(w, control, name, hint);
    }

    // Sorting makes the check independent of the order findChildren returns. The comparison
    // requires exactly these five labels on the tab.
    void ruleLabels() {
        TempTree tree;
        QVERIFY(Start(tree));
        QStringList texts;
        for (auto* label : window_->simpleTab->findChildren<QLabel*>()) texts.append(label->text());
        // The captions of the two columns, the echo of the mask beside the old names, the rules.
        texts.sort();
        QCOMPARE(texts,
                 (QStringList{"(*.*)",
                              "Names without an extension will inherit the old name's "
                              "extension.",
                              "New Name", "Old Name", "Same or blank names will be ignored."}));
    }
};

// QTEST_MAIN supplies main with an application object. The moc include is needed because the
// Q_OBJECT class lives in this .cpp.
QTEST_MAIN(SimpleTabTest)
#include "simple_tab_test.moc"
