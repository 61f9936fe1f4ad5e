// The window on a small screen: its minimum size, every control of every tab whole at that size,
// and on "&Simple" the old names row for row with the lines of "New Name", scrolling with them.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>
#include <memory>

#include "app/live_column.h"
#include "app/simple_tab.h"
#include "window_test_support.h"

using testing::TempTree;

namespace {

constexpr int kSmallWidth = 1000;
constexpr int kSmallHeight = 560;

// What keeps `control` from being whole and usable at its size, or an empty text.
QString CutShort(QWidget* control) {
    if (control->visibleRegion().boundingRect() != control->rect())
        return QStringLiteral("cut off by the window");
    // The arrows beside the date and time boxes are half a box high by design.
    if (const auto* arrow = qobject_cast<QToolButton*>(control);
        arrow && arrow->arrowType() != Qt::NoArrow)
        return {};
    const QSize size = control->size();
    QSize needed = control->minimumSizeHint();
    const auto* label = qobject_cast<QLabel*>(control);
    // Buttons, check boxes and one-line captions keep their whole text.
    if (qobject_cast<QAbstractButton*>(control) || (label && !label->wordWrap()))
        needed = needed.expandedTo(control->sizeHint());
    if (qobject_cast<QAbstractItemView*>(control) || qobject_cast<QPlainTextEdit*>(control))
        needed = needed.expandedTo(QSize(80, 3 * control->fontMetrics().height()));
    if (size.width() < needed.width() || size.height() < needed.height())
        return QStringLiteral("%1x%2, needs %3x%4")
            .arg(size.width())
            .arg(size.height())
            .arg(needed.width())
            .arg(needed.height());
    return {};
}

}  // namespace

class WindowLayoutTest : public QObject, private testing::WindowFixture {
    Q_OBJECT

  private:
    Main* StartShown(const TempTree& tree) {
        return testing::StartShownWindow(&window_, tree.path());
    }
    static int Top(QWidget* viewport, const QRect& rect) {
        return viewport->mapTo(viewport->window(), rect.topLeft()).y();
    }

  private slots:
    void initTestCase() { testing::UseTemporaryHome(); }
    void cleanup() { CloseWindow(); }

    void everyControlWholeAtTheSmallestSize_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("live");
        QTest::newRow("Simple") << 0 << false;
        QTest::newRow("Advanced 1") << 1 << false;
        QTest::newRow("Advanced 1, new names shown") << 1 << true;
        QTest::newRow("Adv 2") << 2 << false;
        QTest::newRow("Mp3") << 3 << false;
        QTest::newRow("Pattern") << 4 << false;
        QTest::newRow("Pattern, new names shown") << 4 << true;
        QTest::newRow("Log/Undo") << 5 << false;
    }
    void everyControlWholeAtTheSmallestSize() {
        QFETCH(int, tab);
        QFETCH(bool, live);
        TempTree tree;
        tree.Create({"a long name of a photo taken on holiday.jpg", "b.txt"});
        Main* w = StartShown(tree);
        QVERIFY(w);
        const QSize minimum = w->minimumSizeHint().expandedTo(w->minimumSize());
        QVERIFY2(minimum.width() <= kSmallWidth && minimum.height() <= kSmallHeight,
                 qPrintable(QStringLiteral("%1x%2").arg(minimum.width()).arg(minimum.height())));
        w->resize(kSmallWidth, kSmallHeight);
        w->SSTab->setCurrentIndex(tab);
        if (live) {
            const auto* pattern = w->findChild<QLineEdit*>("txtPattern");
            QTest::keyClicks(
                w->findChild<QLineEdit*>(pattern->isVisible() ? "txtPattern" : "txtReplace(0)"),
                "photo");
            QTRY_VERIFY(w->liveColumn->list->isVisible());
        }
        QApplication::processEvents();
        QCOMPARE(w->size(), QSize(kSmallWidth, kSmallHeight));

        int checked = 0;
        for (QWidget* control : w->findChildren<QWidget*>()) {
            if (!control->isVisible() || control->window() != w) continue;
            const bool isControl =
                qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control) ||
                qobject_cast<QComboBox*>(control) || qobject_cast<QAbstractItemView*>(control) ||
                qobject_cast<QPlainTextEdit*>(control) ||
                (qobject_cast<QLabel*>(control) &&
                 !static_cast<QLabel*>(control)->text().isEmpty());
            // The line edit inside an editable combo box is checked with its box.
            if (!isControl || qobject_cast<QComboBox*>(control->parentWidget())) continue;
            const QString fault = CutShort(control);
            QVERIFY2(fault.isEmpty(),
                     qPrintable(control->objectName() + QLatin1Char(' ') +
                                control->metaObject()->className() + ": " + fault));
            ++checked;
        }
        QVERIFY(checked > 10);
    }

    void simpleTabOldNamesRowForRowWithTheNewNames_data() {
        QTest::addColumn<bool>("wholeLines");
        // The lines fill the text box exactly, or the last one shows in part: the last line
        // stands level with the last name both ways.
        QTest::newRow("whole lines") << true;
        QTest::newRow("a line in part") << false;
    }
    void simpleTabOldNamesRowForRowWithTheNewNames() {
        QFETCH(bool, wholeLines);
        TempTree tree;
        QStringList files;
        for (int i = 0; i < 300; ++i)
            files.append(QStringLiteral("file %1.txt").arg(i, 3, 10, QLatin1Char('0')));
        tree.Create(files);
        Main* w = StartShown(tree);
        QVERIFY(w);
        w->resize(kSmallWidth, kSmallHeight);
        QApplication::processEvents();
        QPlainTextEdit* text = w->simpleTab->txtFile;
        QListView* list = w->lstFile[0];
        const int lineHeight = text->cursorRect(QTextCursor(text->document())).height();
        const int rest = text->viewport()->height() % lineHeight;
        w->resize(kSmallWidth,
                  kSmallHeight + lineHeight - rest + (wholeLines ? 0 : lineHeight / 2));
        QApplication::processEvents();
        QCOMPARE(text->viewport()->height() % lineHeight == 0, wholeLines);
        QCOMPARE(list->model()->rowCount(), 300);
        const auto level = [&](int line) {
            const QRect row = list->visualRect(list->model()->index(line, 0));
            const QRect caret =
                text->cursorRect(QTextCursor(text->document()->findBlockByNumber(line)));
            QCOMPARE(Top(list->viewport(), row), Top(text->viewport(), caret));
            QCOMPARE(row.height(), caret.height());
            QVERIFY(list->viewport()->rect().contains(row.center()));
            QVERIFY(text->viewport()->rect().contains(caret.center()));
        };
        level(0);
        level(5);

        // The caret on line 180 brings old name 180 beside it.
        QTextCursor caret(text->document()->findBlockByNumber(180));
        text->setTextCursor(caret);
        text->ensureCursorVisible();
        level(180);

        // Scrolling the old names scrolls the text, and back.
        list->verticalScrollBar()->setValue(40);
        QCOMPARE(text->verticalScrollBar()->value(), 40);
        level(40);
        QWheelEvent wheel(QPointF(10, 10), list->viewport()->mapToGlobal(QPointF(10, 10)), {},
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list->viewport(), &wheel);
        QVERIFY(list->verticalScrollBar()->value() > 40);
        QCOMPARE(text->verticalScrollBar()->value(), list->verticalScrollBar()->value());
        text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum());
        QCOMPARE(list->verticalScrollBar()->value(), text->verticalScrollBar()->value());
        level(299);

        // Still a text box: select everything, paste a column of names, undo.
        text->setFocus();
        QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(text, "x");
        QCOMPARE(w->simpleTab->Lines().last(), QStringLiteral("file 299x"));
        QTest::keyClick(text, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w->simpleTab->Lines().last(), QStringLiteral("file 299"));
        level(299);
    }
};

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
