#include "core/transform/char_filter.h"

#include <QtTest>

class CharFilterTest : public QObject {
    Q_OBJECT
  private slots:
    void filter_data() {
        QTest::addColumn<uint>("code");
        QTest::addColumn<bool>("refused");
        const char refused[] = "/\\:*?\"<>|";
        for (const char* c = refused; *c; ++c)
            QTest::newRow(QByteArray("refused ") + *c) << uint(uchar(*c)) << true;
        const char passed[] = ".,- _'()[]&!~;=+%#@$abzAZ09";
        for (const char* c = passed; *c; ++c)
            QTest::newRow(QByteArray("passes ") + *c) << uint(uchar(*c)) << false;
        QTest::newRow("passes é") << uint(0xE9) << false;
        QTest::newRow("passes backspace") << 8u << false;
        QTest::newRow("passes enter") << 13u << false;
        QTest::newRow("passes ctrl+V") << 22u << false;
        // Only the ASCII colon is refused, not this lookalike.
        QTest::newRow("passes fullwidth colon") << 0xFF1Au << false;
    }
    void filter() {
        QFETCH(uint, code);
        QFETCH(bool, refused);
        QCOMPARE(IsInvalidChar(char32_t(code)), refused);
    }
};

QTEST_APPLESS_MAIN(CharFilterTest)
#include "char_filter_test.moc"
