// The preview of a batch tells, per target, what the run will do: the plan's answer, for targets
// far apart, a selection, a value the operation cannot find and a file system that folds case.
#include <QtTest>

#include "core/names/name_parts.h"
#include "core/pattern/name_pattern.h"
#include "core/pattern/pattern_naming.h"
#include "core/run/batch_run.h"
#include "support/fake_front_end.h"
#include "support/fat_mount.h"
#include "support/temp_tree.h"

namespace {

// A namer from a table: "old>>new" names a target, "old!!reason" cannot name it; a target not in
// the table keeps its name.
BatchNamer TableNamer(const QStringList& table) {
    return [table](const NamingInput& input) {
        std::vector<TargetName> names;
        for (const QString& target : input.targets) {
            TargetName name = GetNamePart(target);
            for (const QString& row : table) {
                if (row.startsWith(target + ">>"))
                    name = row.mid(target.size() + 2);
                else if (row.startsWith(target + "!!"))
                    name = platform::Failure::OfText(row.mid(target.size() + 2));
            }
            names.push_back(std::move(name));
        }
        return names;
    };
}

// "=" keeps its name, "NEW" is renamed, "NEW !REASON" or "!REASON" fails.
QStringList Outcomes(const RenameJob& job, const BatchPreview& preview) {
    QStringList out;
    for (qsizetype i = 0; i < job.targets.size(); ++i) {
        const TargetOutcome outcome = OutcomeOf(preview, i);
        switch (outcome.kind) {
            case TargetOutcome::Keeps:
                out << "=";
                break;
            case TargetOutcome::Renamed:
                out << outcome.newName;
                break;
            case TargetOutcome::Fails:
                out << (outcome.newName.isEmpty() ? QString() : outcome.newName + " ") + "!" +
                           outcome.reason;
                break;
        }
    }
    return out;
}

QStringList Fillers(int count) {
    QStringList names;
    for (int i = 0; i < count; ++i) names << QStringLiteral("m%1.txt").arg(i, 3, 10, QChar('0'));
    return names;
}

}  // namespace

class BatchPreviewTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { qputenv("TZ", "Europe/Berlin"); }

    void outcomes_data() {
        QTest::addColumn<QStringList>("entries");  // "d/" is a directory
        QTest::addColumn<QStringList>("targets");
        QTest::addColumn<QStringList>("table");
        QTest::addColumn<QStringList>("expected");  // per target

        QTest::newRow("a chain whose holder cannot move fails whole")
            << QStringList{"ab.txt", "b.txt", "aab.txt/"} << QStringList{"ab.txt", "b.txt"}
            << QStringList{"ab.txt>>aab.txt", "b.txt>>ab.txt"}
            << QStringList{"aab.txt !file exists", "ab.txt !file exists"};
        QStringList far = QStringList{"a_x.txt"} + Fillers(150) + QStringList{"z_x.txt"};
        QStringList farExpected(far.size(), "=");
        farExpected.first() = "x.txt";
        farExpected.last() = "x.txt !same new name as a_x.txt";
        QTest::newRow("one new name for two targets far apart")
            << far << far << QStringList{"a_x.txt>>x.txt", "z_x.txt>>x.txt"} << farExpected;
        QTest::newRow("a chain and a swap run; a name kept is no pair")
            << QStringList{"a", "b", "c", "d"} << QStringList{"a", "b", "c", "d"}
            << QStringList{"a>>b", "b>>e", "c>>d", "d>>c"} << QStringList{"b", "e", "d", "c"};
        QTest::newRow("a target the operation cannot name has no new name")
            << QStringList{"a.jpg", "b.jpg"} << QStringList{"a.jpg", "b.jpg"}
            << QStringList{"a.jpg!!no date taken", "b.jpg>>a.jpg"}
            << QStringList{"!no date taken", "a.jpg !file exists"};
        QTest::newRow("an entry that is gone, a name that is no name")
            << QStringList{"b"} << QStringList{"a", "b"} << QStringList{"a>>x", "b>>."}
            << QStringList{"x !no such file or directory", ". !invalid name"};
    }
    void outcomes() {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, targets);
        QFETCH(QStringList, table);
        QFETCH(QStringList, expected);
        testing::TempTree tree;
        tree.Create(entries);
        RenameJob job;
        job.dirPath = tree.path();
        job.targets = targets;
        job.namer = TableNamer(table);
        const std::optional<BatchPreview> preview = PreviewBatch(job);
        QVERIFY(preview);
        QCOMPARE(Outcomes(job, *preview), expected);

        // The run does what the preview said.
        testing::FakeFrontEnd ui;
        job.logging = Logging::Off;
        const RunResult result = RunBatch(job, ui);
        qsizetype renamed = 0, failed = 0;
        for (const QString& outcome : expected) {
            if (outcome.contains('!'))
                ++failed;
            else if (outcome != "=")
                ++renamed;
        }
        QCOMPARE(result.renamed, renamed);
        QCOMPARE(result.failed, failed);
    }

    // With "Selected Files Only" the targets are the selected entries: the counter counts them.
    void aSelectionIsCountedAlone() {
        testing::TempTree tree;
        tree.Create({"a", "b", "c", "d", "e"});
        RenameJob job;
        job.dirPath = tree.path();
        job.targets = {"b", "d"};
        job.namer = PatternNamer(tree.path(), *ParsePattern("p_{n:2}"), PatternOrder::Name);
        const std::optional<BatchPreview> preview = PreviewBatch(job);
        QVERIFY(preview);
        QCOMPARE(Outcomes(job, *preview), (QStringList{"p_01", "p_02"}));
    }

    // A namer that is stopped gives no preview, and the run renames nothing.
    void aStoppedNamingGivesNothing() {
        testing::TempTree tree;
        QStringList names = Fillers(5000);
        tree.Create(names);
        RenameJob job;
        job.dirPath = tree.path();
        job.targets = names;
        job.namer = NamerOf([](const QString& target) { return "x" + target; });
        NamingControl control;
        control.progress = [](qsizetype, qsizetype) { return false; };
        QVERIFY(!PreviewBatch(job, &control));
    }

    // Where the file system takes "A" and "a" for one name, the preview compares as it does.
    void aDirectoryThatFoldsCase() {
        testing::FatMount fat;
        if (const QString why = fat.Mount(); !why.isEmpty()) QSKIP(qPrintable(why));
        QFile(fat.path() + "A.TXT").open(QIODevice::WriteOnly);
        QFile(fat.path() + "B.TXT").open(QIODevice::WriteOnly);
        QFile(fat.path() + "C.TXT").open(QIODevice::WriteOnly);
        RenameJob job;
        job.dirPath = fat.path();
        job.targets = {"A.TXT", "B.TXT", "C.TXT"};
        job.namer = TableNamer({"A.TXT>>a.txt", "B.TXT>>c.txt", "C.TXT>>x.txt"});
        job.logging = Logging::Off;
        const std::optional<BatchPreview> preview = PreviewBatch(job);
        QVERIFY(preview);
        // A case-only change is a rename; "c.txt" is free once "C.TXT" has moved.
        QCOMPARE(Outcomes(job, *preview), (QStringList{"a.txt", "c.txt", "x.txt"}));
    }
};

QTEST_APPLESS_MAIN(BatchPreviewTest)
#include "batch_preview_test.moc"
