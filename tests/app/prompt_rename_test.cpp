// "&Prompt Rename" through the window: the walk over the targets with Enter, the skip rules and the
// inherited extension, "&Quit" and the other ways out, subdirectories, directory mode (deepest
// first), failures in the Errors box, one log block per opening, the reload, and the messages when
// there is nothing to ask for.
#include "app/prompt_rename.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <memory>

#include "app/log_tab.h"
#include "core/run/rename_log.h"
#include "window_test_support.h"

using testing::Shown;
using testing::TempTree;

namespace {

// What the window showed for one target.
struct Asked {
    // The "n of m" text, n counting from 1 over every target, skipped ones included.
    QString count;
    QString oldName;
    // The proposed new name the box offers for this target.
    QString proposal;
    // The part of the proposal that is selected; the tests expect all of it, so typing replaces
    // it.
    QString selected;
};

// Takes a snapshot of the four widgets, so later targets can be checked after the walk is over.
Asked Look(const PromptRename* prompt) {
    return {prompt->lbFileCount->text(), prompt->txtOldName->text(), prompt->txtNewName->text(),
            prompt->txtNewName->selectedText()};
}

// Types `text` over the selected proposal (nothing: empties the box) and presses Enter.
void Answer(PromptRename* prompt, const QString& text) {
    QLineEdit* box = prompt->txtNewName;
    // Selecting everything makes the typed text replace the proposal instead of adding to it.
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    else
        QTest::keyClicks(box, text);
    // Return submits the answer and moves to the next target, or closes the window after the last
    // one.
    QTest::keyClick(box, Qt::Key_Return);
}

}  // namespace

// window_ and CloseWindow come from the WindowFixture base, since this class declares neither.
class PromptRenameTest : public QObject, private testing::WindowFixture {
    Q_OBJECT

  private:
    // Both flags are reset by each Prompt call: opened_ is set once a PromptRename window appears,
    // closed_ when it was gone by the time the steps returned.
    bool opened_ = false;
    bool closed_ = false;

    // Returns null when the window could not be started; every caller checks it with QVERIFY.
    Main* Start(const TempTree& tree) { return testing::StartWindow(&window_, tree.path(), 1); }
    // Clicks "&Prompt Rename" and lets `steps` work the window; records whether it closed.
    void Prompt(const std::function<void(PromptRename*)>& steps) {
        // Reset first, so each Prompt reports only its own opening.
        opened_ = false;
        closed_ = false;
        // Installed before the click, so it is in place when the dialog opens.
        testing::OnNextModal(window_.get(), [this, steps](QWidget* modal) {
            auto* prompt = qobject_cast<PromptRename*>(modal);
            // Any other modal window is passed over, which leaves both flags false.
            if (!prompt) return;
            opened_ = true;
            steps(prompt);
            // Taken before the forced close below, so closed_ tells only what the steps did.
            closed_ = !prompt->isVisible();
            if (!closed_) prompt->close();  // never left hanging
        });
        window_->findChild<QPushButton*>("cmdPromptRn")->click();
    }
    QStringList Listed() const {
        // Reads the names shown in lstFile[1], whose model must be a QStringListModel for the cast
        // to give a list.
        return qobject_cast<QStringListModel*>(window_->lstFile[1]->model())->stringList();
    }
    // The log without its header lines' date and time: the blocks' pair lines and end lines.
    QByteArray LogBody() const {
        QByteArray body;
        for (const QByteArray& line : testing::ReadFile(LogFilePath()).split('\n')) {
            // Header lines start with '<' and carry the folder and the date and time, so a fixed
            // "<header>" line keeps the comparison stable.
            if (line.startsWith('<'))
                body += "<header>\n";
            else if (!line.isEmpty())
                body += line.chopped(line.endsWith('\r') ? 1 : 0) + '\n';
        }
        return body;
    }

  private slots:
    void initTestCase() { testing::UseTemporaryHome(); }
    void init() { QFile::remove(LogFilePath()); }
    void cleanup() { CloseWindow(); }

    void threeTargetsOneAfterAnother() {
        TempTree tree;
        tree.Create({"a.txt", "b.txt", "c.txt"});
        Main* w = Start(tree);
        QVERIFY(w);
        QList<Asked> asked;
        QString title;
        bool oldNameDisabled = false;
        Prompt([&](PromptRename* prompt) {
            title = prompt->windowTitle();
            oldNameDisabled = !prompt->txtOldName->isEnabled();
            asked.append(Look(prompt));
            Answer(prompt, "x");  // renames a.txt to x.txt at once
            asked.append(Look(prompt));
            QTest::keyClick(prompt->txtNewName, Qt::Key_Return);  // b.txt unchanged: skipped
            asked.append(Look(prompt));
            Answer(prompt, "");  // emptied: skipped, and the last target closes the window
        });
        // The window closed by itself after the third and last target.
        QVERIFY(closed_);
        QCOMPARE(title, QStringLiteral("Rename"));
        QVERIFY(oldNameDisabled);
        QCOMPARE(asked.size(), 3);
        QCOMPARE(asked[0].count, QStringLiteral("1 of 3"));
        QCOMPARE(asked[0].oldName, QStringLiteral("a.txt"));
        // The whole old name is selected, extension included.
        QCOMPARE(asked[0].selected, QStringLiteral("a.txt"));
        QCOMPARE(asked[1].count, QStringLiteral("2 of 3"));
        QCOMPARE(asked[1].oldName, QStringLiteral("b.txt"));
        QCOMPARE(asked[1].selected, QStringLiteral("b.txt"));
        QCOMPARE(asked[2].count, QStringLiteral("3 of 3"));
        QCOMPARE(asked[2].oldName, QStringLiteral("c.txt"));

        // b.txt stayed unchanged by Enter, and c.txt was skipped when its box was emptied.
        QCOMPARE(tree.Entries(), (QStringList{"b.txt", "c.txt", "x.txt"}));
        QCOMPARE(Listed(), (QStringList{"b.txt", "c.txt", "x.txt"}));
        // Only a real rename writes a pair line; "|" ends the block.
        QCOMPARE(LogBody(), QByteArray("<header>\na.txt >> x.txt\n|\n"));
        // The header names the folder in angle brackets, followed by a space.
        QVERIFY(testing::ReadFile(LogFilePath()).startsWith("<" + tree.path().toUtf8() + "> "));
        // One undo entry for the one opening.
        QCOMPARE(w->logTab->lstUndo->count(), 1);
        QCOMPARE(Errors(), QString());
    }

    void skipRulesAndInheritedExtension_data() {
        QTest::addColumn<QString>("old");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("after");
        // "b" gets the old .txt added back, which gives the old name again, so nothing is renamed.
        QTest::newRow("the name without its extension: skipped") << "b.txt"
                                                                 << "b" << QStringList{"b.txt"};
        QTest::newRow("the name itself: skipped") << "b.txt"
                                                  << "b.txt" << QStringList{"b.txt"};
        // An answer without an extension takes the old one: x becomes x.txt.
        QTest::newRow("no extension: the old one") << "a.txt"
                                                   << "x" << QStringList{"x.txt"};
        // An answer with an extension keeps it and drops .txt.
        QTest::newRow("an extension of its own") << "a.txt"
                                                 << "x.doc" << QStringList{"x.doc"};
        // A change of letter case alone still counts as a new name.
        QTest::newRow("letter case counts") << "a.txt"
                                            << "A" << QStringList{"A.txt"};
        QTest::newRow("a character the name box filters elsewhere")
            << "a.txt"
            << "x?" << QStringList{"x?.txt"};
    }
    void skipRulesAndInheritedExtension() {
        QFETCH(QString, old);
        QFETCH(QString, answer);
        QFETCH(QStringList, after);
        TempTree tree;
        // A single file, so the one answer ends the walk and closes the window.
        tree.Create({old});
        QVERIFY(Start(tree));
        Prompt([&](PromptRename* prompt) { Answer(prompt, answer); });
        QVERIFY(closed_);
        QCOMPARE(tree.Entries(), after);
    }

    void quitAndTheOtherWaysOutWriteTheBlock_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("Quit") << "quit";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("close box") << "close";
    }
    void quitAndTheOtherWaysOutWriteTheBlock() {
        QFETCH(QString, way);
        TempTree tree;
        tree.Create({"a.txt", "b.txt", "c.txt"});
        Main* w = Start(tree);
        QVERIFY(w);
        tree.Create({"new.txt"});  // listed only once the list is reloaded
        QString secondAsked;
        Prompt([&](PromptRename* prompt) {
            // a.txt is renamed first, so the block has a pair to keep when the window is left
            // early.
            Answer(prompt, "x");
            secondAsked = prompt->txtOldName->text();
            if (way == "quit")
                prompt->Command2->click();
            else if (way == "escape")
                QTest::keyClick(prompt->txtNewName, Qt::Key_Escape);
            else
                prompt->close();
        });
        QVERIFY(closed_);
        // After a.txt the walk had moved on to b.txt when the window was left.
        QCOMPARE(secondAsked, QStringLiteral("b.txt"));
        QCOMPARE(tree.Entries(), (QStringList{"b.txt", "c.txt", "new.txt", "x.txt"}));
        // Every way out writes the pair and the end line, just as a finished walk does.
        QCOMPARE(LogBody(), QByteArray("<header>\na.txt >> x.txt\n|\n"));
        QCOMPARE(w->logTab->lstUndo->count(), 1);
        // new.txt is listed now, so the file list was reloaded after the window closed.
        QCOMPARE(Listed(), (QStringList{"b.txt", "c.txt", "new.txt", "x.txt"}));
    }

    void everyOpeningIsOneBlockEvenWithNothingRenamed() {
        TempTree tree;
        tree.Create({"a.txt"});
        Main* w = Start(tree);
        QVERIFY(w);
        // Quit at the first target, so this block holds only the header and the end line.
        Prompt([&](PromptRename* prompt) { prompt->Command2->click(); });
        Prompt([&](PromptRename* prompt) { Answer(prompt, "y"); });
        QCOMPARE(LogBody(), QByteArray("<header>\n|\n<header>\na.txt >> y.txt\n|\n"));
        // The empty opening still counts as one undo entry.
        QCOMPARE(w->logTab->lstUndo->count(), 2);

        // Without logging nothing is written, and the list is still reloaded.
        w->logTab->chkLogging->setChecked(false);
        // Made after the last reload, so seeing it listed proves a new reload.
        tree.Create({"later.txt"});
        Prompt([&](PromptRename* prompt) { prompt->Command2->click(); });
        // The log is unchanged: the third opening wrote no block.
        QCOMPARE(LogBody(), QByteArray("<header>\n|\n<header>\na.txt >> y.txt\n|\n"));
        QCOMPARE(Listed(), (QStringList{"later.txt", "y.txt"}));
    }

    void subdirectoryTargetKeepsItsDirectory() {
        TempTree tree;
        tree.Create({"t.txt", "sub/a.txt"});
        Main* w = Start(tree);
        QVERIFY(w);
        // chkSubdirs[0] brings the files of sub/ into the targets.
        w->chkSubdirs[0]->click();
        QList<Asked> asked;
        Prompt([&](PromptRename* prompt) {
            QTest::keyClick(prompt->txtNewName, Qt::Key_Return);  // t.txt skipped
            asked.append(Look(prompt));
            Answer(prompt, "y");
        });
        QCOMPARE(asked.size(), 1);
        // The old name shows its path below the folder, while the proposal is the bare file name.
        QCOMPARE(asked[0].oldName, QStringLiteral("sub/a.txt"));
        QCOMPARE(asked[0].proposal, QStringLiteral("a.txt"));
        QCOMPARE(asked[0].count, QStringLiteral("2 of 2"));
        // The renamed file stays in sub/.
        QCOMPARE(tree.Entries(), (QStringList{"sub/", "sub/y.txt", "t.txt"}));
        // The log pairs the old path with the bare new name.
        QCOMPARE(LogBody(), QByteArray("<header>\nsub/a.txt >> y.txt\n|\n"));
    }

    void directoryModeAsksForTheDeepestFirst() {
        TempTree tree;
        // Entries ending in "/" are directories.
        tree.Create({"p/q/r/", "s/", "top.txt"});
        Main* w = Start(tree);
        QVERIFY(w);
        w->chkSubdirs[0]->click();
        // Directory mode makes the directories the targets; top.txt is never asked for.
        w->findChild<QCheckBox*>("chkDirRename")->click();
        QStringList order;
        Prompt([&](PromptRename* prompt) {
            order.append(prompt->txtOldName->text());  // p/q/r
            // r is renamed first, so the path p/q asked for next still exists.
            Answer(prompt, "r2");
            order.append(prompt->txtOldName->text());  // p/q
            QTest::keyClick(prompt->txtNewName, Qt::Key_Return);
            order.append(prompt->txtOldName->text());  // s
            QTest::keyClick(prompt->txtNewName, Qt::Key_Return);
            order.append(prompt->txtOldName->text());  // p
            Answer(prompt, "p2");
        });
        QVERIFY(closed_);
        // The walk lists p and s, then what lies below p; every directory comes after its own.
        QCOMPARE(order, (QStringList{"p/q/r", "p/q", "s", "p"}));
        // p is renamed after everything below it, so q and r2 end up under p2.
        QCOMPARE(tree.Entries(), (QStringList{"p2/", "p2/q/", "p2/q/r2/", "s/", "top.txt"}));
        QCOMPARE(Errors(), QString());
        // After the reload the list holds the top-level directories, p under its new name.
        QCOMPARE(Listed(), (QStringList{"p2", "s"}));
    }

    void failedRenameIsAnErrorsLineAndTheWalkGoesOn() {
        TempTree tree;
        tree.Create({"a.txt", "b.txt", "taken.txt"});
        Main* w = Start(tree);
        QVERIFY(w);
        QString next;
        Prompt([&](PromptRename* prompt) {
            // taken.txt already exists, so this rename fails, yet the walk goes on to b.txt.
            Answer(prompt, "taken");
            next = prompt->txtOldName->text();
            Answer(prompt, "c");
        });
        QCOMPARE(next, QStringLiteral("b.txt"));
        // The failure line is the pair, a space, then * and the reason.
        QCOMPARE(Errors(), QStringLiteral("a.txt >> taken.txt *file exists\n"));
        QCOMPARE(tree.Entries(), (QStringList{"a.txt", "c.txt", "taken.txt"}));
        // The log block holds the failed pair with its reason as well as the rename that worked.
        QCOMPARE(LogBody(), QByteArray("<header>\na.txt >> taken.txt *file exists\nb.txt >> "
                                       "c.txt\n|\n"));
    }

    void selectedFilesOnlyInListOrder() {
        TempTree tree;
        tree.Create({"a.txt", "b.txt", "c.txt", "d.txt"});
        Main* w = Start(tree);
        QVERIFY(w);
        // optRename[1] limits the targets to the selected files.
        w->optRename[1]->click();
        QListView* list = w->lstFile[1];
        list->selectionModel()->select(list->model()->index(3, 0), QItemSelectionModel::Select);
        // d.txt is selected before b.txt, yet the walk follows the list, b.txt first.
        list->selectionModel()->select(list->model()->index(1, 0), QItemSelectionModel::Select);
        QStringList order;
        Prompt([&](PromptRename* prompt) {
            // Enter leaves each name unchanged and moves on, until the last target closes the
            // window.
            while (prompt->isVisible()) {
                order.append(prompt->txtOldName->text());
                QTest::keyClick(prompt->txtNewName, Qt::Key_Return);
            }
        });
        QCOMPARE(order, (QStringList{"b.txt", "d.txt"}));
    }

    void nothingToAskFor_data() {
        QTest::addColumn<bool>("selectedOnly");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("icon");
        // An empty folder gives an information box.
        QTest::newRow("no file") << false << "No file to rename." << int(QMessageBox::Information);
        // Selected-only mode with a file but no selection gives a warning instead.
        QTest::newRow("nothing selected")
            << true << "No files selected." << int(QMessageBox::Warning);
    }
    void nothingToAskFor() {
        QFETCH(bool, selectedOnly);
        QFETCH(QString, text);
        QFETCH(int, icon);
        TempTree tree;
        // The file is made only in the selected-only row, so that only the missing selection stops
        // the walk.
        if (selectedOnly) tree.Create({"a.txt"});
        Main* w = Start(tree);
        QVERIFY(w);
        if (selectedOnly) w->optRename[1]->click();
        Shown shown;
        testing::AnswerMessage(w, &shown);
        w->findChild<QPushButton*>("cmdPromptRn")->click();
        QCOMPARE(shown.count, 1);
        QCOMPARE(shown.title, QStringLiteral("Quorvel"));
        QCOMPARE(shown.text, text);
        QCOMPARE(int(shown.icon), icon);
        // No PromptRename window was ever made.
        QVERIFY(!w->findChild<PromptRename*>());
        // No log file is written when there is nothing to ask for.
        QVERIFY(!QFileInfo::exists(LogFilePath()));
    }
};

QTEST_MAIN(PromptRenameTest)
#include "prompt_rename_test.moc"
