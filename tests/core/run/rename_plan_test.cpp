#include "core/run/rename_plan.h"

#include <errno.h>

#include <QHash>
#include <QRegularExpression>
#include <QtTest>

#include "core/browse/targets.h"
#include "core/run/batch_run.h"
#include "core/run/rename_log.h"
#include "core/run/undo.h"
#include "platform/dir_listing.h"
#include "platform/faults.h"
#include "support/fake_front_end.h"
#include "support/fat_mount.h"
#include "support/temp_tree.h"

namespace {

// A transform from a table "TARGET>>NEW": the targets not in it need no rename.
NameTransform TableTransform(const QStringList& renames) {
    QHash<QString, QString> table;
    for (const QString& line : renames) {
        const qsizetype mark = line.indexOf(QLatin1String(">>"));
        table.insert(line.left(mark), line.mid(mark + 2));
    }
    return [table](const QString& target) -> std::optional<QString> {
        const auto found = table.constFind(target);
        if (found == table.constEnd()) return std::nullopt;
        return *found;
    };
}

// A batch over `dirPath` whose targets are renamed as the table `renames` says.
RenameJob TableBatch(const QString& dirPath, const QStringList& targets,
                     const QStringList& renames) {
    RenameJob request;
    request.dirPath = dirPath;
    request.targets = targets;
    request.namer = NamerOf(TableTransform(renames));
    return request;
}

QStringList Headers() {
    return RenameLog().ReadHeaders().value_or(std::nullopt).value_or(QStringList{});
}

// Every file holds its own relative path (as TempTree writes it) under the path it had.
void VerifyContents(const testing::TempTree& tree) {
    for (const QString& entry : tree.Entries()) {
        if (entry.endsWith(QLatin1Char('/'))) continue;
        QCOMPARE(testing::ReadFile(tree.path() + entry), entry.toUtf8());
    }
}

}  // namespace

class RenamePlanTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { testing::UseTemporaryHome(); }
    void init() {
        QFile::remove(LogFilePath());
        platform::faults::Clear();
    }
    void cleanup() { platform::faults::Clear(); }

    // Each row runs a batch through the engine as every operation does, then undoes its block:
    // the names and contents are back, and no temporary name is left at any point.
    void batchAndUndo_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("mode");  // files, files -r, dirs -r
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QStringList>("renames");   // TARGET>>NEW
        QTest::addColumn<QStringList>("failures");  // the preview's, and the Errors lines
        QTest::addColumn<QStringList>("after");

        QTest::newRow("chain up: numbers move up to free the first")
            << QStringList{"aaa.jpg", "holiday001.jpg", "holiday002.jpg", "holiday003.jpg"}
            << "files"
            << "*.*"
            << QStringList{"aaa.jpg>>holiday001.jpg", "holiday001.jpg>>holiday002.jpg",
                           "holiday002.jpg>>holiday003.jpg", "holiday003.jpg>>holiday004.jpg"}
            << QStringList{}
            << QStringList{"holiday001.jpg", "holiday002.jpg", "holiday003.jpg", "holiday004.jpg"};
        QTest::newRow("chain down, listed against its direction")
            << QStringList{"n1", "n2", "n3"} << "files"
            << "*" << QStringList{"n1>>n2", "n2>>n3", "n3>>n4"} << QStringList{}
            << QStringList{"n2", "n3", "n4"};
        QTest::newRow("chain down") << QStringList{"n2", "n3", "n4"} << "files"
                                    << "*" << QStringList{"n2>>n1", "n3>>n2", "n4>>n3"}
                                    << QStringList{} << QStringList{"n1", "n2", "n3"};
        QTest::newRow("swap") << QStringList{"a - b.mp3", "b - a.mp3"} << "files"
                              << "*.*"
                              << QStringList{"a - b.mp3>>b - a.mp3", "b - a.mp3>>a - b.mp3"}
                              << QStringList{} << QStringList{"a - b.mp3", "b - a.mp3"};
        QTest::newRow("cycle of three beside a chain")
            << QStringList{"a", "b", "c", "x", "y"} << "files"
            << "*" << QStringList{"a>>b", "b>>c", "c>>a", "x>>y", "y>>z"} << QStringList{}
            << QStringList{"a", "b", "c", "y", "z"};
        QTest::newRow("cycles in two subdirectories")
            << QStringList{"s1/a", "s1/b", "s2/a", "s2/b"} << "files -r"
            << "*" << QStringList{"s1/a>>b", "s1/b>>a", "s2/a>>b", "s2/b>>a"} << QStringList{}
            << QStringList{"s1/", "s1/a", "s1/b", "s2/", "s2/a", "s2/b"};
        QTest::newRow("cycle of directories")
            << QStringList{"p/", "p/f", "p/x/", "q/", "q/g"} << "dirs -r"
            << "*" << QStringList{"p>>q", "q>>p", "p/x>>x2"} << QStringList{}
            << QStringList{"p/", "p/g", "q/", "q/f", "q/x2/"};
        QTest::newRow("cycle of directories, one holding the name the other's child leaves")
            << QStringList{"p/", "p/x/", "q/", "q/x"} << "dirs -r"
            << "*" << QStringList{"p>>q", "q>>p", "p/x>>x2"} << QStringList{}
            << QStringList{"p/", "p/x", "q/", "q/x2/"};
        QTest::newRow("two pairs to one name: the first keeps it")
            << QStringList{"a.txt", "b.txt"} << "files"
            << "*.*" << QStringList{"a.txt>>c.txt", "b.txt>>c.txt"}
            << QStringList{"b.txt >> c.txt *same new name as a.txt"}
            << QStringList{"b.txt", "c.txt"};
        QTest::newRow("a name held by an entry outside the mask, and a chain into it")
            << QStringList{"a.jpg", "b.jpg", "n.txt"} << "files"
            << "*.jpg" << QStringList{"a.jpg>>n.txt", "b.jpg>>a.jpg"}
            << QStringList{"a.jpg >> n.txt *file exists", "b.jpg >> a.jpg *file exists"}
            << QStringList{"a.jpg", "b.jpg", "n.txt"};
        QTest::newRow("a name too long, and not a name")
            << QStringList{"a.txt", "b.txt", "c.txt"} << "files"
            << "*.*"
            << QStringList{"a.txt>>" + QString(256, 'x'), "b.txt>>x/y",
                           "c.txt>>" + QString(255, 'x')}
            << QStringList{"a.txt >> " + QString(256, 'x') + " *file name too long",
                           "b.txt >> x/y *invalid name"}
            << QStringList{"a.txt", "b.txt", QString(255, 'x')};
    }

    // Each row twice: the plan lists the directories itself, and it takes the names listed when
    // the targets were collected, as the front ends give them.
    void batchAndUndo() {
        QFETCH(QStringList, entries);
        QFETCH(QString, mode);
        QFETCH(QString, mask);
        QFETCH(QStringList, renames);
        QFETCH(QStringList, failures);
        QFETCH(QStringList, after);
        for (const bool listedWhenCollected : {false, true}) {
            const QString round = listedWhenCollected ? "listed when collected" : "listed by plan";
            QFile::remove(LogFilePath());
            testing::TempTree tree;
            tree.Create(entries);
            const QStringList before = tree.Entries();

            TargetQuery query;
            query.mask = mask;
            if (mode.startsWith("dirs")) query.kind = TargetKind::Directories;
            if (mode.endsWith("-r")) query.walk = SubdirWalk::IncludeSubdirs;
            RenameJob request = TableBatch(tree.path(), {}, renames);
            CollectedTargets collected = CollectTargets(
                tree.path(), query, listedWhenCollected ? Listing::Keep : Listing::Drop);
            request.targets = std::move(collected.targets);
            request.listed = std::move(collected.listed);
            request.order = RenameOrderFor(query);
            testing::FakeFrontEnd ui;
            const RunResult result = RunBatch(request, ui);
            QVERIFY2(ui.caption == PreviewCaption(qsizetype(renames.size())), qPrintable(round));
            QVERIFY2(ui.previewFailures == failures, qPrintable(round));
            QCOMPARE(ui.errors, failures);
            QCOMPARE(result.failed, qsizetype(failures.size()));
            QCOMPARE(result.renamed, qsizetype(renames.size() - failures.size()));
            QCOMPARE(tree.Entries(), after);

            testing::FakeFrontEnd undoUi;
            if (result.renamed > 0) {
                RunUndo({0, Headers().value(0), Logging::On, {}}, undoUi);
                QCOMPARE(undoUi.previewFailures, QStringList{});
                QCOMPARE(undoUi.errors, QStringList{});
            }
            QCOMPARE(tree.Entries(), before);
            VerifyContents(tree);
        }
    }

    // The log holds the renames as they were made, the temporary steps included.
    void swapIsLoggedStepByStep() {
        testing::TempTree tree;
        tree.Create({"a", "b"});
        testing::FakeFrontEnd ui;
        RunBatch(TableBatch(tree.path(), {"a", "b"}, {"a>>b", "b>>a"}), ui);
        const QString log = QString::fromUtf8(testing::ReadFile(LogFilePath()));
        static const QRegularExpression block(
            "^<[^>]+> [^\r]+\r\na >> (\\.quorvel-cycle-\\d+-\\d+)\r\nb >> a\r\n"
            "(\\.quorvel-cycle-\\d+-\\d+) >> b\r\n\\|\r\n$");
        const QRegularExpressionMatch match = block.match(log);
        QVERIFY2(match.hasMatch(), qPrintable(log));
        QCOMPARE(match.captured(1), match.captured(2));
        // The undo shows the pairs themselves, not the temporary steps.
        RunUndo({0, Headers().value(0), Logging::On, {}}, ui);
        QCOMPARE(ui.previewed.size(), size_t(2));
        QCOMPARE(ui.previewed[0].oldPath + ">>" + ui.previewed[0].newName, QStringLiteral("a>>b"));
        QCOMPARE(ui.previewed[1].oldPath + ">>" + ui.previewed[1].newName, QStringLiteral("b>>a"));
    }

    // A rename that fails inside a cycle rolls back the cycle's earlier steps.
    void faultInACycleRollsItBack_data() {
        QTest::addColumn<int>("nth");  // the failing rename: 1 the step to the temporary name
        QTest::newRow("opening step") << 1;
        QTest::newRow("middle step") << 2;
        QTest::newRow("closing step") << 4;
    }
    void faultInACycleRollsItBack() {
        QFETCH(int, nth);
        testing::TempTree tree;
        tree.Create({"a", "b", "c", "x"});
        platform::faults::Arm(platform::faults::Call::Rename, nth, EIO);
        testing::FakeFrontEnd ui;
        const RunResult result = RunBatch(
            TableBatch(tree.path(), {"a", "b", "c", "x"}, {"a>>b", "b>>c", "c>>a", "x>>y"}), ui);
        platform::faults::Clear();
        QCOMPARE(result.failed, 3);
        QCOMPARE(result.renamed, 1);
        QCOMPARE(tree.Entries(), (QStringList{"a", "b", "c", "y"}));
        for (const char* name : {"a", "b", "c"})
            QCOMPARE(testing::ReadFile(tree.path() + name), QByteArray(name));
        QCOMPARE(ui.errors.size(), 3);
        QCOMPARE(ui.errors.filter("*input/output error").size(), 1);
        QCOMPARE(ui.errors.filter("its cycle was rolled back").size(), 2);

        // The block holds the rollback too: its undo gives back only what the batch changed.
        testing::FakeFrontEnd undoUi;
        RunUndo({0, Headers().value(0), Logging::On, {}}, undoUi);
        QCOMPARE(undoUi.previewed.size(), size_t(1));
        QCOMPARE(tree.Entries(), (QStringList{"a", "b", "c", "x"}));
        VerifyContents(tree);
    }

    // A name taken since the batch ran is told in the undo's preview; the rest is undone.
    void undoPreviewTellsANameTakenSince() {
        testing::TempTree tree;
        tree.Create({"a", "b"});
        testing::FakeFrontEnd ui;
        RunBatch(TableBatch(tree.path(), {"a", "b"}, {"a>>c", "b>>d"}), ui);
        tree.Create({"a"});
        RunUndo({0, Headers().value(0), Logging::On, {}}, ui);
        QCOMPARE(ui.previewFailures, QStringList{"c >> a *file exists"});
        QCOMPARE(ui.errors, QStringList{"c >> a *file exists"});
        QCOMPARE(tree.Entries(), (QStringList{"a", "b", "c"}));
    }

    // A directory the plan cannot list (search permission only) is asked about the entries of
    // its pairs one by one: they are renamed, and one that is gone fails as not there.
    void undoInADirectoryThatCannotBeListed() {
        testing::TempTree tree;
        tree.Create({"a", "b", "c"});
        testing::FakeFrontEnd ui;
        RunBatch(TableBatch(tree.path(), {"a", "b", "c"}, {"a>>a2", "b>>b2", "c>>c2"}), ui);
        QFile::remove(tree.path() + "c2");
        platform::faults::Arm(platform::faults::Call::ListDirectory, 1, EACCES);
        testing::FakeFrontEnd undoUi;
        const RunResult result = RunUndo({0, Headers().value(0), Logging::On, {}}, undoUi);
        QCOMPARE(undoUi.previewFailures, QStringList{"c2 >> c *no such file or directory"});
        QCOMPARE(undoUi.errors, QStringList{"c2 >> c *no such file or directory"});
        QCOMPARE(result.renamed, 2);
        QCOMPARE(tree.Entries(), (QStringList{"a", "b"}));
    }

    // An undo restores a directory before what is below it. When the directory cannot get its
    // name back, nothing below it is renamed: under that name is another entry now, or none.
    void undoBelowADirectoryThatKeepsItsName_data() {
        QTest::addColumn<bool>("takenSince");  // false: the directory's rename fails as it runs
        QTest::newRow("its name taken since the batch") << true;
        QTest::newRow("its rename failing as it runs") << false;
    }
    void undoBelowADirectoryThatKeepsItsName() {
        QFETCH(bool, takenSince);
        testing::TempTree tree;
        tree.Create({"p/", "p/x/", "p/x/f"});
        TargetQuery query;
        query.kind = TargetKind::Directories;
        query.walk = SubdirWalk::IncludeSubdirs;
        RenameJob request =
            TableBatch(tree.path(), CollectTargets(tree.path(), query, Listing::Drop).targets,
                       {"p>>q", "p/x>>x2"});
        request.order = RenameOrderFor(query);
        testing::FakeFrontEnd ui;
        RunBatch(request, ui);
        QCOMPARE(tree.Entries(), (QStringList{"q/", "q/x2/", "q/x2/f"}));
        if (takenSince) tree.Create({"p/", "p/x2"});
        if (!takenSince) platform::faults::Arm(platform::faults::Call::Rename, 1, EACCES);

        testing::FakeFrontEnd undoUi;
        RunUndo({0, Headers().value(0), Logging::On, {}}, undoUi);
        const QString below = "p/x2 >> x *not renamed: its directory q was not renamed";
        if (takenSince) {
            QCOMPARE(undoUi.previewFailures, (QStringList{below, "q >> p *file exists"}));
            QCOMPARE(tree.Entries(), (QStringList{"p/", "p/x2", "q/", "q/x2/", "q/x2/f"}));
        } else {
            QCOMPARE(undoUi.previewFailures, QStringList{});
            QCOMPARE(tree.Entries(), (QStringList{"q/", "q/x2/", "q/x2/f"}));
        }
        QCOMPARE(undoUi.errors.size(), 2);
        QCOMPARE(undoUi.errors.value(1), below);
    }

    // On a case-insensitive file system a case-only change still works, and names that differ
    // only in case are one name to the plan.
    void caseInsensitiveFileSystem() {
        testing::FatMount fat;
        if (const QString why = fat.Mount(); !why.isEmpty()) QSKIP(qPrintable(why));
        for (const char* name : {"Song.MP3", "a.txt", "b.txt"}) {
            QFile file(fat.path() + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(name);
        }
        // "B.TXT" is held by "b.txt", which moves away first.
        testing::FakeFrontEnd ui;
        const RunResult result =
            RunBatch(TableBatch(fat.path(), {"Song.MP3", "a.txt", "b.txt"},
                                {"Song.MP3>>song.mp3", "a.txt>>B.TXT", "b.txt>>c.txt"}),
                     ui);
        QCOMPARE(ui.errors, QStringList{});
        QCOMPARE(result.renamed, 3);
        QStringList names;
        const auto listed = platform::ListDirectory(fat.path());
        QVERIFY(listed);
        for (const auto& e : *listed) names << e.name;
        names.sort();
        QCOMPARE(names, (QStringList{"B.TXT", "c.txt", "song.mp3"}));
        QCOMPARE(testing::ReadFile(fat.path() + "B.TXT"), QByteArray("a.txt"));
    }
};

QTEST_GUILESS_MAIN(RenamePlanTest)
#include "rename_plan_test.moc"
