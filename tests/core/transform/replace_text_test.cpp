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

        QTest::newRow("leftmost match first, no overlap") << "aaa.txt"
                                                          << "aa"
                                                          << "b" << false << "ba.txt";
        QTest::newRow("without case, the rest keeps its case") << "Photo PHOTO.jpg"
                                                               << "photo"
                                                               << "pic" << false << "pic pic.jpg";
        QTest::newRow("with case, no match") << "Photo PHOTO.jpg"
                                             << "photo"
                                             << "pic" << true << QString();
        QTest::newRow("with case, only the exact match") << "Photo photo.jpg"
                                                         << "photo"
                                                         << "pic" << true << "Photo pic.jpg";
        QTest::newRow("replacement goes in as typed") << "my FILE.txt"
                                                      << "file"
                                                      << "Doc" << false << "my Doc.txt";
        QTest::newRow("inserted text is not searched again") << "ab.txt"
                                                             << "a"
                                                             << "aa" << false << "aab.txt";
        QTest::newRow("extension is not protected") << "page.htm"
                                                    << "htm"
                                                    << "html" << false << "page.html";
        QTest::newRow("replace with nothing") << "a-b-c"
                                              << "-"
                                              << "" << false << "abc";
        QTest::newRow("same text back is still a rename") << "photo.jpg"
                                                          << "photo"
                                                          << "photo" << false << "photo.jpg";
        QTest::newRow("whole name gone") << "x"
                                         << "x"
                                         << "" << false << "";
        QTest::newRow("accented letters without case") << "ÉTÉ été.txt"
                                                       << "été"
                                                       << "summer" << false << "summer summer.txt";
        QTest::newRow("a byte that is not UTF-8 stays") << "caf" + kRawByte + ".txt"
                                                        << "CAF"
                                                        << "x" << false << "x" + kRawByte + ".txt";
        QTest::newRow("a byte that is not UTF-8 replaced")
            << "caf" + kRawByte + ".txt" << kRawByte << "é" << false << "café.txt";
        QTest::newRow("no occurrence") << "list.txt"
                                       << "photo"
                                       << "pic" << false << QString();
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
        QCOMPARE(result.has_value(), !expected.isNull());
        if (result) QCOMPARE(*result, expected);
    }
};

QTEST_APPLESS_MAIN(ReplaceTextTest)
#include "replace_text_test.moc"
