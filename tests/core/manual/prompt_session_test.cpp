/*
 * Tests the prompting rename, one target at a time. PromptSession::Start takes a directory and
 * targets and returns a session, or nothing when there is no target or the log cannot be opened;
 * the tests show the header is already written by then. Answer renames or skips the current target
 * and moves on. Finish, or destroying the session, closes the log block with "|", then notifies a
 * log change and refreshes the front end once. Each slot uses a temporary tree and a fake front
 * end that counts previews, messages, errors, log changes and refreshes.
 */
#include "core/manual/prompt_session.h"

#include <QRegularExpression>
#include <QtTest>

#include "core/browse/targets.h"
#include "core/run/rename_log.h"
#include "platform/faults.h"
#include "support/fake_front_end.h"
#include "support/temp_tree.h"

namespace {

// The log with the header's date and time replaced, which belong to the moment of the run.
QByteArray LogWithoutTimes() {
    const QByteArray log = testing::ReadFile(LogFilePath());
    static const QRegularExpression header(QStringLiteral("^(<[^>\r\n]*>) [^\r\n]+\r$"),
                                           QRegularExpression::MultilineOption);
    // Same masking as in the list-text tests: the bracketed directory is kept, and the time after
    // it becomes TIME.
    return QString::fromUtf8(log).replace(header, QStringLiteral("\\1 TIME\r")).toUtf8();
}

// Only the directory and targets are set; slots change order, log or logging on the returned
// request when they need to.
PromptRequest Request(const testing::TempTree& tree, const QStringList& targets) {
    PromptRequest request;
    request.dirPath = tree.path();
    request.targets = targets;
    return request;
}

}  // namespace

class PromptSessionTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { testing::UseTemporaryHome(); }
    void init() { QFile::remove(LogFilePath()); }

    void threeTargetWalk() {
        testing::TempTree tree;
        tree.Create({"a.txt", "b.txt", "c.txt"});
        testing::FakeFrontEnd ui;
        auto session = PromptSession::Start(Request(tree, {"a.txt", "b.txt", "c.txt"}), ui);
        QVERIFY(session);
        QCOMPARE(session->CountText(), QStringLiteral("1 of 3"));
        QCOMPARE(session->OldName(), QStringLiteral("a.txt"));
        // The proposal starts as the full old name, so accepting it unchanged skips the target.
        QCOMPARE(session->ProposedName(), QStringLiteral("a.txt"));

        // "x" inherits ".txt" and becomes x.txt, and the count moves on to the second target.
        QCOMPARE(session->Answer("x"), PromptOutcome::Renamed);
        QCOMPARE(session->CountText(), QStringLiteral("2 of 3"));
        QCOMPARE(session->OldName(), QStringLiteral("b.txt"));
        QCOMPARE(session->Answer(session->ProposedName()), PromptOutcome::Skipped);
        QCOMPARE(session->CountText(), QStringLiteral("3 of 3"));
        // Not yet at the end while the last target still waits for its answer.
        QVERIFY(!session->AtEnd());
        QCOMPARE(session->Answer(""), PromptOutcome::Skipped);
        QVERIFY(session->AtEnd());
        QCOMPARE(ui.logChanges, 0);  // the block is written when the session ends

        session->Finish();
        QCOMPARE(tree.Entries(), (QStringList{"b.txt", "c.txt", "x.txt"}));
        QCOMPARE(LogWithoutTimes(), "<" + tree.bytesPath() +
                                        "> TIME\r\n"
                                        "a.txt >> x.txt\r\n"
                                        "|\r\n");
        QCOMPARE(ui.logChanges, 1);
        QCOMPARE(ui.refreshes, 1);
        // Destroying the session after Finish leaves both counters at 1, so the end-of-session
        // work is done only once.
        session.reset();  // ending twice writes nothing more
        QCOMPARE(ui.logChanges, 1);
        QCOMPARE(ui.refreshes, 1);
    }

    void answers_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<PromptOutcome>("outcome");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("name without extension skips")
            << "b.txt"
            << "b" << PromptOutcome::Skipped << QStringList{"b.txt", "sub/", "sub/a.txt"};
        QTest::newRow("letter case counts")
            << "b.txt"
            << "B" << PromptOutcome::Renamed << QStringList{"B.txt", "sub/", "sub/a.txt"};
        QTest::newRow("own extension")
            << "b.txt"
            << "x.doc" << PromptOutcome::Renamed << QStringList{"sub/", "sub/a.txt", "x.doc"};
        QTest::newRow("inherited extension in a subdirectory")
            << "sub/a.txt"
            << "y" << PromptOutcome::Renamed << QStringList{"b.txt", "sub/", "sub/y.txt"};
        QTest::newRow("unchanged in a subdirectory")
            << "sub/a.txt"
            << "a.txt" << PromptOutcome::Skipped << QStringList{"b.txt", "sub/", "sub/a.txt"};
        QTest::newRow("a name that leaves the directory fails")
            << "b.txt"
            << "sub/a" << PromptOutcome::Failed << QStringList{"b.txt", "sub/", "sub/a.txt"};
    }
    void answers() {
        QFETCH(QString, target);
        QFETCH(QString, answer);
        QFETCH(PromptOutcome, outcome);
        QFETCH(QStringList, after);
        testing::TempTree tree;
        // Creating "sub/a.txt" also makes sub, which Entries lists as "sub/".
        tree.Create({"b.txt", "sub/a.txt"});
        testing::FakeFrontEnd ui;
        auto session = PromptSession::Start(Request(tree, {target}), ui);
        QCOMPARE(session->Answer(answer), outcome);
        QCOMPARE(tree.Entries(), after);
    }

    void failureIsAnErrorsLineAndAMarkedPair() {
        testing::TempTree tree;
        tree.Create({"a.txt", "b.txt", "sub/c.txt"});
        testing::FakeFrontEnd ui;
        {
            auto session = PromptSession::Start(Request(tree, {"a.txt", "sub/c.txt"}), ui);
            QCOMPARE(session->Answer("b"), PromptOutcome::Failed);
            // "../c" fails as an invalid name and, unlike "b", is reported without an inherited
            // ".txt".
            QCOMPARE(session->Answer("../c"), PromptOutcome::Failed);
        }
        // Each failure reaches ui.errors once, in the same "OLD >> NEW *REASON" form the log uses.
        QCOMPARE(ui.errors,
                 (QStringList{"a.txt >> b.txt *file exists", "sub/c.txt >> ../c *invalid name"}));
        QCOMPARE(LogWithoutTimes(), "<" + tree.bytesPath() +
                                        "> TIME\r\n"
                                        "a.txt >> b.txt *file exists\r\n"
                                        "sub/c.txt >> ../c *invalid name\r\n"
                                        "|\r\n");
        QCOMPARE(tree.Entries(), (QStringList{"a.txt", "b.txt", "sub/", "sub/c.txt"}));
    }

    void quitAfterTheFirstWritesTheBlock() {
        testing::TempTree tree;
        tree.Create({"a.txt", "b.txt", "c.txt"});
        testing::FakeFrontEnd ui;
        {
            auto session = PromptSession::Start(Request(tree, {"a.txt", "b.txt", "c.txt"}), ui);
            QCOMPARE(session->Answer("x"), PromptOutcome::Renamed);
            // "&Quit", or the close box: the session is dropped with two targets left.
        }
        QCOMPARE(tree.Entries(), (QStringList{"b.txt", "c.txt", "x.txt"}));
        QCOMPARE(LogWithoutTimes(), "<" + tree.bytesPath() +
                                        "> TIME\r\n"
                                        "a.txt >> x.txt\r\n"
                                        "|\r\n");
        QCOMPARE(ui.refreshes, 1);
    }

    void everyTargetSkippedStillWritesAnEmptyBlock() {
        testing::TempTree tree;
        tree.Create({"a.txt"});
        testing::FakeFrontEnd ui;
        // The temporary session is destroyed at the end of this statement, which closes the block.
        // Because the header was written at Start, a session where every answer skips still leaves
        // a header and "|". The list-text run in the same situation writes nothing.
        PromptSession::Start(Request(tree, {"a.txt"}), ui)->Answer("a");
        QCOMPARE(LogWithoutTimes(), "<" + tree.bytesPath() + "> TIME\r\n|\r\n");
    }

    void directoryModeWithSubdirectoriesAsksTheDeepestFirst() {
        testing::TempTree tree;
        tree.Create({"A/B/C/", "D/"});
        PromptRequest request = Request(
            tree, CollectTargets(tree.path(),
                                 {"*.*", TargetKind::Directories, SubdirWalk::IncludeSubdirs},
                                 Listing::Drop)
                      .targets);
        request.order = RenameOrder::Reverse;
        testing::FakeFrontEnd ui;
        auto session = PromptSession::Start(request, ui);
        QStringList asked;
        while (!session->AtEnd()) {
            asked << session->OldName();
            // ProposedName holds only the last part of the path, so "C" plus "2" gives "C2" inside
            // A/B.
            session->Answer(session->ProposedName() + "2");
        }
        // After the deepest entries, D comes before A, as Reverse order returns them.
        QCOMPARE(asked, (QStringList{"A/B/C", "A/B", "D", "A"}));
        QCOMPARE(tree.Entries(), (QStringList{"A2/", "A2/B2/", "A2/B2/C2/", "D2/"}));
    }

    void aLogThatCannotBeWrittenStopsBeforeTheRename() {
        testing::TempTree tree;
        tree.Create({"a.txt", "b.txt", "c.txt"});
        testing::FakeFrontEnd ui;
        auto session = PromptSession::Start(Request(tree, {"a.txt", "b.txt", "c.txt"}), ui);
        // Writes so far: the header. Next: "a.txt >> x.txt", then "b.txt >> y.txt", which fails.
        platform::faults::Arm(platform::faults::Call::LogWrite, 2, ENOSPC);
        QCOMPARE(session->Answer("x"), PromptOutcome::Renamed);
        QCOMPARE(session->Answer("y"), PromptOutcome::Stopped);
        platform::faults::Clear();
        // Once Stopped, the session is at its end, and later answers return Skipped without
        // touching the tree.
        QVERIFY(session->AtEnd());
        QCOMPARE(session->Answer("z"), PromptOutcome::Skipped);
        QCOMPARE(tree.Entries(), (QStringList{"b.txt", "c.txt", "x.txt"}));
        QCOMPARE(ui.messages, QStringList{"exclamation: The rename log " + LogFilePath() +
                                          " cannot be written: no space left on device.\n"
                                          "The prompting stopped; the 1 entries renamed before "
                                          "are in the log and can be undone."});
        QCOMPARE(ui.refreshes, 1);
        // The log still holds a single header: stopping does not begin another block.
        QCOMPARE(RenameLog().ReadHeaders()->value_or(QStringList{}).size(), 1);
    }

    void noTargetsAndNoLog() {
        testing::TempTree tree;
        testing::FakeFrontEnd ui;
        // With no target, Start returns nothing and only shows the information message.
        QVERIFY(!PromptSession::Start(Request(tree, {}), ui));
        QCOMPARE(ui.messages, QStringList{"information: No file to rename."});

        tree.Create({"a.txt", "log/"});
        PromptRequest request = Request(tree, {"a.txt"});
        request.log =
            RenameLog(tree.path() + "log");  // a directory: cannot be opened for appending
        testing::FakeFrontEnd refused;
        // When the log cannot be opened, Start refuses before any rename, and there is no refresh
        // because nothing changed.
        QVERIFY(!PromptSession::Start(request, refused));
        QCOMPARE(refused.messages.size(), 1);
        QVERIFY(refused.messages[0].endsWith("Nothing was renamed."));
        QCOMPARE(refused.refreshes, 0);

        // With logging off, the same unusable log is never opened, so the session starts, renames
        // and refreshes once without a log change.
        request.logging = Logging::Off;
        testing::FakeFrontEnd unlogged;
        PromptSession::Start(request, unlogged)->Answer("b");
        QCOMPARE(tree.Entries(), (QStringList{"b.txt", "log/"}));
        QCOMPARE(unlogged.logChanges, 0);
        QCOMPARE(unlogged.refreshes, 1);
    }
};

QTEST_APPLESS_MAIN(PromptSessionTest)
#include "prompt_session_test.moc"
