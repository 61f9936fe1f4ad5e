// The tables of tokens and filters: each filter on a value, in the order written; the refusals of
// a filter the pattern cannot use; the manual page's lists against the tables.
#include "core/pattern/pattern_tokens.h"

#include <QFile>
#include <QtTest>

#include "core/pattern/pattern_naming.h"
#include "support/temp_tree.h"

namespace {

// The new name of one empty file called `name` (no extension) by `pattern`, or "*" and the reason.
QString NameOf(const QString& pattern, const QString& name) {
    // A pattern the parser refuses never reaches the files: the failure's text comes back behind
    // "refused: ", which is what the refused rows compare against.
    const platform::Result<NamePattern> parsed = ParsePattern(pattern);
    if (!parsed) return QStringLiteral("refused: ") + parsed.failure().Text();
    // The file is made empty and alone in a fresh tree, so the one name computed depends only on
    // the pattern and on `name`.
    testing::TempTree tree;
    tree.Create({name});
    // With a single file in the list, the result holds one entry and [0] is it; PatternOrder::Name
    // has no other file to order.
    const PatternName named = NameByPattern(tree.path(), {name}, *parsed, PatternOrder::Name)[0];
    // A failed name is told apart from any real name by the leading '*', e.g. "*{name>replace:x:}
    // gives an empty value".
    return named.newName ? *named.newName : QLatin1Char('*') + named.failure;
}

// A text as a manual page writes it: a backslash as \e, a minus as \-, any other character
// outside ASCII as \[uXXXX].
QString Roff(const QString& text) {
    // Worked example: "a-b\é" becomes "a\-b\e\[u00E9]".
    QString out;
    // The loop walks UTF-16 code units, so a character above U+FFFF comes out as two \[uXXXX]
    // escapes, one for each surrogate.
    for (const QChar c : text) {
        if (c == QLatin1Char('\\'))
            out += QLatin1String("\\e");
        else if (c == QLatin1Char('-'))
            out += QLatin1String("\\-");
        else if (c.unicode() >= 0x80)
            out += QStringLiteral("\\[u%1]").arg(
                QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')));
        else
            out += c;
    }
    // ASCII other than the backslash and the minus passes through unchanged.
    return out;
}

}  // namespace

class PatternTokensTest : public QObject {
    Q_OBJECT
  private slots:
    // QtTest runs initTestCase once, before the first test function and its data rows.
    void initTestCase() { testing::UseTemporaryHome(); }

    void filters_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // Filters apply left to right: capwords first makes "My Holiday Trip", then nospaces joins
        // it.
        QTest::newRow("capwords, then nospaces") << "{name>capwords>nospaces}"
                                                 << "my holiday trip"
                                                 << "MyHolidayTrip";
        // The reverse order: nospaces first leaves the single word "myholidaytrip", so capwords
        // raises only its first letter.
        QTest::newRow("nospaces, then capwords") << "{name>nospaces>capwords}"
                                                 << "my holiday trip"
                                                 << "Myholidaytrip";
        QTest::newRow("lower, every script") << "{name>lower}"
                                             << "ÇA VA ПРИВЕТ Ω"
                                             << "ça va привет ω";
        // Upper-casing can lengthen the text: "ß" becomes the two letters "SS".
        QTest::newRow("upper, every script") << "{name>upper}"
                                             << "straße été"
                                             << "STRASSE ÉTÉ";
        QTest::newRow("capfirst") << "{name>capfirst}"
                                  << "élan vital"
                                  << "Élan vital";
        // An apostrophe does not start a word ("l'été" gives "L'été"), while an accented "à" after
        // a space is raised like any letter.
        QTest::newRow("capwords as the window's") << "{name>capwords}"
                                                  << "l'été à paris"
                                                  << "L'été À Paris";
        // Every occurrence is replaced, not only the first, and the spaces inside WITH are kept.
        QTest::newRow("replace every one") << "{name>replace:_: and }"
                                           << "salt_pepper_oil"
                                           << "salt and pepper and oil";
        QTest::newRow("replace with nothing") << "{name>replace:_:}"
                                              << "a_b_c"
                                              << "abc";
        // In the pattern, "\:" is a literal colon as SEARCH and "\\" is one backslash as WITH, so
        // "a:b" becomes "a\b".
        QTest::newRow("replace: an escaped colon and backslash") << "{name>replace:\\::\\\\}"
                                                                 << "a:b"
                                                                 << "a\\b";
        // Escaping > and | keeps them from being read as the next filter or as the fallback.
        QTest::newRow("replace: an escaped > and |") << "{name>replace:\\>:\\|}"
                                                     << "a>b"
                                                     << "a|b";
        QTest::newRow("ascii: accents and ß") << "{name>ascii}"
                                              << "Café Straße"
                                              << "Cafe Strasse";
        QTest::newRow("ascii: Cyrillic") << "{name>ascii}"
                                         << "Привет"
                                         << "Privet";
        // Han is transliterated as separate syllables, and a sign with no ASCII form is dropped
        // along with nothing else.
        QTest::newRow("ascii: Greek and Han, a sign without ASCII dropped") << "{name>ascii}"
                                                                            << "Ελληνικά 北京 ♥"
                                                                            << "Ellenika bei jing";
        QTest::newRow("safe: refused characters") << "{name>safe}"
                                                  << "a<b>c:d\"e\\f|g?h*i"
                                                  << "a_b_c_d_e_f_g_h_i";
        // safe turns the tab into "_", while the unfiltered {name} gets a space, so safe runs
        // before that general clean-up of the value.
        QTest::newRow("safe: control characters, before the name's own clean-up")
            << "{name>safe} {name}"
            << "a\tb"
            << "a_b a b";
        // The dots and spaces at the end of "end. . " are removed before the literal x, and the
        // ".txt" is kept.
        QTest::newRow("safe: no dot or space at the end") << "{name>safe}x"
                                                          << "end. . .txt"
                                                          << "endx.txt";
        QTest::newRow("safe: a device name") << "{name>safe}"
                                             << "con"
                                             << "con_";
        // The underscore goes right after the device name, in front of ".tar.gz".
        QTest::newRow("safe: a device name with an extension") << "{name>safe}"
                                                               << "NUL.tar.gz"
                                                               << "NUL_.tar.gz";
        // The second token replaces "LPT1" with lower-case "com9", and safe still marks it, so the
        // match ignores case.
        QTest::newRow("safe: numbered devices") << "{name>safe} {name>replace:LPT1:com9>safe}"
                                                << "LPT1"
                                                << "LPT1_ com9_";
        // Only the exact device names are marked: "CONSOLE" and "COM0" stay as they are, unlike
        // "com9" above.
        QTest::newRow("safe: names like devices are not") << "{name>safe}"
                                                          << "CONSOLE COM0"
                                                          << "CONSOLE COM0";
        // The digits of "001" have no case and no refused character, so both filters leave the
        // counter unchanged.
        QTest::newRow("a filter on a counter is harmless") << "{n:3>upper>safe}"
                                                           << "a"
                                                           << "001";
        // replace gives " a ", and the clean-up that comes after the filters trims the spaces, so
        // the brackets hold just "a".
        QTest::newRow("the value made fit for a name after the filters") << "[{name>replace:_: }]"
                                                                         << "_a_"
                                                                         << "[a]";
        // A text file has no value for make, and the fallback text is not sent through upper.
        QTest::newRow("the fallback taken as it is") << "{make>upper|no camera}"
                                                     << "a.txt"
                                                     << "no camera.txt";
        // Emptied by replace, the value counts as missing, so the fallback after | is used.
        QTest::newRow("a value filtered away takes the fallback") << "{name>replace:x:|none}"
                                                                  << "x"
                                                                  << "none";
        // Without a fallback, the empty value makes the name fail, and the message quotes the
        // whole token.
        QTest::newRow("a value filtered away fails without one")
            << "{name>replace:x:}"
            << "x"
            << "*{name>replace:x:} gives an empty value";
    }
    void filters() {
        QFETCH(QString, pattern);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(NameOf(pattern, name), expected);
    }

    void refused_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("error");
        // This is the list of filter names that the unknown-filter message quotes.
        const QString names = "lower, upper, capfirst, capwords, nospaces, replace, ascii, safe";
        QTest::newRow("> at the end") << "{name>}"
                                      << "{name>}: \">\" is not followed by a filter";
        QTest::newRow("> twice") << "{name>>lower}"
                                 << "{name>>lower}: \">\" is not followed by a filter";
        // A ">" right before the "|" of a fallback is refused in the same way as one at the end.
        QTest::newRow("> before the fallback")
            << "{name>lower>|x}"
            << "{name>lower>|x}: \">\" is not followed by a filter";
        QTest::newRow("unknown filter")
            << "{name>shout}"
            << "{name>shout}: unknown filter \"shout\" (the filters are " + names + ")";
        // "Lower" is not taken for "lower".
        QTest::newRow("filter names are exact")
            << "{name>Lower}"
            << "{name>Lower}: unknown filter \"Lower\" (the filters are " + names + ")";
        QTest::newRow("an argument to a filter without one")
            << "{name>upper:x}"
            << "{name>upper:x}: the filter upper takes no argument";
        // This is the message tail shared by every malformed replace: exactly two texts, and
        // SEARCH may not be empty.
        const QString replaceForm =
            ": the filter is replace:SEARCH:WITH, SEARCH not empty (write "
            "\\: for a colon, \\\\ for a backslash)";
        QTest::newRow("replace without texts") << "{name>replace}"
                                               << "{name>replace}" + replaceForm;
        QTest::newRow("replace with one text") << "{name>replace:a}"
                                               << "{name>replace:a}" + replaceForm;
        // An unescaped colon always splits, so "a:b:c" counts as three texts.
        QTest::newRow("replace with three texts") << "{name>replace:a:b:c}"
                                                  << "{name>replace:a:b:c}" + replaceForm;
        QTest::newRow("replace of nothing") << "{name>replace::b}"
                                            << "{name>replace::b}" + replaceForm;
        QTest::newRow("a backslash before a letter")
            << "{name>replace:\\d:x}"
            << "{name>replace:\\d:x}: a backslash in a filter stands before :, >, | or a "
               "backslash";
        // A backslash at the end escapes nothing and is refused like one before a letter.
        QTest::newRow("a backslash at the end")
            << "{name>replace:a:b\\}"
            << "{name>replace:a:b\\}: a backslash in a filter stands before :, >, | or a "
               "backslash";
        // An unknown token is reported as such, not as a filter error.
        QTest::newRow("filters on an unknown token") << "{date>lower}"
                                                     << "unknown token {date>lower}";
    }
    void refused() {
        QFETCH(QString, pattern);
        QFETCH(QString, error);
        // Every refusal row runs on a file named "a"; NameOf returns before it creates any file.
        QCOMPARE(NameOf(pattern, "a"), "refused: " + error);
    }

    // Every item of the window's token menu is a token the parser takes, and no two entries of a
    // table share a name.
    void tablesAreSound() {
        // The one set is reused for tokens and then for filters, and cleared in between, so a
        // token and a filter may share a name.
        QSet<QString> names;
        for (const PatternToken& token : PatternTokens()) {
            QVERIFY2(!names.contains(token.name), token.name);
            names.insert(token.name);
            // The first menu item of a token must have a caption; later items without one are
            // skipped below.
            QVERIFY(token.menu[0].caption);
            for (const TokenMenuItem& item : token.menu) {
                if (!item.caption) continue;
                const platform::Result<NamePattern> parsed = ParsePattern(item.text);
                QVERIFY2(parsed, item.text);
                // A menu text must parse to one piece only, with no literal text around the token.
                QCOMPARE(parsed->pieces.size(), size_t(1));
                // Comparing pointers requires the parser to hand back the very entry of
                // PatternTokens(), not a copy.
                QCOMPARE(parsed->pieces[0].token, &token);
            }
        }
        names.clear();
        for (const PatternFilter& filter : PatternFilters()) {
            QVERIFY2(!names.contains(filter.name), filter.name);
            names.insert(filter.name);
        }
    }

    // quorvel-cli(1) lists the tokens and the filters as the tables do, in their order: each as
    // `.IP "FORMS" 24` and its help line. A new or changed entry fails here until the page has it.
    void manPageListsTheTables() {
        // The path is the test data directory joined with a relative part by literal
        // concatenation.
        QFile page(QUORVEL_TEST_DATA_DIR "../../data/man/quorvel-cli.1");
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(page.readAll());
        QStringList tokens;
        // Each token adds two lines, its .IP heading and its help line escaped as roff.
        for (const PatternToken& token : PatternTokens())
            tokens << QStringLiteral(".IP \"%1\" 24").arg(TokenForms(token))
                   << Roff(TokenHelp(token));
        QStringList filters;
        for (const PatternFilter& filter : PatternFilters()) {
            filters << QStringLiteral(".IP \"%1\" 24").arg(FilterForms(filter))
                    << Roff(FilterHelp(filter));
        }
        // Joining with '\n' and adding a final '\n' requires the lines to stand together and in
        // order, and keeps the last help line from matching only the start of a longer line.
        QVERIFY2(text.contains(tokens.join('\n') + '\n'),
                 qPrintable("the page's token list is not:\n" + tokens.join('\n')));
        QVERIFY2(text.contains(filters.join('\n') + '\n'),
                 qPrintable("the page's filter list is not:\n" + filters.join('\n')));
    }
};

// QTEST_APPLESS_MAIN creates no application object, so these tests run without one.
QTEST_APPLESS_MAIN(PatternTokensTest)
#include "pattern_tokens_test.moc"
