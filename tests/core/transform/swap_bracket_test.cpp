/*
 * Checks two transforms that work on the two sides of a separator in a name: SwapSides exchanges
 * the sides, and BracketSide wraps one of them in parentheses. Each row gives one name and
 * separator with all three expected outcomes, and sides() checks them on the same input. The rows
 * require the split to happen at the first occurrence of the separator, the text from the last dot
 * on to stay out of the split, a name without the separator to stay unchanged, and the separator
 * to match with letter case.
 */
#include "core/transform/swap_bracket.h"

#include <QtTest>

class SwapBracketTest : public QObject {
    Q_OBJECT
  private slots:
    void sides_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("swapped");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::newRow("artist - title") << "artist - title.mp3"
                                        << " - "
                                        << "title - artist.mp3"
                                        << "(artist) - title.mp3"
                                        << "artist - (title).mp3";
        QTest::newRow("swap back") << "title - artist.mp3"
                                   << " - "
                                   << "artist - title.mp3"
                                   << "(title) - artist.mp3"
                                   << "title - (artist).mp3";
        // The split is at the first " - ": left "a", right "b - c", so the swap gives "b - c" + "
        // - " + "a" and then ".mp3".
        QTest::newRow("first occurrence splits") << "a - b - c.mp3"
                                                 << " - "
                                                 << "b - c - a.mp3"
                                                 << "(a) - b - c.mp3"
                                                 << "a - (b - c).mp3";
        QTest::newRow("separator missing") << "artist-title.mp3"
                                           << " - "
                                           << "artist-title.mp3"
                                           << "artist-title.mp3"
                                           << "artist-title.mp3";
        // Only ".mp3" is the extension, so the dot in "b.c" belongs to the right side.
        QTest::newRow("only the last dot is the extension") << "a - b.c - d.mp3"
                                                            << " - "
                                                            << "b.c - d - a.mp3"
                                                            << "(a) - b.c - d.mp3"
                                                            << "a - (b.c - d).mp3";
        // The only separator lies inside the extension ".a - b", so it is not found and all three
        // results equal the name.
        QTest::newRow("separator only inside the extension") << "song.a - b"
                                                             << " - "
                                                             << "song.a - b"
                                                             << "song.a - b"
                                                             << "song.a - b";
        // Existing parentheses are plain text: they move with their side and are wrapped again.
        QTest::newRow("bracketed again") << "(artist) - title.mp3"
                                         << " - "
                                         << "title - (artist).mp3"
                                         << "((artist)) - title.mp3"
                                         << "(artist) - (title).mp3";
        // An empty right side still swaps, giving " - x.mp3", and is bracketed as "()".
        QTest::newRow("empty right side") << "x - .mp3"
                                          << " - "
                                          << " - x.mp3"
                                          << "(x) - .mp3"
                                          << "x - ().mp3";
        // Only the capital "AB" at offset 5 of "xab-yAB-z" counts, so the left side is "xab-y" and
        // the right side is "-z"; the swap gives "-z" + "AB" + "xab-y".
        QTest::newRow("letter case counts") << "xab-yAB-z.txt"
                                            << "AB"
                                            << "-zABxab-y.txt"
                                            << "(xab-y)AB-z.txt"
                                            << "xab-yAB(-z).txt";
        // With no dot there is no extension, and the whole name is split.
        QTest::newRow("no extension") << "a - b"
                                      << " - "
                                      << "b - a"
                                      << "(a) - b"
                                      << "a - (b)";
        // An empty separator is found at offset 0, so the left side is empty and the right side is
        // "ab"; swapping puts nothing in a new order, and brackets give "()ab" or "(ab)".
        QTest::newRow("empty separator") << "ab.mp3"
                                         << ""
                                         << "ab.mp3"
                                         << "()ab.mp3"
                                         << "(ab).mp3";
    }
    void sides() {
        QFETCH(QString, name);
        QFETCH(QString, separator);
        QFETCH(QString, swapped);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QCOMPARE(SwapSides(name, separator), swapped);
        QCOMPARE(BracketSide(name, separator, NameSide::Left), left);
        QCOMPARE(BracketSide(name, separator, NameSide::Right), right);
    }
};

QTEST_APPLESS_MAIN(SwapBracketTest)
#include "swap_bracket_test.moc"
