/*
 * Tests the letter-case transforms. ConvertCase raises or lowers every letter of the whole name,
 * CapFirstLetter raises only a leading letter, and CapEachFirstLetter raises the first letter of
 * each word; the two capital transforms never lower a letter. Each returns no value when the name
 * would not change, which CompareRename matches against a null QString in the table. Rows cover
 * letters outside ASCII, code points held as surrogate pairs, combining accents, a title-case
 * digraph, caseless scripts and kRawByte, which must pass through unchanged.
 */
#include "core/transform/letter_case.h"

#include <QtTest>

namespace {

// A null text in a table means: needs no rename.
void CompareRename(const std::optional<QString>& result, const QString& expected) {
    // isNull, not isEmpty: the "empty" row expects no value, and only a null QString() means no
    // rename.
    QCOMPARE(result.has_value(), !expected.isNull());
    if (result) QCOMPARE(*result, expected);
}

// A byte that is not UTF-8, as a name holds it after decoding (see platform/file_names.h).
const QString kRawByte = QString(QChar(char16_t(0xDCE9)));

}  // namespace

class LetterCaseTest : public QObject {
    Q_OBJECT
  private slots:
    void convertCase_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::newRow("whole name, extension included") << "my_beautiful_file.TXT"
                                                        << "MY_BEAUTIFUL_FILE.TXT"
                                                        << "my_beautiful_file.txt";
        // Raising an all-uppercase name changes nothing, so no rename is expected.
        QTest::newRow("already upper") << "README.TXT" << QString() << "readme.txt";
        QTest::newRow("digits and signs never change") << "2024-01.07" << QString() << QString();
        QTest::newRow("letters outside A to Z") << "naïve Été.txt"
                                                << "NAÏVE ÉTÉ.TXT"
                                                << "naïve été.txt";
        QTest::newRow("greek") << "Σοφία.txt"
                               << "ΣΟΦΊΑ.TXT"
                               << "σοφία.txt";
        // The letter outside the basic plane is converted as one code point across its two UTF-16
        // units; lowering it changes nothing.
        QTest::newRow("outside the basic plane")
            << QString::fromUtf8("\xF0\x90\x90\xA8x") << QString::fromUtf8("\xF0\x90\x90\x80X")
            << QString();
        // kRawByte keeps its value while the letters around it are raised; lowering changes
        // nothing.
        QTest::newRow("a byte that is not UTF-8 stays") << "caf" + kRawByte + ".txt"
                                                        << "CAF" + kRawByte + ".TXT" << QString();
    }
    void convertCase() {
        QFETCH(QString, name);
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        CompareRename(ConvertCase(name, LetterCase::Upper), upper);
        CompareRename(ConvertCase(name, LetterCase::Lower), lower);
    }

    void capitals_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("capFirst");
        QTest::addColumn<QString>("capWords");
        QTest::newRow("plain words") << "my beautiful file.txt"
                                     << "My beautiful file.txt"
                                     << "My Beautiful File.txt";
        QTest::newRow("all capitals") << "MY FILE.TXT" << QString() << QString();
        // CapFirstLetter leaves the name alone when its first character is not a letter, while
        // CapEachFirstLetter still raises "song".
        QTest::newRow("digit first") << "01 song.mp3" << QString() << "01 Song.mp3";
        QTest::newRow("nothing is lowered") << "mY fILE.txt"
                                            << "MY fILE.txt"
                                            << "MY FILE.txt";
        // Apostrophe and dot do not end a word, so the "t" after the apostrophe stays lower.
        QTest::newRow("apostrophe and dot are word characters") << "don't stop.mp3"
                                                                << "Don't stop.mp3"
                                                                << "Don't Stop.mp3";
        QTest::newRow("underscore, hyphen and brackets start words") << "my_file-(live).ogg"
                                                                     << "My_file-(live).ogg"
                                                                     << "My_File-(Live).ogg";
        QTest::newRow("a letter outside ASCII is a word character") << "naïve.txt"
                                                                    << "Naïve.txt"
                                                                    << "Naïve.txt";
        QTest::newRow("an accented first letter is raised") << "éa b.txt"
                                                            << "Éa b.txt"
                                                            << "Éa B.txt";
        QTest::newRow("an accented letter after a separator is raised") << "a é.txt"
                                                                        << "A é.txt"
                                                                        << "A É.txt";
        QTest::newRow("umlaut") << "über alles"
                                << "Über alles"
                                << "Über Alles";
        QTest::newRow("accents inside words") << "déjà vu"
                                              << "Déjà vu"
                                              << "Déjà Vu";
        QTest::newRow("apostrophe before an accented letter") << "l'été à paris"
                                                              << "L'été à paris"
                                                              << "L'été À Paris";
        QTest::newRow("typographic apostrophe") << "don’t stop"
                                                << "Don’t stop"
                                                << "Don’t Stop";
        QTest::newRow("cyrillic") << "привет мир"
                                  << "Привет мир"
                                  << "Привет Мир";
        QTest::newRow("greek after a hyphen") << "ωδή-σοφία"
                                              << "Ωδή-σοφία"
                                              << "Ωδή-Σοφία";
        // The combining accent after each "e" does not end the word, so the "t" after it is not
        // raised; only the letter after the space is.
        QTest::newRow("a combining accent belongs to its letter")
            << QString::fromUtf8("e\xCC\x81te\xCC\x81 x")
            << QString::fromUtf8("E\xCC\x81te\xCC\x81 x")
            << QString::fromUtf8("E\xCC\x81te\xCC\x81 X");
        // Caseless letters are word characters, so "tokyo" right after them stays lower and only
        // the one after a space is raised; CapFirstLetter finds no cased letter at the start and
        // proposes nothing.
        QTest::newRow("letters without case are word characters")
            << "東京tokyo 東京 tokyo" << QString() << "東京tokyo 東京 Tokyo";
        // CapEachFirstLetter uses the digraph's title case; CapFirstLetter touches only the name's
        // first letter.
        QTest::newRow("a digraph takes its title case, not its upper case") << "a ǆungla"
                                                                            << "A ǆungla"
                                                                            << "A ǅungla";
        QTest::newRow("a letter outside the basic plane after a separator")
            << QString::fromUtf8("a \xF0\x90\x90\xA8") << QString::fromUtf8("A \xF0\x90\x90\xA8")
            << QString::fromUtf8("A \xF0\x90\x90\x80");
        // A digit is a word character but does not start a word: "go" after "2" stays lower.
        QTest::newRow("a digit does not start a word") << "track2go.mp3"
                                                       << "Track2go.mp3"
                                                       << "Track2go.mp3";
        // The dot does not split words but the space does, so "gz" is raised although it lies
        // after the dot.
        QTest::newRow("inside the extension") << "x.tar gz"
                                              << "X.tar gz"
                                              << "X.tar Gz";
        QTest::newRow("first character outside the basic plane")
            << QString::fromUtf8("\xF0\x90\x90\xA8 a") << QString::fromUtf8("\xF0\x90\x90\x80 a")
            << QString::fromUtf8("\xF0\x90\x90\x80 A");
        // kRawByte in front counts as a separator, so the "a" after it is raised in each-word
        // mode; first-letter mode changes nothing because the first character is not a letter.
        QTest::newRow("a byte that is not UTF-8 first stays, and separates")
            << kRawByte + "ab" << QString() << kRawByte + "Ab";
        // An empty name gives neither transform anything to change.
        QTest::newRow("empty") << "" << QString() << QString();
    }
    void capitals() {
        QFETCH(QString, name);
        QFETCH(QString, capFirst);
        QFETCH(QString, capWords);
        CompareRename(CapFirstLetter(name), capFirst);
        CompareRename(CapEachFirstLetter(name), capWords);
    }
};

QTEST_APPLESS_MAIN(LetterCaseTest)
#include "letter_case_test.moc"
