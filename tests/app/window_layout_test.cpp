// The window on a small screen: its minimum size, every control of every tab whole at that size,
// the tab strip in one place on every tab, room for the old and the new names beside the
// operation's controls, and on "&Simple" the old names row for row with the lines of "New Name",
// scrolling with them.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTabBar>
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

// The letters that follow a single "&" in `caption` ("Pa&ttern": t), in small letters.
QList<QChar> Mnemonics(const QString& caption) {
    QList<QChar> letters;
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (caption[i + 1] != QLatin1Char('&')) letters.append(caption[i + 1].toLower());
        ++i;
    }
    return letters;
}

// Where the tab strip starts, in the window.
int TabStripX(Main* w) {
    return w->SSTab->tabBar()->mapTo(w, QPoint(0, 0)).x();
}

// Drags the handle of `split` by `dx` pixels, as the user does with the mouse.
void DragHandle(QSplitter* split, int dx) {
    QSplitterHandle* handle = split->handle(1);
    const QPoint from = handle->rect().center();
    const auto send = [handle](QEvent::Type type, QPoint at, Qt::MouseButton button,
                               Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, handle->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(handle, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, from + QPoint(dx, 0), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, from + QPoint(dx, 0), Qt::LeftButton, Qt::NoButton);
}

// A row of a table that runs in both languages: NAME in English, "NAME, German" in German.
QTestData& LanguageRow(const char* name, bool german) {
    return german ? QTest::addRow("%s, German", name) : QTest::newRow(name);
}

// Types `text` into the box that sets up the operation of the current tab, so that the column of
// new names shows.
void ShowNewNames(Main* w, const char* text) {
    const bool pattern = w->SSTab->currentIndex() == 4;
    auto* box = w->findChild<QLineEdit*>(pattern ? "txtPattern" : "txtReplace(0)");
    box->clear();
    QTest::keyClicks(box, text);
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
        QTest::addColumn<bool>("german");
        // The German captions are longer: they must fit as the English ones do.
        for (const bool german : {false, true}) {
            LanguageRow("Simple", german) << 0 << false << german;
            LanguageRow("Advanced 1", german) << 1 << false << german;
            LanguageRow("Advanced 1, new names shown", german) << 1 << true << german;
            LanguageRow("Adv 2", german) << 2 << false << german;
            LanguageRow("Mp3", german) << 3 << false << german;
            LanguageRow("Pattern", german) << 4 << false << german;
            LanguageRow("Pattern, new names shown", german) << 4 << true << german;
            LanguageRow("Log/Undo", german) << 5 << false << german;
        }
    }
    void everyControlWholeAtTheSmallestSize() {
        QFETCH(int, tab);
        QFETCH(bool, live);
        QFETCH(bool, german);
        testing::GermanTexts texts(german ? testing::Language::German : testing::Language::English);
        QVERIFY(texts.loaded());
        TempTree tree;
        tree.Create({"a long name of a photo taken on holiday.jpg", "b.txt"});
        Main* w = StartShown(tree);
        QVERIFY(w);
        QCOMPARE(w->SSTab->tabText(0),
                 german ? QStringLiteral("&Einfach") : QStringLiteral("&Simple"));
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

    // Alt and a letter reach one control: the German captions of the tabs and of the controls
    // shown with each tab have a letter each, no two the same. (The English captions are given
    // word for word, and some of them share a letter.)
    void germanMnemonicsUniqueOnEveryTab() {
        testing::GermanTexts german;
        QVERIFY(german.loaded());
        TempTree tree;
        tree.Create({"a.txt"});
        Main* w =
            testing::StartShownWindow(&window_, tree.path(), 0, QSize(kSmallWidth, kSmallHeight));
        QVERIFY(w);
        for (int tab = 0; tab < w->SSTab->count(); ++tab) {
            w->SSTab->setCurrentIndex(tab);
            QApplication::processEvents();
            QStringList captions;
            for (int i = 0; i < w->SSTab->count(); ++i) captions.append(w->SSTab->tabText(i));
            for (QWidget* control : w->findChildren<QWidget*>()) {
                if (!control->isVisible() || control->window() != w) continue;
                if (const auto* button = qobject_cast<QAbstractButton*>(control))
                    captions.append(button->text());
                else if (const auto* label = qobject_cast<QLabel*>(control);
                         label && label->buddy())
                    captions.append(label->text());
                else if (const auto* frame = qobject_cast<QGroupBox*>(control))
                    captions.append(frame->title());
            }
            QHash<QChar, QString> taken;
            for (const QString& caption : captions) {
                const QList<QChar> letters = Mnemonics(caption);
                QVERIFY2(letters.size() <= 1, qPrintable(caption));
                if (letters.isEmpty()) continue;
                QVERIFY2(!taken.contains(letters[0]),
                         qPrintable(QStringLiteral("tab %1: %2 and %3")
                                        .arg(tab)
                                        .arg(taken.value(letters[0]), caption)));
                taken.insert(letters[0], caption);
            }
            QVERIFY(taken.size() >= 8);
        }
    }

    // The hint line holds the longest hint: a wider one would widen the window while it shows.
    void everyHintFitsTheHintLine_data() {
        QTest::addColumn<bool>("german");
        QTest::newRow("English") << false;
        QTest::newRow("German") << true;
    }
    void everyHintFitsTheHintLine() {
        QFETCH(bool, german);
        testing::GermanTexts texts(german ? testing::Language::German : testing::Language::English);
        QVERIFY(texts.loaded());
        TempTree tree;
        tree.Create({"a.txt"});
        Main* w =
            testing::StartShownWindow(&window_, tree.path(), 0, QSize(kSmallWidth, kSmallHeight));
        QVERIFY(w);
        int hints = 0;
        for (QWidget* control : w->findChildren<QWidget*>()) {
            const QVariant hint = control->property("quorvelHint");
            if (!hint.isValid()) continue;
            ++hints;
            w->lbMessage->setText(hint.toString());
            QApplication::processEvents();
            QVERIFY2(w->lbMessage->sizeHint().width() <= w->lbMessage->width(),
                     qPrintable(hint.toString()));
            QCOMPARE(w->width(), kSmallWidth);
        }
        QVERIFY(hints > 20);
    }

    void tabStripStaysPutOnEveryTab_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1000x560") << QSize(kSmallWidth, kSmallHeight);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }
    void tabStripStaysPutOnEveryTab() {
        QFETCH(QSize, size);
        TempTree tree;
        tree.Create({"20240501_120000-2.JPG", "b.txt"});
        Main* w = testing::StartShownWindow(&window_, tree.path(), 0, size);
        QVERIFY(w);
        QApplication::processEvents();
        const int x = TabStripX(w);
        // Every tab in turn, the new names shown where a tab has them, and back to the first.
        for (int tab : {1, 2, 3, 4, 5, 0, 5, 1}) {
            w->SSTab->setCurrentIndex(tab);
            if (tab == 1 || tab == 4) {
                ShowNewNames(w, "2024");
                QTRY_VERIFY(w->liveColumn->list->isVisible());
            }
            QApplication::processEvents();
            QVERIFY2(TabStripX(w) == x,
                     qPrintable(
                         QStringLiteral("tab %1: x %2, not %3").arg(tab).arg(TabStripX(w)).arg(x)));
        }
    }

    void oldAndNewNamesGetTheirRoom_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("newNames");
        QTest::addColumn<bool>("german");
        // The widest panel of controls sets the room on every tab, in German too.
        for (const bool german : {false, true}) {
            LanguageRow("Advanced 1, a replace", german) << 1 << true << german;
            LanguageRow("Adv 2", german) << 2 << false << german;
            LanguageRow("Mp3", german) << 3 << false << german;
            LanguageRow("Pattern, a pattern", german) << 4 << true << german;
            LanguageRow("Log/Undo", german) << 5 << false << german;
        }
    }
    void oldAndNewNamesGetTheirRoom() {
        QFETCH(int, tab);
        QFETCH(bool, newNames);
        QFETCH(bool, german);
        testing::GermanTexts texts(german ? testing::Language::German : testing::Language::English);
        QVERIFY(texts.loaded());
        TempTree tree;
        tree.Create({"20240501_120000-2.JPG", "20240501_120000-3.JPG"});
        Main* w =
            testing::StartShownWindow(&window_, tree.path(), tab, QSize(kSmallWidth, kSmallHeight));
        QVERIFY(w);
        if (newNames) ShowNewNames(w, "x");
        QTRY_COMPARE(w->liveColumn->list->isVisible(), newNames);
        QApplication::processEvents();
        QListView* oldNames = w->lstFile[1];
        QVERIFY(oldNames->isVisible());
        QVERIFY2(oldNames->width() >= 220, qPrintable(QString::number(oldNames->width())));
        if (newNames) {
            QListView* column = w->liveColumn->list;
            QVERIFY2(column->width() >= 220, qPrintable(QString::number(column->width())));
            // Side by side, row for row.
            QCOMPARE(column->mapTo(w, QPoint(0, 0)).y(), oldNames->mapTo(w, QPoint(0, 0)).y());
            QCOMPARE(column->height(), oldNames->height());
        } else {
            // Without new names the old ones take the whole width of the files' side.
            QCOMPARE(oldNames->width(), w->cmdDeselectAll->width());
        }
    }

    void splitterGivesTheNamesMoreAndIsKept() {
        TempTree tree;
        tree.Create({"a.txt"});
        const QSize size(1400, 700);
        Main* w = testing::StartShownWindow(&window_, tree.path(), 4, size);
        QVERIFY(w);
        QApplication::processEvents();
        auto* split = w->findChild<QSplitter*>("splitFiles(4)");
        QVERIFY(split);
        QVERIFY(split->isVisible());
        // The names' side: the button below them is as wide.
        const int names = w->cmdDeselectAll->width();
        const int panel = split->sizes().constLast();

        // The controls given 150 pixels more, then the names 50 of them back.
        DragHandle(split, -150);
        QApplication::processEvents();
        QCOMPARE(w->cmdDeselectAll->width(), names - 150);
        DragHandle(split, 50);
        QApplication::processEvents();
        QCOMPARE(w->cmdDeselectAll->width(), names - 100);
        QCOMPARE(split->sizes().constLast(), panel + 100);

        // The same on the other tabs, and at the next start.
        for (int tab : {1, 5}) {
            w->SSTab->setCurrentIndex(tab);
            QApplication::processEvents();
            QCOMPARE(w->cmdDeselectAll->width(), names - 100);
        }
        CloseWindow();
        window_ = std::make_unique<Main>();
        QVERIFY(window_->Load(tree.path()));
        window_->resize(size);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QApplication::processEvents();
        QCOMPARE(window_->SSTab->currentIndex(), 5);
        QCOMPARE(window_->cmdDeselectAll->width(), names - 100);
    }

    void logTabShowsTheFileListAfterEveryTab_data() {
        QTest::addColumn<int>("before");
        QTest::newRow("Simple") << 0;
        QTest::newRow("Advanced 1") << 1;
        QTest::newRow("Adv 2") << 2;
        QTest::newRow("Mp3") << 3;
        QTest::newRow("Pattern") << 4;
    }
    void logTabShowsTheFileListAfterEveryTab() {
        QFETCH(int, before);
        TempTree tree;
        tree.Create({"one.txt"});
        Main* w = testing::StartShownWindow(&window_, tree.path(), 0);
        QVERIFY(w);
        w->SSTab->setCurrentIndex(before);
        // An entry made since the list was loaded on "&Simple" is listed too: the list shown is
        // the list in use.
        tree.Create({"two.txt"});
        w->SSTab->setCurrentWidget(w->logTab);
        QApplication::processEvents();
        QVERIFY(w->lstFile[1]->isVisible());
        QVERIFY(w->cmdDeselectAll->isVisible());
        QCOMPARE(w->ListIdx(), 1);
        QStringList listed;
        for (int row = 0; row < w->lstFile[1]->model()->rowCount(); ++row)
            listed.append(w->lstFile[1]->model()->index(row, 0).data().toString());
        const QStringList expected =
            before == 0 ? QStringList{"one.txt", "two.txt"} : QStringList{"one.txt"};
        QCOMPARE(listed, expected);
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
