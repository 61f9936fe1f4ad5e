/*
 * Checks that DecodeName and EncodeName give back the exact bytes of any file name, whether it is
 * valid UTF-8 or not, and that EncodeName clears its flag when it meets a character it cannot
 * store.
 */
#include "platform/file_names.h"

#include <QtTest>

class FileNamesTest : public QObject {
    Q_OBJECT
  private slots:
    void roundTrip_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << QByteArray("plain name.txt");
        QTest::newRow("utf-8") << QByteArray("na\xc3\xafve \xe2\x82\xac.txt");
        QTest::newRow("outside the basic plane") << QByteArray("\xf0\x9f\x8e\xb5 song.mp3");
        // Each row from here on breaks UTF-8 in a different way and must still round-trip byte for
        // byte.
        QTest::newRow("latin-1 byte") << QByteArray("caf\xe9.txt");
        QTest::newRow("truncated sequence") << QByteArray("a\xe2\x82");
        QTest::newRow("overlong slash") << QByteArray(
            "a\xc0\xaf"
            "b");
        QTest::newRow("encoded surrogate") << QByteArray("\xed\xb2\x80x");
        QTest::newRow("byte after a 4-byte char") << QByteArray("\xf0\x90\x80\x80\x80");
        // The lambda collects all 128 bytes from 0x80 to 0xff in a row; no one of them on its own
        // is a valid character start in this order.
        QTest::newRow("every high byte") << [] {
            QByteArray all;
            for (int b = 0x80; b <= 0xff; ++b) all += char(b);
            return all;
        }();
    }
    void roundTrip() {
        QFETCH(QByteArray, bytes);
        const QString name = platform::DecodeName(bytes);
        // The flag starts false, so passing requires EncodeName to set it.
        bool ok = false;
        QCOMPARE(platform::EncodeName(name, &ok), bytes);
        QVERIFY(ok);
    }

    void validTextDecodesAsUtf8() {
        QCOMPARE(platform::DecodeName("na\xc3\xafve"), QStringLiteral(u"na\u00efve"));
    }

    void unstorableSurrogateIsReported() {
        bool ok = true;
        // A lone surrogate has no byte form, so it is written as "?" and the flag turns false.
        QCOMPARE(platform::EncodeName(QString(QChar(0xD800)) + "x", &ok), QByteArray("?x"));
        QVERIFY(!ok);
    }
};

QTEST_APPLESS_MAIN(FileNamesTest)
#include "file_names_test.moc"
