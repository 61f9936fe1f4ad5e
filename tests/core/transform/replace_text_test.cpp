/*
 * Table-driven checks of plain and regular-expression text replacement in names. Each slot ending
 * in _data fills rows, and QtTest runs the slot of the same name once per row, fetching the
 * columns by name and type. The plain rows call ReplaceText and read a null expected text as "no
 * rename". The regular-expression rows first require RegexReplaceError to accept the pair, then
 * run the namer on the bare name and on the same name under "sub/". Further tables require a
 * too-costly pattern to be reported as giving up rather than as no match, and refused patterns or
 * replacements to yield their exact worded message.
 */
#include "core/transform/replace_text.h"

#include <QtTest>

namespace {

// A byte that is not UTF-8, as a name holds it after decoding (see platform/file_names.h).
const QString kRawByte = QString(QChar(char16_t(0xDCE9)));

}  // namespace

class ReplaceTextTest : public QObject {
    Q_OBJECT
  private slots:
    void replace_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<QString>("expected");  // a null text: needs no rename

        // Search resumes after each replaced match, so in "aaa" only offset 0 matches "aa" and the
        // last "a" stays: "b" + "a" + ".txt" gives "ba.txt".
        QTest::newRow("leftmost match first, no overlap") << "aaa.txt"
                                                          << "aa"
                                                          << "b" << false << "ba.txt";
        // Without case both "Photo" and "PHOTO" match "photo", and each becomes "pic" exactly as
        // typed.
        QTest::newRow("without case, the rest keeps its case") << "Photo PHOTO.jpg"
                                                               << "photo"
                                                               << "pic" << false << "pic pic.jpg";
        // With case neither "Photo" nor "PHOTO" equals "photo", so the null expected text demands
        // that no value comes back.
        QTest::newRow("with case, no match") << "Photo PHOTO.jpg"
                                             << "photo"
                                             << "pic" << true << QString();
        QTest::newRow("with case, only the exact match") << "Photo photo.jpg"
                                                         << "photo"
                                                         << "pic" << true << "Photo pic.jpg";
        QTest::newRow("replacement goes in as typed") << "my FILE.txt"
                                                      << "file"
                                                      << "Doc" << false << "my Doc.txt";
        // After "aa" is inserted, scanning continues past the original "a", so the inserted text
        // is never matched again and the loop cannot run forever.
        QTest::newRow("inserted text is not searched again") << "ab.txt"
                                                             << "a"
                                                             << "aa" << false << "aab.txt";
        // The whole name, extension included, is searched.
        QTest::newRow("extension is not protected") << "page.htm"
                                                    << "htm"
                                                    << "html" << false << "page.html";
        QTest::newRow("replace with nothing") << "a-b-c"
                                              << "-"
                                              << "" << false << "abc";
        // A match that puts back the same text still yields a value; only the absence of any match
        // gives no value.
        QTest::newRow("same text back is still a rename") << "photo.jpg"
                                                          << "photo"
                                                          << "photo" << false << "photo.jpg";
        // The expected text here is empty rather than null, so a value is required and it must be
        // the empty name.
        QTest::newRow("whole name gone") << "x"
                                         << "x"
                                         << "" << false << "";
        // Comparing without case also folds accented capitals, so "ÉTÉ" and "été" both match.
        QTest::newRow("accented letters without case") << "ÉTÉ été.txt"
                                                       << "été"
                                                       << "summer" << false << "summer summer.txt";
        // The undecodable character sits untouched while "caf" matches "CAF" without case.
        QTest::newRow("a byte that is not UTF-8 stays") << "caf" + kRawByte + ".txt"
                                                        << "CAF"
                                                        << "x" << false << "x" + kRawByte + ".txt";
        // The undecodable character can itself be the search text and be replaced by ordinary
        // text.
        QTest::newRow("a byte that is not UTF-8 replaced")
            << "caf" + kRawByte + ".txt" << kRawByte << "é" << false << "café.txt";
        QTest::newRow("no occurrence") << "list.txt"
                                       << "photo"
                                       << "pic" << false << QString();
        // An empty search text is treated as no occurrence, so again no value is expected.
        QTest::newRow("empty search never matches") << "list.txt"
                                                    << ""
                                                    << "x" << false << QString();
    }
    void replace() {
        QFETCH(QString, name);
        QFETCH(QString, search);
        QFETCH(QString, replacement);
        QFETCH(bool, caseSensitive);
        QFETCH(QString, expected);
        const std::optional<QString> result = ReplaceText(
            name, search, replacement, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
        // A null expected text must mean no value; only when a value exists is its text compared.
        QCOMPARE(result.has_value(), !expected.isNull());
        if (result) QCOMPARE(*result, expected);
    }

    void regex_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<QString>("expected");  // a null text: needs no rename

        // In the replacement, the C++ text "\\2" is the two characters backslash and 2, a
        // reference to group 2, so the two captured parts change places.
        QTest::newRow("groups swap") << "Artist - Title.mp3"
                                     << "^(.+) - (.+)\\.mp3$"
                                     << "\\2 - \\1.mp3" << false << "Title - Artist.mp3";
        QTest::newRow("\\0 is the whole match") << "img12.jpg"
                                                << "\\d+"
                                                << "[\\0]" << false << "img[12].jpg";
        // Each non-overlapping match is replaced: "1", "22" and "333" each become "#".
        QTest::newRow("every match") << "a1b22c333"
                                     << "[0-9]+"
                                     << "#" << false << "a#b#c#";
        QTest::newRow("without case") << "IMG_1.JPG"
                                      << "img_"
                                      << "" << false << "1.JPG";
        QTest::newRow("with case, no match") << "IMG_1.JPG"
                                             << "img_"
                                             << "" << true << QString();
        // With case only the capital "IMG_" at offset 4 matches, and the lower-case prefix stays.
        QTest::newRow("with case, the exact match") << "img_IMG_"
                                                    << "IMG_"
                                                    << "x" << true << "img_x";
        QTest::newRow("no match") << "notes.txt"
                                  << "\\d"
                                  << "x" << false << QString();
        // "^" anchors to the start of the whole name only, so only the first "a" is replaced.
        QTest::newRow("anchored at the start") << "aaa"
                                               << "^a"
                                               << "b" << false << "baa";
        QTest::newRow("anchored at the end") << "a.txt.txt"
                                             << "\\.txt$"
                                             << "" << false << "a.txt";
        // "x*" matches the empty text at each of the four positions, before a, b and c and at the
        // end, so four hyphens go in: "-a-b-c-".
        QTest::newRow("empty match between characters") << "abc"
                                                        << "x*"
                                                        << "-" << false << "-a-b-c-";
        QTest::newRow("empty match at the start") << "song.mp3"
                                                  << "^"
                                                  << "01 " << false << "01 song.mp3";
        // The source text "\\\\" is two backslashes in the replacement, and they yield one
        // backslash in the result.
        QTest::newRow("\\\\ is one backslash") << "a-b"
                                               << "-"
                                               << "\\\\" << false << "a\\b";
        // A backslash before anything other than a digit or a backslash is copied as it stands, so
        // "\n" stays as two characters.
        QTest::newRow("other backslashes stay") << "a-b"
                                                << "-"
                                                << "\\n"
                                                << false << "a\\nb";
        // Group 1 took no part in matching "b", so its reference inserts nothing.
        QTest::newRow("group that took no part") << "ab"
                                                 << "(x)?b"
                                                 << "[\\1]" << false << "a[]";
        // A group reference takes one digit, so "\10" is group 1, which is "a", followed by a
        // literal "0", giving "a0" and then the untouched "b".
        QTest::newRow("\\1 then a digit") << "ab"
                                          << "(a)"
                                          << "\\10" << false << "a0b";
        QTest::newRow("same name back is still a result") << "a.txt"
                                                          << "a"
                                                          << "a" << false << "a.txt";
        // "\w" covers accented letters and the underscore, so all of "été_2" matches and becomes
        // "x".
        QTest::newRow("letters of every script") << "été_2.txt"
                                                 << "^\\w+"
                                                 << "x" << false << "x.txt";
        QTest::newRow("accented letters without case") << "ÉTÉ.txt"
                                                       << "été"
                                                       << "s" << false << "s.txt";
        QTest::newRow("a byte that is not UTF-8 stays") << "caf" + kRawByte + "-1.txt"
                                                        << "-\\d"
                                                        << "" << false << "caf" + kRawByte + ".txt";
        // The undecodable character counts as one character for ".", so "f" + it + "." is replaced
        // by "fe.".
        QTest::newRow("a byte that is not UTF-8 is one character") << "caf" + kRawByte + ".txt"
                                                                   << "f.\\."
                                                                   << "fe." << false << "cafe.txt";
    }
    void regex() {
        QFETCH(QString, name);
        QFETCH(QString, pattern);
        QFETCH(QString, replacement);
        QFETCH(bool, caseSensitive);
        QFETCH(QString, expected);
        // Every row must first pass validation; an empty error text means the pair is accepted.
        QCOMPARE(RegexReplaceError(pattern, replacement).Text(), QString());
        const Qt::CaseSensitivity caseMode =
            caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
        const TargetNamer namer = RegexReplaceNamer(pattern, replacement, caseMode);
        const TargetName result = namer(name);
        // The result converts to true only when it carries no failure.
        QVERIFY(result);
        QCOMPARE(*result, expected.isNull() ? name : expected);  // no match: the name stays
        // On the name part of a target, the same.
        QCOMPARE(namer("sub/" + name).value_or({}), *result);
    }

    // A pattern whose backtracking passes the matcher's limit on a name gives no answer for that
    // name: it is neither renamed nor taken as "no match", and the run hears of it.
    void regexGivesUp_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<bool>("gaveUp");
        // Sixty "a"s with no "c" make the nested repeat in "(a+)+c" try a number of splits that
        // grows exponentially with the run, which passes the matcher's limit.
        const QString run(60, QLatin1Char('a'));
        QTest::newRow("nested repeat on a long run") << run + ".txt" << true << true;
        // The "b" branch matches at offset 0 first; giving up on the run later still leaves the
        // whole name without an answer.
        QTest::newRow("after a first match") << "b" + run << true << true;
        // Without case the capital run still matches "a+", so the same backtracking happens.
        QTest::newRow("case ignored") << run.toUpper() + ".TXT" << false << true;
        // Four "a"s are few enough for the matcher to settle on "no match", so the name comes back
        // unchanged.
        QTest::newRow("a short run is decided") << "aaaa.txt" << true << false;
    }
    void regexGivesUp() {
        QFETCH(QString, name);
        QFETCH(bool, caseSensitive);
        QFETCH(bool, gaveUp);
        const QString pattern = QStringLiteral("(a+)+c|b");
        const Qt::CaseSensitivity caseMode =
            caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
        // The name is passed under "sub/", as a target path is.
        const TargetName result = RegexReplaceNamer(pattern, "x", caseMode)("sub/" + name);
        // The failure text must be exactly RegexTooCostlyReason() when the matcher gave up, and
        // empty otherwise.
        QCOMPARE(result.failure().Text(), gaveUp ? RegexTooCostlyReason() : QString());
        // The name is compared only for decided rows, since a row that gave up has no name to
        // read.
        if (!gaveUp) QCOMPARE(*result, name);
    }

    void regexRefused_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("message");
        // The message quotes the pattern and adds the regular-expression engine's reason and
        // offset.
        QTest::newRow("pattern that does not compile")
            << "a(b"
            << "x"
            << "The regular expression \"a(b\" is not valid: missing closing parenthesis at "
               "offset 3.";
        QTest::newRow("bad repeat")
            << "*a"
            << "x"
            << "The regular expression \"*a\" is not valid: quantifier does not follow a "
               "repeatable item at offset 0.";
        // A reference to a group the pattern lacks is refused before any name is processed: group
        // 2 against a pattern with one group.
        QTest::newRow("group the pattern lacks")
            << "(a)"
            << "\\2"
            << "The replacement \"\\2\" refers to group 2, but the regular expression has 1.";
        // The expected message keeps "%1" literally, so the replacement must not be taken as a
        // placeholder when the message is put together.
        QTest::newRow("a placeholder-like replacement shown as typed")
            << "(a)"
            << "\\2%1"
            << "The replacement \"\\2%1\" refers to group 2, but the regular expression has 1.";
        // A literal slash in the replacement is refused, because a new name must stay a single
        // name and not become a path.
        QTest::newRow("slash from the replacement")
            << "a"
            << "x/y"
            << "The replacement \"x/y\" would put \"/\" into a name; a new name is one name, "
               "not a path.";
    }
    void regexRefused() {
        QFETCH(QString, pattern);
        QFETCH(QString, replacement);
        QFETCH(QString, message);
        QCOMPARE(RegexReplaceError(pattern, replacement).Text(), message);
    }
};

// QTEST_APPLESS_MAIN builds main without creating an application object, which these checks do not
// need.
QTEST_APPLESS_MAIN(ReplaceTextTest)
#include "replace_text_test.moc"
