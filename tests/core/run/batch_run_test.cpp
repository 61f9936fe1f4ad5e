/*
 * Tests RunBatch and RunUndo end to end on temporary trees. Each test builds a tree, runs a job
 * through a FakeFrontEnd, and checks three things: the tree's entries afterwards, what the front
 * end recorded (captions, previewed pairs, errors, messages, refreshes, log changes) and the bytes
 * of the rename log. Most jobs come from RemoveSpacesRequest, and some swap in another namer. An
 * undo is addressed by the block's index and its header text as read back through Headers().
 * Because init deletes the log file before every test, index 0 is always the first block the
 * current test wrote.
 */
#include "core/run/batch_run.h"

#include <fcntl.h>
#include <unistd.h>

#include <QRegularExpression>
#include <QtTest>
#include <functional>

#include "core/browse/targets.h"
#include "core/names/name_parts.h"
#include "core/run/rename_log.h"
#include "core/run/undo.h"
#include "core/transform/common_name.h"
#include "core/transform/insert_text.h"
#include "core/transform/remove_spaces.h"
#include "core/transform/replace_text.h"
#include "platform/file_names.h"
#include "support/fake_front_end.h"
#include "support/temp_tree.h"

namespace {

// The transform sees only the name part, so a target such as "sub/c d.txt" gets the new name
// "cd.txt", not a path; the pairs and log lines below show it that way.
std::optional<QString> RemoveSpacesOfTarget(const QString& target) {
    return RemoveSpaces(GetNamePart(target));
}

// Targets, namer and order are all derived from the same query, so a directory query also gets the
// order that the directory tests rely on. The default query is the one the tests without
// subdirectories use.
RenameJob RemoveSpacesRequest(const testing::TempTree& tree, TargetQuery query = {}) {
    RenameJob request;
    request.dirPath = tree.path();
    request.targets = CollectTargets(tree.path(), query, Listing::Drop).targets;
    request.namer = NamerOf(RemoveSpacesOfTarget);
    request.order = RenameOrderFor(query);
    return request;
}

// Formats a pair like a log line, old path then new name, so preview expectations read the same as
// the log text.
QStringList Pairs(const std::vector<RenamePair>& pairs) {
    QStringList out;
    for (const auto& p : pairs) out << p.oldPath + " >> " + p.newName;
    return out;
}

// ReadHeaders nests two optionals; both layers collapse to an empty list here, so a failed read
// and an empty log compare alike.
QStringList Headers() {
    return RenameLog().ReadHeaders().value_or(std::nullopt).value_or(QStringList{});
}

// The log without its header lines' date and time, which belong to the moment of the run.
QByteArray LogWithoutTimes() {
    // The log is read as raw bytes; only header lines are rewritten, and pair lines and the "|"
    // terminator stay byte for byte.
    QByteArray log = testing::ReadFile(LogFilePath());
    // With the multiline option, ^ and $ match at every line. A header "<dir> 2024..." followed by
    // CR becomes "<dir> TIME" with its CR, keeping the bracketed directory so tests can still
    // compare it.
    static const QRegularExpression header(QStringLiteral("^(<[^>\r\n]*>) [^\r\n]+\r$"),
                                           QRegularExpression::MultilineOption);
    return QString::fromUtf8(log).replace(header, QStringLiteral("\\1 TIME\r")).toUtf8();
}

}  // namespace

// Every slot starts with no log file because of init; tests that check "no log was written" depend
// on that.
class BatchRunTest : public QObject {
    Q_OBJECT
  private slots:
    // Runs once before all slots, so the log path the tests read and delete lies under the
    // temporary home it sets up.
    void initTestCase() { testing::UseTemporaryHome(); }
    // Removing the log before each slot is what makes Headers()[0] this test's first block and
    // lets QFile::exists prove a run wrote nothing.
    void init() { QFile::remove(LogFilePath()); }

    // Five files, three with spaces. "a b.txt" would become "ab.txt", which already exists, so it
    // is previewed but fails with "file exists"; the other two rename. The result is 2 renamed and
    // 1 failed, and the failed pair still appears in the log.
    void runRenamesPreviewsLogsAndReportsFailures() {
        testing::TempTree tree;
        tree.Create({"my file.txt", "a b.txt", "ab.txt", "nospace.txt", "sub/c d.txt"});
        testing::FakeFrontEnd ui;
        const RunResult result = RunBatch(
            RemoveSpacesRequest(tree, {"*.*", TargetKind::Files, SubdirWalk::IncludeSubdirs}), ui);

        // The count in the caption includes the pair that will fail: 3 pairs, not 2 renames.
        QCOMPARE(ui.caption, QStringLiteral("Preview (3 item(s) to rename)"));
        QCOMPARE(ui.limit, PreviewLimit::FirstHundred);
        QCOMPARE(Pairs(ui.previewed), (QStringList{"a b.txt >> ab.txt", "my file.txt >> myfile.txt",
                                                   "sub/c d.txt >> cd.txt"}));
        // An error line is the pair followed by " *" and the reason, the same form the log uses
        // for a failed pair.
        QCOMPARE(ui.errors, QStringList{"a b.txt >> ab.txt *file exists"});
        QCOMPARE(result.renamed, 2);
        QCOMPARE(result.failed, 1);
        QCOMPARE(tree.Entries(), (QStringList{"a b.txt", "ab.txt", "myfile.txt", "nospace.txt",
                                              "sub/", "sub/cd.txt"}));
        // One run gives exactly one refresh and one log change notice, even with a failure in it.
        QCOMPARE(ui.refreshes, 1);
        QCOMPARE(ui.logChanges, 1);
        // A block is a header line, one CRLF line per pair in preview order (the failed pair
        // marked with its reason), and a closing "|" line.
        QCOMPARE(LogWithoutTimes(), "<" + tree.bytesPath() +
                                        "> TIME\r\n"
                                        "a b.txt >> ab.txt *file exists\r\n"
                                        "my file.txt >> myfile.txt\r\n"
                                        "sub/c d.txt >> cd.txt\r\n"
                                        "|\r\n");
        // Headers hands back the header without its trailing CR and starting with the bracketed
        // directory path, which is the text RunUndo is given.
        const QString header = Headers().value(0);
        QVERIFY(header.startsWith("<" + tree.path() + "> "));
        QVERIFY(!header.contains('\r'));
    }

    // Two ways to have nothing to do: no target at all, and targets whose names have no spaces.
    // Each gets its own information message.
    void nothingToDoShowsMessagesOnly_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("message");
        QTest::newRow("no targets") << QStringList{} << "information: No file to rename.";
        QTest::newRow("no spaces")
            << QStringList{"a.txt", "b.txt"} << "information: None of the file(s) required rename.";
    }
    // In both cases the front end gets just the message: no preview, no refresh, and no log file
    // is created.
    void nothingToDoShowsMessagesOnly() {
        QFETCH(QStringList, files);
        QFETCH(QString, message);
        testing::TempTree tree;
        tree.Create(files);
        testing::FakeFrontEnd ui;
        RunBatch(RemoveSpacesRequest(tree), ui);
        QCOMPARE(ui.messages, QStringList{message});
        QCOMPARE(ui.previews, 0);
        QCOMPARE(ui.refreshes, 0);
        QVERIFY(!QFile::exists(LogFilePath()));
    }

    // A new name that is the old one, exactly, is no pair: with only such names there is nothing
    // to do, and no block.
    void sameNamesAreNoPairs_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("operation");
        QTest::newRow("insert nothing") << QStringList{"a.txt", "b"} << "insert";
        QTest::newRow("replace by itself") << QStringList{"a.txt"} << "replace";
        QTest::newRow("numbers they have") << QStringList{"x1.txt", "x2.jpg"} << "number";
    }
    void sameNamesAreNoPairs() {
        QFETCH(QStringList, files);
        QFETCH(QString, operation);
        testing::TempTree tree;
        tree.Create(files);
        RenameJob request = RemoveSpacesRequest(tree);
        // Inserting an empty string, replacing "a" by "a", and numbering x1.txt and x2.jpg from 1
        // under the common name "x" each yield every file's present name, so no pair is formed.
        if (operation == "insert") request.namer = NamerOf(InsertTransform("", InsertAt::End));
        if (operation == "replace")
            request.namer = NamerOf(ReplaceTransform("a", "a", Qt::CaseSensitive));
        if (operation == "number")
            request.namer = NamerOf(CommonNameTransform("x", *ParseStartingNumber("1")));
        testing::FakeFrontEnd ui;
        QCOMPARE(RunBatch(request, ui).status, RunStatus::NothingToDo);
        QCOMPARE(ui.messages, QStringList{"information: None of the file(s) required rename."});
        QCOMPARE(ui.previews, 0);
        QVERIFY(!QFile::exists(LogFilePath()));
        // The entries are unchanged and still in the order they were created.
        QCOMPARE(tree.Entries(), files);
    }

    // answer false declines the preview. Nothing is renamed and no log is written, yet the list is
    // still refreshed once.
    void cancelChangesNothingButRefreshes() {
        testing::TempTree tree;
        tree.Create({"a b.txt"});
        testing::FakeFrontEnd ui;
        ui.answer = false;
        QCOMPARE(RunBatch(RemoveSpacesRequest(tree), ui).status, RunStatus::Cancelled);
        QCOMPARE(tree.Entries(), QStringList{"a b.txt"});
        QVERIFY(!QFile::exists(LogFilePath()));
        QCOMPARE(ui.refreshes, 1);
    }

    // 150 names "f 000.txt" to "f 149.txt", zero-padded to three digits. The front end receives
    // all 150 pairs even though a run's preview limit is FirstHundred, so the limit is left to the
    // front end. After the run the sorted entries run from f000.txt to f149.txt.
    void previewGetsEveryPair() {
        testing::TempTree tree;
        QStringList files;
        for (int i = 0; i < 150; ++i) files << QStringLiteral("f %1.txt").arg(i, 3, 10, QChar('0'));
        tree.Create(files);
        testing::FakeFrontEnd ui;
        RunBatch(RemoveSpacesRequest(tree), ui);
        QCOMPARE(ui.caption, QStringLiteral("Preview (150 item(s) to rename)"));
        QCOMPARE(int(ui.previewed.size()), 150);
        QCOMPARE(tree.Entries().first(), QStringLiteral("f000.txt"));
        QCOMPARE(tree.Entries().last(), QStringLiteral("f149.txt"));
    }

    // The three nested directories are renamed deepest first ("C z", then "B y", then "A x"), so
    // each old path still exists when its turn comes. "f.txt" is a file and is not a target in
    // directory mode.
    void directoryModeRenamesChildrenBeforeParents() {
        testing::TempTree tree;
        tree.Create({"A x/B y/C z/", "A x/f.txt"});
        testing::FakeFrontEnd ui;
        RunBatch(
            RemoveSpacesRequest(tree, {"*.*", TargetKind::Directories, SubdirWalk::IncludeSubdirs}),
            ui);
        QCOMPARE(ui.errors, QStringList{});
        QCOMPARE(tree.Entries(), (QStringList{"Ax/", "Ax/By/", "Ax/By/Cz/", "Ax/f.txt"}));
        QCOMPARE(LogWithoutTimes(), "<" + tree.bytesPath() +
                                        "> TIME\r\n"
                                        "A x/B y/C z >> Cz\r\n"
                                        "A x/B y >> By\r\n"
                                        "A x >> Ax\r\n"
                                        "|\r\n");
        // The undo renames the parent back first, so its subdirectories are found under it.
        testing::FakeFrontEnd undoUi;
        // The undo takes the block's index and its header text together; the remaining fields are
        // logging on and an empty last member.
        RunUndo({0, Headers()[0], Logging::On, {}}, undoUi);
        QCOMPARE(undoUi.errors, QStringList{});
        QCOMPARE(tree.Entries(), (QStringList{"A x/", "A x/B y/", "A x/B y/C z/", "A x/f.txt"}));
    }

    // The undo previews reversed pairs (new name to old name) with a plain "Preview" caption and
    // no limit. It refreshes nothing and appends its own block, so there are two headers.
    void runUndoAndUndoOfTheUndo() {
        testing::TempTree tree;
        tree.Create({"a b.txt", "sub/c d.txt", "sub/keep.txt"});
        const QStringList before = tree.Entries();
        testing::FakeFrontEnd ui;
        RunBatch(RemoveSpacesRequest(tree, {"*.*", TargetKind::Files, SubdirWalk::IncludeSubdirs}),
                 ui);
        const QStringList after = tree.Entries();
        QCOMPARE(Headers().size(), 1);

        testing::FakeFrontEnd undoUi;
        RunUndo({0, Headers()[0], Logging::On, {}}, undoUi);
        QCOMPARE(undoUi.caption, QStringLiteral("Preview"));
        QCOMPARE(undoUi.limit, PreviewLimit::All);
        QCOMPARE(Pairs(undoUi.previewed),
                 (QStringList{"ab.txt >> a b.txt", "sub/cd.txt >> c d.txt"}));
        QCOMPARE(tree.Entries(), before);
        QCOMPARE(undoUi.refreshes, 0);
        QCOMPARE(Headers().size(), 2);

        // Both headers may read the same (same directory, same second); the second is undone.
        testing::FakeFrontEnd again;
        // Undoing the undo's block at index 1 redoes the run and adds a third header.
        RunUndo({1, Headers()[1], Logging::On, {}}, again);
        QCOMPARE(again.errors, QStringList{});
        QCOMPARE(tree.Entries(), after);
        QCOMPARE(Headers().size(), 3);
    }

    // Declining an undo renames nothing and leaves the log byte-identical. An undo with logging
    // off still renames back, but it neither writes to the log nor reports a log change.
    void undoCancelledOrUnloggedWritesNothing() {
        testing::TempTree tree;
        tree.Create({"a b.txt"});
        testing::FakeFrontEnd ui;
        RunBatch(RemoveSpacesRequest(tree), ui);
        const QByteArray log = testing::ReadFile(LogFilePath());

        testing::FakeFrontEnd cancel;
        cancel.answer = false;
        QCOMPARE(RunUndo({0, Headers()[0], Logging::On, {}}, cancel).status, RunStatus::Cancelled);
        QCOMPARE(tree.Entries(), QStringList{"ab.txt"});
        QCOMPARE(testing::ReadFile(LogFilePath()), log);

        testing::FakeFrontEnd unlogged;
        RunUndo({0, Headers()[0], Logging::Off, {}}, unlogged);
        QCOMPARE(tree.Entries(), QStringList{"a b.txt"});
        QCOMPARE(testing::ReadFile(LogFilePath()), log);
        QCOMPARE(unlogged.logChanges, 0);
    }

    // A second undo of an operation whose entries all have their old names again renames
    // nothing and writes no block. The entries of a swap cannot show it: that undo runs again.
    void undoTwice_data() {
        // In each row an "already undone" second undo must find all entries under their old names.
        // In the swap row the old names are also the new names, so the second undo swaps again.
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("alreadyUndone");
        QTest::newRow("renames") << QStringList{"a b.txt", "sub/c d.txt"} << "spaces" << true;
        QTest::newRow("a chain") << QStringList{"h1.jpg", "h2.jpg", "h3.jpg"} << "up" << true;
        QTest::newRow("directories and what is below them")
            << QStringList{"a b/c d/", "a b/e f/"} << "directories" << true;
        QTest::newRow("a swap") << QStringList{"a - b.mp3", "b - a.mp3"} << "swap" << false;
    }
    void undoTwice() {
        QFETCH(QStringList, files);
        QFETCH(QString, operation);
        QFETCH(bool, alreadyUndone);
        testing::TempTree tree;
        tree.Create(files);
        const QStringList before = tree.Entries();
        TargetQuery query{"*.*", TargetKind::Files, SubdirWalk::IncludeSubdirs};
        if (operation == "directories") query.kind = TargetKind::Directories;
        RenameJob request = RemoveSpacesRequest(tree, query);
        if (operation == "up") {  // h1 -> h2 -> h3 -> h4: the last one moves first
            request.namer = NamerOf([](const QString& target) -> std::optional<QString> {
                // mid(1, 1) reads the single digit after "h", so "h3.jpg" becomes "h4.jpg". This
                // works only for one-digit numbers, as in these rows.
                return "h" + QString::number(target.mid(1, 1).toInt() + 1) + ".jpg";
            });
        }
        if (operation == "swap") {
            request.namer = NamerOf([](const QString& target) -> std::optional<QString> {
                return target == "a - b.mp3" ? "b - a.mp3" : "a - b.mp3";
            });
        }
        testing::FakeFrontEnd ui;
        RunBatch(request, ui);
        QCOMPARE(ui.errors, QStringList());
        const QStringList after = tree.Entries();
        testing::FakeFrontEnd first;
        // The first undo must fully restore the tree before the second one can be judged.
        RunUndo({0, Headers()[0], Logging::On, {}}, first);
        QCOMPARE(first.errors, QStringList());
        QCOMPARE(tree.Entries(), before);
        const QByteArray log = testing::ReadFile(LogFilePath());

        testing::FakeFrontEnd second;
        // The same block at index 0 is undone again. The first undo's block is at index 1 and is
        // left alone.
        const RunResult result = RunUndo({0, Headers()[0], Logging::On, {}}, second);
        QCOMPARE(second.errors, QStringList());
        // Nothing to do: one information message, no preview, log bytes unchanged, tree unchanged.
        if (alreadyUndone) {
            QCOMPARE(result.status, RunStatus::NothingToDo);
            QCOMPARE(second.messages, QStringList{"information: This operation is already undone: "
                                                  "its entries have their old names."});
            QCOMPARE(second.previews, 0);
            QCOMPARE(testing::ReadFile(LogFilePath()), log);
            QCOMPARE(tree.Entries(), before);
        } else {
            // The swap is undone again. Its block is the third after the run and the first undo,
            // and the tree returns to the state after the run.
            QCOMPARE(second.previews, 1);
            QCOMPARE(tree.Entries(), after);
            QCOMPARE(Headers().size(), 3);
        }
    }

    // The reason of a pair of an undo is the true one: an entry that is gone is not there, also
    // when the chain it would have joined cannot run.
    void undoFailureTellsTheTrueReason() {
        // The run moves the chain h1 to h2, h2 to h3, h3 to h4, and k.txt to k2.txt.
        testing::TempTree tree;
        tree.Create({"h1.jpg", "h2.jpg", "h3.jpg", "k.txt"});
        RenameJob request = RemoveSpacesRequest(tree);
        request.namer = NamerOf([](const QString& target) -> std::optional<QString> {
            if (target == "k.txt") return "k2.txt";
            return "h" + QString::number(target.mid(1, 1).toInt() + 1) + ".jpg";
        });
        testing::FakeFrontEnd ui;
        RunBatch(request, ui);
        QCOMPARE(tree.Entries(), (QStringList{"h2.jpg", "h3.jpg", "h4.jpg", "k2.txt"}));
        // Removing h4.jpg and creating a new h1.jpg means the undo chain h4 to h3, h3 to h2, h2 to
        // h1 cannot start at either end.
        QVERIFY(QFile::remove(tree.path() + "h4.jpg"));
        tree.Create({"h1.jpg"});  // a new file took the first name

        testing::FakeFrontEnd undo;
        const RunResult result = RunUndo({0, Headers()[0], Logging::On, {}}, undo);
        // The preview lists the chain's failures in its own order, starting with the missing
        // h4.jpg, and reports each link's own reason rather than one shared cause. The error list
        // afterwards comes in the opposite order.
        QCOMPARE(undo.previewFailures,
                 (QStringList{"h4.jpg >> h3.jpg *no such file or directory",
                              "h3.jpg >> h2.jpg *file exists", "h2.jpg >> h1.jpg *file exists"}));
        QCOMPARE(undo.errors,
                 (QStringList{"h2.jpg >> h1.jpg *file exists", "h3.jpg >> h2.jpg *file exists",
                              "h4.jpg >> h3.jpg *no such file or directory"}));
        // Only k2.txt goes back to k.txt. The h files keep their names, and the new h1.jpg stays.
        QCOMPARE(result.renamed, 1);
        QCOMPARE(tree.Entries(), (QStringList{"h1.jpg", "h2.jpg", "h3.jpg", "k.txt"}));
    }

    void undoMessages() {
        testing::FakeFrontEnd ui;
        // No log file exists at this point, so asking for any block fails on the log itself with
        // an exclamation message.
        RunUndo({0, "<" + QDir::tempPath() + "/> x", Logging::On, {}}, ui);
        QCOMPARE(ui.messages.size(), 1);
        QVERIFY(ui.messages[0].startsWith("exclamation: The rename log "));

        // Clear reports no failure and leaves a log holding a single CRLF, with no headers in it.
        QVERIFY(!RenameLog().Clear());
        QCOMPARE(testing::ReadFile(LogFilePath()), QByteArray("\r\n"));
        QCOMPARE(Headers(), QStringList{});
        testing::FakeFrontEnd gone;
        // With a readable log that lacks the header, the message says the operation is gone, and
        // nothing is previewed.
        RunUndo({0, "<" + QDir::tempPath() + "/> x", Logging::On, {}}, gone);
        QCOMPARE(gone.messages,
                 QStringList{"exclamation: This operation is no longer in the rename log."});
        QCOMPARE(gone.previews, 0);
    }

    // With logging off the rename still happens, but no log file is created and no log change is
    // reported.
    void loggingOffWritesNoBlock() {
        testing::TempTree tree;
        tree.Create({"a b.txt"});
        testing::FakeFrontEnd ui;
        RenameJob request = RemoveSpacesRequest(tree);
        request.logging = Logging::Off;
        RunBatch(request, ui);
        QCOMPARE(tree.Entries(), QStringList{"ab.txt"});
        QVERIFY(!QFile::exists(LogFilePath()));
        QCOMPARE(ui.logChanges, 0);
    }

    void logThatCannotBeOpenedStopsBeforeRenaming() {
        testing::TempTree tree;
        tree.Create({"a b.txt", "blocker"});
        testing::FakeFrontEnd ui;
        RenameJob request = RemoveSpacesRequest(tree);
        // The log path passes through "blocker", which is a plain file, so the log cannot be
        // opened. The run must fail before any rename.
        request.log = RenameLog(tree.path() + "blocker/quorvel.log");  // "blocker" is a file
        QCOMPARE(RunBatch(request, ui).status, RunStatus::LogFailed);
        QCOMPARE(tree.Entries(), (QStringList{"a b.txt", "blocker"}));
        QCOMPARE(ui.messages.size(), 1);
        QVERIFY(ui.messages[0].startsWith("exclamation: The rename log "));
        // The message says both that the log failed and that nothing was renamed.
        QVERIFY(ui.messages[0].endsWith("Nothing was renamed."));
    }

    void stoppingKeepsWhatWasRenamedInTheLog() {
        testing::TempTree tree;
        tree.Create({"a 1", "a 2", "a 3"});
        testing::FakeFrontEnd ui;
        // stopBefore 2 lets two renames through and stops before the third. The result is a1 and
        // a2, while "a 3" keeps its name.
        ui.stopBefore = 2;
        QCOMPARE(RunBatch(RemoveSpacesRequest(tree), ui).status, RunStatus::Stopped);
        QCOMPARE(tree.Entries(), (QStringList{"a 3", "a1", "a2"}));
        // The block holds only the renames that were done, and it is still closed with "|" after
        // the stop.
        QCOMPARE(LogWithoutTimes(), "<" + tree.bytesPath() +
                                        "> TIME\r\n"
                                        "a 1 >> a1\r\n"
                                        "a 2 >> a2\r\n"
                                        "|\r\n");
    }

    void targetVanishedAfterThePreview() {
        testing::TempTree tree;
        tree.Create({"a b.txt", "c d.txt"});
        // ConfirmPreview deletes a target after the preview has been built but before any rename.
        // The run must report the missing entry and still rename the rest.
        class Deleting : public testing::FakeFrontEnd {
          public:
            QString victim;
            bool ConfirmPreview(const PreviewRequest& r) override {
                QFile::remove(victim);
                return FakeFrontEnd::ConfirmPreview(r);
            }
        } ui;
        ui.victim = tree.path() + "a b.txt";
        RunBatch(RemoveSpacesRequest(tree), ui);
        QCOMPARE(ui.errors, QStringList{"a b.txt >> ab.txt *no such file or directory"});
        QCOMPARE(tree.Entries(), QStringList{"cd.txt"});
    }

    void newNamesThatCannotBeUsed_data() {
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("failure");
        // 300 characters is too long for one name; "../out" would leave the directory; the empty
        // name and ".." are not names at all.
        QTest::newRow("too long") << QString(300, 'x') << "file name too long";
        QTest::newRow("leaves the directory") << "../out"
                                              << "invalid name";
        QTest::newRow("empty") << ""
                               << "invalid name";
        QTest::newRow("dot dot") << ".."
                                 << "invalid name";
    }
    void newNamesThatCannotBeUsed() {
        QFETCH(QString, newName);
        QFETCH(QString, failure);
        testing::TempTree tree;
        tree.Create({"sub/a.txt"});
        RenameJob request;
        request.dirPath = tree.path() + "sub/";
        request.targets = {"a.txt"};
        // The namer captures newName by reference, which is valid only because RunBatch finishes
        // inside this function.
        request.namer = NamerOf([&](const QString&) { return newName; });
        testing::FakeFrontEnd ui;
        RunBatch(request, ui);
        QCOMPARE(ui.errors, QStringList{"a.txt >> " + newName + " *" + failure});
        // The bad name leaves "sub/a.txt" in place and creates nothing outside "sub".
        QCOMPARE(tree.Entries(), (QStringList{"sub/", "sub/a.txt"}));
    }

    void symlinkLoopsAndMissingDirectories() {
        testing::TempTree tree;
        tree.Create({"a/x y.txt"});
        // "loop" points at the tree itself and "a/up" points back at "a". Collecting with
        // subdirectories must still end and list only the real file, once.
        QCOMPARE(::symlink(".", (tree.bytesPath() + "loop").constData()), 0);
        QCOMPARE(::symlink("../a", (tree.bytesPath() + "a/up").constData()), 0);
        const TargetQuery deep{"*.txt", TargetKind::Files, SubdirWalk::IncludeSubdirs};
        QCOMPARE(CollectTargets(tree.path(), deep, Listing::Drop).targets,
                 QStringList{"a/x y.txt"});
        testing::FakeFrontEnd ui;
        RenameJob request = RemoveSpacesRequest(tree);
        request.dirPath = tree.path() + "gone/";
        // Collecting from a directory that does not exist yields no targets, so the run ends with
        // the no-file message.
        request.targets = CollectTargets(request.dirPath, deep, Listing::Drop).targets;
        RunBatch(request, ui);
        QCOMPARE(ui.messages, QStringList{"information: No file to rename."});
    }

    void aDirectoryReplacedByALinkIsNeverFollowed_data() {
        QTest::addColumn<QString>("when");
        QTest::newRow("undo, after the run") << "undo";
        QTest::newRow("run, after collecting") << "collected";
        QTest::newRow("run, after the preview") << "previewed";
    }
    void aDirectoryReplacedByALinkIsNeverFollowed() {
        QFETCH(QString, when);
        testing::TempTree tree;
        testing::TempTree elsewhere;
        tree.Create({"top x.txt", "sub/a b.txt"});
        // What a rename through the link would find there.
        elsewhere.Create({when == "undo" ? "ab.txt" : "a b.txt"});
        // "sub" goes away and a link to the other tree takes its place.
        const auto swap = [&] {
            QVERIFY(QDir(tree.path() + "sub").removeRecursively());
            QCOMPARE(::symlink(elsewhere.bytesPath().constData(),
                               (tree.bytesPath() + "sub").constData()),
                     0);
        };
        // A snapshot of "elsewhere", used to prove that no rename reached it through the link.
        const QStringList far = elsewhere.Entries();
        const TargetQuery query{"*.*", TargetKind::Files, SubdirWalk::IncludeSubdirs};
        const QString reason = " *a directory of its path is a symbolic link";

        class Swapping : public testing::FakeFrontEnd {
          public:
            std::function<void()> before;
            // The hook runs the swap inside ConfirmPreview, after the preview was built and before
            // any rename.
            bool ConfirmPreview(const PreviewRequest& r) override {
                if (before) before();
                return FakeFrontEnd::ConfirmPreview(r);
            }
        } ui;
        RenameJob request = RemoveSpacesRequest(tree, query);
        // The undo refuses the pair both at its preview and at the run. "sub" is then listed
        // without a slash because it is now a link, not a directory.
        if (when == "undo") {
            RunBatch(request, ui);
            QCOMPARE(ui.errors, QStringList{});
            swap();
            testing::FakeFrontEnd undoUi;
            RunUndo({0, Headers()[0], Logging::On, {}}, undoUi);
            QCOMPARE(undoUi.previewFailures, QStringList{"sub/ab.txt >> a b.txt" + reason});
            QCOMPARE(undoUi.errors, QStringList{"sub/ab.txt >> a b.txt" + reason});
            QCOMPARE(tree.Entries(), (QStringList{"sub", "top x.txt"}));
            QCOMPARE(elsewhere.Entries(), far);
            return;
        }
        // "collected" swaps after the targets were gathered but before RunBatch; "previewed" swaps
        // during confirmation. In both cases only the sub pair fails, and "top x.txt" still
        // becomes "topx.txt".
        if (when == "collected")
            swap();
        else
            ui.before = swap;
        RunBatch(request, ui);
        QCOMPARE(ui.errors, QStringList{"sub/a b.txt >> ab.txt" + reason});
        QCOMPARE(tree.Entries(), (QStringList{"sub", "topx.txt"}));
        QCOMPARE(elsewhere.Entries(), far);
    }

    // Seen through a link that took the place of its directory, the entry would have its old
    // name again; the undo does not look through the link, so it is not "already undone".
    void undoDoesNotLookThroughALinkForWhatIsUndone() {
        testing::TempTree tree;
        testing::TempTree elsewhere;
        tree.Create({"sub/a b.txt"});
        elsewhere.Create({"a b.txt"});
        testing::FakeFrontEnd ui;
        RunBatch(RemoveSpacesRequest(tree, {"*.*", TargetKind::Files, SubdirWalk::IncludeSubdirs}),
                 ui);
        QCOMPARE(ui.errors, QStringList{});
        QVERIFY(QDir(tree.path() + "sub").removeRecursively());
        QCOMPARE(
            ::symlink(elsewhere.bytesPath().constData(), (tree.bytesPath() + "sub").constData()),
            0);

        testing::FakeFrontEnd undoUi;
        RunUndo({0, Headers()[0], Logging::On, {}}, undoUi);
        // No message means the undo did not call the operation "already undone", although "a
        // b.txt" exists behind the link.
        QCOMPARE(undoUi.messages, QStringList{});
        QCOMPARE(undoUi.errors,
                 QStringList{"sub/ab.txt >> a b.txt *a directory of its path is a symbolic link"});
        QCOMPARE(elsewhere.Entries(), QStringList{"a b.txt"});
    }

    void pathsLongerThanTheSystemTakesRoundTrip() {
        testing::TempTree tree;
        // deep is the relative path of 25 nested directories. As DeepNames("") shows, the top one
        // is named with 199 "d" characters followed by "0".
        const QString deep = tree.CreateDeep(25, {"a b.txt", "c d.txt"});
        tree.Create({"e f.txt"});
        testing::FakeFrontEnd ui;
        RunBatch(RemoveSpacesRequest(tree, {"*.*", TargetKind::Files, SubdirWalk::IncludeSubdirs}),
                 ui);
        QCOMPARE(ui.errors, QStringList{});
        QCOMPARE(Pairs(ui.previewed), (QStringList{"e f.txt >> ef.txt", deep + "a b.txt >> ab.txt",
                                                   deep + "c d.txt >> cd.txt"}));
        QCOMPARE(tree.DeepNames(deep), (QStringList{"ab.txt", "cd.txt"}));

        testing::FakeFrontEnd undoUi;
        RunUndo({0, Headers()[0], Logging::On, {}}, undoUi);
        QCOMPARE(undoUi.errors, QStringList{});
        QCOMPARE(tree.DeepNames(deep), (QStringList{"a b.txt", "c d.txt"}));
        // The top level again holds only the deep directory and "e f.txt".
        QCOMPARE(tree.DeepNames(""), (QStringList{QString(199, 'd') + "0", "e f.txt"}));

        // The deep entries are found under their old names again: nothing is left to undo.
        testing::FakeFrontEnd again;
        // A second undo finds the deep entries under their old names and reports the operation as
        // already undone, with no preview.
        RunUndo({0, Headers()[0], Logging::On, {}}, again);
        QCOMPARE(again.messages, QStringList{"information: This operation is already undone: "
                                             "its entries have their old names."});
        QCOMPARE(again.previews, 0);
    }

    void hostileNamesRoundTrip() {
        testing::TempTree tree;
        // These names carry what the log text uses: "<x> 1" looks like a header, "|" like a block
        // end, " >> " like the separator. They also carry CR and LF, a percent sign, wildcard
        // characters, and a lone non-UTF-8 byte.
        const QList<QByteArray> names{
            "a <b>.txt",       "x * y", "p | q", "50 %41 off", "l\nf x", "c\rr x", "one >> two",
            "caf\xe9 au lait", "%",     " lead", "<x> 1",      "|",      "a*"};
        tree.CreateRaw(names);
        const QStringList before = tree.Entries();
        testing::FakeFrontEnd ui;
        // The first run removes spaces; the second then replaces each "a" with "<A|*>", giving two
        // blocks.
        RunBatch(RemoveSpacesRequest(tree), ui);
        RenameJob replace = RemoveSpacesRequest(tree);
        replace.namer = NamerOf(ReplaceTransform("a", "<A|*>", Qt::CaseSensitive));
        RunBatch(replace, ui);
        QCOMPARE(ui.errors, QStringList{});
        // Worked through: "caf\xe9 au lait" loses its spaces, becoming "caf\xe9aulait", and then
        // its three a's become "c<A|*>f\xe9<A|*>ul<A|*>it". DecodeName gives the form the tree
        // lists.
        QVERIFY(tree.Entries().contains(platform::DecodeName("c<A|*>f\xe9<A|*>ul<A|*>it")));
        // Exactly two headers, so neither "<x> 1" nor any renamed name in a block was read as a
        // header.
        QCOMPARE(Headers().size(), 2);  // no name is taken for a header

        testing::FakeFrontEnd undoUi;
        // The later block is undone first, then the earlier, which brings every name back to its
        // created bytes.
        RunUndo({1, Headers()[1], Logging::On, {}}, undoUi);
        RunUndo({0, Headers()[0], Logging::On, {}}, undoUi);
        QCOMPARE(undoUi.errors, QStringList{});
        QCOMPARE(tree.Entries(), before);
    }
};

QTEST_APPLESS_MAIN(BatchRunTest)
#include "batch_run_test.moc"
