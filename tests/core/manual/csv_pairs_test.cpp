// The CSV list of renames: the records as a spreadsheet writes them, the lines that refuse the
// whole list, and the pairs that fail on their own.
#include "core/manual/csv_pairs.h"

#include <QtTest>

#include "platform/file_names.h"

namespace {

// "LINE:FIELD|FIELD" per record, or "error: TEXT".
QStringList Shown(const platform::Result<std::vector<CsvRecord>>& records) {
    if (!records) return {QStringLiteral("error: ") + records.failure().Text()};
    QStringList out;
    for (const CsvRecord& record : *records)
        out << QString::number(record.line) + QLatin1Char(':') +
                   record.fields.join(QLatin1Char('|'));
    return out;
}

// "OLD >> NEW" per pair, " *REASON" after a failing one, or "error: TEXT".
QStringList Shown(const platform::Result<Changes>& changes) {
    if (!changes) return {QStringLiteral("error: ") + changes.failure().Text()};
    QStringList out;
    for (size_t i = 0; i < changes->pairs.size(); ++i) {
        QString line = changes->pairs[i].oldPath + " >> " + changes->pairs[i].newName;
        for (const PairFailure& failure : changes->failures)
            if (failure.pair == qsizetype(i)) line += " *" + failure.reason;
        out << line;
    }
    return out;
}

}  // namespace

class CsvPairsTest : public QObject {
    Q_OBJECT
  private slots:
    void records_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("LF, a line break at the end") << "a.txt,b.txt\nc,d\n"
                                                     << QStringList{"1:a.txt|b.txt", "2:c|d"};
        QTest::newRow("CRLF, no line break at the end")
            << "a,b\r\nc,d" << QStringList{"1:a|b", "2:c|d"};
        QTest::newRow("quotes: a comma, and \"\" for a quote")
            << "\"Rome, the Forum.jpg\",\"say \"\"hi\"\".txt\"\n"
            << QStringList{"1:Rome, the Forum.jpg|say \"hi\".txt"};
        QTest::newRow("a line break inside quotes; the next record starts on line 3")
            << "\"two\nlines\",x\r\nc,d\n"
            << QStringList{"1:two\nlines|x", "3:c|d"};
        QTest::newRow("CRLF inside quotes is the field's own")
            << "\"a\r\nb\",c" << QStringList{"1:a\r\nb|c"};
        QTest::newRow("a lone CR is part of the field") << "a\rb,c" << QStringList{"1:a\rb|c"};
        QTest::newRow("spaces are the name's own") << " a , b \n" << QStringList{"1: a | b "};
        QTest::newRow("empty lines at the end") << "a,b\n\n\r\n" << QStringList{"1:a|b"};
        QTest::newRow("an empty line inside is a record of one empty field")
            << "a,b\n\nc,d" << QStringList{"1:a|b", "2:", "3:c|d"};
        QTest::newRow("empty fields") << ",\n\"\",\"\"" << QStringList{"1:|", "2:|"};
        QTest::newRow("three fields, one field") << "a,b,c\nd" << QStringList{"1:a|b|c", "2:d"};
        QTest::newRow("nothing") << "" << QStringList{};
        QTest::newRow("stray quote inside a field")
            << "a,b\nc\"d,e"
            << QStringList{"error: line 2: a quote inside a field that does not start with one"};
        QTest::newRow("space before a quote")
            << "a, \"b\""
            << QStringList{"error: line 1: a quote inside a field that does not start with one"};
        QTest::newRow("text after a closing quote")
            << "\"a\"b,c" << QStringList{"error: line 1: text after a closing quote"};
        QTest::newRow("a quote never closed, told on the line it opens")
            << "a,b\n\"c,d\ne,f\n"
            << QStringList{"error: line 2: a quote that is never closed"};
    }
    void records() {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QCOMPARE(Shown(ParseCsv(text)), expected);
    }

    void renames_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("a byte-order mark") << QByteArray(
                                                  "\xEF\xBB\xBF"
                                                  "a.txt,b.txt\r\n")
                                           << QStringList{"a.txt >> b.txt"};
        QTest::newRow("below the directory; a pair to its own name is left out")
            << QByteArray("sub/a.txt,b.txt\nsub/c.txt,c.txt\n")
            << QStringList{"sub/a.txt >> b.txt"};
        QTest::newRow("paths that leave the directory, a new name that is a path")
            << QByteArray(
                   "../x,y\n/etc/passwd,y\nsub/../../x,y\n./a,b\nsub//a,b\nsub/,b\n"
                   "a,sub/b\na,../b\n")
            << QStringList{"sub/../../x >> y *path outside the directory refused",
                           "/etc/passwd >> y *path outside the directory refused",
                           "sub//a >> b *invalid name",
                           "../x >> y *path outside the directory refused",
                           "./a >> b *path outside the directory refused",
                           "sub/ >> b *invalid name",
                           "a >> sub/b *a new name cannot hold \"/\": the entry stays in its "
                           "directory",
                           "a >> ../b *a new name cannot hold \"/\": the entry stays in its "
                           "directory"};
        QTest::newRow("entries below a directory go before it, else the list's order")
            << QByteArray("b,c\nsub,new\nsub/deeper/x,y\nsub/a,b\na,b\nsub/deeper,z\n")
            << QStringList{"sub/deeper/x >> y", "sub/a >> b", "sub/deeper >> z", "b >> c",
                           "sub >> new",        "a >> b"};
        QTest::newRow("an entry named twice: the first line renames it")
            << QByteArray("a,b\nb,a\n\"x\ny\",z\na,d\nc,e/f\nc,g\n")
            << QStringList{"a >> b",
                           "b >> a",
                           "x\ny >> z",
                           "a >> d *renamed by line 1 already",
                           "c >> e/f *a new name cannot hold \"/\": the entry stays in its "
                           "directory",
                           "c >> g"};
        QTest::newRow("three fields refuse the whole list")
            << QByteArray("a,b\nc,d,e\n")
            << QStringList{"error: line 2 holds 3 field(s), not 2 (the old name, the new name)"};
        QTest::newRow("one field")
            << QByteArray("a,b\nc\n")
            << QStringList{"error: line 2 holds 1 field(s), not 2 (the old name, the new name)"};
        QTest::newRow("an empty line between pairs")
            << QByteArray("a,b\n\nc,d\n")
            << QStringList{"error: line 2 holds 1 field(s), not 2 (the old name, the new name)"};
        QTest::newRow("the line told is where the record starts")
            << QByteArray("\"a\nb\",c\n\"d\ne\"\n")
            << QStringList{"error: line 3 holds 1 field(s), not 2 (the old name, the new name)"};
        QTest::newRow("nothing") << QByteArray() << QStringList{};
    }
    void renames() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        QCOMPARE(Shown(CsvRenames(bytes)), expected);
    }

    // A name's bytes that are not UTF-8 reach the rename as they are.
    void bytesThatAreNotUtf8() {
        const platform::Result<Changes> changes = CsvRenames("caf\xE9.txt,caf\xC3\xA9.txt\n");
        QVERIFY(changes);
        QCOMPARE(changes->pairs.size(), size_t(1));
        QCOMPARE(platform::EncodeName(changes->pairs[0].oldPath), QByteArray("caf\xE9.txt"));
        QCOMPARE(changes->pairs[0].newName, QStringLiteral("café.txt"));
    }
};

QTEST_APPLESS_MAIN(CsvPairsTest)
#include "csv_pairs_test.moc"
