// Random and mutated input for the log reader and the mask matcher, from a fixed seed: nothing may
// crash, and nothing read from any log may name a path outside its block's directory.

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

#include "core/browse/mask.h"
#include "core/run/rename_log.h"
#include "core/run/undo.h"

namespace {

// The characters random text is drawn from: the log's marker and escape characters, separators,
// line ends, letters, digits and several non-ASCII UTF-16 units including a NUL; since picks are
// single units, surrogate pairs can be split and lone surrogates occur.
const QString kAlphabet = QStringLiteral("<>|*%/. ab\r\n>>0A9Fz") + QChar(0xE9) + QChar(0xDCE9) +
                          QChar(0xD83D) + QChar(0xDE00) + QChar(0);

// Length is uniform from 0 to maxLength inclusive, and each unit is an independent pick from
// kAlphabet.
QString RandomText(QRandomGenerator& random, int maxLength) {
    QString text;
    const int length = int(random.bounded(maxLength + 1));
    for (int i = 0; i < length; ++i) text += kAlphabet[int(random.bounded(int(kAlphabet.size())))];
    return text;
}

// Makes one to four edits on a copy of the text: delete one to three units, insert up to four
// random ones, or overwrite one; the loop stops once deletions have emptied the text, since no
// position would then exist.
QString Mutate(QRandomGenerator& random, QString text) {
    const int edits = 1 + int(random.bounded(4));
    for (int e = 0; e < edits && !text.isEmpty(); ++e) {
        const int at = int(random.bounded(int(text.size())));
        switch (random.bounded(3)) {
            case 0:
                // QString::remove stops at the end, so a count that runs past the last unit
                // deletes only what is there.
                text.remove(at, 1 + int(random.bounded(3)));
                break;
            case 1:
                text.insert(at, RandomText(random, 4));
                break;
            default:
                text[at] = kAlphabet[int(random.bounded(int(kAlphabet.size())))];
                break;
        }
    }
    return text;
}

// The property every accepted block must keep: an absolute directory, old paths relative with no
// empty, "." or ".." segment, and new names a single real segment, so no pair can reach outside
// dirPath.
void CheckStaysInside(const UndoBlock& block) {
    QVERIFY(block.dirPath.startsWith('/'));
    for (const RenamePair& pair : block.pairs) {
        QVERIFY(!pair.oldPath.startsWith('/'));
        for (const QString& part : pair.oldPath.split('/'))
            QVERIFY(!part.isEmpty() && part != "." && part != "..");
        QVERIFY(!pair.newName.isEmpty() && !pair.newName.contains('/'));
        QVERIFY(pair.newName != "." && pair.newName != "..");
    }
}

}  // namespace

class LogFuzzTest : public QObject {
    Q_OBJECT
  private slots:
    void logReader() {
        QRandomGenerator random(7);
        // A near-valid log to mutate: several blocks, a pair with a logged error, a subdirectory
        // path, percent escapes, a ".." path that must not pass CheckStaysInside, and a last block
        // with no end line.
        const QString seed = QStringLiteral(
            "</w/> 1/2/26 9:00:00\r\na b >> ab\r\nsub/c d >> cd *file exists\r\n|\r\n"
            "</w%3C/> t\r\nx%2A >> y\r\n../z >> q\r\n|\r\n</v/> u\r\nlast >> one");
        for (int i = 0; i < 200000; ++i) {
            // Odd rounds feed shapeless random text and even rounds a mutated copy of the seed, so
            // both garbage and almost-valid logs reach the parser.
            const QString log = i % 2 ? RandomText(random, 60) : Mutate(random, seed);
            const std::vector<LoggedBlock> blocks = ParseLogBlocks(log.toUtf8());
            const QStringList headers = BlockHeaders(blocks);
            // With headers present a valid index is picked; otherwise index 0 is paired with a
            // random header, so FindLoggedBlock is also asked for blocks that may not exist.
            const qsizetype index = headers.isEmpty() ? 0 : random.bounded(int(headers.size()));
            // value() returns the random fallback only for an index out of range, which here means
            // only when the list is empty.
            const QString header = headers.value(index, RandomText(random, 8));
            const LoggedBlock* found = FindLoggedBlock(blocks, index, header);
            UndoBlock block;
            // Only blocks that ReadUndoBlock accepts are checked; refusing a block is an allowed
            // outcome.
            if (found && ReadUndoBlock(*found, &block) == UndoLookup::Found) {
                CheckStaysInside(block);
                // A failed QVERIFY returns only from CheckStaysInside, so failure is checked here
                // to print the offending log and stop the loop.
                if (QTest::currentTestFailed()) {
                    qWarning() << "log:" << log;
                    return;
                }
            }
        }
    }

    void escapingRoundTrips() {
        QRandomGenerator random(11);
        for (int i = 0; i < 100000; ++i) {
            const QString name = RandomText(random, 12);
            const QString written = EscapeLogName(name);
            // No escaped name may hold a marker, separator or line end, so a name can never split
            // a line or be read as log structure.
            QVERIFY(!written.contains('<') && !written.contains('>') && !written.contains('*') &&
                    !written.contains('|') && !written.contains('\r') && !written.contains('\n'));
            // Arbitrary text is unescaped only to show that it does not crash; the result is
            // ignored.
            UnescapeLogName(RandomText(random, 12));
            // Lone surrogates outside the raw-byte range cannot come from a file name.
            bool fileName = true;
            // Walks UTF-16 units: a valid surrogate pair is skipped as a whole, and any other
            // surrogate outside DC80 to DCFF rules the name out of the round trip.
            for (qsizetype k = 0; k < name.size(); ++k) {
                if (name[k].isHighSurrogate() && k + 1 < name.size() &&
                    name[k + 1].isLowSurrogate())
                    ++k;
                else if (name[k].isSurrogate() &&
                         (name[k].unicode() < 0xDC80 || name[k].unicode() > 0xDCFF))
                    fileName = false;
            }
            // Only names a file could have must come back unchanged; the others need only be
            // escaped without harm to the line.
            if (fileName) QCOMPARE(UnescapeLogName(written), name);
        }
    }

    // The matcher against a plain regular expression built from the same mask.
    void masks() {
        QRandomGenerator random(13);
        const QString maskAlphabet = QStringLiteral("*?.[]aB\\");
        const QString nameAlphabet = QStringLiteral("aAbB.[]*?\\ ") + QChar(0xE9) + QChar(0xC9);
        // Each mask character becomes a regex piece: * any run, ? any one character, everything
        // else escaped as a literal; the whole name must match, case-insensitively, with the dot
        // matching every character.
        const auto reference = [](const QString& mask, const QString& name) {
            const auto full = [&name](const QString& m) {
                QString pattern;
                for (const QChar c : m) {
                    if (c == '*')
                        pattern += ".*";
                    else if (c == '?')
                        pattern += ".";
                    else
                        pattern += QRegularExpression::escape(QString(c));
                }
                return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption)
                    .match(name)
                    .hasMatch();
            };
            // An empty mask matches any name, and a mask ending in ".*" also matches a dotless
            // name by its part before ".*": mask "a.*" and name "A" fail full("a.*") but pass
            // full("a").
            return mask.isEmpty() || full(mask) ||
                   (mask.endsWith(".*") && !name.contains('.') && full(mask.chopped(2)));
        };
        for (int i = 0; i < 100000; ++i) {
            QString mask, name;
            // Masks of up to 11 characters; brackets and the backslash are escaped by the
            // reference, so FileMask must treat them as literal too.
            const int maskLength = int(random.bounded(12));
            for (int k = 0; k < maskLength; ++k) mask += maskAlphabet[int(random.bounded(8))];
            // Names of up to 9 characters also use *, ?, brackets and a space, so literal special
            // characters in names are tried.
            const int nameLength = int(random.bounded(10));
            for (int k = 0; k < nameLength; ++k)
                name += nameAlphabet[int(random.bounded(int(nameAlphabet.size())))];
            if (FileMask(mask).Matches(name) != reference(mask, name)) {
                QFAIL(qPrintable(QStringLiteral("mask \"%1\", name \"%2\"").arg(mask, name)));
            }
        }
        // Masks that would make a backtracking matcher take forever.
        QVERIFY(!FileMask(QString(2000, '*') + "b").Matches(QString(4000, 'a')));
        // Many stars separated by a, then b: a matcher that retried each star's extent would take
        // exponential time on 4000 a's that have no b.
        QVERIFY(!FileMask(QStringLiteral("*a*a*a*a*a*a*a*a*a*a*b")).Matches(QString(4000, 'a')));
    }
};

QTEST_APPLESS_MAIN(LogFuzzTest)
#include "log_fuzz_test.moc"
