// "preset": a preset runs as its pattern typed out (the same preview, renames, log and undo);
// save, list, replace and delete; the usage errors; a damaged store told and kept.
#include <QDateTime>
#include <QFile>
#include <QtTest>

#include "core/pattern/presets.h"
#include "core/run/rename_log.h"
#include "support/cli_runner.h"
#include "support/temp_tree.h"

namespace {

using testing::Cli;
using testing::CliOutcome;

// The closing line of every usage error; refused() expects it after each message.
const QByteArray kTryHelp = "Try 'quorvel-cli --help' for more.\n";

}  // namespace

class PresetCliTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { testing::SetUpCliTests(); }
    // Both the rename log and the presets file are removed before each slot, so every slot starts
    // with no presets and no logged batches.
    void init() {
        QFile::remove(LogFilePath());
        QFile::remove(PresetsFilePath());
    }

    // 'preset run' must give the same preview, the same refusal, the same rename and the same undo
    // as the pattern command typed with the same order.
    void runsAsThePatternTypedOut() {
        testing::TempTree tree;
        tree.Create({"b10.txt", "b9.txt", "B1.txt", "sub/"});
        // Modified in the order opposite to their names.
        const QDateTime base(QDate(2024, 5, 1), QTime(12, 0));
        // b10 is oldest and B1 is newest, two minutes later. This is the reverse of name order, so
        // --order modified visibly differs from --order name.
        for (const auto& [name, minutes] :
             {std::pair{"b10.txt", 0}, std::pair{"b9.txt", 1}, std::pair{"B1.txt", 2}}) {
            QFile file(tree.path() + name);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // Opening read-write gives setFileTime a handle without truncating the file.
            QVERIFY(
                file.setFileTime(base.addSecs(60 * minutes), QFileDevice::FileModificationTime));
        }
        const QStringList before = tree.Entries();
        const QString pattern = "{n:2} {name}";
        // No -C here: saving writes only the presets file and needs no folder.
        const CliOutcome saved =
            Cli({"preset", "save", "by date", pattern, "--order", "modified", "--companions"});
        QCOMPARE(saved.status, 0);
        QCOMPARE(saved.err, QByteArray("Preset 'by date' saved.\n"));

        const QStringList dir{"-C", tree.path()};
        const CliOutcome typed =
            Cli(dir + QStringList{"-n", "pattern", "--order", "modified", pattern});
        const CliOutcome preset = Cli(dir + QStringList{"-n", "preset", "run", "by date"});
        // Modified order numbers b10 01, b9 02 and B1 03, while the lines stay in name order with
        // uppercase B1 first.
        QCOMPARE(typed.out, QByteArray("B1.txt >> 03 B1.txt\nb10.txt >> 01 b10.txt\n"
                                       "b9.txt >> 02 b9.txt\n"));
        QCOMPARE(preset.out, typed.out);
        QCOMPARE(preset.err, typed.err);
        QCOMPARE(preset.status, typed.status);
        // Without a terminal nothing is asked, and nothing renamed, either way.
        const CliOutcome unasked = Cli(dir + QStringList{"preset", "run", "by date"});
        // With no -y, no -n and no terminal to ask on, the preset and the typed pattern both exit
        // 3 with the same message and rename nothing.
        QCOMPARE(unasked.status, 3);
        QCOMPARE(unasked.err,
                 Cli(dir + QStringList{"pattern", "--order", "modified", pattern}).err);
        QCOMPARE(tree.Entries(), before);

        // Renamed, logged and undone as the pattern is.
        QCOMPARE(Cli(dir + QStringList{"-y", "pattern", "--order", "modified", pattern}).status, 0);
        // The names after a typed-out rename, which the preset run must reach again.
        const QStringList renamed = tree.Entries();
        QCOMPARE(Cli({"-y", "undo", "1"}).status, 0);
        QCOMPARE(tree.Entries(), before);
        QCOMPARE(Cli(dir + QStringList{"-y", "preset", "run", "by date"}).status, 0);
        QCOMPARE(tree.Entries(), renamed);
        // Counting from the log emptied in init, the blocks are the typed batch, its undo and then
        // the preset batch, so 3 names the preset's rename.
        QCOMPARE(Cli({"-y", "undo", "3"}).status, 0);
        QCOMPARE(tree.Entries(), before);
    }

    void saveListReplaceDelete() {
        // Passes only if the command exits 0 and prints exactly the given message on standard
        // error.
        const auto ok = [](const QStringList& args, const QByteArray& err) {
            const CliOutcome r = Cli(args);
            QCOMPARE(r.err, err);
            QCOMPARE(r.status, 0);
        };
        ok({"preset", "save", "zoo", "{n:3}"}, "Preset 'zoo' saved.\n");
        // The % in the name is shown as %25, so '%41' in the message stays literal; the non-ASCII
        // letters and the brackets are kept.
        ok({"preset", "save", "Ünïcode %41 [x]", "-{name}", "--companions"},
           "Preset 'Ünïcode %2541 [x]' saved.\n");
        // A folder given with --dir makes no difference to saving, and --order=taken is accepted
        // as one word.
        ok({"--dir", "/", "preset", "save", "apple", "{taken:%Y}", "--order=taken"},
           "Preset 'apple' saved.\n");
        // Each line holds the name, the pattern and the options, separated by tabs. The order is
        // written out even when it was not given, and --companions appears only when it was saved.
        // The lines are not in save order: zoo, saved first, comes after apple, and the non-ASCII
        // name comes last.
        QCOMPARE(Cli({"preset", "list"}).out,
                 QByteArray("apple\t{taken:%Y}\t--order taken\n"
                            "zoo\t{n:3}\t--order name\n"
                            "Ünïcode %2541 [x]\t-{name}\t--order name --companions\n"));
        // Saving under an existing name overwrites its pattern and order, and the message says
        // replaced.
        ok({"preset", "save", "zoo", "{n:2}", "--order", "modified"}, "Preset 'zoo' replaced.\n");
        ok({"preset", "delete", "apple"}, "Preset 'apple' deleted.\n");
        const CliOutcome listed = Cli({"preset", "list"});
        QCOMPARE(listed.out, QByteArray("zoo\t{n:2}\t--order modified\n"
                                        "Ünïcode %2541 [x]\t-{name}\t--order name --companions\n"));
        QCOMPARE(listed.status, 0);
    }

    // Each row holds the message without the program prefix or the help line; refused() adds both.
    void refused_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("err");
        QTest::newRow("no sub-word")
            << QStringList{"preset"} << QByteArray("preset takes one of: save, list, run, delete");
        QTest::newRow("unknown sub-word")
            << QStringList{"preset", "show"}
            << QByteArray("preset takes one of: save, list, run, delete; got 'show'");
        // Names are matched exactly: 'kept ' with its trailing space does not find 'kept', and
        // 'Kept' below does not find it either.
        QTest::newRow("run: unknown name")
            << QStringList{"-y", "preset", "run", "kept "}
            << QByteArray("preset: no preset is named 'kept ' (see 'quorvel-cli preset list')");
        QTest::newRow("delete: unknown name")
            << QStringList{"preset", "delete", "Kept"}
            << QByteArray("preset: no preset is named 'Kept' (see 'quorvel-cli preset list')");
        QTest::newRow("save: a pattern that does not parse")
            << QStringList{"preset", "save", "new", "{date}"}
            << QByteArray("preset save: unknown token {date}");
        // 'kept' exists because refused() saves it first, so this save would replace it; refused()
        // then checks that the store's bytes are unchanged.
        QTest::newRow("save: replacing with a pattern that does not parse")
            << QStringList{"preset", "save", "kept", "a/{n}"}
            << QByteArray("preset save: the pattern cannot hold \"/\": a name is not a path");
        QTest::newRow("save: a tab in the name")
            << QStringList{"preset", "save", "a\tb", "{n}"}
            << QByteArray(
                   "preset save: a preset's name cannot hold a tab, a line break or "
                   "another control character");
        QTest::newRow("save: an unknown order")
            << QStringList{"preset", "save", "new", "{n}", "--order", "size"}
            << QByteArray("preset save: --order takes name, taken or modified, got 'size'");
        QTest::newRow("save: no pattern")
            << QStringList{"preset", "save", "new"}
            << QByteArray("preset save takes NAME and PATTERN (quote them)");
        QTest::newRow("run: no name")
            << QStringList{"preset", "run"} << QByteArray("preset run takes one NAME");
        // Options of save are refused on the other sub-words rather than ignored.
        QTest::newRow("list: an option of save")
            << QStringList{"preset", "list", "--order", "taken"}
            << QByteArray("preset list: --order goes with 'preset save'");
        QTest::newRow("run: an option of save")
            << QStringList{"preset", "run", "kept", "--order", "taken"}
            << QByteArray("preset run: --order goes with 'preset save'");
    }
    // Every refusal exits 2 with nothing on standard output. The presets file must stay the same
    // byte for byte, and the tree must still hold only its one file.
    void refused() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, err);
        testing::TempTree tree;
        tree.Create({"a.txt"});
        // Gives the run, delete and replacing rows a preset to find, saved before the store is
        // read.
        QCOMPARE(Cli({"preset", "save", "kept", "{n}"}).status, 0);
        const QByteArray store = testing::ReadFile(PresetsFilePath());
        // -C goes before every row, so a refusal that renamed anything would show in the tree.
        const CliOutcome r = Cli(QStringList{"-C", tree.path()} + args);
        QCOMPARE(r.err, "quorvel-cli: " + err + "\n" + kTryHelp);
        QCOMPARE(r.status, 2);
        QCOMPARE(r.out, QByteArray());
        QCOMPARE(testing::ReadFile(PresetsFilePath()), store);
        QCOMPARE(tree.Entries(), QStringList{"a.txt"});
    }

    // A presets file that fails to parse is reported by every preset sub-word with status 1 and is
    // never rewritten.
    void damagedStoreToldAndKept() {
        testing::TempTree tree;
        tree.Create({"a.txt"});
        const QByteArray damaged = "{\"presets\": [{\"name\": \"kept\", \"pattern\": \"{n}\"},]}";
        testing::WriteFile(PresetsFilePath(), damaged);
        // The message names the file's path and the parse error, then says what to do; the whole
        // text is compared.
        const QByteArray told =
            "The presets file " + PresetsFilePath().toUtf8() +
            " is damaged: line 1: object is missing after a comma. It is left as it is; mend it, "
            "or move it away to start a new one.\n";
        // Save, run with -y and delete would each write or rename, yet each stops at the same
        // message as list.
        for (const QStringList& args :
             {QStringList{"preset", "list"}, QStringList{"preset", "save", "new", "{n}"},
              QStringList{"-y", "preset", "run", "kept"},
              QStringList{"preset", "delete", "kept"}}) {
            const CliOutcome r = Cli(QStringList{"-C", tree.path()} + args);
            QCOMPARE(r.err, told);
            QCOMPARE(r.status, 1);
        }
        // Even save and delete left the damaged bytes as they were.
        QCOMPARE(testing::ReadFile(PresetsFilePath()), damaged);
        QCOMPARE(tree.Entries(), QStringList{"a.txt"});
        // The other commands go on as ever.
        QCOMPARE(Cli({"-C", tree.path(), "-y", "pattern", "{n}"}).status, 0);
        // The pattern command does not read the store, so it still renames a.txt to 1.txt.
        QCOMPARE(tree.Entries(), QStringList{"1.txt"});
    }

    void help() {
        // Checks the usage line for all four sub-words and the example of running a preset.
        const QByteArray help = Cli({"--help"}).out;
        QVERIFY(
            help.contains("  preset save NAME PATTERN [--order ORDER] [--companions] | preset "
                          "list | preset run NAME | preset delete NAME\n"));
        QVERIFY(help.contains("quorvel-cli -C ~/Photos preset run dated"));
    }
};

// No QApplication is created; the slots only run the program and read files.
QTEST_APPLESS_MAIN(PresetCliTest)
#include "preset_cli_test.moc"
