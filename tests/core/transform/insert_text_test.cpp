/*
 * Table-driven test of InsertIntoName. Begin puts the text before the whole name; End puts it
 * before the last dot, or after the name when it has no dot. Each row checks both positions on one
 * name. The rows cover several dots, a leading dot, a dotted directory name, spaces inside the
 * text and empty text.
 */
#include "core/transform/insert_text.h"

#include <QtTest>

class InsertTextTest : public QObject {
    Q_OBJECT
  private slots:
    void insert_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("atBegin");
        QTest::addColumn<QString>("atEnd");
        QTest::newRow("base and extension") << "page.htm"
                                            << "ab"
                                            << "abpage.htm"
                                            << "pageab.htm";
        QTest::newRow("no dot") << "README"
                                << "ab"
                                << "abREADME"
                                << "READMEab";
        // Only the text after the last dot counts as extension, so End lands between ".tar" and
        // ".gz".
        QTest::newRow("only the last dot splits") << "archive.tar.gz"
                                                  << "ab"
                                                  << "abarchive.tar.gz"
                                                  << "archive.tarab.gz";
        // The only dot comes first, so the base is empty and both positions give the same name.
        QTest::newRow("dot first, empty base") << ".profile"
                                               << "ab"
                                               << "ab.profile"
                                               << "ab.profile";
        QTest::newRow("dotted directory name") << "my.dir"
                                               << "ab"
                                               << "abmy.dir"
                                               << "myab.dir";
        // The text goes in exactly as typed, trailing space included, and no separator is added
        // around it.
        QTest::newRow("no separator of its own") << "myfile.htm"
                                                 << "insert-text "
                                                 << "insert-text myfile.htm"
                                                 << "myfileinsert-text .htm";
        QTest::newRow("empty text gives the name back") << "a.txt"
                                                        << ""
                                                        << "a.txt"
                                                        << "a.txt";
    }
    void insert() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, atBegin);
        QFETCH(QString, atEnd);
        QCOMPARE(InsertIntoName(name, text, InsertAt::Begin), atBegin);
        QCOMPARE(InsertIntoName(name, text, InsertAt::End), atEnd);
    }
};

QTEST_APPLESS_MAIN(InsertTextTest)
#include "insert_text_test.moc"
