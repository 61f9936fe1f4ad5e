/*
 * Tests CommonNameTransform, which names each target as a common text plus a running number and
 * keeps the text after the target's last dot. It also tests ParseStartingNumber and
 * StartingNumberDigits, which turn the typed start text into a value and a zero-padded width.
 * Table rows apply one transform to a list of targets. A last test renames a whole tree through
 * RunBatch to show that names held by other targets do not block the run.
 */
#include "core/transform/common_name.h"

#include <QtTest>

#include "core/browse/targets.h"
#include "core/run/batch_run.h"
#include "support/fake_front_end.h"
#include "support/temp_tree.h"

namespace {

// One transform serves the whole list, so its counter advances from target to target. The start
// text is assumed valid, and "(none)" would mark a target the transform declines.
QStringList NewNames(const QString& commonName, const QString& startText,
                     const QStringList& targets) {
    const NameTransform transform =
        CommonNameTransform(commonName, *ParseStartingNumber(startText));
    QStringList names;
    for (const QString& target : targets) names.append(transform(target).value_or("(none)"));
    return names;
}

}  // namespace

class CommonNameTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { testing::UseTemporaryHome(); }

    void names_data() {
        QTest::addColumn<QString>("commonName");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("targets");
        QTest::addColumn<QStringList>("expected");
        // "c" has no dot and gets no extension; "archive.tar.gz" keeps only ".gz".
        QTest::newRow("own extension, old base dropped")
            << "holiday"
            << "001" << QStringList{"b.jpg", "a.png", "c", "archive.tar.gz"}
            << QStringList{"holiday001.jpg", "holiday002.png", "holiday003", "holiday004.gz"};
        QTest::newRow("no zeros added for width 1")
            << "holiday"
            << "1" << QStringList{"a.jpg", "b.jpg"} << QStringList{"holiday1.jpg", "holiday2.jpg"};
        // The width comes from the text, four digits here, so 11 is written "0011".
        QTest::newRow("leading zeros of the start")
            << "holiday"
            << "0010" << QStringList{"a.jpg", "b.jpg"}
            << QStringList{"holiday0010.jpg", "holiday0011.jpg"};
        // Width 2 from "98": 100 and 101 exceed the width and are written in full, not cut.
        QTest::newRow("wider numbers are written in full")
            << ""
            << "98" << QStringList{"a.jpg", "b.jpg", "c.jpg", "d.jpg"}
            << QStringList{"98.jpg", "99.jpg", "100.jpg", "101.jpg"};
        // 32767 + 1 = 32768 here and 9999999999 + 1 = 10000000000 below: the counter is wider than
        // 32 bits.
        QTest::newRow("past 16 bits")
            << "n"
            << "32767" << QStringList{"a", "b"} << QStringList{"n32767", "n32768"};
        QTest::newRow("past 32 bits")
            << "n"
            << "9999999999" << QStringList{"a", "b"} << QStringList{"n9999999999", "n10000000000"};
        // The counter restarts in each directory, and the result is the new base name only:
        // "d1/sub/z.jpg" gets "001.jpg" although "d1/" already used 001 and 002.
        QTest::newRow("each directory counts from the start")
            << ""
            << "001"
            << QStringList{"a.jpg", "b.jpg", "d1/x.jpg", "d1/y.jpg", "d1/sub/z.jpg", "d2/w.jpg"}
            << QStringList{"001.jpg", "002.jpg", "001.jpg", "002.jpg", "001.jpg", "001.jpg"};
        // A directory name is split like a file name, so "2019.summer" keeps ".summer".
        QTest::newRow("a dotted directory keeps the text behind its last dot")
            << "album"
            << "01" << QStringList{"2019.summer", "pics"}
            << QStringList{"album01.summer", "album02"};
    }
    void names() {
        QFETCH(QString, commonName);
        QFETCH(QString, start);
        QFETCH(QStringList, targets);
        QFETCH(QStringList, expected);
        QCOMPARE(NewNames(commonName, start, targets), expected);
    }

    void startingNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<int>("width");
        // Width is the length of the whole text and value its leading digits, so "12ab" gives 12
        // with width 4. Ten characters are accepted, eleven are refused, and empty text is
        // invalid.
        QTest::newRow("width of the text") << "001" << true << qint64(1) << 3;
        QTest::newRow("ten digits") << "0000032768" << true << qint64(32768) << 10;
        QTest::newRow("pasted letters: the leading digits") << "12ab" << true << qint64(12) << 4;
        QTest::newRow("pasted letters first: 0") << "ab" << true << qint64(0) << 2;
        QTest::newRow("empty") << "" << false << qint64(0) << 0;
        QTest::newRow("longer than the box") << "00000000001" << false << qint64(0) << 0;
    }
    void startingNumber() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(qint64, value);
        QFETCH(int, width);
        const auto start = ParseStartingNumber(text);
        QCOMPARE(start.has_value(), valid);
        if (!start) return;
        QCOMPARE(start->value, value);
        QCOMPARE(start->width, width);
    }

    void startingNumberDigits_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("digits");
        // Only ASCII 0 to 9 survive; the other script's digit in "٣4" is dropped like the letters
        // and control codes.
        QTest::newRow("every digit") << "0123456789"
                                     << "0123456789";
        QTest::newRow("signs and letters go") << "a1-b+2 .3\r"
                                              << "123";
        QTest::newRow("control codes go") << QString(QChar(8)) + QChar(22) + "7"
                                          << "7";
        QTest::newRow("other scripts' digits go") << "٣4"
                                                  << "4";
        QTest::newRow("nothing left") << "x"
                                      << "";
    }
    void startingNumberDigits() {
        QFETCH(QString, text);
        QFETCH(QString, digits);
        QCOMPARE(StartingNumberDigits(text), digits);
    }

    // Every target is a pair, also one whose name stays; a name held by a later target is
    // freed first (the targets move up as a chain), so every rename succeeds.
    void runRenamesEveryTarget() {
        // "b.txt" is the only text file and ends as "x002.txt": the number follows the target's
        // place among the four, while the extension stays its own. Logging is off, so no rename
        // log is written.
        testing::TempTree tree;
        tree.Create({"a.jpg", "b.txt", "x001.jpg", "x002.jpg"});
        RenameJob request;
        request.dirPath = tree.path();
        request.targets = CollectTargets(tree.path(), {}, Listing::Drop).targets;
        request.namer = NamerOf(CommonNameTransform("x", *ParseStartingNumber("001")));
        request.logging = Logging::Off;
        testing::FakeFrontEnd ui;
        const RunResult result = RunBatch(request, ui);
        QCOMPARE(ui.caption, QStringLiteral("Preview (4 item(s) to rename)"));
        QVERIFY(ui.errors.isEmpty());
        QVERIFY(ui.previewFailures.isEmpty());
        QCOMPARE(result.renamed, 4);
        QCOMPARE(tree.Entries(), (QStringList{"x001.jpg", "x002.txt", "x003.jpg", "x004.jpg"}));
        QVERIFY(ui.messages.isEmpty());
    }
};

QTEST_APPLESS_MAIN(CommonNameTest)
#include "common_name_test.moc"
