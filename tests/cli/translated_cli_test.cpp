// quorvel-cli in the user's language: German where the environment asks for it (LANGUAGE=de,
// LC_ALL and LANG unset), and the English of today, byte for byte, with no language set or with
// LANG=C.
#include <pty.h>
#include <unistd.h>

#include <QRegularExpression>
#include <QtTest>

#include "core/run/rename_log.h"
#include "support/cli_runner.h"
#include "support/temp_tree.h"

namespace {

using Outcome = testing::CliOutcome;

// German sets LANGUAGE=de, Unset sets no language variable, and C sets LANG=C.
enum class Language { German, Unset, C };

// The test's environment with the language variables as `language` says.
QProcessEnvironment EnvironmentFor(Language language) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // All four are removed first so that the language of the machine running the tests cannot
    // change what the program prints.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) env.remove(name);
    if (language == Language::German) env.insert("LANGUAGE", "de");
    if (language == Language::C) env.insert("LANG", "C");
    return env;
}

// Runs the program with the environment for `language`, no extra settings, and the given
// arguments.
Outcome Cli(Language language, const QStringList& args) {
    return testing::Cli(args, {}, EnvironmentFor(language));
}

// Runs the program with standard input on a terminal on which `typed` was typed.
Outcome OnTerminal(Language language, const QStringList& args, const QByteArray& typed) {
    int master = -1, slave = -1;
    // An Outcome built with {} is returned when no terminal can be opened.
    if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) return {};
    QProcess p;
    p.setProgram(testing::CliProgram());
    p.setArguments(args);
    p.setProcessEnvironment(EnvironmentFor(language));
    // Standard input is the terminal's slave side, so the program sees a terminal and asks its
    // question. Standard output and standard error stay pipes that the test can read.
    p.setStandardInputFile(QString::fromLocal8Bit(::ttyname(slave)));
    p.start();
    (void)!::write(master, typed.constData(), size_t(typed.size()));
    p.waitForFinished(60000);
    ::close(slave);
    ::close(master);
    // A crash is reported as status -1, which no row expects.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

// The commands the program's help lists, the first word of each line under its heading.
QStringList ListedCommands(const QString& help, const QString& heading) {
    // section with only a start field returns everything after the first "\nheading\n". For
    // "Commands:" that is the command list and whatever follows it.
    const QString section = help.section(QLatin1Char('\n') + heading + QLatin1Char('\n'), 1);
    QStringList commands;
    for (const QString& line : section.split(QLatin1Char('\n'))) {
        // The blank line after the list ends the section.
        if (line.isEmpty()) break;
        // A command line has exactly two spaces of indent and then a lowercase word. Wrapped lines
        // with deeper indent, or lines starting with a capital letter, do not match.
        static const QRegularExpression command(QStringLiteral("^  ([a-z][a-z-]*)"));
        const QRegularExpressionMatch match = command.match(line);
        if (match.hasMatch()) commands.append(match.captured(1));
    }
    return commands;
}

}  // namespace

class TranslatedCliTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { testing::SetUpCliTests(); }
    // Each slot starts with an empty rename log, so the "logged" column sets the exact count of
    // batches.
    void init() { QFile::remove(LogFilePath()); }

    // Each command in German and in the English of today: a usage error, and the counts of the
    // log and of the lines of "edit", which German says in their plural forms.
    void messages_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("logged");        // batches in the rename log before the run
        QTest::addColumn<QByteArray>("names");  // the file "edit --from" reads
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("german");
        QTest::addColumn<QByteArray>("english");
        // NAMES is replaced in messages with the path of the file holding the row's names column.
        const QStringList edit{"edit", "--from", "NAMES"};
        QTest::newRow("usage error")
            << QStringList() << 0 << QByteArray() << QStringList{"bogus"} << 2
            << QByteArray(
                   "quorvel-cli: unbekannter Befehl 'bogus'\n"
                   "'quorvel-cli --help' gibt mehr Auskunft.\n")
            << QByteArray(
                   "quorvel-cli: unknown command 'bogus'\n"
                   "Try 'quorvel-cli --help' for more.\n");
        // German uses the singular "Vorgang" for one and the plural "Vorgänge" for two. The
        // English text keeps the same "operation(s)" form for any count.
        QTest::newRow("one logged operation")
            << QStringList{"a.txt"} << 1 << QByteArray() << QStringList{"log", "clear", "-n"} << 0
            << QByteArray(
                   "Das Umbenennungsprotokoll enthält 1 Vorgang; es wurde nichts geleert "
                   "(--dry-run).\n")
            << QByteArray(
                   "The rename log holds 1 operation(s); nothing was cleared (--dry-run).\n");
        QTest::newRow("two logged operations")
            << QStringList{"a.txt"} << 2 << QByteArray() << QStringList{"log", "clear", "-n"} << 0
            << QByteArray(
                   "Das Umbenennungsprotokoll enthält 2 Vorgänge; es wurde nichts geleert "
                   "(--dry-run).\n")
            << QByteArray(
                   "The rename log holds 2 operation(s); nothing was cleared (--dry-run).\n");
        // One line for two entries: German agrees each noun with its number ("1 Zeile", "2
        // Einträge"), while English writes "line(s)" and "entries" as they stand.
        QTest::newRow("one line for two entries")
            << QStringList{"a.txt", "b.txt"} << 0 << QByteArray("x\n") << edit << 2
            << QByteArray(
                   "quorvel-cli: edit: 1 Zeile für 2 Einträge; behalten Sie eine Zeile je Eintrag "
                   "bei (eine Zeile unverändert oder leer lassen, um den Namen zu behalten); "
                   "nichts wurde umbenannt\n'quorvel-cli --help' gibt mehr Auskunft.\n")
            << QByteArray(
                   "quorvel-cli: edit: 1 line(s) for 2 entries; keep one line per entry (leave a "
                   "line as it is, or blank, to keep the name); nothing was renamed\n"
                   "Try 'quorvel-cli --help' for more.\n");
        QTest::newRow("three lines for one entry")
            << QStringList{"a.txt"} << 0 << QByteArray("x\ny\nz\n") << edit << 2
            << QByteArray(
                   "quorvel-cli: edit: 3 Zeilen für 1 Eintrag; behalten Sie eine Zeile je Eintrag "
                   "bei (eine Zeile unverändert oder leer lassen, um den Namen zu behalten); "
                   "nichts wurde umbenannt\n'quorvel-cli --help' gibt mehr Auskunft.\n")
            << QByteArray(
                   "quorvel-cli: edit: 3 line(s) for 1 entries; keep one line per entry (leave a "
                   "line as it is, or blank, to keep the name); nothing was renamed\n"
                   "Try 'quorvel-cli --help' for more.\n");
    }
    void messages() {
        QFETCH(QStringList, files);
        QFETCH(int, logged);
        QFETCH(QByteArray, names);
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QByteArray, german);
        QFETCH(QByteArray, english);
        testing::TempTree tree;
        tree.Create(files);
        // Each run inserts "x" at the end of every entry, so each run adds one batch to the log
        // and changes the names. `before` is taken only after these runs.
        for (int i = 0; i < logged; ++i) {
            const Outcome batch =
                Cli(Language::Unset, {"-C", tree.path(), "-y", "insert", "x", "--at", "end"});
            QCOMPARE(batch.status, 0);
        }
        // The names file goes in a second tree so that it is not an entry of the tree being
        // renamed.
        testing::TempTree lists;
        testing::WriteFile(lists.path() + "names", names);
        // The whole word NAMES is replaced, not a part of a longer argument.
        args.replaceInStrings(QRegularExpression("^NAMES$"), lists.path() + "names");
        args = QStringList{"-C", tree.path()} + args;

        const QStringList before = tree.Entries();
        // The same arguments run three times. Since every row fails or is a dry run, the entries
        // stay as they were and each run starts from the same state.
        for (const Language language : {Language::German, Language::Unset, Language::C}) {
            const Outcome r = Cli(language, args);
            QCOMPARE(r.status, status);
            QCOMPARE(r.out, QByteArray());
            // German must match its own text, and both the unset language and LANG=C must match
            // the English text byte for byte.
            QCOMPARE(r.err, language == Language::German ? german : english);
            QCOMPARE(tree.Entries(), before);
        }
    }

    // The help in German keeps its layout: every line of the program's help and of each command's
    // help within 80 columns. In English it is the same with no language set and with LANG=C.
    void help() {
        const Outcome german = Cli(Language::German, {"--help"});
        QCOMPARE(german.status, 0);
        const QString help = QString::fromUtf8(german.out);
        QVERIFY(help.startsWith("Aufruf: quorvel-cli [OPTIONEN] BEFEHL [ARGUMENTE]\n"));
        QVERIFY(help.contains("\n  -n, --dry-run       die Vorschau ausgeben und nichts ändern\n"));
        const QStringList commands = ListedCommands(help, "Befehle:");
        // Fewer than twenty listed commands would mean the section was not found or was cut short,
        // so the list is printed on failure.
        QVERIFY2(commands.size() > 20, qPrintable(commands.join(' ')));
        QVERIFY(commands.contains("pattern") && commands.contains("preset"));

        QStringList texts{help};
        for (const QString& command : commands) {
            const Outcome own = Cli(Language::German, {command, "--help"});
            QCOMPARE(own.status, 0);
            texts.append(QString::fromUtf8(own.out));
            QVERIFY2(texts.last().startsWith("Aufruf: quorvel-cli [OPTIONEN] " + command),
                     qPrintable(texts.last().left(80)));
        }
        // size counts UTF-16 units, so an umlaut counts as one column. Each line must stay under
        // 80.
        for (const QString& text : texts) {
            for (const QString& line : text.split('\n'))
                QVERIFY2(line.size() < 80, qPrintable(line));
        }

        const Outcome english = Cli(Language::Unset, {"--help"});
        QCOMPARE(english.status, 0);
        QVERIFY(english.out.startsWith("Usage: quorvel-cli [OPTIONS] COMMAND [ARGUMENTS]\n"));
        QVERIFY(
            english.out.contains("\n  -n, --dry-run       print the preview and change nothing\n"));
        // Command names are not translated, so the English list must equal the German one, in the
        // same order.
        QCOMPARE(ListedCommands(QString::fromUtf8(english.out), "Commands:"), commands);
        // LANG=C must give exactly the same bytes as no language set, both for the program's help
        // and for a command's help.
        QCOMPARE(Cli(Language::C, {"--help"}).out, english.out);
        const Outcome pattern = Cli(Language::Unset, {"pattern", "--help"});
        QVERIFY(pattern.out.startsWith(
            "Usage: quorvel-cli [OPTIONS] pattern [--order name|taken|modified] PATTERN\n"));
        QCOMPARE(Cli(Language::C, {"pattern", "--help"}).out, pattern.out);
    }

    // The question on a terminal, with its counts in German; "y" and "yes" say yes in every
    // language, "j" and "ja" in German only, and anything else is no.
    void question_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("language");
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("question");
        QTest::addColumn<QStringList>("after");
        // Replacing "a" with "b": a1 >> b1 fails because b1 exists, and a2 >> b2 is renamed.
        const QStringList one{"a1", "a2", "b1"};  // a1 >> b1 fails, a2 >> b2 is renamed
        const QStringList renamed{"a1", "b1", "b2"};
        const QByteArray oneEach = ": 1 wird umbenannt, 1 schlägt fehl. Fortfahren? [j/N] ";
        // The language is stored as int because the enum is not a registered test data type.
        const int de = int(Language::German), en = int(Language::Unset);
        // Saying yes still exits 1, because the failed pair is reported.
        QTest::newRow("German, j") << one << de << QByteArray("j\n") << 1 << oneEach << renamed;
        // "Ja" with a capital letter counts as yes, and two renames use the plural "werden".
        QTest::newRow("German, two renamed, Ja")
            << QStringList{"a1", "a2", "a3", "b1"} << de << QByteArray("Ja\n") << 1
            << QByteArray(": 2 werden umbenannt, 1 schlägt fehl. Fortfahren? [j/N] ")
            << QStringList{"a1", "b1", "b2", "b3"};
        // a1 >> b1 and a2 >> b2 both fail, and a3 >> b3 is renamed, so the plural "schlagen" is
        // used.
        QTest::newRow("German, two fail, yes")
            << QStringList{"a1", "a2", "a3", "b1", "b2"} << de << QByteArray("yes\n") << 1
            << QByteArray(": 1 wird umbenannt, 2 schlagen fehl. Fortfahren? [j/N] ")
            << QStringList{"a1", "a2", "b1", "b2", "b3"};
        QTest::newRow("German, y") << one << de << QByteArray("y\n") << 1 << oneEach << renamed;
        // Declining exits 3 and leaves every entry as it was.
        QTest::newRow("German, n") << one << de << QByteArray("n\n") << 3 << oneEach << one;
        // Enter alone takes the default answer shown in capitals, N.
        QTest::newRow("German, Enter") << one << de << QByteArray("\n") << 3 << oneEach << one;
        // "j" is a yes only in German; in English it counts as no.
        QTest::newRow("English, j")
            << one << en << QByteArray("j\n") << 3
            << QByteArray(": 1 will be renamed, 1 will fail. Continue? [y/N] ") << one;
        QTest::newRow("English, y")
            << one << en << QByteArray("y\n") << 1
            << QByteArray(": 1 will be renamed, 1 will fail. Continue? [y/N] ") << renamed;
    }
    void question() {
        QFETCH(QStringList, files);
        QFETCH(int, language);
        QFETCH(QByteArray, typed);
        QFETCH(int, status);
        QFETCH(QByteArray, question);
        QFETCH(QStringList, after);
        testing::TempTree tree;
        tree.Create(files);
        // There is no -y, so the program asks before renaming; it reads the answer from the
        // terminal.
        const Outcome r =
            OnTerminal(Language(language), {"-C", tree.path(), "replace", "a", "b"}, typed);
        QCOMPARE(r.status, status);
        // The question is written to standard error, after text that this check ignores.
        QVERIFY2(r.err.contains(question), r.err.constData());
        QCOMPARE(tree.Entries(), after);
    }
};

// Runs the slots without creating an application object.
QTEST_APPLESS_MAIN(TranslatedCliTest)
#include "translated_cli_test.moc"
