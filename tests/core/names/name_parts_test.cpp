/*
 * Checks the string helpers for names: splitting an extension off at the last dot, splitting a
 * path after its last slash, the reasons a name is refused, turning a metadata value into name
 * text, and splitting a base at the first occurrence of a separator. Each check is a Qt
 * data-driven test. The `_data` slot adds columns and rows, and the slot of the same name fetches
 * one row at a time and compares what the helpers return with it.
 */
#include "core/names/name_parts.h"

#include <QtTest>

#include "core/names/separator.h"
#include "core/names/value_for_name.h"

class NamePartsTest : public QObject {
    Q_OBJECT
  private slots:
    // In every row the stripped text followed by the extension gives the text back: "a.b.txt"
    // splits into "a.b" and ".txt", and "readme" into itself and "".
    void split_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("stripped");
        QTest::newRow("plain") << "song.mp3"
                               << ".mp3"
                               << "song";
        QTest::newRow("last dot") << "a.b.txt"
                                  << ".txt"
                                  << "a.b";
        QTest::newRow("no dot") << "readme"
                                << ""
                                << "readme";
        QTest::newRow("trailing dot") << "file."
                                      << "."
                                      << "file";
        // A name that starts with its only dot is all extension, and the stripped text is empty.
        QTest::newRow("dot file") << ".cfg"
                                  << ".cfg"
                                  << "";
        // The last dot wins even when a slash follows it: these helpers treat the text as a plain
        // string, so the extension here takes in the directory part after the dot.
        QTest::newRow("dot in directory part") << "my.dir/readme"
                                               << ".dir/readme"
                                               << "my";
    }
    void split() {
        QFETCH(QString, text);
        QFETCH(QString, extension);
        QFETCH(QString, stripped);
        QCOMPARE(GetExtension(text), extension);
        QCOMPARE(StripExtension(text), stripped);
    }

    // The directory part keeps its trailing slash, so in every row the directory part followed by
    // the name part gives the path back.
    void paths_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("dirPart");
        QTest::addColumn<QString>("namePart");
        QTest::newRow("nested") << "sub/deep/a.txt"
                                << "sub/deep/"
                                << "a.txt";
        QTest::newRow("bare") << "a.txt"
                              << ""
                              << "a.txt";
        QTest::newRow("ends in separator") << "sub/"
                                           << "sub/"
                                           << "";
        // Only "/" separates, so a backslash stays an ordinary character of the name.
        QTest::newRow("backslash is a character") << "a\\b.txt"
                                                  << ""
                                                  << "a\\b.txt";
    }
    void paths() {
        QFETCH(QString, path);
        QFETCH(QString, dirPart);
        QFETCH(QString, namePart);
        QCOMPARE(GetDirPart(path), dirPart);
        QCOMPARE(GetNamePart(path), namePart);
    }

    // A name counts as valid when InvalidNameReason gives an empty reason. Empty, ".", "..", a
    // slash and a NUL are refused, while "..." is accepted.
    void invalidNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "ab.txt" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("slash") << "a/b" << false;
        // The NUL is appended as a QChar because a string literal would end at it.
        QTest::newRow("nul") << QString("a") + QChar(0) << false;
        QTest::newRow("three dots") << "..." << true;
    }
    void invalidNames() {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        QCOMPARE(InvalidNameReason(name).isEmpty(), valid);
    }

    // Each control character becomes one space, so "\r\n" turns into two spaces. Letters, signs
    // and the slash are kept.
    void valueForName_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("line breaks") << "Line1\nLine2\r\n"
                                     << "Line1 Line2  ";
        QTest::newRow("tab, escape, NUL and DEL")
            << QStringLiteral("a\tb\x1B[2Jc\0d\x7F") << "a b [2Jc d ";
        // C1 control characters are replaced like the C0 ones and DEL.
        QTest::newRow("C1 controls") << QStringLiteral("a\u0085b\u009Bc") << "a b c";
        // A slash, an en dash, CJK letters, a character outside the BMP and a no-break space all
        // pass through unchanged.
        QTest::newRow("slash, letters and signs stay")
            << QString::fromUtf8("AC/DC – 東京 😀 \u00A0é")
            << QString::fromUtf8("AC/DC – 東京 😀 \u00A0é");
        // An unpaired low surrogate is not treated as a control character and is left as it is.
        QTest::newRow("a byte that is not UTF-8 stays")
            << QString(QChar(char16_t(0xDCE9))) << QString(QChar(char16_t(0xDCE9)));
    }
    void valueForName() {
        QFETCH(QString, value);
        QFETCH(QString, text);
        QCOMPARE(ValueForName(value), text);
    }

    // The split is at the first occurrence and case-sensitive, and the separator is dropped from
    // both sides. When the separator is absent, no split is returned and the left and right
    // columns are unused.
    void separatorSides_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::newRow("first occurrence") << "Artist - Title - Live"
                                          << " - " << true << "Artist"
                                          << "Title - Live";
        // With "-" alone as separator, the spaces around it stay on the two sides.
        QTest::newRow("hyphen alone keeps spaces") << "Artist - Title"
                                                   << "-" << true << "Artist "
                                                   << " Title";
        QTest::newRow("case counts") << "xab-yAB-z"
                                     << "AB" << true << "xab-y"
                                     << "-z";
        QTest::newRow("absent") << "artist-title"
                                << " - " << false << ""
                                << "";
        // An empty separator matches at position 0, giving an empty left side and the whole base
        // on the right.
        QTest::newRow("empty separator at the start") << "abc"
                                                      << "" << true << ""
                                                      << "abc";
        QTest::newRow("empty right side") << "x - "
                                          << " - " << true << "x"
                                          << "";
    }
    void separatorSides() {
        QFETCH(QString, base);
        QFETCH(QString, separator);
        QFETCH(bool, found);
        QFETCH(QString, left);
        QFETCH(QString, right);
        // has_value is compared first, and the return stops a row with found false before the
        // empty optional is dereferenced.
        const std::optional<SeparatorSplit> split = SplitAtSeparator(base, separator);
        QCOMPARE(split.has_value(), found);
        if (!split) return;
        QCOMPARE(split->left, left);
        QCOMPARE(split->right, right);
    }
};

// Runs the slots without creating an application object.
QTEST_APPLESS_MAIN(NamePartsTest)
#include "name_parts_test.moc"
