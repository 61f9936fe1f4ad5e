/*
 * Tests the command-line program from outside: each test runs it as a child process through Cli,
 * usually with -C pointing at a fresh TempTree, then compares its exit status, standard output,
 * standard error, the entries left in the tree and the rename log. Data functions fill columns
 * that the test of the same name reads with QFETCH, so each row is one run. The expected statuses
 * are 0 for done, 1 for a failure, 2 for a usage error and 3 for a rename that was not confirmed.
 * init() deletes the rename log before every test, so log and undo counts see only that test's
 * runs. Permission tests go through CliAsUser, because root can read any directory.
 */
#include "cli/cli.h"

#include <fcntl.h>
#include <unistd.h>

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>
#include <optional>

#include "core/run/rename_log.h"
#include "support/cli_runner.h"
#include "support/temp_tree.h"

namespace {

using Outcome = testing::CliOutcome;
using testing::Cli;

// Runs the program as a user without root's power over permissions: "nobody" when this runs as
// root, else the user itself. Null when that cannot be done here.
std::optional<Outcome> CliAsUser(const QStringList& args) {
    // An effective user ID other than 0 is not root, so the permission bits already hold for the
    // program and it can run directly.
    if (::geteuid() != 0) return Cli(args);
    const QString setpriv = QStandardPaths::findExecutable("setpriv");
    // Without setpriv the privileges cannot be dropped, so the caller skips instead of reporting a
    // false failure.
    if (setpriv.isEmpty()) return std::nullopt;
    const QStringList drop{"--reuid=nobody", "--regid=nogroup", "--clear-groups"};
    // A trial run of "true" under the same drop shows that the user, the group and setpriv all
    // work here before the real run depends on them.
    if (QProcess::execute(setpriv, drop + QStringList{"true"}) != 0) return std::nullopt;
    QProcess p;
    p.setProgram(setpriv);
    // setpriv takes the drop options, then the program path, then the program's own arguments, and
    // runs the program as nobody.
    p.setArguments(drop + QStringList{testing::CliProgram()} + args);
    p.start();
    // Closing the write end gives the child end of input at once, so nothing can wait on standard
    // input.
    p.closeWriteChannel();
    p.waitForFinished(60000);
    // A crash or a timeout after 60 seconds gives status -1, which matches no expected status.
    return Outcome{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                   p.readAllStandardOutput(), p.readAllStandardError()};
}

}  // namespace

class CliTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { testing::SetUpCliTests(); }
    // QFile::remove does nothing when no log exists, so every test starts with no log, whatever
    // ran before it.
    void init() { QFile::remove(LogFilePath()); }

    void statuses_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("args");
        // AddOutcomeColumns supplies the columns that follow the arguments in each row: status,
        // standard output, standard error and the expected entries.
        testing::AddOutcomeColumns();
        const QStringList two{"a b.txt", "c d.txt"};
        // Each pair on standard output is "old >> new", one line per renamed entry.
        QTest::newRow("done") << two << QStringList{"-y", "remove-spaces"} << 0
                              << QByteArray("a b.txt >> ab.txt\nc d.txt >> cd.txt\n")
                              << QByteArray() << QStringList{"ab.txt", "cd.txt"};
        // The dry run prints the same pairs as "done" but leaves both names as they were.
        QTest::newRow("dry run") << two << QStringList{"--dry-run", "remove-spaces"} << 0
                                 << QByteArray("a b.txt >> ab.txt\nc d.txt >> cd.txt\n")
                                 << QByteArray() << two;
        // Without -y, and with standard input not a terminal, the pairs are still printed, nothing
        // is renamed, and the status is 3.
        QTest::newRow("not confirmed without a terminal")
            << two << QStringList{"remove-spaces"} << 3
            << QByteArray("a b.txt >> ab.txt\nc d.txt >> cd.txt\n")
            << QByteArray(
                   "Not confirmed: standard input is not a terminal (use --yes to rename, "
                   "--dry-run to only look).\n")
            << two;
        // When every name is already free of spaces, the status is 0, standard output is empty,
        // and the note goes to standard error.
        QTest::newRow("nothing to do")
            << QStringList{"ab.txt"} << QStringList{"-y", "remove-spaces"} << 0 << QByteArray()
            << QByteArray("None of the file(s) required rename.\n") << QStringList{"ab.txt"};
        QTest::newRow("no file") << QStringList{"a b.doc"}
                                 << QStringList{"-m", "*.txt", "-y", "remove-spaces"} << 0
                                 << QByteArray() << QByteArray("No file to rename.\n")
                                 << QStringList{"a b.doc"};
        // "a b.txt" would become "ab.txt", which exists, so that pair goes to standard error with
        // "*file exists" and status 1; the other rename, "c d.txt" to "cd.txt", is still done.
        QTest::newRow("a failure")
            << QStringList{"a b.txt", "ab.txt", "c d.txt"} << QStringList{"-y", "remove-spaces"}
            << 1 << QByteArray("a b.txt >> ab.txt\nc d.txt >> cd.txt\n")
            << QByteArray("a b.txt >> ab.txt *file exists\n")
            << QStringList{"a b.txt", "ab.txt", "cd.txt"};
        // Selected entries come out in list order, so "a b.txt" comes before "x y.txt". With a
        // selection, -r does not enter s/, so "s/e f.txt" keeps its space, and "c d.txt" is not
        // selected.
        QTest::newRow("selection in list order, no walk")
            << QStringList{"x y.txt", "a b.txt", "c d.txt", "s/e f.txt"}
            << QStringList{"-r", "-s", "x y.txt", "--select=a b.txt", "-y", "remove-spaces"} << 0
            << QByteArray("a b.txt >> ab.txt\nx y.txt >> xy.txt\n") << QByteArray()
            << QStringList{"ab.txt", "c d.txt", "s/", "s/e f.txt", "xy.txt"};
        // With -D only directories are renamed: both directories lose their spaces, and "f g.txt"
        // keeps its name.
        QTest::newRow("directory mode with subdirectories, children first")
            << QStringList{"a b/c d/", "a b/f g.txt"}
            << QStringList{"-D", "-r", "-y", "remove-spaces"} << 0
            << QByteArray("a b >> ab\na b/c d >> cd\n") << QByteArray()
            << QStringList{"ab/", "ab/cd/", "ab/f g.txt"};
        QTest::newRow("unknown command") << two << QStringList{"frobnicate"} << 2 << QByteArray()
                                         << QByteArray(
                                                "quorvel-cli: unknown command 'frobnicate'\n"
                                                "Try 'quorvel-cli --help' for more.\n")
                                         << two;
        // A selection that names no listed entry is a usage error, and nothing is renamed.
        QTest::newRow("selection not in the list")
            << two << QStringList{"-s", "zz.txt", "-y", "remove-spaces"} << 2 << QByteArray()
            << QByteArray() << two;
        QTest::newRow("extra argument") << two << QStringList{"-y", "remove-spaces", "x"} << 2
                                        << QByteArray() << QByteArray() << two;
        QTest::newRow("option without value") << two << QStringList{"remove-spaces", "-m"} << 2
                                              << QByteArray() << QByteArray() << two;
    }
    void statuses() {
        QFETCH(QStringList, files);
        QFETCH(QStringList, args);
        testing::TempTree tree;
        tree.Create(files);
        // Putting -C before the row's arguments makes every row work in its own tree.
        testing::CompareOutcome(Cli(QStringList{"-C", tree.path()} + args), tree);
    }

    void unreadableDirectoryIsAFailure_data() {
        QTest::addColumn<QString>("dir");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        // %1 stands for the tree's path in bytes and is filled in at comparison time; "closed/"
        // follows it.
        const QByteArray closed = "The directory %1closed/ cannot be read: permission denied.\n";
        QTest::newRow("remove-spaces")
            << "closed" << QStringList{"-n", "remove-spaces"} << 1 << QByteArray() << closed;
        QTest::newRow("with a selection")
            << "closed" << QStringList{"-s", "a b.txt", "-n", "remove-spaces"} << 1 << QByteArray()
            << closed;
        QTest::newRow("tag-show") << "closed" << QStringList{"tag-show"} << 1 << QByteArray()
                                  << closed;
        QTest::newRow("set-time") << "closed"
                                  << QStringList{"-n",         "set-time", "--modified", "--date",
                                                 "2020-01-01", "--time",   "10:00"}
                                  << 1 << QByteArray() << closed;
        QTest::newRow("edit") << "closed" << QStringList{"edit", "--from", "/dev/null"} << 1
                              << QByteArray() << closed;
        // The empty dir makes -C the tree root. The dry-run walk still lists the readable names
        // and reports closed/ on standard error, so the status is 1.
        QTest::newRow("subdirectories: the rest is done")
            << "" << QStringList{"-r", "-n", "remove-spaces"} << 1
            << QByteArray("e f.txt >> ef.txt\nopen/c d.txt >> cd.txt\n")
            << QByteArray("closed/ *cannot be read: permission denied\n");
    }
    void unreadableDirectoryIsAFailure() {
        QFETCH(QString, dir);
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        testing::TempTree tree;
        tree.Create({"e f.txt", "open/c d.txt", "closed/a b.txt"});
        // The root and open/ get read and execute for others, so that nobody can list them; only
        // closed/ should fail.
        QFile::setPermissions(tree.path(),
                              QFile::permissions(tree.path()) | QFile::ReadOther | QFile::ExeOther);
        QFile::setPermissions(tree.path() + "open", QFile::permissions(tree.path() + "open") |
                                                        QFile::ReadOther | QFile::ExeOther);
        // closed/ keeps only execute bits, so it can be entered but not listed, and listing it
        // fails with "permission denied".
        QFile::setPermissions(tree.path() + "closed", QFile::ExeOwner | QFile::ExeOther);
        // The guard gives the owner full rights back even when a check fails first, so the
        // TempTree can delete closed/ afterwards.
        const auto restore = qScopeGuard([&] {
            QFile::setPermissions(tree.path() + "closed",
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        const std::optional<Outcome> r = CliAsUser(QStringList{"-C", tree.path() + dir} + args);
        if (!r) QSKIP("cannot run as a user without the permission here");
        // QByteArray::replace changes err in place and returns it, so the expected text holds the
        // real path.
        QCOMPARE(r->err, err.replace("%1", tree.bytesPath()));
        QCOMPARE(r->out, out);
        QCOMPARE(r->status, status);
    }

    // A usage or input error, wherever it is found (the command line, the selection, a command's
    // own checks), is told once, with the pointer to --help, and nothing is done.
    void usageErrorsAreToldOnce_data() {
        // In a message, %1 is replaced by the tree's path before it is compared.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown option")
            << QStringList{"remove-spaces", "--bogus"} << "remove-spaces: unknown option '--bogus'";
        QTest::newRow("selection not in the list")
            << QStringList{"-s", "zz.txt", "-y", "remove-spaces"}
            << "'zz.txt' is not in the list of %1 (mask *.*)";
        QTest::newRow("tag-rename without an order")
            << QStringList{"-y", "tag-rename"}
            << "tag-rename needs --order title-artist or --order artist-title";
        QTest::newRow("tag-show in directory mode")
            << QStringList{"-D", "tag-show"}
            << "tag-show works on files, not in directory mode (-D)";
        QTest::newRow("insert with a slash")
            << QStringList{"-y", "insert", "a/b", "--at", "end"}
            << "insert: the text cannot hold \"/\": a new name is one name, not a path";
        QTest::newRow("pattern refused")
            << QStringList{"-y", "pattern", "{nope}"} << "pattern: unknown token {nope}";
        QTest::newRow("set-time with no such date")
            << QStringList{"-y",         "set-time", "--modified", "--date",
                           "2020-13-01", "--time",   "10:00"}
            << "The date 2020-13-01 is not a date of the form yyyy-mm-dd (years 1980 to 2099).";
        QTest::newRow("regular expression without the group")
            << QStringList{"-y", "replace", "--regex", "a", "\\1"}
            << "replace: the replacement \"\\1\" refers to group 1, but the regular expression "
               "has 0";
        QTest::newRow("edit from a missing file")
            << QStringList{"-y", "edit", "--from", "/nonexistent/names"}
            << "edit: /nonexistent/names: no such file or directory";
        QTest::newRow("undo of an empty log")
            << QStringList{"-y", "undo", "1"} << "the rename log holds no operation";
        QTest::newRow("log with an unknown word")
            << QStringList{"log", "frob"} << "log takes one of: path, show, clear; got 'frob'";
    }
    void usageErrorsAreToldOnce() {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        testing::TempTree tree;
        tree.Create({"a b.txt"});
        // Every row runs on a tree holding one name with a space, so any rename that slipped
        // through would show in the entries.
        const Outcome r = Cli(QStringList{"-C", tree.path()} + args);
        QCOMPARE(r.status, 2);
        QCOMPARE(r.out, QByteArray());
        // Exactly one message with the prefix and the pointer to --help proves the error was
        // reported once, not again by a later layer.
        QCOMPARE(QString::fromUtf8(r.err), "quorvel-cli: " + message.arg(tree.path()) +
                                               "\nTry 'quorvel-cli --help' for more.\n");
        QCOMPARE(tree.Entries(), QStringList{"a b.txt"});
        // No log file means the usage error stopped the run before anything was logged.
        QVERIFY(!QFile::exists(LogFilePath()));
    }

    // A rename log that cannot be read ends each command that reads it with one message.
    void unreadableLogIsToldOnce_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("log show") << QStringList{"log", "show"};
        QTest::newRow("undo list") << QStringList{"undo", "list"};
        QTest::newRow("undo a number") << QStringList{"-y", "undo", "1"};
        QTest::newRow("log clear") << QStringList{"-y", "log", "clear"};
    }
    void unreadableLogIsToldOnce() {
        QFETCH(QStringList, args);
        const QString log = LogFilePath();
        // mkpath creates a directory at the log's own path, so any read of the log fails with "is
        // a directory".
        QVERIFY(QDir().mkpath(log));  // a directory where the file should be
        // QFile::remove in init() cannot remove a directory, so the guard removes it recursively
        // to spare later tests.
        const auto restore = qScopeGuard([&log] { QDir(log).removeRecursively(); });
        const Outcome r = Cli(args);
        QCOMPARE(r.status, 1);
        QCOMPARE(r.out, QByteArray());
        QCOMPARE(QString::fromUtf8(r.err),
                 QStringLiteral("The rename log %1 cannot be read: is a directory.\n").arg(log));
        // The directory is still there, so even "log clear" with -y did not replace it.
        QVERIFY(QFileInfo(log).isDir());
    }

    void missingDirectoryIsAUsageError() {
        const Outcome r = Cli({"-C", "/nonexistent/dir", "-y", "remove-spaces"});
        QCOMPARE(r.status, 2);
        // A -C directory that does not exist counts as a usage error (status 2), not as a failure.
        QVERIFY(r.err.startsWith("quorvel-cli: /nonexistent/dir: no such directory\n"));
    }

    void runLogUndoRoundTrip() {
        testing::TempTree tree;
        tree.Create({"a b.txt", "sub/c d.txt"});
        const QStringList before = tree.Entries();
        // -r takes the rename into sub/, so this one operation renames two entries.
        QCOMPARE(Cli({"-C", tree.path(), "-r", "-y", "remove-spaces"}).status, 0);
        QCOMPARE(tree.Entries(), (QStringList{"ab.txt", "sub/", "sub/cd.txt"}));

        const Outcome list = Cli({"undo", "list"});
        QCOMPARE(list.status, 0);
        // An undo list line starts with the operation number, a tab and the directory in angle
        // brackets; one line here means one operation.
        QVERIFY(list.out.startsWith("1\t<" + tree.bytesPath() + "> "));
        QCOMPARE(list.out.count('\n'), 1);

        // Without -y the undo prints the reverse pairs ("new >> old"), renames nothing, and gives
        // status 3.
        const Outcome notConfirmed = Cli({"undo", "1"});
        QCOMPARE(notConfirmed.status, 3);
        QCOMPARE(notConfirmed.out, QByteArray("ab.txt >> a b.txt\nsub/cd.txt >> c d.txt\n"));
        // Asking for operation 2 when only one exists is a usage error.
        QCOMPARE(Cli({"undo", "2"}).status, 2);

        QCOMPARE(Cli({"-y", "undo", "1"}).status, 0);
        QCOMPARE(tree.Entries(), before);
        // The undo is logged as an operation of its own, so the list now has two lines.
        QCOMPARE(Cli({"undo", "list"}).out.count('\n'), 2);

        const Outcome show = Cli({"log", "show"});
        QCOMPARE(show.out, testing::ReadFile(LogFilePath()));
        // The log uses CR LF line ends and ends each operation with "|"; the undo's pairs appear
        // in reverse order, sub/cd.txt first.
        QVERIFY(show.out.contains("\r\nsub/cd.txt >> c d.txt\r\nab.txt >> a b.txt\r\n|\r\n"));
        QCOMPARE(Cli({"log", "path"}).out, (LogFilePath() + "\n").toUtf8());
        QCOMPARE(Cli({"-y", "log", "clear"}).status, 0);
        // Clearing keeps the file, holding a single CR LF, rather than deleting it.
        QCOMPARE(testing::ReadFile(LogFilePath()), QByteArray("\r\n"));
        QCOMPARE(Cli({"undo", "list"}).out, QByteArray());
    }

    // Every undo goes with the log: "log clear" asks as a rename does.
    void logClearAsksFirst_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("err");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("no terminal, no --yes: kept")
            << QStringList{"log", "clear"} << 3
            << QByteArray(
                   "Not confirmed: standard input is not a terminal (use --yes to clear the "
                   "rename log).\n")
            << false;
        QTest::newRow("--yes") << QStringList{"--yes", "log", "clear"} << 0 << QByteArray() << true;
        QTest::newRow("--dry-run")
            << QStringList{"log", "clear", "-n"} << 0
            << QByteArray("The rename log holds 2 operation(s); nothing was cleared (--dry-run).\n")
            << false;
    }
    void logClearAsksFirst() {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QByteArray, err);
        QFETCH(bool, cleared);
        // A log written by hand with two operations, the first holding one pair and the second
        // none; the dry-run row therefore reports 2 operations.
        const QByteArray log = "</x/> t1\r\na >> b\r\n|\r\n</y/> t2\r\n|\r\n";
        // init() removed only the file, and its directory may not exist yet, so it is made before
        // writing.
        QVERIFY(QDir().mkpath(QFileInfo(LogFilePath()).absolutePath()));
        testing::WriteFile(LogFilePath(), log);
        const Outcome r = Cli(args);
        QCOMPARE(r.status, status);
        QCOMPARE(r.err, err);
        // A cleared log is exactly one CR LF, the same form the round-trip test expects.
        QCOMPARE(testing::ReadFile(LogFilePath()), cleared ? QByteArray("\r\n") : log);
    }

    // Undo twice: the list tells how many entries each operation renamed, and an operation undone
    // before changes nothing and writes nothing. A log an editor saved with LF line ends (or
    // partly so) reads as it was written.
    void undoListCountsAndUndoTwice_data() {
        // "mixed" is a marker, not a line end: it turns only the first part of the log to LF.
        QTest::addColumn<QByteArray>("lineEnd");  // what the log's CR LF become; empty: kept
        QTest::newRow("CR LF") << QByteArray();
        QTest::newRow("LF") << QByteArray("\n");
        QTest::newRow("mixed") << QByteArray("mixed");
    }
    void undoListCountsAndUndoTwice() {
        QFETCH(QByteArray, lineEnd);
        testing::TempTree tree;
        tree.Create(
            {"holiday001.jpg", "holiday002.jpg", "holiday003.jpg", "holiday004.jpg", "note.txt"});
        const QStringList before = tree.Entries();
        // Operation 1 renames only note.txt, so its count in the undo list is 1.
        QCOMPARE(Cli({"-C", tree.path(), "-y", "-m", "*.txt", "insert", "x", "--at", "end"}).status,
                 0);
        // 001 to 004 become 002 to 005: a chain.
        const QStringList numbers{"-C",     tree.path(), "-y",      "-m",      "*.jpg",
                                  "number", "--name",    "holiday", "--start", "002"};
        // holiday001 becomes holiday002, which still exists at that point, so the renames depend
        // on each other; operation 2 counts 4.
        QCOMPARE(Cli(numbers).status, 0);
        if (!lineEnd.isEmpty()) {
            QByteArray log = testing::ReadFile(LogFilePath());
            if (lineEnd == "mixed") {
                // The split is at the first CR LF at or after the midpoint. In a 200-byte log
                // whose first CR LF from byte 100 on is at 103, bytes 0 to 102 get LF and the rest
                // keeps CR LF.
                const qsizetype half = log.indexOf("\r\n", log.size() / 2);
                log = log.left(half).replace("\r\n", "\n") + log.mid(half);
            } else {
                log.replace("\r\n", lineEnd);
            }
            testing::WriteFile(LogFilePath(), log);
        }
        const Outcome list = Cli({"undo", "list"});
        QCOMPARE(list.status, 0);
        // The output ends with a newline, so splitting two lines gives three pieces, the last one
        // empty.
        const QList<QByteArray> lines = list.out.split('\n');
        QCOMPARE(lines.size(), 3);
        // The last tab-separated field is the count of renamed entries: 1 for the insert and 4 for
        // the numbering.
        QVERIFY2(lines[0].startsWith("1\t<" + tree.bytesPath() + "> ") && lines[0].endsWith("\t1"),
                 list.out.constData());
        QVERIFY2(lines[1].startsWith("2\t<" + tree.bytesPath() + "> ") && lines[1].endsWith("\t4"),
                 list.out.constData());
        // Whichever line ends the log has, none of its CR bytes reach the list.
        QVERIFY(!list.out.contains('\r'));

        const Outcome undo = Cli({"-y", "undo", "2"});
        QCOMPARE(undo.status, 0);
        QCOMPARE(undo.err, QByteArray());
        // Undoing operation 2 prints one pair for each of the four pictures.
        QCOMPARE(undo.out.count('\n'), 4);
        QVERIFY(tree.Entries().contains("holiday001.jpg"));
        // The log is kept here so the second undo can be shown to leave it unchanged, byte for
        // byte.
        const QByteArray log = testing::ReadFile(LogFilePath());

        const Outcome again = Cli({"-y", "undo", "2"});
        QCOMPARE(again.status, 0);
        QCOMPARE(again.out, QByteArray());
        // Undoing an operation that is already undone gives status 0, prints no pairs, and
        // explains why on standard error.
        QCOMPARE(again.err, QByteArray("This operation is already undone: its entries have their "
                                       "old names.\n"));
        QCOMPARE(testing::ReadFile(LogFilePath()), log);
        // Three lines: operations 1 and 2 and the one undo; the second undo added no operation.
        QCOMPARE(Cli({"undo", "list"}).out.count('\n'), 3);

        QCOMPARE(Cli({"-y", "undo", "1"}).status, 0);
        QCOMPARE(tree.Entries(), before);
    }

    // A control character of a name never reaches the terminal: it is shown as % and two hex
    // digits, a % that could be read as one is shown as %25, and the rename keeps the bytes.
    void controlCharactersAreShownEscaped_data() {
        QTest::addColumn<QList<QByteArray>>("names");
        QTest::addColumn<QStringList>("args");
        testing::AddOutcomeColumns();
        // upper changes the letters but leaves the ESC byte, which is shown as %1B; "[2J" is
        // ordinary text.
        QTest::newRow("an escape sequence")
            << QList<QByteArray>{"esc\x1b[2Jx.txt"} << QStringList{"-y", "upper"} << 0
            << QByteArray("esc%1B[2Jx.txt >> ESC%1B[2JX.TXT\n") << QByteArray()
            << QStringList{"ESC\x1b[2JX.TXT"};
        QTest::newRow("a line break")
            << QList<QByteArray>{"new\nline x.txt"} << QStringList{"-y", "remove-spaces"} << 0
            << QByteArray("new%0Aline x.txt >> new%0Alinex.txt\n") << QByteArray()
            << QStringList{"new\nlinex.txt"};
        QTest::newRow("tab, carriage return, DEL")
            << QList<QByteArray>{"t\tc\rd\x7f x"} << QStringList{"-y", "remove-spaces"} << 0
            << QByteArray("t%09c%0Dd%7F x >> t%09c%0Dd%7Fx\n") << QByteArray()
            << QStringList{"t\tc\rd\x7fx"};
        // C2 9B and C2 85 are the UTF-8 encodings of the C1 controls CSI and NEL; each byte is
        // shown as its own escape.
        QTest::newRow("C1 controls: CSI and NEL")
            << QList<QByteArray>{"c\xc2\x9b"
                                 "2Jsi\xc2\x85 x"} << QStringList{"-y", "remove-spaces"}
            << 0 << QByteArray("c%C2%9B2Jsi%C2%85 x >> c%C2%9B2Jsi%C2%85x\n") << QByteArray()
            << QStringList{"c\xc2\x9b"
                           "2Jsi\xc2\x85x"};
        // "%41" would read as an escape, so its % is shown as %25, while "50% off" keeps its %
        // because a space follows it. The file on disk keeps "%41".
        QTest::newRow("percent signs")
            << QList<QByteArray>{"50% off %41.txt"} << QStringList{"-y", "remove-spaces"} << 0
            << QByteArray("50% off %2541.txt >> 50%off%2541.txt\n") << QByteArray()
            << QStringList{"50%off%41.txt"};
        // Two names collide after the rename, so the Errors line on standard error shows the
        // escape as well.
        QTest::newRow("an Errors line")
            << QList<QByteArray>{"a\x1b b.txt",
                                 "a\x1b"
                                 "b.txt"}
            << QStringList{"-y", "remove-spaces"} << 1 << QByteArray("a%1B b.txt >> a%1Bb.txt\n")
            << QByteArray("a%1B b.txt >> a%1Bb.txt *file exists\n")
            << QStringList{"a\x1b b.txt",
                           "a\x1b"
                           "b.txt"};
        // A selection holding ESC is a usage error; the check below confirms that the message
        // repeats no raw ESC.
        QTest::newRow("a message")
            << QList<QByteArray>{"a.txt"} << QStringList{"-y", "-s", "x\x1b[2Jy", "upper"} << 2
            << QByteArray() << QByteArray() << QStringList{"a.txt"};
    }
    void controlCharactersAreShownEscaped() {
        QFETCH(QList<QByteArray>, names);
        QFETCH(QStringList, args);
        testing::TempTree tree;
        tree.CreateRaw(names);
        const Outcome r = Cli(QStringList{"-C", tree.path()} + args);
        testing::CompareOutcome(r, tree);
        QVERIFY(!r.err.contains('\x1b'));
        QVERIFY(!r.out.contains("\xc2\x9b") && !r.err.contains("\xc2\x9b"));
    }

    // The log, the undo list and the undo's pairs show them the same way; the log keeps its
    // own form (its CR LF line ends, "%25" for a "%").
    void controlCharactersInTheLogAndTheUndo() {
        testing::TempTree tree;
        // A directory whose name holds ESC and %, so that -C and the log's directory field both
        // carry control bytes.
        tree.Create({"d\x1b%/"});
        const QString dir = tree.path() + "d\x1b%/";
        tree.CreateRaw({"d\x1b%/a\x1b b\n.txt", "d\x1b%/c\xc2\x9b d"});
        QCOMPARE(Cli({"-C", dir, "-y", "remove-spaces"}).status, 0);
        QCOMPARE(tree.Entries(), (QStringList{"d\x1b%/",
                                              "d\x1b%/a\x1b"
                                              "b\n.txt",
                                              "d\x1b%/c\xc2\x9b"
                                              "d"}));

        const Outcome list = Cli({"undo", "list"});
        // In the directory field, ESC is shown as %1B and % as %25.
        QVERIFY2(list.out.startsWith("1\t<" + tree.bytesPath() + "d%1B%25/> "), list.out);
        // The operation renamed both entries, so its count is 2.
        QVERIFY(list.out.endsWith("\t2\n"));
        const Outcome show = Cli({"log", "show"});
        QVERIFY2(show.out.contains("/d%1B%25/> "), show.out);
        // The log holds the same escaped pairs, each line ending in CR LF, and the operation ends
        // with "|".
        QVERIFY2(show.out.contains("\r\na%1B b%0A.txt >> a%1Bb%0A.txt\r\n"
                                   "c%C2%9B d >> c%C2%9Bd\r\n|\r\n"),
                 show.out);
        QVERIFY(!show.out.contains('\x1b') && !show.out.contains("\xc2\x9b"));

        const Outcome undo = Cli({"-y", "undo", "1"});
        QCOMPARE(undo.status, 0);
        // The undo prints its reverse pairs escaped, yet it gives the files back their raw names,
        // as the entries show.
        QCOMPARE(undo.out, QByteArray("a%1Bb%0A.txt >> a%1B b%0A.txt\n"
                                      "c%C2%9Bd >> c%C2%9B d\n"));
        QCOMPARE(tree.Entries(),
                 (QStringList{"d\x1b%/", "d\x1b%/a\x1b b\n.txt", "d\x1b%/c\xc2\x9b d"}));
    }

    void noLogLeavesNoTrace() {
        testing::TempTree tree;
        tree.Create({"a b.txt"});
        // With --no-log the rename still succeeds, but no log file is created.
        QCOMPARE(Cli({"-C", tree.path(), "--no-log", "-y", "remove-spaces"}).status, 0);
        QVERIFY(!QFile::exists(LogFilePath()));
    }

    void namesArePrintedAsBytes() {
        testing::TempTree tree;
        // E9 on its own is not valid UTF-8 and not a control character, so it is printed as the
        // raw byte.
        tree.CreateRaw({"caf\xe9 x"});
        const Outcome r = Cli({"-C", tree.path(), "-n", "remove-spaces"});
        QCOMPARE(r.out, QByteArray("caf\xe9 x >> caf\xe9x\n"));
    }

    void helpAndVersion() {
        QCOMPARE(Cli({"--version"}).out, QByteArray("Quorvel 3.2\n"));
        const Outcome help = Cli({"--help"});
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.startsWith("Usage: quorvel-cli [OPTIONS] COMMAND [ARGUMENTS]\n"));
        // These words come from several parts of the general help: commands, log and undo words,
        // and run options.
        for (const char* word : {"remove-spaces", "undo list", "log path", "--dry-run", "--select"})
            QVERIFY2(help.out.contains(word), word);
        // The help's own "%" stand as written: it names the escapes, it is not escaped.
        QVERIFY(help.out.contains("two hexadecimal digits (%09, %0A)\n"));
    }

    // A command's name followed by --help shows that command's help (with the run options it
    // takes) and does nothing else, whatever stands around it.
    void commandHelp() {
        // The commands are gathered from every family, so any command added to a family is checked
        // too.
        std::vector<cli::Command> commands;
        for (auto family :
             {cli::RenameCommands, cli::TransformCommands, cli::ManualCommands, cli::Mp3Commands,
              cli::PatternCommands, cli::FilePropsCommands, cli::LogCommands}) {
            for (cli::Command& c : family()) commands.push_back(std::move(c));
        }
        QVERIFY(commands.size() > 10);
        testing::TempTree tree;
        tree.Create({"a b.txt"});
        for (const cli::Command& command : commands) {
            // -y and the tree stand around the help request to show that --help still keeps the
            // command from running.
            const Outcome help = Cli({"-C", tree.path(), "-y", command.name, "--help"});
            QCOMPARE(help.status, 0);
            QCOMPARE(help.err, QByteArray());
            // A command's help begins with its synopsis, then its summary on an indented line,
            // then the "Which entries:" section.
            const QByteArray head = "Usage: quorvel-cli [OPTIONS] " + command.synopsis.toUtf8() +
                                    "\n      " + command.summary.toUtf8() + "\n\nWhich entries:\n";
            QVERIFY2(help.out.startsWith(head), help.out.constData());
            QVERIFY2(help.out.contains("  -n, --dry-run ") && help.out.contains("\nExit status: "),
                     qPrintable(command.name));
            // A command's help leaves out the general list of commands.
            QVERIFY2(!help.out.contains("\nCommands:\n"), qPrintable(command.name));
        }
        // Even with valid replace arguments and -y, --help renames nothing and writes no log.
        QCOMPARE(Cli({"-y", "-C", tree.path(), "replace", " ", "_", "--help"}).status, 0);
        QCOMPARE(tree.Entries(), QStringList{"a b.txt"});
        QVERIFY(!QFile::exists(LogFilePath()));
    }
};

// Builds main() without an application object; every test drives the program as a separate
// process.
QTEST_APPLESS_MAIN(CliTest)
#include "cli_test.moc"
