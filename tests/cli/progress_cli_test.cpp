#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QtTest>
#include <csignal>
#include <vector>

#include "core/run/rename_log.h"
#include "support/cli_runner.h"
#include "support/temp_tree.h"

namespace {

using testing::Cli;

// Starts the program with standard error on `errFd`, standard input and output on /dev/null.
pid_t Spawn(const QStringList& args, int errFd) {
    std::vector<QByteArray> words{QFile::encodeName(testing::CliProgram())};
    for (const QString& arg : args) words.push_back(QFile::encodeName(arg));
    std::vector<char*> argv;
    for (QByteArray& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, STDIN_FILENO);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(errFd, STDERR_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return pid;
}

// The exit status of the child, -1 when it did not exit normally.
int ExitStatus(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// Everything readable from `fd` now (non-blocking), or up to the end.
QByteArray ReadAvailable(int fd) {
    QByteArray bytes;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, n);
    return bytes;
}

// "a 0000.txt", "a 0001.txt", ... for Names("a ", ".txt", 2).
QStringList Names(const QString& before, const QString& after, int count) {
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(before + QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')) + after);
    return names;
}

}  // namespace

class ProgressCliTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { testing::SetUpCliTests(); }
    void init() { QFile::remove(LogFilePath()); }

    // 1,001 renames: on a terminal, one count drawn in place and erased at the end, nothing else;
    // on a pipe, nothing at all.
    void progressLineOnlyOnATerminal() {
        const QStringList names = Names("f ", "", 1001);
        const QStringList renamed = Names("f", "", 1001);
        const QStringList args{"-y", "--no-log", "remove-spaces"};

        testing::TempTree onTerminal;
        onTerminal.Create(names);
        int master = -1;
        int slave = -1;
        QVERIFY(::openpty(&master, &slave, nullptr, nullptr, nullptr) == 0);
        const pid_t pid = Spawn(QStringList{"-C", onTerminal.path()} + args, slave);
        ::close(slave);
        QByteArray err;
        char buffer[4096];
        for (ssize_t n; (n = ::read(master, buffer, sizeof buffer)) > 0;) err.append(buffer, n);
        ::close(master);
        QCOMPARE(ExitStatus(pid), 0);
        QVERIFY2(err.startsWith("\rRenaming: 0 of 1001"), err.constData());
        QVERIFY2(err.endsWith("\r\x1b[K"), err.constData());
        QVERIFY(!err.contains('\n'));
        QCOMPARE(onTerminal.Entries(), renamed);

        testing::TempTree onPipe;
        onPipe.Create(names);
        const testing::CliOutcome r = Cli(QStringList{"-C", onPipe.path()} + args);
        QCOMPARE(r.status, 0);
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(onPipe.Entries(), renamed);
    }

    // Ctrl+C in the middle of a batch stops it before the next rename, with exit status 1; the
    // log block is whole and its undo gives every name back. The batch is held in the middle
    // without timing: every other early pair fails, and its Errors line goes to a pipe of one
    // page that the test does not read until the signal is sent.
    void interruptStopsTheBatchWhichCanBeUndone() {
        testing::TempTree tree;
        QStringList files = Names("a ", ".txt", 3000);
        for (int i = 1; i < 600; i += 2) files.append(QString::asprintf("a%04d.txt", i));
        tree.Create(files);
        const QStringList before = tree.Entries();

        QTemporaryDir fifoDir;
        const QByteArray fifo = QFile::encodeName(fifoDir.path() + "/err");
        QVERIFY(::mkfifo(fifo.constData(), 0600) == 0);
        const int reader = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK);
        const int writer = ::open(fifo.constData(), O_WRONLY);
        QVERIFY(reader >= 0 && writer >= 0);
        QVERIFY(::fcntl(reader, F_SETPIPE_SZ, 4096) >= 0);
        const pid_t pid = Spawn({"-C", tree.path(), "-y", "remove-spaces"}, writer);
        ::close(writer);

        // Half a page of Errors lines: past the first renames, and far from the end, which needs
        // some 11,000 bytes of them.
        int waiting = 0;
        for (int queued = 0; queued < 2048 && waiting < 20000; ++waiting) {
            QVERIFY(::ioctl(reader, FIONREAD, &queued) == 0);
            QThread::msleep(1);
        }
        QVERIFY(::kill(pid, SIGINT) == 0);
        QByteArray err;
        int status = -1;
        for (;;) {
            err += ReadAvailable(reader);
            int raw = 0;
            const pid_t done = ::waitpid(pid, &raw, WNOHANG);
            if (done == pid) {
                status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
                break;
            }
            QThread::msleep(1);
        }
        err += ReadAvailable(reader);
        ::close(reader);

        QCOMPARE(status, 1);
        QVERIFY2(err.contains("a 0001.txt >> a0001.txt *file exists\n"), err.constData());
        QVERIFY2(err.endsWith(" entries done. The batch is in the rename log and can be undone "
                              "('quorvel-cli undo list').\n"),
                 err.constData());
        QVERIFY(err.contains("\nStopped by Ctrl+C: "));
        // The entries told as done are those the log holds a line for, renamed or failed. The
        // renames are written ahead: each one the stop left unattempted has a second line that
        // says so.
        const QRegularExpression said(
            QStringLiteral("Stopped by Ctrl\\+C: (\\d+) of 3000 entries"));
        const QRegularExpressionMatch count = said.match(QString::fromUtf8(err));
        QVERIFY2(count.hasMatch(), err.constData());
        const QByteArray log = testing::ReadFile(LogFilePath());
        QCOMPARE(count.captured(1).toLongLong(),
                 qsizetype(log.count(" >> ") - 2 * log.count(" *not attempted\r\n")));
        const QStringList stopped = tree.Entries();
        QVERIFY(stopped.contains("a0000.txt"));
        QVERIFY(stopped.contains("a 2999.txt"));

        QCOMPARE(Cli({"undo", "list"}).out.count('\n'), 1);
        const testing::CliOutcome undo = Cli({"-y", "undo", "1"});
        QCOMPARE(undo.status, 0);
        QCOMPARE(tree.Entries(), before);
    }
};

QTEST_APPLESS_MAIN(ProgressCliTest)
#include "progress_cli_test.moc"
