// What a crash, a fault or a second writer does to the rename log, and what the undo makes of it.

#include <errno.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

#include "core/browse/targets.h"
#include "core/names/name_parts.h"
#include "core/run/batch_run.h"
#include "core/run/rename_log.h"
#include "core/run/undo.h"
#include "core/transform/remove_spaces.h"
#include "platform/faults.h"
#include "support/fake_front_end.h"
#include "support/temp_tree.h"

using platform::faults::Call;

namespace {

// Everything in the tree is a target (an empty query, Listing::Drop), and the namer removes spaces
// from the name part; other RenameJob fields keep their defaults.
RenameJob RemoveSpacesRequest(const testing::TempTree& tree) {
    RenameJob request;
    request.dirPath = tree.path();
    request.targets = CollectTargets(tree.path(), {}, Listing::Drop).targets;
    // For example "a 1" becomes "a1".
    request.namer = NamerOf([](const QString& t) { return RemoveSpaces(GetNamePart(t)); });
    return request;
}

// Headers carry the run's time, so each header line is rewritten to end in TIME before whole logs
// are compared.
QByteArray LogWithoutTimes() {
    const QString log = QString::fromUtf8(testing::ReadFile(LogFilePath()));
    // The bracketed directory stays within one line and is kept by the capture; only the rest up
    // to CRLF is replaced, so "</w/> t\r\n" becomes "</w/> TIME\r\n".
    static const QRegularExpression header(QStringLiteral("(<[^>\r\n]*>) [^\r\n]+\r\n"));
    return QString(log).replace(header, QStringLiteral("\\1 TIME\r\n")).toUtf8();
}

// Headers of the default log, or an empty list when it cannot be read.
QStringList Headers() {
    return RenameLog().ReadHeaders().value_or(std::nullopt).value_or(QStringList{});
}

// Child mode: writes `count` blocks of three pairs each, every name marked with `tag`.
int WriteBlocks(const QString& logPath, const QString& tag, int count) {
    for (int b = 0; b < count; ++b) {
        // A writer is opened for each block, so the log is taken and released once per block and
        // two children can alternate between blocks.
        auto log = RenameLog(logPath).OpenWriter();
        if (!log) return 1;
        log->BeginBlock("/" + tag + "/", QDateTime::currentDateTime());
        for (int p = 0; p < 3; ++p) {
            log->BeginPair(QStringLiteral("%1 %2 %3").arg(tag).arg(b).arg(p),
                           QStringLiteral("%1%2%3").arg(tag).arg(b).arg(p));
            log->EndPair({});
        }
        // Only EndBlock's result is checked; a true result means failure, the child exits with 1,
        // and the parent's exit-code check fails.
        if (log->EndBlock()) return 1;
    }
    return 0;
}

}  // namespace

// Drives batches and undos against the default rename log while injecting faults, killing child
// processes and running rival writers, then checks the log's bytes and the tree.
class LogSafetyTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { testing::UseTemporaryHome(); }
    // Each test starts with no armed faults and no log file, so header indices and expected log
    // contents start from empty.
    void init() {
        platform::faults::Clear();
        QFile::remove(LogFilePath());
    }
    // Clears faults even when a test fails before reaching its own Clear.
    void cleanup() { platform::faults::Clear(); }

    // Each row arms a fault on one kind of call at its nth occurrence with an errno, then gives
    // the expected file errors, dialog messages, tree entries and log without times.
    void faults_data() {
        QTest::addColumn<int>("call");
        QTest::addColumn<int>("nth");
        QTest::addColumn<int>("err");
        QTest::addColumn<QStringList>("errors");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QByteArray>("log");
        // faults() swaps the tree's bracketed path for <DIR> in the read log, so this header
        // matches any temporary directory.
        const QByteArray head = "<DIR> TIME\r\n";
        // Failing the second rename leaves "a 2" as it was while a 1 and a 3 go through; the pair
        // is logged with its error after "*", and the block still gets its "|" end line.
        const auto renameFault = [&](const char* row, int err, const char* text) {
            QTest::newRow(row) << int(Call::Rename) << 2 << err
                               << QStringList{QStringLiteral("a 2 >> a2 *") + text} << QStringList{}
                               << QStringList{"a 2", "a1", "a3"}
                               << head + "a 1 >> a1\r\na 2 >> a2 *" + text +
                                      "\r\na 3 >> a3\r\n|\r\n";
        };
        renameFault("rename: access", EACCES, "permission denied");
        renameFault("rename: exists", EEXIST, "file exists");
        renameFault("rename: vanished", ENOENT, "no such file or directory");
        renameFault("rename: too long", ENAMETOOLONG, "file name too long");
        renameFault("rename: i/o", EIO, "input/output error");
        renameFault("rename: disk full", ENOSPC, "no space left on device");
        // The first open fails, so nothing is renamed and no log is written at all.
        QTest::newRow("log cannot be opened")
            << int(Call::LogOpen) << 1 << EACCES << QStringList{}
            << QStringList{"exclamation: The rename log LOG cannot be written: permission "
                           "denied.\nNothing was renamed."}
            << QStringList{"a 1", "a 2", "a 3"} << QByteArray();
        // The first write is the header, so failing it also stops the batch before any rename.
        QTest::newRow("header cannot be written")
            << int(Call::LogWrite) << 1 << ENOSPC << QStringList{}
            << QStringList{"exclamation: The rename log LOG cannot be written: no space left on "
                           "device.\nNothing was renamed."}
            << QStringList{"a 1", "a 2", "a 3"} << QByteArray();
        // As the expected logs show, each pair line is written together with the line end of the
        // one before; the third write is the second pair, so only a 1 was renamed and its line is
        // left unended.
        QTest::newRow("second pair cannot be written")
            << int(Call::LogWrite) << 3 << EIO << QStringList{}
            << QStringList{"exclamation: The rename log LOG cannot be written: input/output "
                           "error.\nThe batch stopped; the 1 entries renamed before are in the "
                           "log and can be undone."}
            << QStringList{"a 2", "a 3", "a1"} << head + "a 1 >> a1";
        // The fifth write is the last line end with the "|" end line, so every rename is done but
        // the block is unended.
        QTest::newRow("end line cannot be written")
            << int(Call::LogWrite) << 5 << ENOSPC << QStringList{}
            << QStringList{"exclamation: The rename log LOG cannot be written: no space left on "
                           "device.\nEvery rename is in the log, but its block has no end line."}
            << QStringList{"a1", "a2", "a3"} << head + "a 1 >> a1\r\na 2 >> a2\r\na 3 >> a3";
    }
    void faults() {
        QFETCH(int, call);
        QFETCH(int, nth);
        QFETCH(int, err);
        QFETCH(QStringList, errors);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, after);
        QFETCH(QByteArray, log);
        testing::TempTree tree;
        tree.Create({"a 1", "a 2", "a 3"});
        // Armed just before the run and cleared right after, so the undo below runs with no fault.
        platform::faults::Arm(Call(call), nth, err);
        testing::FakeFrontEnd ui;
        RunBatch(RemoveSpacesRequest(tree), ui);
        platform::faults::Clear();

        QCOMPARE(ui.errors, errors);
        // The log's path differs between machines, so it becomes LOG in the messages.
        QCOMPARE(ui.messages.replaceInStrings(LogFilePath(), "LOG"), messages);
        QCOMPARE(tree.Entries(), after);
        QCOMPARE(LogWithoutTimes().replace("<" + tree.bytesPath() + ">", "<DIR>"), log);

        // Whatever the fault, what was renamed is undone from the log.
        if (!log.isEmpty()) {
            testing::FakeFrontEnd undoUi;
            RunUndo({0, Headers()[0], Logging::On, {}}, undoUi);
            QCOMPARE(undoUi.errors, QStringList{});
            QCOMPARE(tree.Entries(), (QStringList{"a 1", "a 2", "a 3"}));
        }
    }

    void killedRunIsUndoneWhole() {
        // The command-line program's path comes from the environment; without a built program the
        // test is skipped.
        const QString cli = QString::fromLocal8Bit(qgetenv("QUORVEL_CLI"));
        if (!QFile::exists(cli)) QSKIP("quorvel-cli not built");
        testing::TempTree tree;
        QStringList files;
        // 20000 files keep the batch long enough for kills to land inside it; zero padding gives
        // every name the same width.
        for (int i = 0; i < 20000; ++i)
            files << QStringLiteral("f %1.txt").arg(i, 6, 10, QChar('0'));
        tree.Create(files);
        const QStringList original = tree.Entries();

        // One whole run tells how long the batch takes here, so the kills land inside it.
        QElapsedTimer timer;
        timer.start();
        // One timed, uninterrupted run, then its undo, to learn how long the batch takes and to
        // get the original tree back.
        QCOMPARE(QProcess::execute(cli, {"-C", tree.path(), "-y", "remove-spaces"}), 0);
        const int wholeRun = int(timer.elapsed());
        testing::FakeFrontEnd first;
        RunUndo({0, Headers()[0], Logging::On, {}}, first);
        QCOMPARE(tree.Entries(), original);

        QRandomGenerator random(20261213);
        int partial = 0;
        for (int round = 0; round < 20; ++round) {
            const int before = int(Headers().size());
            QProcess child;
            child.setStandardOutputFile(QProcess::nullDevice());  // a full pipe would stall it
            child.start(cli, {"-C", tree.path(), "-y", "remove-spaces"});
            QVERIFY(child.waitForStarted());
            // bounded() excludes its upper end, so the sleep lies between 1 ms and wholeRun + 1
            // ms.
            QThread::msleep(random.bounded(1, wholeRun + 2));
            ::kill(pid_t(child.processId()), SIGKILL);
            child.waitForFinished();
            const QStringList now = tree.Entries();
            // The first file already renamed and the last not yet means this kill landed
            // mid-batch, and only such kills are counted.
            if (now.contains("f000000.txt") && now.contains("f 019999.txt")) ++partial;
            const QStringList headers = Headers();
            // Only a killed run that got its header into the log has a block to undo, and that
            // block is the last one.
            if (headers.size() > before) {
                testing::FakeFrontEnd ui;
                RunUndo({headers.size() - 1, headers.last(), Logging::On, {}}, ui);
                QCOMPARE(ui.errors, QStringList{});
            }
            // Whether or not a block was written, the tree must hold its original names after this
            // round.
            QCOMPARE(tree.Entries(), original);
        }
        // Twenty kills must include at least five mid-batch ones, or the rounds have tested
        // little.
        QVERIFY2(partial >= 5, qPrintable(QStringLiteral("only %1 kills mid-batch").arg(partial)));
    }

    // Every file takes the next one's name: one cycle through a temporary name. Killed at any
    // moment, the undo of its block gives every file its own name back, and no temporary name
    // is left.
    void killedCycleIsUndoneWhole() {
        const QString cli = QString::fromLocal8Bit(qgetenv("QUORVEL_CLI"));
        if (!QFile::exists(cli)) QSKIP("quorvel-cli not built");
        testing::TempTree tree;
        testing::TempTree lists;
        const int n = 20000;
        QStringList files;
        QByteArray next;
        for (int i = 0; i < n; ++i) {
            files << QStringLiteral("f%1").arg(i, 5, 10, QChar('0'));
            // Line i of next.txt is file i's new name, the next file's name, with the last
            // wrapping round to f00000, so the whole batch is one cycle.
            next += QStringLiteral("f%1\n").arg((i + 1) % n, 5, 10, QChar('0')).toUtf8();
        }
        tree.Create(files);
        testing::WriteFile(lists.path() + "next.txt", next);
        const QStringList original = tree.Entries();
        const QStringList run{"-C", tree.path(), "-y", "edit", "--from", lists.path() + "next.txt"};

        QElapsedTimer timer;
        timer.start();
        QCOMPARE(QProcess::execute(cli, run), 0);
        const int wholeRun = int(timer.elapsed());
        // After the full run f00001 holds the content f00000 was made with, its own name, so
        // contents moved with the renames.
        QCOMPARE(testing::ReadFile(tree.path() + "f00001"), QByteArray("f00000"));
        testing::FakeFrontEnd first;
        RunUndo({0, Headers()[0], Logging::On, {}}, first);
        QCOMPARE(first.errors, QStringList{});
        QCOMPARE(tree.Entries(), original);

        QRandomGenerator random(20261214);
        int midCycle = 0;
        // Six kills at random moments; on a loaded machine the moments may miss the cycle, so up
        // to six more are tried until two have landed in it.
        for (int round = 0; round < 12 && (round < 6 || midCycle < 2); ++round) {
            const int before = int(Headers().size());
            QProcess child;
            child.setStandardOutputFile(QProcess::nullDevice());
            child.start(cli, run);
            QVERIFY(child.waitForStarted());
            QThread::msleep(random.bounded(1, wholeRun + 2));
            ::kill(pid_t(child.processId()), SIGKILL);
            child.waitForFinished();
            // A name holding the cycle's temporary marker shows the kill came while the temporary
            // name existed.
            if (!tree.Entries().filter(".quorvel-cycle-").isEmpty()) ++midCycle;
            const QStringList headers = Headers();
            if (headers.size() > before) {
                testing::FakeFrontEnd ui;
                RunUndo({headers.size() - 1, headers.last(), Logging::On, {}}, ui);
                QCOMPARE(ui.errors, QStringList{});
            }
            QCOMPARE(tree.Entries(), original);
            // Every 997th file's content is checked, so each name came back to its own file and
            // not just the right set of names.
            for (int i = 0; i < n; i += 997) {
                QCOMPARE(testing::ReadFile(tree.path() + files[i]), files[i].toUtf8());
            }
        }
        QVERIFY2(midCycle >= 2,
                 qPrintable(QStringLiteral("only %1 kills mid-cycle").arg(midCycle)));
    }

    void twoWritersNeverInterleave() {
        const QString log = LogFilePath();
        QProcess a, b;
        const QString self = QCoreApplication::applicationFilePath();
        // This test binary runs as both children in --write-blocks mode, each writing 1000 blocks
        // to the same log at once.
        a.start(self, {"--write-blocks", log, "A", "1000"});
        b.start(self, {"--write-blocks", log, "B", "1000"});
        QVERIFY(a.waitForFinished(120000) && b.waitForFinished(120000));
        QCOMPARE(a.exitCode(), 0);
        QCOMPARE(b.exitCode(), 0);

        const QStringList lines =
            QString::fromUtf8(testing::ReadFile(log)).split("\r\n", Qt::SkipEmptyParts);
        // Each block is five lines, a header, three pairs and the end line, so 2000 blocks give
        // 10000 lines.
        QCOMPARE(lines.size(), 2000 * 5);
        int blocks[2] = {0, 0};
        for (qsizetype i = 0; i < lines.size(); i += 5) {
            // The tag is the third character of a header such as "</A/> ...".
            const QString tag = lines[i].mid(2, 1);
            QVERIFY2(lines[i].startsWith("</" + tag + "/> "), qPrintable(lines[i]));
            // blocks[0] counts A's blocks and blocks[1] B's; each child's blocks must be whole and
            // in its own order 0 to 999, however the two alternate.
            const int n = blocks[tag == "B"]++;
            for (int p = 0; p < 3; ++p)
                QCOMPARE(lines[i + 1 + p],
                         QStringLiteral("%1 %2 %3 >> %1%2%3").arg(tag).arg(n).arg(p));
            QCOMPARE(lines[i + 4], QStringLiteral("|"));
        }
        QCOMPARE(blocks[0], 1000);
        QCOMPARE(blocks[1], 1000);
    }

    void lineCutShortIsEndedBeforeTheNextBlock() {
        QDir().mkpath(QFileInfo(LogFilePath()).absolutePath());
        QFile log(LogFilePath());
        QVERIFY(log.open(QIODevice::WriteOnly));
        // The last line has no line end; the next writer must end it before its own header, so the
        // old pair and the new header stay on separate lines and no "|" is added.
        log.write("</w/> t\r\nx y >> xy");  // the writer was killed before the line end
        log.close();
        testing::TempTree tree;
        tree.Create({"a b"});
        testing::FakeFrontEnd ui;
        RunBatch(RemoveSpacesRequest(tree), ui);
        QCOMPARE(LogWithoutTimes().replace("<" + tree.bytesPath() + ">", "<DIR>"),
                 QByteArray("</w/> TIME\r\nx y >> xy\r\n<DIR> TIME\r\na b >> ab\r\n|\r\n"));
    }

    // A writer killed after logging a pair but before making its rename: the undo leaves that
    // pair out and says nothing of it; had the rename been made, it is undone with the others.
    void killedBeforeItsLastRename_data() {
        QTest::addColumn<QStringList>("entries");  // as the killed run left them
        QTest::addColumn<QByteArray>("pairLines");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("after");
        const QByteArray two = "a 1 >> a1\r\nb 2 >> b2";
        QTest::newRow("last rename not made")
            << QStringList{"a1", "b 2"} << two << QStringList{} << QStringList{"a 1", "b 2"};
        QTest::newRow("last rename made")
            << QStringList{"a1", "b2"} << two << QStringList{} << QStringList{"a 1", "b 2"};
        // The only pair's rename was not made, so there is nothing to undo and the undo says so.
        QTest::newRow("its only rename not made")
            << QStringList{"b 2"} << QByteArray("b 2 >> b2\r\n")
            << QStringList{"information: Nothing in this operation can be undone."}
            << QStringList{"b 2"};
        // x went to y, then a and b swapped through t; killed before t >> b, the tree holds a, t
        // and y, and the undo still gives back a, b and x.
        QTest::newRow("a swap through a temporary name, its last step not made")
            << QStringList{"a", "t", "y"} << QByteArray("x >> y\r\na >> t\r\nb >> a\r\nt >> b")
            << QStringList{} << QStringList{"a", "b", "x"};
    }
    void killedBeforeItsLastRename() {
        QFETCH(QStringList, entries);
        QFETCH(QByteArray, pairLines);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, after);
        testing::TempTree tree;
        tree.Create(entries);
        QDir().mkpath(QFileInfo(LogFilePath()).absolutePath());
        // Writes one block for the tree's directory with no end line, as a killed writer leaves
        // it.
        testing::WriteFile(LogFilePath(),
                           "<" + EscapeLogName(tree.path()).toUtf8() + "> t\r\n" + pairLines);
        testing::FakeFrontEnd ui;
        RunUndo({0, Headers()[0], Logging::On, {}}, ui);
        QCOMPARE(ui.errors, QStringList{});
        QCOMPARE(ui.messages, messages);
        QCOMPARE(tree.Entries(), after);
    }

    void waitingForAnotherWriter_data() {
        QTest::addColumn<int>("giveUpAfter");
        QTest::newRow("waits until the log is free") << -1;
        QTest::newRow("gives up while waiting") << 3;
    }
    void waitingForAnotherWriter() {
        QFETCH(int, giveUpAfter);
        QProcess holder;
        // The child holds the lock for 700 ms and prints once it has it; waiting for that output
        // makes sure the batch below meets a held lock.
        holder.start(QCoreApplication::applicationFilePath(),
                     {"--hold-lock", LogFilePath(), "700"});
        QVERIFY(holder.waitForReadyRead(10000));  // it says so once it holds the lock
        testing::TempTree tree;
        tree.Create({"a b"});
        testing::FakeFrontEnd ui;
        // -1 never gives up; a non-negative value makes the fake front end give up at that many
        // waits.
        ui.giveUpAfter = giveUpAfter;
        const RunResult result = RunBatch(RemoveSpacesRequest(tree), ui);
        QVERIFY(ui.waits >= 1);
        // Waiting ends exactly once, whether the lock came free or the front end gave up.
        QCOMPARE(ui.waitsEnded, 1);
        if (giveUpAfter < 0) {
            QCOMPARE(result.status, RunStatus::Done);
            QCOMPARE(tree.Entries(), QStringList{"ab"});
        } else {
            QCOMPARE(ui.waits, giveUpAfter);
            QCOMPARE(result.status, RunStatus::LogFailed);
            QCOMPARE(ui.messages.replaceInStrings(LogFilePath(), "LOG"),
                     QStringList{"exclamation: The rename log LOG cannot be written: operation "
                                 "canceled.\nNothing was renamed."});
            QCOMPARE(tree.Entries(), QStringList{"a b"});
        }
        QVERIFY(holder.waitForFinished(10000));
    }

    void clearingWaitsForTheWriter() {
        auto writer = RenameLog(LogFilePath()).OpenWriter();
        QVERIFY(writer);
        // The open block keeps the writer's lock until EndBlock.
        writer->BeginBlock("/w/", QDateTime::currentDateTime());
        // A second writer, or "Clear Log", waits for the lock: tried from a child process.
        QProcess other;
        other.start(QCoreApplication::applicationFilePath(),
                    {"--write-blocks", LogFilePath(), "C", "1"});
        QVERIFY(other.waitForStarted());
        // The child must still be running after 300 ms, showing that it waits for the lock instead
        // of writing.
        QVERIFY(!other.waitForFinished(300));
        writer->BeginPair("x y", "xy");
        writer->EndPair({});
        QVERIFY(!writer->EndBlock());
        QVERIFY(other.waitForFinished(10000));
        // The child's block comes only after this block's end line, never inside it.
        QVERIFY(LogWithoutTimes().startsWith("</w/> TIME\r\nx y >> xy\r\n|\r\n</C/> TIME\r\n"));
    }
};

// Child mode: holds the log's lock for `ms` milliseconds, saying so on standard output.
int HoldLock(const QString& logPath, int ms) {
    auto log = RenameLog(logPath).OpenWriter();
    if (!log) return 1;
    log->BeginBlock("/held/", QDateTime::currentDateTime());
    // This is the line the parent waits for with waitForReadyRead; flushing sends it at once
    // instead of at exit.
    std::fputs("held\n", stdout);
    std::fflush(stdout);
    QThread::msleep(ms);
    // A true result from EndBlock means failure and is reported as exit code 1.
    return log->EndBlock() ? 1 : 0;
}

// The same binary also runs as a child: the two flag forms run a helper and return before any
// application object or test exists, and otherwise the tests run.
int main(int argc, char* argv[]) {
    if (argc == 4 && QByteArray(argv[1]) == "--hold-lock")
        return HoldLock(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    if (argc == 5 && QByteArray(argv[1]) == "--write-blocks")
        return WriteBlocks(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                           QByteArray(argv[4]).toInt());
    // The tests call applicationFilePath to start their children, which needs this application
    // object.
    QCoreApplication app(argc, argv);
    LogSafetyTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "log_safety_test.moc"
