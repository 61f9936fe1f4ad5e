/*
 * Drives the command-line program end to end for attribute changes, modification times,
 * confirmation of per-file changes and interactive prompt renames, each inside a fresh temporary
 * tree. Runs go through Cli with piped standard input, through OnTerminal when the program must
 * see a terminal, or through a QProcess when a signal has to reach the program mid-run. Results
 * are judged by exit status, exact output bytes, the tree's entries afterwards, StateOf snapshots,
 * and the rename log as LogWithoutTimes returns it, with header times masked. init deletes the log
 * before every test, so each log comparison sees only that test's block.
 */
#include <fcntl.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QFile>
#include <QRegularExpression>
#include <QtTest>
#include <csignal>

#include "core/run/rename_log.h"
#include "support/cli_runner.h"
#include "support/mpeg_audio.h"
#include "support/temp_tree.h"

namespace {

using Outcome = testing::CliOutcome;

// Local times in these tests are those of Europe/Berlin.
Outcome Cli(const QStringList& args, const QByteArray& input = {}) {
    // The child gets the whole system environment with TZ forced, so the local dates typed and
    // printed below map to fixed epoch seconds on any host.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TZ", "Europe/Berlin");
    return testing::Cli(args, input, env);
}

// Whole-second modification time, or -1 when the path cannot be stat'ed, so a missing file never
// equals an expected time.
qint64 Modified(const QString& path) {
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mtim.tv_sec : -1;
}

// A log block opens with a line "<directory> time\r"; the regex keeps the bracketed part and
// replaces the rest with TIME, so "<d/> anything\r\n" becomes "<d/> TIME\r\n". Only lines that
// start with "<" and end in CR match, so the rename lines stay as they are.
QByteArray LogWithoutTimes() {
    const QByteArray log = testing::ReadFile(LogFilePath());
    static const QRegularExpression header(QStringLiteral("^(<[^>\r\n]*>) [^\r\n]+\r$"),
                                           QRegularExpression::MultilineOption);
    return QString::fromUtf8(log).replace(header, QStringLiteral("\\1 TIME\r")).toUtf8();
}

// Everything up to the end of `fd`, which is then closed.
QByteArray ReadToEnd(int fd) {
    QByteArray bytes;
    char buffer[4096];
    // Stops on end of file (0) and also on a read error (-1), keeping whatever was read before.
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, n);
    ::close(fd);
    return bytes;
}

// Runs the program with standard input on a terminal on which `typed` was typed, standard output
// and standard error on pipes.
Outcome OnTerminal(const QStringList& args, const QByteArray& typed) {
    // argv points into the QByteArrays held by words, so words is complete before argv is filled
    // and must stay alive until execv.
    std::vector<QByteArray> words{QFile::encodeName(testing::CliProgram())};
    for (const QString& arg : args) words.push_back(QFile::encodeName(arg));
    std::vector<char*> argv;
    for (QByteArray& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    int master = -1, slave = -1, out[2], err[2];
    // If the terminal or either pipe cannot be made, nothing is run and a default-constructed
    // Outcome is returned.
    if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0 || ::pipe(out) != 0 ||
        ::pipe(err) != 0)
        return {};
    const pid_t pid = ::fork();
    // In the child, setsid starts a new session, standard input becomes the terminal's slave side
    // so the program sees a terminal, and standard output and error go to the pipes; if execv
    // fails the child leaves through _exit with 127.
    if (pid == 0) {
        ::setsid();
        ::dup2(slave, STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        ::setenv("TZ", "Europe/Berlin", 1);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(slave);
    ::close(out[1]);
    ::close(err[1]);
    (void)!::write(master, typed.constData(), size_t(typed.size()));
    // The parent closed its copies of the slave and of the pipe write ends above, so the reads
    // below see end of file once the child exits; the bytes written to the master reach the
    // program as typed keyboard input.
    Outcome r;
    // Standard output is drained completely before standard error is read.
    r.out = ReadToEnd(out[0]);
    r.err = ReadToEnd(err[0]);
    int raw = 0;
    // The status is filled in only on a normal exit; a run ended by a signal keeps the Outcome's
    // default status.
    if (::waitpid(pid, &raw, 0) == pid && WIFEXITED(raw)) r.status = WEXITSTATUS(raw);
    ::close(master);
    return r;
}

// What a per-file change can touch: permissions, modification time and content.
QByteArray StateOf(const QString& path) {
    // Mode, whole-second mtime and content in one value, so a change to any of them changes the
    // result; a file that cannot be stat'ed gives an empty value.
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
    return QByteArray::number(st.st_mode) + ' ' + QByteArray::number(qint64(st.st_mtim.tv_sec)) +
           ' ' + testing::ReadFile(path);
}

}  // namespace

class FilePropsCliTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { testing::SetUpCliTests(); }
    // Deleting the log before each test limits every log comparison to the block that test writes.
    void init() { QFile::remove(LogFilePath()); }

    void attributes() {
        testing::TempTree tree;
        tree.Create({"a.txt", "sub/b.txt"});
        // The probe attribute tells whether the file system accepts user xattrs; without them
        // hidden cannot be stored, and the test is skipped.
        if (::setxattr(QFile::encodeName(tree.path() + "a.txt").constData(), "user.probe", "1", 1,
                       0) != 0) {
            QSKIP("the temporary file system refuses user xattrs");
        }
        // -n previews both files under -r; the -y run must print the very same lines and leave
        // standard error empty.
        const Outcome look =
            Cli({"-C", tree.path(), "-r", "-n", "attributes", "--hidden", "--read-only"});
        QCOMPARE(look.status, 0);
        QCOMPARE(look.out, QByteArray("a.txt: read-only, hidden\nsub/b.txt: read-only, hidden\n"));

        const Outcome set =
            Cli({"-C", tree.path(), "-r", "-y", "attributes", "--hidden", "--read-only"});
        QCOMPARE(set.status, 0);
        QCOMPARE(set.out, look.out);
        QCOMPARE(set.err, QByteArray());
        for (const char* target : {"a.txt", "sub/b.txt"}) {
            // value starts zeroed, so the three bytes read form a terminated string; hidden is
            // stored as "0x2" in user.DOSATTRIB, while read-only shows as a cleared owner-write
            // permission.
            char value[16] = {};
            QCOMPARE(::getxattr(QFile::encodeName(tree.path() + target).constData(),
                                "user.DOSATTRIB", value, sizeof value),
                     ssize_t(3));
            QCOMPARE(QByteArray(value), QByteArray("0x2"));
            QVERIFY(!(QFile::permissions(tree.path() + target) & QFileDevice::WriteOwner));
        }
        // With no flag at all, -s a.txt clears every attribute of that one file: the preview says
        // "no attribute" and owner write comes back.
        QCOMPARE(Cli({"-C", tree.path(), "-s", "a.txt", "-y", "attributes"}).out,
                 QByteArray("a.txt: no attribute\n"));
        QVERIFY(QFile::permissions(tree.path() + "a.txt") & QFileDevice::WriteOwner);

        // An unknown flag of the subcommand is a usage error, status 2.
        const Outcome unknown = Cli({"-C", tree.path(), "attributes", "--invisible"});
        QCOMPARE(unknown.status, 2);
        QVERIFY(unknown.err.startsWith("quorvel-cli: attributes: unknown option '--invisible'\n"));
    }

    void setTime_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("err");
        QTest::addColumn<qint64>("modified");
        QTest::addColumn<QByteArray>("out");
        // setTime gives a.txt this mtime beforehand; every row that must not set anything expects
        // it unchanged.
        const qint64 untouched = 1577836800;
        // 15:04:05 on a July day in Berlin is summer time, UTC+2: 2026-07-15 00:00 UTC is
        // 1784073600, plus 13:04:05 (47045 s), gives 1784120645.
        QTest::newRow("summer") << QStringList{"--modified", "--date", "07/15/2026", "--time",
                                               "03:04:05 PM"}
                                << 0 << QByteArray("All files have been successfully set\n")
                                << qint64(1784120645)
                                << QByteArray("a.txt: modified 07/15/2026 03:04:05 PM\n");
        // The same clock time in January is UTC+1: 1768435200 plus 14:04:05 (50645 s) gives
        // 1768485845; this row also uses the --flag=value spelling.
        QTest::newRow("winter") << QStringList{"--modified", "--date=01/15/2026",
                                               "--time=03:04:05 PM"}
                                << 0 << QByteArray("All files have been successfully set\n")
                                << qint64(1768485845)
                                << QByteArray("a.txt: modified 01/15/2026 03:04:05 PM\n");
        // The preview is printed, then the creation time fails to be set: status 1 and the mtime
        // untouched.
        QTest::newRow("created cannot be set")
            << QStringList{"--created", "--date", "07/15/2026", "--time", "03:04:05 PM"} << 1
            << QByteArray(
                   "a.txt *the creation time cannot be set on this system\n"
                   "Error(s) occurred\nOne or more files have not been set\n")
            << untouched << QByteArray("a.txt: created 07/15/2026 03:04:05 PM\n");
        QTest::newRow("a date that does not exist")
            << QStringList{"--modified", "--date", "02/30/2026", "--time", "03:04:05 PM"} << 2
            << QByteArray(
                   "quorvel-cli: The date 02/30/2026 does not exist.\n"
                   "Try 'quorvel-cli --help' for more.\n")
            << untouched << QByteArray();
        QTest::newRow("neither AM nor PM")
            << QStringList{"--modified", "--date", "02/28/2026", "--time", "03:04:05 XM"} << 2
            << QByteArray(
                   "quorvel-cli: The time 03:04:05 XM is not a time of the form hh:mm:ss AM "
                   "or PM.\nTry 'quorvel-cli --help' for more.\n")
            << untouched << QByteArray();
        // The ISO date with 24-hour time names the same instant as the summer row, and the preview
        // echoes the date in the form it was given.
        QTest::newRow("ISO date, 24-hour time")
            << QStringList{"--modified", "--date", "2026-07-15", "--time", "15:04:05"} << 0
            << QByteArray("All files have been successfully set\n") << qint64(1784120645)
            << QByteArray("a.txt: modified 2026-07-15 15:04:05\n");
        // Without seconds, the seconds are zero: 1768485840 is the winter instant less 5 s.
        QTest::newRow("24-hour time without seconds")
            << QStringList{"--modified", "--date=2026-01-15", "--time=15:04"} << 0
            << QByteArray("All files have been successfully set\n") << qint64(1768485840)
            << QByteArray("a.txt: modified 2026-01-15 15:04\n");
        // Without AM or PM, 03:04:05 is read as 24-hour 3 AM: 2026-02-28 00:00 UTC is 1772236800,
        // plus 02:04:05 UTC (7445 s), gives 1772244245.
        QTest::newRow("24-hour time, the other date form")
            << QStringList{"--modified", "--date", "02/28/2026", "--time", "03:04:05"} << 0
            << QByteArray("All files have been successfully set\n") << qint64(1772244245)
            << QByteArray("a.txt: modified 02/28/2026 03:04:05\n");
        // 2026 is no leap year, so February 29 is refused with status 2.
        QTest::newRow("an ISO date that does not exist")
            << QStringList{"--modified", "--date", "2026-02-29", "--time", "15:04"} << 2
            << QByteArray(
                   "quorvel-cli: The date 2026-02-29 does not exist.\n"
                   "Try 'quorvel-cli --help' for more.\n")
            << untouched << QByteArray();
        QTest::newRow("a 24-hour time that does not exist")
            << QStringList{"--modified", "--date", "2026-02-28", "--time", "24:00"} << 2
            << QByteArray(
                   "quorvel-cli: The time 24:00 does not exist.\n"
                   "Try 'quorvel-cli --help' for more.\n")
            << untouched << QByteArray();
        // On 2026-03-29 Berlin clocks jump from 02:00 to 03:00, so 02:30 names no instant and is
        // refused rather than shifted.
        QTest::newRow("a time the change to summer time skips")
            << QStringList{"--modified", "--date", "2026-03-29", "--time", "02:30"} << 2
            << QByteArray(
                   "quorvel-cli: The time 02:30 does not exist on 2026-03-29 in this time zone.\n"
                   "Try 'quorvel-cli --help' for more.\n")
            << untouched << QByteArray();
        // This row and the next expect status 2 but give an empty err, which setTime takes as
        // "standard error is not compared".
        QTest::newRow("both kinds") << QStringList{"--created",  "--modified", "--date",
                                                   "02/28/2026", "--time",     "03:04:05 PM"}
                                    << 2 << QByteArray() << untouched << QByteArray();
        QTest::newRow("no time") << QStringList{"--modified", "--date", "02/28/2026"} << 2
                                 << QByteArray() << untouched << QByteArray();
    }
    void setTime() {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QByteArray, err);
        QFETCH(qint64, modified);
        QFETCH(QByteArray, out);
        testing::TempTree tree;
        tree.Create({"a.txt"});
        // Fixing the times first gives the failing rows a known mtime to compare against.
        const struct timespec times[2] = {{1577836800, 0}, {1577836800, 0}};
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(tree.path() + "a.txt").constData(), times,
                            0) == 0);
        const Outcome r = Cli(QStringList{"-C", tree.path(), "-y", "set-time"} + args);
        QCOMPARE(r.status, status);
        if (!err.isEmpty()) QCOMPARE(r.err, err);
        QCOMPARE(r.out, out);
        QCOMPARE(Modified(tree.path() + "a.txt"), modified);
    }

    // Attributes, times and tags show the change of every file on standard output and ask
    // before they change anything, as a rename does.
    void perFileChangesAreConfirmed_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("typed");  // null: standard input is no terminal
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        QTest::addColumn<bool>("changed");
        // Each command changes the one file "x - y.mp3": read-only its mode, set-time its mtime,
        // and tag-write, in title-artist order, reads title x and artist y from the name and
        // writes them into the content.
        const QStringList attributes{"attributes", "--read-only"};
        const QStringList setTime{"set-time",   "--modified", "--date",
                                  "2026-07-15", "--time",     "15:04"};
        const QStringList tagWrite{"tag-write", "--order", "title-artist"};
        const QByteArray attributesOut("x - y.mp3: read-only\n");
        const QByteArray setTimeOut("x - y.mp3: modified 2026-07-15 15:04\n");
        const QByteArray tagWriteOut("x - y.mp3: title \"x\", artist \"y\"\n");
        // Without a terminal and without --yes, the preview still goes to standard output, this
        // notice goes to standard error, and the run ends with status 3 and nothing changed.
        const QByteArray noTerminal(
            "Not confirmed: standard input is not a terminal (use --yes to change them, "
            "--dry-run to only look).\n");
        const QByteArray asked("Preview (1 item(s) to change). Continue? [y/N] ");
        QTest::newRow("attributes, no terminal")
            << attributes << QByteArray() << 3 << attributesOut << noTerminal << false;
        QTest::newRow("set-time, no terminal")
            << setTime << QByteArray() << 3 << setTimeOut << noTerminal << false;
        QTest::newRow("tag-write, no terminal")
            << tagWrite << QByteArray() << 3 << tagWriteOut << noTerminal << false;
        QTest::newRow("attributes, dry run") << QStringList{"-n"} + attributes << QByteArray() << 0
                                             << attributesOut << QByteArray() << false;
        // Under -n nothing is asked even on a terminal, so the typed "y" goes unread and nothing
        // changes.
        QTest::newRow("tag-write, dry run on a terminal")
            << QStringList{"-n"} + tagWrite << QByteArray("y\n") << 0 << tagWriteOut << QByteArray()
            << false;
        QTest::newRow("attributes, answered n")
            << attributes << QByteArray("n\n") << 3 << attributesOut << asked << false;
        // A bare Enter takes the prompt's default N, like "n": status 3 and nothing changed.
        QTest::newRow("set-time, answered with Enter")
            << setTime << QByteArray("\n") << 3 << setTimeOut << asked << false;
        // After a yes, set-time adds its success line to standard error, while the tag-write row
        // expects only the question there.
        QTest::newRow("set-time, answered y") << setTime << QByteArray("y\n") << 0 << setTimeOut
                                              << asked + "All files have been successfully set\n"
                                              << true;
        QTest::newRow("tag-write, answered yes")
            << tagWrite << QByteArray("yes\n") << 0 << tagWriteOut << asked << true;
        // -y skips the question even on a terminal, so the typed "n" is ignored and the change is
        // made.
        QTest::newRow("attributes, --yes on a terminal")
            << QStringList{"-y"} + attributes << QByteArray("n\n") << 0 << attributesOut
            << QByteArray() << true;
    }
    void perFileChangesAreConfirmed() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, typed);
        QFETCH(int, status);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        QFETCH(bool, changed);
        testing::TempTree tree;
        const QString file = tree.path() + "x - y.mp3";
        testing::WriteFile(file, testing::MpegFrames());
        // Mode 0644 and a fixed mtime put the file in a known state, so clearing write bits or
        // moving the mtime shows up in StateOf.
        QVERIFY(::chmod(QFile::encodeName(file).constData(), 0644) == 0);
        const struct timespec times[2] = {{1577836800, 0}, {1577836800, 0}};
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0) == 0);
        const QByteArray before = StateOf(file);
        const QStringList all = QStringList{"-C", tree.path()} + args;
        // QByteArray() is null and selects piped input through Cli; any non-null value, even "\n",
        // runs the program on a pseudo-terminal.
        const Outcome r = typed.isNull() ? Cli(all) : OnTerminal(all, typed);
        QCOMPARE(r.status, status);
        QCOMPARE(r.out, out);
        QCOMPARE(r.err, err);
        // Checks only whether something changed, not what; the entry list then shows that no
        // command renamed or added a file.
        QCOMPARE(StateOf(file) != before, changed);
        QCOMPARE(tree.Entries(), QStringList{"x - y.mp3"});
    }

    void promptAsksEachTargetAndLogsOneBlock() {
        testing::TempTree tree;
        tree.Create({"a.txt", "b.txt", "c.txt", "sub/d.txt"});
        // x for a.txt, the same name for b.txt, nothing for c.txt, y for sub/d.txt.
        const Outcome r = Cli({"-C", tree.path(), "-r", "prompt"}, "x\nb.txt\n\ny\n");
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, QByteArray("a.txt\nb.txt\nc.txt\nsub/d.txt\n"));
        // A name typed without an extension keeps the old one in the same directory: "x" makes
        // x.txt and "y" makes sub/y.txt, while retyping b.txt or giving an empty line leaves the
        // file alone.
        QCOMPARE(tree.Entries(), (QStringList{"b.txt", "c.txt", "sub/", "sub/y.txt", "x.txt"}));
        // The whole run is one block: the header, one "old >> new" line per rename actually made,
        // then "|", each line ending in CRLF; b.txt and c.txt get no line.
        QCOMPARE(LogWithoutTimes(), "<" + tree.bytesPath() +
                                        "> TIME\r\n"
                                        "a.txt >> x.txt\r\n"
                                        "sub/d.txt >> y.txt\r\n"
                                        "|\r\n");
    }

    void promptQuitsAtTheEndOfTheInput() {
        testing::TempTree tree;
        tree.Create({"a.txt", "b.txt", "c.txt"});
        const Outcome r = Cli({"-C", tree.path(), "prompt"}, "x.doc\n");
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, QByteArray("a.txt\nb.txt\n"));
        // "x.doc" carries its own extension, which replaces .txt; the input ends at the b.txt
        // question, so b.txt was shown but not renamed, c.txt is never shown, and the status is
        // still 0.
        QCOMPARE(tree.Entries(), (QStringList{"b.txt", "c.txt", "x.doc"}));
        QCOMPARE(LogWithoutTimes(), "<" + tree.bytesPath() +
                                        "> TIME\r\n"
                                        "a.txt >> x.doc\r\n"
                                        "|\r\n");
    }

    // Ctrl+C quits the prompt as the end of the input would: the program is not killed, the block
    // of the renames made is ended in the log, and the status is 1.
    void promptEndsItsBlockOnCtrlC() {
        testing::TempTree tree;
        tree.Create({"a.txt", "b.txt", "c.txt"});
        // A QProcess keeps the program running, so the test can signal it while it waits for its
        // second answer.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TZ", "Europe/Berlin");
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(testing::CliProgram(), {"-C", tree.path(), "prompt"});
        p.write("x\n");
        QByteArray out;
        // Seeing "b.txt\n" means a.txt is already renamed and the program waits at its second
        // question; waitForReadyRead gives up after 30 s and the comparison then fails.
        while (!out.contains("b.txt\n") && p.waitForReadyRead(30000))
            out += p.readAllStandardOutput();
        QCOMPARE(out, QByteArray("a.txt\nb.txt\n"));
        QVERIFY(::kill(pid_t(p.processId()), SIGINT) == 0);
        // Were the signal to come before the read starts, the end of the input ends it all the
        // same.
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(30000));
        // A normal exit with code 1 shows that the program handled SIGINT itself instead of being
        // killed by it.
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 1);
        QVERIFY(p.readAllStandardError().startsWith("Stopped by Ctrl+C."));
        // Only the rename done before the signal remains, and its block is closed with "|".
        QCOMPARE(tree.Entries(), (QStringList{"b.txt", "c.txt", "x.txt"}));
        QCOMPARE(LogWithoutTimes(), "<" + tree.bytesPath() +
                                        "> TIME\r\n"
                                        "a.txt >> x.txt\r\n"
                                        "|\r\n");
    }

    // Under -D the directory A/B is asked before A, so the later renaming of A to A2 leaves the
    // path of B valid; it ends up as A2/B2.
    void promptInDirectoryModeAsksTheDeepestFirst() {
        testing::TempTree tree;
        tree.Create({"A/B/", "C/"});
        const Outcome r = Cli({"-C", tree.path(), "-D", "-r", "prompt"}, "B2\nC2\nA2\n");
        QCOMPARE(r.out, QByteArray("A/B\nC\nA\n"));
        QCOMPARE(tree.Entries(), (QStringList{"A2/", "A2/B2/", "C2/"}));
    }

    void promptFailuresAndRefusals() {
        testing::TempTree tree;
        tree.Create({"a.txt", "b.txt"});
        // "b" gets .txt and names the existing b.txt, so the rename fails with "*file exists",
        // status 1, and a.txt stays.
        const Outcome r = Cli({"-C", tree.path(), "prompt"}, "b\n");
        QCOMPARE(r.status, 1);
        QCOMPARE(r.err, QByteArray("a.txt >> b.txt *file exists\n"));
        // The prompt under -n is refused as a usage error, status 2.
        QCOMPARE(Cli({"-C", tree.path(), "-n", "prompt"}).status, 2);
        // A mask that matches no file is not an error: status 0 with a notice on standard error.
        const Outcome none = Cli({"-C", tree.path(), "-m", "*.doc", "prompt"});
        QCOMPARE(none.status, 0);
        QCOMPARE(none.err, QByteArray("No file to rename.\n"));
    }
};

// QTEST_APPLESS_MAIN runs the slots without creating a Qt application object.
QTEST_APPLESS_MAIN(FilePropsCliTest)
#include "fileprops_cli_test.moc"
