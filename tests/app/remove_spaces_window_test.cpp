// Remove spaces through the window: the preview, Continue and Cancel, the Errors box, the log and
// the undo list, the undo from the "&Log/Undo" tab, long batches with their progress dialog.
#include <QCheckBox>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStringListModel>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "app/log_tab.h"
#include "app/preview.h"
#include "core/run/rename_log.h"
#include "platform/faults.h"
#include "window_test_support.h"

using testing::Shown;
using testing::TempTree;

namespace {

using testing::AnswerPreview;
using testing::Previewed;
using Answer = testing::PreviewAnswer;

// Fills the single %1 in the pattern with each index from 0 to count - 1, padded with zeros to
// three digits. For example, "file %1 x.txt" with count 2 gives "file 000 x.txt" and "file 001
// x.txt". Because of the padding, alphabetical order matches numeric order for up to 1000 names,
// which the comparisons against sorted entries and preview lists depend on.
QStringList Numbered(const QString& pattern, int count) {
    QStringList names;
    for (int i = 0; i < count; ++i) names.append(pattern.arg(i, 3, 10, QLatin1Char('0')));
    return names;
}

}  // namespace

// Each slot builds a temporary tree, opens the main window on it through the fixture's window_ and
// clicks the window's buttons. init deletes the log so each test reads only the blocks it wrote,
// and cleanup closes the window so the next test starts a new one.
class RemoveSpacesWindowTest : public QObject, private testing::WindowFixture {
    Q_OBJECT

  private:
    // Opens the window on the tree's directory with the given tab current. The result can be null,
    // so every test checks it with QVERIFY before using it.
    Main* Start(const TempTree& tree, int tab = 1) {
        return testing::StartWindow(&window_, tree.path(), tab);
    }
    // Finds the button by object name anywhere under the window, so cmdRemSpace and cmdUndo are
    // reached whichever tab holds them.
    QPushButton* Button(const char* name) const {
        return window_->findChild<QPushButton*>(QLatin1String(name));
    }
    // Returns the names in the file list of the frame that ListIdx picks. This requires that list
    // view's model to be a QStringListModel; otherwise the cast yields null.
    QStringList Listed() const {
        return qobject_cast<QStringListModel*>(window_->lstFile[window_->ListIdx()]->model())
            ->stringList();
    }
    // Counts the rows in the undo list on the log tab. Each logged run that renames something adds
    // one row.
    int UndoEntries() const { return window_->logTab->lstUndo->count(); }

  private slots:
    // Runs once for the class: the home directory becomes a temporary one, so LogFilePath points
    // at a throwaway file.
    void initTestCase() { testing::UseTemporaryHome(); }
    // Without this, checks on the log's tail or on its absence would see blocks left by earlier
    // tests.
    void init() { QFile::remove(LogFilePath()); }
    void cleanup() { CloseWindow(); }

    // Another Quorvel holds the log (a prompt in quorvel-cli waiting for its answer): the window
    // says it waits, and its Cancel gives up before anything is renamed.
    void waitingForTheLogCanBeGivenUp() {
        TempTree tree;
        tree.Create({"a b.txt", "other/x.txt"});
        // Starts the command-line tool named by QUORVEL_CLI in the other subdirectory. Waiting for
        // its first output means its prompt is up, and so it holds the log before the window even
        // starts.
        QProcess other;
        other.start(QString::fromLocal8Bit(qgetenv("QUORVEL_CLI")),
                    {"-C", tree.path() + "other", "prompt"});
        QVERIFY(other.waitForReadyRead(10000));  // the prompt is asked: the log is held
        Main* w = Start(tree);
        QVERIFY(w);
        Shown shown;
        // The handler must be armed before the click, because the preview is modal and the click
        // only returns once it is dismissed. Inside it, Continue is pressed, and a second handler
        // waits for the "waitingForLog" dialog. That handler checks the busy cursor, arms the
        // answer for the message that will follow, and then cancels the wait.
        testing::OnNextModal(w, [&](QWidget* modal) {
            qobject_cast<Preview*>(modal)->Command1->click();
            testing::OnWindowNamed(w, "waitingForLog", [&](QWidget* waiting) {
                QVERIFY(QApplication::overrideCursor());
                testing::AnswerMessage(w, &shown);
                qobject_cast<QProgressDialog*>(waiting)->cancel();
            });
        });
        Button("cmdRemSpace")->click();
        // After the cancel come three checks: exactly one warning ends with the cancel wording,
        // the override cursor is gone, and both files keep their names.
        QCOMPARE(shown.icon, QMessageBox::Warning);
        QVERIFY(
            shown.text.endsWith("cannot be written: operation canceled.\nNothing was renamed."));
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(tree.Entries(), (QStringList{"a b.txt", "other/", "other/x.txt"}));
        // Closing the child's input ends its prompt, so it exits and releases the log before the
        // temporary tree is removed.
        other.closeWriteChannel();
        QVERIFY(other.waitForFinished(10000));
    }

    // plain.txt has no space, so only two names reach the preview. These are listed in sorted
    // order, and their new names are joined by single newlines. The log block written after
    // Continue holds one CRLF-ended pair line per rename and closes with a "|" line. The undo
    // entry's text starts with the directory in angle brackets.
    void continueRenamesLogsAndReloads() {
        TempTree tree;
        tree.Create({"my file.txt", "a b c.txt", "plain.txt"});
        Main* w = Start(tree);
        QVERIFY(w);
        Previewed seen;
        AnswerPreview(w, &seen, Answer::Continue);
        Button("cmdRemSpace")->click();

        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.caption, QStringLiteral("Preview (2 item(s) to rename)"));
        QCOMPARE(seen.oldNames, (QStringList{"a b c.txt", "my file.txt"}));
        QCOMPARE(seen.newText, QStringLiteral("abc.txt\nmyfile.txt"));
        QCOMPARE(tree.Entries(), (QStringList{"abc.txt", "myfile.txt", "plain.txt"}));
        QCOMPARE(Listed(), (QStringList{"abc.txt", "myfile.txt", "plain.txt"}));
        QCOMPARE(Errors(), QString());
        QCOMPARE(UndoEntries(), 1);
        QVERIFY(w->logTab->lstUndo->item(0)->text().startsWith("<" + tree.path() + "> "));
        const QByteArray log = testing::ReadFile(LogFilePath());
        QVERIFY(log.endsWith("\r\na b c.txt >> abc.txt\r\nmy file.txt >> myfile.txt\r\n|\r\n"));
    }

    // All 150 names are counted in the caption, but the preview shows only the first hundred old
    // names (000 to 099) and as many new-name lines. Continue still renames all 150.
    void previewShowsTheFirstHundredOfAHundredAndFifty() {
        TempTree tree;
        tree.Create(Numbered("file %1 x.txt", 150));
        Main* w = Start(tree);
        QVERIFY(w);
        Previewed seen;
        AnswerPreview(w, &seen, Answer::Continue);
        Button("cmdRemSpace")->click();

        QCOMPARE(seen.caption, QStringLiteral("Preview (150 item(s) to rename)"));
        QCOMPARE(seen.oldNames.size(), 100);
        QCOMPARE(seen.oldNames.first(), QStringLiteral("file 000 x.txt"));
        QCOMPARE(seen.oldNames.last(), QStringLiteral("file 099 x.txt"));
        const QStringList lines = seen.newText.split('\n');
        QCOMPARE(lines.size(), 100);
        QCOMPARE(lines.last(), QStringLiteral("file099x.txt"));
        QCOMPARE(tree.Entries(), Numbered("file%1x.txt", 150));
    }

    // Each row gives one way of refusing the preview; the value is the PreviewAnswer cast to int.
    void cancelAndCloseBoxChangeNothingButReload_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("Cancel") << int(Answer::Cancel);
        QTest::newRow("close box") << int(Answer::CloseBox);
    }
    // The second file is created after the window has listed the tree. It shows in Listed only if
    // the window reloads once the preview is refused, so this proves a refusal still reloads while
    // writing no log file and adding no undo entry.
    void cancelAndCloseBoxChangeNothingButReload() {
        QFETCH(int, answer);
        TempTree tree;
        tree.Create({"a b.txt"});
        Main* w = Start(tree);
        QVERIFY(w);
        tree.Create({"new one.txt"});  // appears only when the list is reloaded
        Previewed seen;
        AnswerPreview(w, &seen, Answer(answer));
        Button("cmdRemSpace")->click();

        QCOMPARE(seen.count, 1);
        QCOMPARE(tree.Entries(), (QStringList{"a b.txt", "new one.txt"}));
        QCOMPARE(Listed(), (QStringList{"a b.txt", "new one.txt"}));
        QVERIFY(!QFileInfo::exists(LogFilePath()));
        QCOMPARE(UndoEntries(), 0);
    }

    // "a b.txt" would become "ab.txt", which already exists, so it fails with "*file exists" while
    // "c d.txt" is still renamed. On the second run "a b.txt" fails again, and its line is
    // appended after the first run's line together with the new collision. The failure line is
    // also written to the log with CRLF endings.
    void failureLandsInTheErrorsBox() {
        TempTree tree;
        tree.Create({"a b.txt", "ab.txt", "c d.txt"});
        Main* w = Start(tree);
        QVERIFY(w);
        Previewed seen;
        AnswerPreview(w, &seen, Answer::Continue);
        Button("cmdRemSpace")->click();
        QCOMPARE(tree.Entries(), (QStringList{"a b.txt", "ab.txt", "cd.txt"}));
        QCOMPARE(Errors(), QStringLiteral("a b.txt >> ab.txt *file exists\n"));

        // The box accumulates over the runs.
        tree.Create({"e f.txt", "ef.txt"});
        AnswerPreview(w, &seen, Answer::Continue);
        Button("cmdRemSpace")->click();
        QCOMPARE(Errors(), QStringLiteral("a b.txt >> ab.txt *file exists\n"
                                          "a b.txt >> ab.txt *file exists\n"
                                          "e f.txt >> ef.txt *file exists\n"));
        QVERIFY(
            testing::ReadFile(LogFilePath()).contains("\r\na b.txt >> ab.txt *file exists\r\n"));
    }

    void directoriesThatCannotBeListedAreTold() {
        TempTree tree;
        tree.Create({"a b.txt", "x/c d.txt", "y/e f.txt"});
        Main* w = Start(tree);
        QVERIFY(w);
        w->chkSubdirs[0]->click();
        // The scope guard clears the armed faults however the test leaves, including an early
        // return from a failed QCOMPARE, so later tests list directories normally.
        const auto clear = qScopeGuard([] { platform::faults::Clear(); });
        // The same message is expected from the rename button and from a plain reload whenever
        // listing the top directory fails.
        const QString closed =
            "The directory " + tree.path() + " cannot be read: permission denied.";

        // A subdirectory: an Errors line, and the rest is renamed.
        platform::faults::Arm(platform::faults::Call::ListDirectory, 3, EACCES);  // ., x/, y/
        // Only y/ is left out: its relative name and the reason go to the Errors box, while the
        // preview and the renames cover the top directory and x/.
        Previewed seen;
        AnswerPreview(w, &seen, Answer::Continue);
        Button("cmdRemSpace")->click();
        QCOMPARE(seen.oldNames, (QStringList{"a b.txt", "x/c d.txt"}));
        QCOMPARE(Errors(), QStringLiteral("y/ *cannot be read: permission denied\n"));
        QCOMPARE(tree.Entries(), (QStringList{"ab.txt", "x/", "x/cd.txt", "y/", "y/e f.txt"}));

        // The directory itself: a message, and nothing happens.
        platform::faults::Arm(platform::faults::Call::ListDirectory, 1, EACCES);
        // When the first listing fails, no preview opens. Exactly one warning with the directory
        // message appears, and the tree stays as the previous step left it.
        Shown shown;
        testing::AnswerMessage(w, &shown);
        Button("cmdRemSpace")->click();
        QCOMPARE(shown.count, 1);
        QCOMPARE(shown.text, closed);
        QCOMPARE(int(shown.icon), int(QMessageBox::Warning));
        QCOMPARE(tree.Entries(), (QStringList{"ab.txt", "x/", "x/cd.txt", "y/", "y/e f.txt"}));

        // The file list says so too rather than stand empty without a word.
        platform::faults::Arm(platform::faults::Call::ListDirectory, 1, EACCES);
        Shown listed;
        testing::AnswerMessage(w, &listed);
        // A reload on its own raises the same single warning and leaves the list empty.
        w->RefreshLists();
        QCOMPARE(listed.count, 1);
        QCOMPARE(listed.text, closed);
        QCOMPARE(Listed(), QStringList{});
    }

    // Each row gives the files, whether the selected-only mode is chosen, and the expected message
    // text and icon. Only the "nothing selected" row has a file with a space, and it warns where
    // the other two inform.
    void messagesWhenThereIsNothingToDo_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("selectedOnly");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("icon");
        QTest::newRow("no file") << QStringList{} << false << "No file to rename."
                                 << int(QMessageBox::Information);
        QTest::newRow("no space") << QStringList{"ab.txt"} << false
                                  << "None of the file(s) required rename."
                                  << int(QMessageBox::Information);
        QTest::newRow("nothing selected")
            << QStringList{"a b.txt"} << true << "No files selected." << int(QMessageBox::Warning);
    }
    void messagesWhenThereIsNothingToDo() {
        QFETCH(QStringList, files);
        QFETCH(bool, selectedOnly);
        QFETCH(QString, text);
        QFETCH(int, icon);
        TempTree tree;
        tree.Create(files);
        Main* w = Start(tree);
        QVERIFY(w);
        // optRename[1] is clicked only in the selected-only row. Nothing is selected after the
        // window starts, so that mode has nothing to rename.
        if (selectedOnly) w->optRename[1]->click();
        Shown shown;
        testing::AnswerMessage(w, &shown);
        Button("cmdRemSpace")->click();
        QCOMPARE(shown.count, 1);
        // The title is checked as well; every row expects the same one.
        QCOMPARE(shown.title, QStringLiteral("Quorvel"));
        QCOMPARE(shown.text, text);
        QCOMPARE(int(shown.icon), icon);
        QCOMPARE(tree.Entries(), files);
    }

    // The list sorts ignoring case (a a, b b, C c, d d), while Entries sorts with uppercase first.
    // So rows 3 and 1 are "d d.txt" and "b b.txt". They are selected in that reverse order, yet
    // the preview lists them in list order. sub/ is not renamed because subdirectories are not
    // included here.
    void selectedFilesOnlyInListOrder() {
        TempTree tree;
        tree.Create({"a a.txt", "b b.txt", "C c.txt", "d d.txt", "sub/e e.txt"});
        Main* w = Start(tree, 3);  // from "&Mp3": the choice is the same in every frame
        QVERIFY(w);
        w->optRename[5]->click();
        QListView* list = w->lstFile[1];
        list->selectionModel()->select(list->model()->index(3, 0), QItemSelectionModel::Select);
        list->selectionModel()->select(list->model()->index(1, 0), QItemSelectionModel::Select);
        // The rename is started from the log tab to show that leaving the Mp3 frame keeps its
        // selection as the source.
        w->SSTab->setCurrentWidget(
            w->logTab);  // "&Log/Undo" leaves the list and its selection alone
        Previewed seen;
        AnswerPreview(w, &seen, Answer::Continue);
        w->findChild<QPushButton*>("cmdRemSpace")->click();
        QCOMPARE(seen.oldNames, (QStringList{"b b.txt", "d d.txt"}));
        QCOMPARE(tree.Entries(),
                 (QStringList{"C c.txt", "a a.txt", "bb.txt", "dd.txt", "sub/", "sub/e e.txt"}));
    }

    // With subdirectories and directory mode both on, the list holds only the top directory "x y".
    // Only directories are renamed: "f g.txt" and "top z.txt" keep their spaces. "x y/p q" has to
    // be renamed before "x y", or its recorded path would no longer exist.
    void subdirectoriesAndDirectoryMode() {
        TempTree tree;
        tree.Create({"x y/", "x y/p q/", "x y/p q/f g.txt", "top z.txt"});
        Main* w = Start(tree);
        QVERIFY(w);
        w->chkSubdirs[0]->click();
        w->findChild<QCheckBox*>("chkDirRename")->click();
        QCOMPARE(Listed(), QStringList{"x y"});
        Previewed seen;
        AnswerPreview(w, &seen, Answer::Continue);
        Button("cmdRemSpace")->click();
        // A directory stands before its subdirectories and is renamed after them.
        QCOMPARE(seen.oldNames, (QStringList{"x y", "x y/p q"}));
        QCOMPARE(tree.Entries(), (QStringList{"top z.txt", "xy/", "xy/pq/", "xy/pq/f g.txt"}));
        QCOMPARE(Errors(), QString());
        QCOMPARE(Listed(), QStringList{"xy"});
    }

    // After the run, the nested file is recorded as "sub/cd.txt" with its relative path. The undo
    // preview carries no count in its caption, and its new names are bare file names. The undo is
    // logged as its own block with the pairs in reverse of the run's order, and it gets its own
    // row in the undo list.
    void undoFromTheTabRestoresTheNames() {
        TempTree tree;
        tree.Create({"a b.txt", "sub/c d.txt"});
        Main* w = Start(tree);
        QVERIFY(w);
        w->chkSubdirs[0]->click();
        Previewed run;
        AnswerPreview(w, &run, Answer::Continue);
        Button("cmdRemSpace")->click();
        QCOMPARE(tree.Entries(), (QStringList{"ab.txt", "sub/", "sub/cd.txt"}));
        QCOMPARE(Listed(), (QStringList{"ab.txt"}));
        QCOMPARE(UndoEntries(), 1);

        w->SSTab->setCurrentWidget(w->logTab);
        w->logTab->lstUndo->setCurrentRow(0);
        Previewed undo;
        AnswerPreview(w, &undo, Answer::Continue);
        Button("cmdUndo")->click();
        QCOMPARE(undo.caption, QStringLiteral("Preview"));
        QCOMPARE(undo.oldNames, (QStringList{"ab.txt", "sub/cd.txt"}));
        QCOMPARE(undo.newText, QStringLiteral("a b.txt\nc d.txt"));
        QCOMPARE(tree.Entries(), (QStringList{"a b.txt", "sub/", "sub/c d.txt"}));
        QCOMPARE(Listed(), (QStringList{"a b.txt"}));
        // The undo's own block is a new entry, which can be undone in turn.
        QCOMPARE(UndoEntries(), 2);
        QVERIFY(testing::ReadFile(LogFilePath())
                    .endsWith("\r\nsub/cd.txt >> c d.txt\r\nab.txt >> a b.txt\r\n|\r\n"));
    }

    // Cancelling the undo preview changes nothing. With logging turned off the undo still restores
    // the name, but it adds no new undo row, so the count stays at one.
    void undoCancelledOrWithoutLogging() {
        TempTree tree;
        tree.Create({"a b.txt"});
        Main* w = Start(tree);
        QVERIFY(w);
        Previewed seen;
        AnswerPreview(w, &seen, Answer::Continue);
        Button("cmdRemSpace")->click();
        w->SSTab->setCurrentWidget(w->logTab);
        w->logTab->lstUndo->setCurrentRow(0);

        AnswerPreview(w, &seen, Answer::Cancel);
        Button("cmdUndo")->click();
        QCOMPARE(tree.Entries(), QStringList{"ab.txt"});
        QCOMPARE(UndoEntries(), 1);

        w->logTab->chkLogging->setChecked(false);
        AnswerPreview(w, &seen, Answer::Continue);
        Button("cmdUndo")->click();
        QCOMPARE(tree.Entries(), QStringList{"a b.txt"});
        QCOMPARE(UndoEntries(), 1);
    }

    void previewSelectsLinesBothWays() {
        Preview preview;
        const std::vector<RenamePair> pairs{{"a a", "aa"}, {"b b", "bb"}, {"c c", "cc"}};
        preview.Fill({QStringLiteral("Preview (3 item(s) to rename)"),
                      pairs,
                      PreviewLimit::FirstHundred,
                      {},
                      {}});
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));

        QListWidget* list = preview.List1;
        const QRect third = list->visualItemRect(list->item(2));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center());
        QCOMPARE(preview.Text1->textCursor().selectedText(), QStringLiteral("cc"));

        QTextCursor cursor = preview.Text1->textCursor();
        cursor.setPosition(0);
        preview.Text1->setTextCursor(cursor);
        QTest::keyClick(preview.Text1, Qt::Key_Down);
        QCOMPARE(list->currentRow(), 1);
        const QRect first = preview.Text1->cursorRect(QTextCursor(preview.Text1->document()));
        QTest::mouseClick(preview.Text1->viewport(), Qt::LeftButton, {}, first.center());
        QCOMPARE(list->currentRow(), 0);
    }

    // A timer with interval 0 fires on each pass of the event loop while the modal progress dialog
    // runs the batch. It records the dialog's maximum and its bar text, and cancels once the value
    // reaches 100. Because of this the rename is stopped part way, and the checks that follow show
    // that the completed part is logged, undoable and reloaded.
    void longBatchShowsProgressAndCancelStops() {
        TempTree tree;
        const QStringList names = Numbered("n %1.txt", 400);
        tree.Create(names);
        Main* w = Start(tree);
        QVERIFY(w);
        w->show();
        Previewed seen;
        AnswerPreview(w, &seen, Answer::Continue);
        int shownMaximum = 0;
        QString shownText;
        // The timer is parented to w, and its lambda captures locals by reference. It is stopped
        // as soon as the click returns, before those locals go out of scope.
        auto* poll = new QTimer(w);
        connect(poll, &QTimer::timeout, w, [&] {
            auto* progress = w->findChild<QProgressDialog*>();
            if (!progress || !progress->isVisible()) return;
            shownMaximum = progress->maximum();
            shownText = progress->findChild<QProgressBar*>()->text();
            if (progress->value() >= 100) {
                progress->cancel();
                poll->stop();
            }
        });
        poll->start(0);
        Button("cmdRemSpace")->click();
        poll->stop();

        QCOMPARE(shownMaximum, 400);
        QVERIFY(shownText.endsWith(QStringLiteral(" of 400")));
        const QStringList entries = tree.Entries();
        // Renamed names have lost their space, so "n 000.txt" becomes "n000.txt", which matches
        // the pattern, while untouched names do not.
        const qsizetype renamed = entries.filter(QRegularExpression("^n\\d+\\.txt$")).size();
        // At least 100, because the cancel comes only after the value reaches 100. Fewer than 400
        // shows that the cancel stopped the batch. The total of 400 shows that no file was lost or
        // duplicated.
        QVERIFY2(renamed >= 100 && renamed < 400, qPrintable(QString::number(renamed)));
        QCOMPARE(entries.size(), 400);
        // What was renamed is logged and can be undone as usual.
        const QByteArray log = testing::ReadFile(LogFilePath());
        QCOMPARE(log.count(" >> "), renamed);
        QVERIFY(log.endsWith("|\r\n"));
        QCOMPARE(UndoEntries(), 1);
        QCOMPARE(Listed().size(), 400);
        QVERIFY(!w->findChild<QProgressDialog*>());
    }
};

// QTEST_MAIN supplies main with an application object and runs every private slot. The moc include
// is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(RemoveSpacesWindowTest)
#include "remove_spaces_window_test.moc"
