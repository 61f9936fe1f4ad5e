// The store of presets: a round trip of names that other file formats trip over, names refused,
// and a damaged or unreadable file told and never written over.
#include "core/pattern/presets.h"

#include <QDir>
#include <QtTest>

#include "support/temp_tree.h"

using testing::TempTree;

namespace {

// The names come out in the order of the vector, so comparisons check order as well as content.
QStringList Names(const std::vector<Preset>& presets) {
    QStringList names;
    for (const Preset& preset : presets) names << preset.name;
    return names;
}

}  // namespace

class PresetsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { testing::UseTemporaryHome(); }

    void roundTrip() {
        TempTree tree;
        // "new dir" does not exist yet; the Saves below pass only if the store creates it.
        const PresetStore store(tree.path() + "new dir/presets.json");
        // If Load failed, value_or would give ["x"], so an empty list shows that a missing file
        // loads as no presets and not as a failure.
        QCOMPARE(Names(store.Load().value_or({{"x", {}}})), QStringList{});  // no file: none
        // The names hold brackets, ;, =, a backslash, quotes, %41, # and non-ASCII, and two of
        // them differ only in case.
        const std::vector<Preset> given{
            {"zoo [1]; a=b", {"{n:3}", PatternOrder::Name, Companions::Off}},
            {"Ünïcode \\ \"quoted\" %41 #",
             {"{taken:%Y%m%d}", PatternOrder::Taken, Companions::On}},
            {"apple", {"{{literal}} {name}", PatternOrder::Modified, Companions::Off}},
            {"Apple", {"x", PatternOrder::Name, Companions::On}},
        };
        // Each name is new to the store, so each Save reports Added.
        for (const Preset& preset : given) QCOMPARE(*store.Save(preset), Saved::Added);
        const std::vector<Preset> loaded = *store.Load();
        // The expected order matches sorting by character code ('A' < 'a' < 'z' < 'Ü'), not the
        // order of saving.
        QCOMPARE(Names(loaded),
                 (QStringList{"Apple", "apple", "zoo [1]; a=b", "Ünïcode \\ \"quoted\" %41 #"}));
        // Each preset comes back with every field equal, not just its name.
        for (const Preset& preset : given) QCOMPARE(FindPreset(loaded, preset.name), preset);
        // Readable text, a preset's fields by name.
        const QByteArray text = testing::ReadFile(store.path());
        // The file is read as raw bytes, and the pattern appears unescaped under the key
        // "pattern".
        QVERIFY2(text.contains("\"pattern\": \"{taken:%Y%m%d}\""), text.constData());
        QVERIFY(text.contains("\"order\": \"taken\""));

        // Replaced under its exact name only; deleted; an unknown name deletes nothing.
        const Preset changed{"apple", {"{n}", PatternOrder::Taken, Companions::On}};
        // Saving an existing exact name replaces that entry and reports Replaced.
        QCOMPARE(*store.Save(changed), Saved::Replaced);
        QCOMPARE(*store.Delete("Apple"), Deleted::Done);
        // Delete matches the name exactly, so "APPLE" finds nothing once "Apple" is gone.
        QCOMPARE(*store.Delete("APPLE"), Deleted::NoSuchPreset);
        const std::vector<Preset> after = *store.Load();
        QCOMPARE(Names(after),
                 (QStringList{"apple", "zoo [1]; a=b", "Ünïcode \\ \"quoted\" %41 #"}));
        // The replaced preset keeps its place and holds all the new fields.
        QCOMPARE(FindPreset(after, "apple"), changed);
    }

    void namesRefused_data() {
        QTest::addColumn<QString>("name");
        // Each row is a name that CheckPresetName must refuse.
        QTest::newRow("empty") << "";
        QTest::newRow("a tab") << "a\tb";
        QTest::newRow("a line break") << "a\nb";
        QTest::newRow("a carriage return") << "a\r";
    }
    void namesRefused() {
        QFETCH(QString, name);
        TempTree tree;
        const PresetStore store(tree.path() + "presets.json");
        // A file holding one preset is written first, so the test can check that a refused save
        // leaves it as it was.
        QVERIFY(!store.Save({"kept", {"{n}"}}).failure());
        const QByteArray before = testing::ReadFile(store.path());
        // CheckPresetName returns a failure that is true for these names.
        QVERIFY(CheckPresetName(name));
        // Save refuses with that same failure instead of writing.
        QCOMPARE(store.Save({name, {"{n}"}}).failure(), CheckPresetName(name));
        // The file stays byte for byte the same.
        QCOMPARE(testing::ReadFile(store.path()), before);
    }

    void damagedFileToldAndKept_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("what");
        // A file cut off in the middle is reported with the line where parsing failed.
        QTest::newRow("not JSON") << QByteArray("{\n  \"presets\": [\n    {\"name\": \"a\",\n")
                                  << "line 4: unterminated object";
        // An empty file is damaged and does not load as an empty list.
        QTest::newRow("empty") << QByteArray() << "line 1: illegal value";
        // An array at the top holds no "presets" key.
        QTest::newRow("no list") << QByteArray("[]") << "it holds no list of presets";
        // Entries are counted from 1 in the messages.
        QTest::newRow("an entry that is no preset")
            << QByteArray("{\"presets\": [{\"name\": \"a\", \"pattern\": \"x\"}, 3]}")
            << "entry 2 is not a preset";
        QTest::newRow("no name") << QByteArray("{\"presets\": [{\"pattern\": \"x\"}]}")
                                 << "entry 1 has no name";
        QTest::newRow("no pattern")
            << QByteArray("{\"presets\": [{\"name\": \"a\"}]}") << "entry 1 (a) has no pattern";
        QTest::newRow("a tab in a name")
            << QByteArray("{\"presets\": [{\"name\": \"a\\tb\", \"pattern\": \"x\"}]}")
            << "entry 1 (a\tb): a preset's name cannot hold a tab, a line break or another "
               "control character";
        QTest::newRow("unknown order")
            << QByteArray(
                   "{\"presets\": [{\"name\": \"a\", \"pattern\": \"x\", \"order\": \"size\"}]}")
            << "entry 1 (a): the order is not name, taken or modified";
        QTest::newRow("companions not a truth value")
            << QByteArray(
                   "{\"presets\": [{\"name\": \"a\", \"pattern\": \"x\", \"companions\": "
                   "\"yes\"}]}")
            << "entry 1 (a): companions is not true or false";
        // The same name twice is refused even when the patterns differ.
        QTest::newRow("a name twice")
            << QByteArray(
                   "{\"presets\": [{\"name\": \"a\", \"pattern\": \"x\"}, "
                   "{\"name\": \"a\", \"pattern\": \"y\"}]}")
            << "the name a is there twice";
    }
    void damagedFileToldAndKept() {
        QFETCH(QByteArray, content);
        QFETCH(QString, what);
        TempTree tree;
        const PresetStore store(tree.path() + "presets.json");
        testing::WriteFile(store.path(), content);
        // Every damage message sits inside this one sentence, which also names the path.
        const QString told =
            QStringLiteral(
                "The presets file %1 is damaged: %2. It is left as it is; mend it, or "
                "move it away to start a new one.")
                .arg(store.path(), what);
        // Load, Save and Delete each fail with exactly the same text.
        QCOMPARE(store.Load().failure().Text(), told);
        // Neither a save nor a delete empties it or writes over it.
        QCOMPARE(store.Save({"b", {"{n}"}}).failure().Text(), told);
        QCOMPARE(store.Delete("a").failure().Text(), told);
        // The damaged content is untouched, and no other file, such as a copy, is left beside it.
        QCOMPARE(testing::ReadFile(store.path()), content);
        QCOMPARE(QDir(tree.path()).entryList(QDir::Files), QStringList{"presets.json"});
    }

    void unreadableFileTold() {
        TempTree tree;
        // The message below shows that a directory stands where the file should be.
        tree.Create({"presets.json/"});
        const PresetStore store(tree.path() + "presets.json");
        QCOMPARE(store.Load().failure().Text(),
                 QStringLiteral("The presets file %1 cannot be read: is a directory.")
                     .arg(store.path()));
        // Save fails too, and does not replace the directory with a file.
        QVERIFY(store.Save({"b", {"{n}"}}).failure());
    }

    // Entries written by hand may leave out the order and the companions: their defaults.
    void defaultsOfAnEntryWrittenByHand() {
        TempTree tree;
        const PresetStore store(tree.path() + "presets.json");
        // This entry has only a name and a pattern.
        testing::WriteFile(store.path(),
                           "{\"presets\": [{\"name\": \"a\", \"pattern\": \"{n}\"}]}");
        const std::vector<Preset> presets = *store.Load();
        QCOMPARE(presets.size(), size_t(1));
        // A missing order becomes PatternOrder::Name, and missing companions become
        // Companions::Off.
        QCOMPARE(presets[0], (Preset{"a", {"{n}", PatternOrder::Name, Companions::Off}}));
    }
};

QTEST_APPLESS_MAIN(PresetsTest)
#include "presets_test.moc"
