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
    if (::geteuid() != 0) return Cli(args);
    const QString setpriv = QStandardPaths::findExecutable("setpriv");
    if (setpriv.isEmpty()) return std::nullopt;
    const QStringList drop{"--reuid=nobody", "--regid=nogroup", "--clear-groups"};
    if (QProcess::execute(setpriv, drop + QStringList{"true"}) != 0) return std::nullopt;
    QProcess p;
    p.setProgram(setpriv);
    p.setArguments(drop + QStringList{testing::CliProgram()} + args);
    p.start();
    p.closeWriteChannel();
    p.waitForFinished(60000);
    return Outcome{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                   p.readAllStandardOutput(), p.readAllStandardError()};
}

}  // namespace

class CliTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        testing::UseTemporaryHome();
        QVERIFY(QFile::exists(testing::CliProgram()));
    }
    void init() { QFile::remove(LogFilePath()); }

    void statuses_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("args");
        testing::AddOutcomeColumns();
        const QStringList two{"a b.txt", "c d.txt"};
        QTest::newRow("done") << two << QStringList{"-y", "remove-spaces"} << 0
                              << QByteArray("a b.txt >> ab.txt\nc d.txt >> cd.txt\n")
                              << QByteArray() << QStringList{"ab.txt", "cd.txt"};
        QTest::newRow("dry run") << two << QStringList{"--dry-run", "remove-spaces"} << 0
                                 << QByteArray("a b.txt >> ab.txt\nc d.txt >> cd.txt\n")
                                 << QByteArray() << two;
        QTest::newRow("not confirmed without a terminal")
            << two << QStringList{"remove-spaces"} << 3
            << QByteArray("a b.txt >> ab.txt\nc d.txt >> cd.txt\n")
            << QByteArray(
                   "Not confirmed: standard input is not a terminal (use --yes to rename, "
                   "--dry-run to only look).\n")
            << two;
        QTest::newRow("nothing to do")
            << QStringList{"ab.txt"} << QStringList{"-y", "remove-spaces"} << 0 << QByteArray()
            << QByteArray("None of the file(s) required rename.\n") << QStringList{"ab.txt"};
        QTest::newRow("no file") << QStringList{"a b.doc"}
                                 << QStringList{"-m", "*.txt", "-y", "remove-spaces"} << 0
                                 << QByteArray() << QByteArray("No file to rename.\n")
                                 << QStringList{"a b.doc"};
        QTest::newRow("a failure")
            << QStringList{"a b.txt", "ab.txt", "c d.txt"} << QStringList{"-y", "remove-spaces"}
            << 1 << QByteArray("a b.txt >> ab.txt\nc d.txt >> cd.txt\n")
            << QByteArray("a b.txt >> ab.txt *file exists\n")
            << QStringList{"a b.txt", "ab.txt", "cd.txt"};
        QTest::newRow("selection in list order, no walk")
            << QStringList{"x y.txt", "a b.txt", "c d.txt", "s/e f.txt"}
            << QStringList{"-r", "-s", "x y.txt", "--select=a b.txt", "-y", "remove-spaces"} << 0
            << QByteArray("a b.txt >> ab.txt\nx y.txt >> xy.txt\n") << QByteArray()
            << QStringList{"ab.txt", "c d.txt", "s/", "s/e f.txt", "xy.txt"};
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
        testing::CompareOutcome(Cli(QStringList{"-C", tree.path()} + args), tree);
    }

    void unreadableDirectoryIsAFailure_data() {
        QTest::addColumn<QString>("dir");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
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
        QFile::setPermissions(tree.path(),
                              QFile::permissions(tree.path()) | QFile::ReadOther | QFile::ExeOther);
        QFile::setPermissions(tree.path() + "open", QFile::permissions(tree.path() + "open") |
                                                        QFile::ReadOther | QFile::ExeOther);
        QFile::setPermissions(tree.path() + "closed", QFile::ExeOwner | QFile::ExeOther);
        const auto restore = qScopeGuard([&] {
            QFile::setPermissions(tree.path() + "closed",
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        const std::optional<Outcome> r = CliAsUser(QStringList{"-C", tree.path() + dir} + args);
        if (!r) QSKIP("cannot run as a user without the permission here");
        QCOMPARE(r->err, err.replace("%1", tree.bytesPath()));
        QCOMPARE(r->out, out);
        QCOMPARE(r->status, status);
    }

    void missingDirectoryIsAUsageError() {
        const Outcome r = Cli({"-C", "/nonexistent/dir", "-y", "remove-spaces"});
        QCOMPARE(r.status, 2);
        QVERIFY(r.err.startsWith("quorvel-cli: /nonexistent/dir: no such directory\n"));
    }

    void runLogUndoRoundTrip() {
        testing::TempTree tree;
        tree.Create({"a b.txt", "sub/c d.txt"});
        const QStringList before = tree.Entries();
        QCOMPARE(Cli({"-C", tree.path(), "-r", "-y", "remove-spaces"}).status, 0);
        QCOMPARE(tree.Entries(), (QStringList{"ab.txt", "sub/", "sub/cd.txt"}));

        const Outcome list = Cli({"undo", "list"});
        QCOMPARE(list.status, 0);
        QVERIFY(list.out.startsWith("1\t<" + tree.bytesPath() + "> "));
        QCOMPARE(list.out.count('\n'), 1);

        const Outcome notConfirmed = Cli({"undo", "1"});
        QCOMPARE(notConfirmed.status, 3);
        QCOMPARE(notConfirmed.out, QByteArray("ab.txt >> a b.txt\nsub/cd.txt >> c d.txt\n"));
        QCOMPARE(Cli({"undo", "2"}).status, 2);

        QCOMPARE(Cli({"-y", "undo", "1"}).status, 0);
        QCOMPARE(tree.Entries(), before);
        QCOMPARE(Cli({"undo", "list"}).out.count('\n'), 2);

        const Outcome show = Cli({"log", "show"});
        QCOMPARE(show.out, testing::ReadFile(LogFilePath()));
        QVERIFY(show.out.contains("\r\nsub/cd.txt >> c d.txt\r\nab.txt >> a b.txt\r\n|\r\n"));
        QCOMPARE(Cli({"log", "path"}).out, (LogFilePath() + "\n").toUtf8());
        QCOMPARE(Cli({"log", "clear"}).status, 0);
        QCOMPARE(testing::ReadFile(LogFilePath()), QByteArray("\r\n"));
        QCOMPARE(Cli({"undo", "list"}).out, QByteArray());
    }

    void noLogLeavesNoTrace() {
        testing::TempTree tree;
        tree.Create({"a b.txt"});
        QCOMPARE(Cli({"-C", tree.path(), "--no-log", "-y", "remove-spaces"}).status, 0);
        QVERIFY(!QFile::exists(LogFilePath()));
    }

    void namesArePrintedAsBytes() {
        testing::TempTree tree;
        const int fd = ::creat((tree.bytesPath() + "caf\xe9 x").constData(), 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
        const Outcome r = Cli({"-C", tree.path(), "-n", "remove-spaces"});
        QCOMPARE(r.out, QByteArray("caf\xe9 x >> caf\xe9x\n"));
    }

    void helpAndVersion() {
        QCOMPARE(Cli({"--version"}).out, QByteArray("Quorvel 3.2\n"));
        const Outcome help = Cli({"--help"});
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.startsWith("Usage: quorvel-cli [OPTIONS] COMMAND [ARGUMENTS]\n"));
        for (const char* word : {"remove-spaces", "undo list", "log path", "--dry-run", "--select"})
            QVERIFY2(help.out.contains(word), word);
    }
};

QTEST_APPLESS_MAIN(CliTest)
#include "cli_test.moc"
