// The short cuts taken for plain ASCII names against the general way, over random names from a
// fixed seed: the rename log's name writing, the plan's name keys and name index, the byte
// encoding of names and the sort of the file list must give exactly what the general way gives,
// for ASCII names and for every other.

#include <QDateTime>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

#include "core/browse/targets.h"
#include "core/run/dir_snapshot.h"
#include "core/run/name_key.h"
#include "core/run/rename_log.h"
#include "platform/file_names.h"
#include "support/temp_tree.h"

namespace {

// Plain ASCII (the log's reserved characters and control characters included), or a name that
// also holds letters whose upper case is longer, a pair of surrogates, a byte that is not UTF-8
// and a lone surrogate that no byte stands for.
QString RandomName(QRandomGenerator& random, int maxLength) {
    static const QString kOthers = QStringLiteral("\u00E9\u00C9\u00DF\u0130\uFB01") +
                                   QChar(0xD83D) + QChar(0xDE00) + QChar(0xDCE9) + QChar(0xD800);
    const bool ascii = random.bounded(2) == 0;
    QString name;
    const int length = int(random.bounded(maxLength + 1));
    for (int i = 0; i < length; ++i) {
        if (ascii || random.bounded(4) != 0)
            name += QChar(char16_t(random.bounded(1, 0x80)));
        else
            name += kOthers[int(random.bounded(int(kOthers.size())))];
    }
    return name;
}

// Names as a directory holds them: common starts (shorter and longer than eight characters, in
// either case) with a short tail of few letters, so that lists hold names equal but for case,
// names that start another, and names that differ only after their eighth character.
QString CloseName(QRandomGenerator& random) {
    static const QStringList kStarts = {
        "",         "a",         "Z",        "track0", "TRACK0",        "img_2024",
        "IMG_2024", "aaaaaaaaa", "AaAaAaAa", "~[_.z",  "\u00E9t\u00E9", "\u00C9T\u00C9_2024"};
    static const QString kLetters = QStringLiteral("aAzZ_.~[0\u00E9\u00C9\u00DF\uFB01");
    QString name = kStarts[int(random.bounded(int(kStarts.size())))];
    const int length = int(random.bounded(5));
    for (int i = 0; i < length; ++i) {
        // Mostly ASCII: plain names are then the common case, as on a disk.
        const int pool = random.bounded(8) == 0 ? int(kLetters.size()) : 9;
        name += kLetters[int(random.bounded(pool))];
    }
    return name;
}

}  // namespace

class FastPathsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { testing::UseTemporaryHome(); }

    // A pair line holds each name as EscapeLogName gives it.
    void logLinesHoldTheEscapedNames() {
        QRandomGenerator random(17);
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/log");
        auto writer = RenameLog(path).OpenWriter();
        QVERIFY2(writer, qPrintable(writer.failure().Text()));
        QVERIFY(!writer->BeginBlock(QStringLiteral("/w/"), QDateTime::currentDateTime()));
        QList<QByteArray> expected;
        for (int i = 0; i < 20000; ++i) {
            const QString oldPath = RandomName(random, 10);
            const QString newName = RandomName(random, 10);
            QVERIFY(!writer->BeginPair(oldPath, newName));
            QVERIFY(!writer->EndPair({}));
            expected.append(EscapeLogName(oldPath).toUtf8() + " >> " +
                            EscapeLogName(newName).toUtf8());
        }
        QVERIFY(!writer->EndBlock());
        QList<QByteArray> lines = testing::ReadFile(path).split('\n');
        QCOMPARE(lines.size(), expected.size() + 3);  // the header, the end line, after it
        for (qsizetype i = 0; i < expected.size(); ++i) {
            if (lines[i + 1] != expected[i] + '\r') {
                QFAIL(qPrintable(
                    QStringLiteral("line %1: \"%2\", not \"%3\"")
                        .arg(i + 1)
                        .arg(QString::fromUtf8(lines[i + 1]), QString::fromUtf8(expected[i]))));
            }
        }
    }

    // A name's key is that of its bytes, and the key of bytes a directory lists is that of the
    // name they decode to.
    void nameKeysAreThoseOfTheBytes() {
        QRandomGenerator random(19);
        const std::uint64_t seed = name_key::HashName(name_key::kFnvOffset, u"sub/").hash;
        for (int i = 0; i < 100000; ++i) {
            const QString name = RandomName(random, 12);
            bool ok = true;
            const QByteArray bytes = platform::EncodeName(name, &ok);
            const name_key::HashedName hashed = name_key::HashName(seed, name);
            if (hashed.hash != name_key::Feed(seed, bytes) || hashed.bytes != bytes.size() ||
                hashed.storable != ok) {
                QFAIL(qPrintable(QStringLiteral("name \"%1\"").arg(name)));
            }

            QByteArray listed;
            const int length = int(random.bounded(13));
            for (int k = 0; k < length; ++k) listed += char(random.bounded(1, 256));
            if (name_key::HashName(seed, platform::DecodeName(listed)).hash !=
                name_key::Feed(seed, listed)) {
                QFAIL(qPrintable(
                    QStringLiteral("bytes %1").arg(QString::fromLatin1(listed.toHex()))));
            }
        }
    }

    // A directory's names are found by name exactly when their bytes are listed: random listed
    // bytes (also not UTF-8) decoded and looked up, and random names, listed or not.
    void nameIndexFindsTheListedBytes() {
        QRandomGenerator random(29);
        QByteArray listed;
        QSet<QByteArray> held;
        for (int i = 0; i < 20000; ++i) {
            QByteArray bytes;
            if (random.bounded(2) == 0) {
                bytes = platform::EncodeName(RandomName(random, 12));
            } else {
                const int length = int(random.bounded(1, 13));
                for (int k = 0; k < length; ++k) bytes += char(random.bounded(1, 256));
            }
            if (bytes.isEmpty() || held.contains(bytes)) continue;
            held.insert(bytes);
            listed += bytes + '\0';
        }
        NameIndex index;
        index.SetNames(0, listed, false);
        for (const QByteArray& bytes : held) {
            if (!index.Contains(0, platform::DecodeName(bytes)))
                QFAIL(
                    qPrintable(QStringLiteral("bytes %1").arg(QString::fromLatin1(bytes.toHex()))));
        }
        for (int i = 0; i < 20000; ++i) {
            const QString name = RandomName(random, 12);
            bool ok = true;
            const QByteArray bytes = platform::EncodeName(name, &ok);
            if (index.Contains(0, name) != (ok && held.contains(bytes)))
                QFAIL(qPrintable(QStringLiteral("name \"%1\"").arg(name)));
        }
    }

    // Appending a name's bytes gives what EncodeName gives.
    void appendedBytesAreTheEncodedName() {
        QRandomGenerator random(23);
        for (int i = 0; i < 100000; ++i) {
            const QString name = RandomName(random, 12);
            bool ok = true;
            const QByteArray bytes = platform::EncodeName(name, &ok);
            QByteArray appended("dir/");
            const bool stored = platform::AppendEncodedName(appended, name);
            if (appended != "dir/" + bytes || stored != ok)
                QFAIL(qPrintable(QStringLiteral("name \"%1\"").arg(name)));
        }
    }

    // The file list's order: by the upper-case form, character code by character code, names
    // equal in it keeping their order.
    void sortIsByTheUpperCaseForm() {
        QRandomGenerator random(29);
        for (int round = 0; round < 3000; ++round) {
            QStringList names;
            const int count = int(random.bounded(60));
            for (int i = 0; i < count; ++i) names.append(CloseName(random));
            QStringList expected = names;
            std::stable_sort(
                expected.begin(), expected.end(),
                [](const QString& a, const QString& b) { return a.toUpper() < b.toUpper(); });
            SortNames(names);
            if (names != expected) {
                QFAIL(qPrintable(QStringLiteral("sorted \"%1\", not \"%2\"")
                                     .arg(names.join("\", \""), expected.join("\", \""))));
            }
        }
    }
};

QTEST_APPLESS_MAIN(FastPathsTest)
#include "fast_paths_test.moc"
