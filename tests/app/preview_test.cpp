// The preview window on its own: one row of old names and one line of new names a pair.
#include "app/preview.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include "app/select_text_line.h"
#include "support/temp_tree.h"

class PreviewTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { testing::UseTemporaryHome(); }

    // A list row selects its line of a text box, empty lines counted; the caret's line is told
    // back. A row past the last line selects nothing.
    void listRowsAndTextLines() {
        QPlainTextEdit text;
        text.setPlainText(QStringLiteral("ab\ncde\n\nf"));
        for (const auto& [pos, line] : {std::pair{0, 0}, {2, 0}, {3, 1}, {8, 3}}) {
            QTextCursor cursor = text.textCursor();
            cursor.setPosition(pos);
            text.setTextCursor(cursor);
            QCOMPARE(CursorLine(&text), line);
        }
        QListWidget list;
        list.addItems({"1", "2", "3", "4", "5"});
        const std::vector<std::pair<int, int>> spans{{0, 2}, {3, 3}, {7, 0}, {8, 1}};
        for (int row = 0; row < list.count(); ++row) {
            QTextCursor none = text.textCursor();
            none.setPosition(1);
            text.setTextCursor(none);
            list.setCurrentRow(row);
            SelectTextLine(&text, &list);
            const QTextCursor selected = text.textCursor();
            const auto [start, length] =
                size_t(row) < spans.size() ? spans[size_t(row)] : std::pair{1, 0};
            QCOMPARE(selected.selectionStart(), start);
            QCOMPARE(selected.selectionEnd() - selected.selectionStart(), length);
        }
    }

    // Regression: a line break inside a name took several lines and paired later names wrongly.
    void previewKeepsOnePairPerLine_data() {
        QTest::addColumn<QString>("lineBreak");
        QTest::newRow("line feed") << QStringLiteral("\n");
        QTest::newRow("carriage return") << QStringLiteral("\r");
        QTest::newRow("CR LF") << QStringLiteral("\r\n");
        QTest::newRow("line separator") << QStringLiteral("\u2028");
        QTest::newRow("paragraph separator") << QStringLiteral("\u2029");
        QTest::newRow("next line") << QStringLiteral("\u0085");
        QTest::newRow("vertical tab and form feed") << QStringLiteral("\v\f");
    }
    void previewKeepsOnePairPerLine() {
        QFETCH(QString, lineBreak);
        const QString shown(lineBreak.size(), QChar::ReplacementCharacter);
        Preview preview;
        const std::vector<RenamePair> pairs{
            {"a" + lineBreak + "b c.txt", "a" + lineBreak + "bc.txt"}, {"x y.txt", "xy.txt"}};
        preview.Fill({QStringLiteral("Preview (2 item(s) to rename)"),
                      pairs,
                      PreviewLimit::FirstHundred,
                      {},
                      {}});
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));

        QListWidget* list = preview.List1;
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->text(), "a" + shown + "b c.txt");
        QCOMPARE(preview.Text1->document()->blockCount(), 2);
        QCOMPARE(preview.Text1->toPlainText(), "a" + shown + "bc.txt\nxy.txt");

        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(1)).center());
        QCOMPARE(preview.Text1->textCursor().selectedText(), QStringLiteral("xy.txt"));
    }

    // The pairs that will fail are told in words: a count above the lists, the reason beside each
    // shown pair, and the same with the old name for a screen reader; the caption counts every
    // pair and every pair stays listed. Without failures none of it shows.
    void failingPairsAreToldInWords() {
        Preview preview;
        const std::vector<RenamePair> pairs{{"a", "x"}, {"b", "c"}, {"d", "x"}};
        const std::vector<PairFailure> failures{{0, "file exists"}, {2, "same new name as a"}};
        preview.Fill({QStringLiteral("Preview (3 item(s) to rename)"),
                      pairs,
                      PreviewLimit::FirstHundred,
                      failures,
                      {}});
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        QCOMPARE(preview.windowTitle(), QStringLiteral("Preview (3 item(s) to rename)"));
        QCOMPARE(preview.List1->count(), 3);
        QVERIFY(preview.failSummary->isVisible());
        QVERIFY(preview.failSummary->text().startsWith("2 of 3 pair(s) will fail"));
        QCOMPARE(preview.failReasons->count(), 3);
        QCOMPARE(preview.failReasons->item(0)->text(), QStringLiteral("will fail: file exists"));
        QCOMPARE(preview.failReasons->item(1)->text(), QString());
        QCOMPARE(preview.failReasons->item(2)->text(),
                 QStringLiteral("will fail: same new name as a"));
        QCOMPARE(preview.List1->item(2)->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("d: will fail: same new name as a"));

        preview.Fill({QStringLiteral("Preview (3 item(s) to rename)"),
                      pairs,
                      PreviewLimit::FirstHundred,
                      {},
                      {}});
        QVERIFY(!preview.failSummary->isVisible());
        QVERIFY(!preview.failReasons->isVisible());
    }
};

QTEST_MAIN(PreviewTest)
#include "preview_test.moc"
