/*
 * Tests ApplyAttributes, which gives each listed target exactly the ticked attribute bits.
 * Read-only shows in the file mode; the other bits are written as hex text in the "user.DOSATTRIB"
 * extended attribute. Each test builds a fresh TempTree, runs the call against a FakeFrontEnd that
 * records errors, messages, change lines and the confirmation answer, and reads the mode and
 * attribute back from disk with the helpers below. Tests that need extended attributes first probe
 * the temporary file system and skip when it refuses them. Fault cases arm platform::faults so
 * that a chosen call fails even for root.
 */
#include "core/fileprops/apply_attributes.h"

#include <sys/stat.h>
#include <sys/xattr.h>

#include <QFile>
#include <QtTest>

#include "platform/faults.h"
#include "support/fake_front_end.h"
#include "support/temp_tree.h"

namespace {

using namespace platform;

// Reads the attribute as raw bytes and gives "(none)" when getxattr fails, so a missing attribute
// compares unequal to any expected hex text.
QByteArray DosAttrib(const QString& path) {
    char value[64];
    const ssize_t n =
        ::getxattr(QFile::encodeName(path).constData(), "user.DOSATTRIB", value, sizeof value);
    return n < 0 ? QByteArray("(none)") : QByteArray(value, int(n));
}

// Returns the permission bits, setuid, setgid and sticky included; -1 marks a path that stat could
// not reach.
int Mode(const QString& path) {
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

void ChangeMode(const QString& path, int mode) {
    QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0);
}

// The temporary file system must take user extended attributes for these tests.
bool TakesUserXattrs(const testing::TempTree& tree) {
    // The probe file stays in the tree; tests create their own names beside it and never list it
    // as a target.
    tree.Create({"probe"});
    return ::setxattr(QFile::encodeName(tree.path() + "probe").constData(), "user.probe", "1", 1,
                      0) == 0;
}

}  // namespace

class ApplyAttributesTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { testing::UseTemporaryHome(); }

    void givesExactlyTheTickedSet_data() {
        QTest::addColumn<unsigned>("bits");
        QTest::addColumn<QByteArray>("dosAttrib");
        QTest::addColumn<int>("mode");
        // Hidden alone gives "0x2", and the mode stays 0664 because read-only is not ticked.
        QTest::newRow("only Hidden") << unsigned(kAttrHidden) << QByteArray("0x2") << 0664;
        QTest::newRow("none") << 0u << QByteArray("0x0") << 0664;
        // With read-only ticked the write bits go, so 0664 becomes 0444. The attribute reads
        // "0x26", which is "0x24" for archive and system plus "0x2" for hidden, so read-only adds
        // nothing to it.
        QTest::newRow("all four: 39")
            << unsigned(kAttrReadOnly | kAttrArchive | kAttrHidden | kAttrSystem)
            << QByteArray("0x26") << 0444;
        // Read-only alone writes "0x0" to the attribute; the bit lives only in the mode.
        QTest::newRow("only Read-only") << unsigned(kAttrReadOnly) << QByteArray("0x0") << 0444;
        QTest::newRow("archive and system")
            << unsigned(kAttrArchive | kAttrSystem) << QByteArray("0x24") << 0664;
    }
    void givesExactlyTheTickedSet() {
        QFETCH(unsigned, bits);
        QFETCH(QByteArray, dosAttrib);
        QFETCH(int, mode);
        testing::TempTree tree;
        if (!TakesUserXattrs(tree)) QSKIP("the temporary file system refuses user xattrs");
        tree.Create({"a.txt", "sub/b.txt"});
        // Starting modes are set explicitly so that the umask in force does not change the
        // expected mode.
        ChangeMode(tree.path() + "a.txt", 0664);
        ChangeMode(tree.path() + "sub/b.txt", 0664);
        // Whatever the entries held before is replaced.
        QVERIFY(::setxattr(QFile::encodeName(tree.path() + "a.txt").constData(), "user.DOSATTRIB",
                           "0x27", 4, 0) == 0);

        testing::FakeFrontEnd ui;
        const AttributesResult result =
            ApplyAttributes({tree.path(), {"a.txt", "sub/b.txt"}, bits}, ui);
        // set counts the targets changed and failed those refused. Both targets here succeed, and
        // the front end receives nothing.
        QCOMPARE(result.set, 2);
        QCOMPARE(result.failed, 0);
        QCOMPARE(ui.errors, QStringList());
        QCOMPARE(ui.messages, QStringList());
        for (const char* target : {"a.txt", "sub/b.txt"}) {
            QCOMPARE(DosAttrib(tree.path() + target), dosAttrib);
            QCOMPARE(Mode(tree.path() + target), mode);
        }
    }

    // Clearing read-only gives write where read is granted, but not where the umask takes it
    // away, as "chmod +w" does; the owner always gets it.
    void readOnlyClearedAgain_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("umask");
        QTest::addColumn<int>("readOnly");
        QTest::addColumn<int>("cleared");
        QTest::newRow("664 under umask 022") << 0664 << 022 << 0444 << 0644;
        QTest::newRow("664 stays 664 under umask 002") << 0664 << 002 << 0444 << 0664;
        QTest::newRow("no write where no read") << 0640 << 002 << 0440 << 0660;
        QTest::newRow("umask 000: everyone who reads") << 0644 << 0 << 0444 << 0666;
        QTest::newRow("read for nobody: the owner writes") << 0200 << 022 << 0 << 0200;
        QTest::newRow("execute bits stay") << 0755 << 022 << 0555 << 0755;
    }
    void readOnlyClearedAgain() {
        QFETCH(int, mode);
        QFETCH(int, umask);
        QFETCH(int, readOnly);
        QFETCH(int, cleared);
        testing::TempTree tree;
        if (!TakesUserXattrs(tree)) QSKIP("the temporary file system refuses user xattrs");
        tree.Create({"a.txt"});
        ChangeMode(tree.path() + "a.txt", mode);
        // The former umask is restored after both calls and before the comparisons, since a
        // failing QCOMPARE returns early.
        const mode_t former = ::umask(mode_t(umask));
        testing::FakeFrontEnd ui;
        // 39 is the value the row "all four: 39" names, so read-only is ticked here. The second
        // call ticks only hidden, which clears read-only again.
        ApplyAttributes({tree.path(), {"a.txt"}, 39}, ui);
        const int afterReadOnly = Mode(tree.path() + "a.txt");
        ApplyAttributes({tree.path(), {"a.txt"}, unsigned(kAttrHidden)}, ui);
        ::umask(former);
        QCOMPARE(afterReadOnly, readOnly);
        QCOMPARE(Mode(tree.path() + "a.txt"), cleared);
        // Only hidden remains in the attribute after the second call.
        QCOMPARE(DosAttrib(tree.path() + "a.txt"), QByteArray("0x2"));
        QCOMPARE(ui.errors, QStringList());
    }

    void aTargetThatCannotBeSetIsAnErrorsLine() {
        testing::TempTree tree;
        if (!TakesUserXattrs(tree)) QSKIP("the temporary file system refuses user xattrs");
        tree.Create({"a.txt", "c.txt"});
        ChangeMode(tree.path() + "a.txt", 0664);
        ChangeMode(tree.path() + "c.txt", 0664);
        testing::FakeFrontEnd ui;
        // "gone.txt" does not exist, so it counts as failed and is reported. "c.txt" after it is
        // still set, so one failure does not stop the run.
        const AttributesResult result = ApplyAttributes(
            {tree.path(), {"a.txt", "gone.txt", "c.txt"}, unsigned(kAttrReadOnly)}, ui);
        QCOMPARE(result.set, 2);
        QCOMPARE(result.failed, 1);
        // An Errors line is the target name, " *", then the lower-case reason.
        QCOMPARE(ui.errors, QStringList{"gone.txt *no such file or directory"});
        QCOMPARE(Mode(tree.path() + "c.txt"), 0444);
    }

    // Read-only alone asks nothing of extended attributes; the failure comes through the fault
    // seam, so that it fails for root too.
    void onlyConfirmedChangesAreMade_data() {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QList<int>>("modes");
        QTest::addColumn<QStringList>("errors");
        QTest::newRow("confirmed, the second fails")
            << true << QList<int>{0444, 0664, 0444} << QStringList{"b.txt *permission denied"};
        QTest::newRow("not confirmed") << false << QList<int>{0664, 0664, 0664} << QStringList();
    }
    void onlyConfirmedChangesAreMade() {
        QFETCH(bool, answer);
        QFETCH(QList<int>, modes);
        QFETCH(QStringList, errors);
        testing::TempTree tree;
        const QStringList targets{"a.txt", "b.txt", "c.txt"};
        tree.Create(targets);
        for (const QString& target : targets) ChangeMode(tree.path() + target, 0664);
        testing::FakeFrontEnd ui;
        ui.answer = answer;
        // The second attributes call fails, and that call is b.txt's. In the confirmed row a.txt
        // and c.txt become 0444, while b.txt keeps 0664.
        platform::faults::Arm(platform::faults::Call::Attributes, 2, EACCES);
        const AttributesResult result =
            ApplyAttributes({tree.path(), targets, unsigned(kAttrReadOnly)}, ui);
        platform::faults::Clear();
        // All three change lines are shown whatever the answer, so they come before any change is
        // made.
        QCOMPARE(ui.changes,
                 (QStringList{"a.txt: read-only", "b.txt: read-only", "c.txt: read-only"}));
        // Refusing gives Cancelled and leaves every mode at 0664.
        QCOMPARE(result.status, answer ? PerFileStatus::Done : PerFileStatus::Cancelled);
        QCOMPARE(ui.errors, errors);
        for (qsizetype i = 0; i < targets.size(); ++i)
            QCOMPARE(Mode(tree.path() + targets[i]), modes[i]);
    }

    void noTargets() {
        testing::FakeFrontEnd ui;
        // An empty target list gives one information message and nothing else, so the directory
        // need not exist.
        ApplyAttributes({"/nowhere/", {}, 0}, ui);
        QCOMPARE(ui.messages, QStringList{"information: No file to set attribute(s)."});
    }
};

QTEST_APPLESS_MAIN(ApplyAttributesTest)
#include "apply_attributes_test.moc"
