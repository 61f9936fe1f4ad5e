// The column "New Name" beside the file list while an operation is set up: replace, insert,
// common name and pattern as typed, the names the batch would refuse and why wherever they stand,
// rows level with the old names while scrolling, the naming off the window's thread (stopped and
// started again), and nothing renamed by typing.
#include "app/live_column.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "app/pattern_tab.h"
#include "support/photo_fixture.h"
#include "window_test_support.h"

using testing::TempTree;

// Every test builds its own temporary tree, shows the window on it and reads the live column's
// model row by row. cleanup() closes the window afterwards, so no state passes from one test to
// the next. Several tests end by comparing the tree's entries with those before, since typing must
// rename nothing.
class LiveColumnTest : public QObject, private testing::WindowFixture {
    Q_OBJECT

  private:
    // The window is kept in the fixture's window_, which the helpers below read and cleanup()
    // closes. It is shown at a fixed size, so the scrolling tests work on a known viewport height.
    Main* StartShown(const TempTree& tree) {
        return testing::StartShownWindow(&window_, tree.path(), 1, QSize(1000, 560));
    }
    // Finds a box by its object name, such as "txtReplace(0)" or "txtComNum". The name must match
    // the window's own naming, with the index in brackets.
    QLineEdit* Box(const QString& name) const { return window_->findChild<QLineEdit*>(name); }
    // Replaces the text through key presses rather than setText, so the window reacts as it would
    // to a user's typing. The whole text is selected and erased with one Backspace, then the new
    // text is typed key by key. An empty text leaves the box empty after the Backspace.
    static void Retype(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }
    // Lists the column's rows from top to bottom in one role: DisplayRole gives the new names,
    // LiveNameModel::RefusalRole the reasons. A row with nothing in that role reads as an empty
    // string, which is how the tables below mark an unchanged name or no refusal.
    QStringList Column(int role = Qt::DisplayRole) const {
        QStringList column;
        const QAbstractItemModel* model = window_->liveColumn->list->model();
        for (int row = 0; row < model->rowCount(); ++row)
            column.append(model->index(row, 0).data(role).toString());
        return column;
    }
    // Sets up the operation `op` on the listed files of the tab.
    void SetUp(const QString& op) {
        // Each branch fills only the boxes its operation needs; the other boxes keep what the new
        // window started with.
        if (op == "replace") {
            Retype(Box("txtReplace(0)"), "photo");
            Retype(Box("txtReplace(1)"), "pic");
        } else if (op == "replace, case sensitive") {
            Retype(Box("txtReplace(0)"), "photo");
            Retype(Box("txtReplace(1)"), "pic");
            window_->findChild<QCheckBox*>("chkCaseSen")->setChecked(true);
        } else if (op == "replace, regular expression") {
            window_->findChild<QCheckBox*>("chkRegex")->setChecked(true);
            // Erases the leading digits and the space after them: "1 a.txt" gives "a.txt".
            Retype(Box("txtReplace(0)"), "^\\d+ ");
            Retype(Box("txtReplace(1)"), "");
        } else if (op == "replace the whole name") {
            // Only the search box is filled and the replacement stays as the window left it. In
            // the table, b.txt comes out with no name at all.
            Retype(Box("txtReplace(0)"), "b.txt");
        } else if (op == "insert at the beginning") {
            Retype(Box("txtInsertText"), "new ");
        } else if (op == "insert a") {
            Retype(Box("txtInsertText"), "a");
        } else if (op == "insert at the end") {
            Retype(Box("txtInsertText"), "_x");
            // There is no click here. The pointer entering the second insert button is enough for
            // the column to show that button's insertion, which in the table puts "_x" before the
            // last extension.
            QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
            QApplication::sendEvent(window_->findChild<QPushButton*>("cmdInsert(1)"), &enter);
        } else if (op == "common name") {
            // A common name with a counter: "08" starts the numbering at 8 and its two digits give
            // the width, so the third file gets pic10.
            Retype(Box("txtComName"), "pic");
            Retype(Box("txtComNum"), "08");
        } else if (op == "common name, selected only") {
            Retype(Box("txtComName"), "pic");
            Retype(Box("txtComNum"), "08");
            // Switches to Selected Files Only and selects rows 0 and 2. Only those two take a
            // number, 08 and 09, and the row between them shows nothing.
            window_->optRename[1]->setChecked(true);
            QListView* list = window_->lstFile[1];
            for (int row : {0, 2})
                list->selectionModel()->select(list->model()->index(row, 0),
                                               QItemSelectionModel::Select);
        } else {
            // An unknown operation fails the test. QFAIL returns from SetUp only, so the caller
            // checks QTest::currentTestFailed() before going on.
            QFAIL(qPrintable(op));
        }
    }

  private slots:
    // Runs once before all tests. cleanup() runs after each one and closes the window, so each
    // test starts from a new window.
    void initTestCase() { testing::UseTemporaryHome(); }
    void cleanup() { CloseWindow(); }

    // Each row lists the files to create (a trailing "/" makes a directory), the operation for
    // SetUp, and the column expected row by row. An empty new name marks an entry left as it is,
    // or one whose new name would be empty; an empty reason marks a name that would go through.
    void showsWhatTheOperationWouldDo_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("op");
        QTest::addColumn<QStringList>("newNames");  // the column, row by row
        QTest::addColumn<QStringList>("refusals");  // the reason of each row ("" for none)

        const QStringList photos{"Photo 1.jpg", "photo 2.jpg", "photo 3.jpg", "pic 2.jpg",
                                 "readme"};
        // The search ignores case by default, so "Photo 1.jpg" becomes "pic 1.jpg". "photo 2.jpg"
        // would become "pic 2.jpg", which an entry with no "photo" in it keeps, so that row is
        // refused. "pic 2.jpg" and "readme" show no new name.
        QTest::newRow("replace: a name held by an entry that stays is refused")
            << photos << "replace" << QStringList{"pic 1.jpg", "pic 2.jpg", "pic 3.jpg", "", ""}
            << QStringList{"", "file exists", "", "", ""};
        // With case sensitivity on, "Photo 1.jpg" no longer matches and shows nothing, while the
        // clash on "pic 2.jpg" stays.
        QTest::newRow("replace, case sensitive")
            << photos << "replace, case sensitive"
            << QStringList{"", "pic 2.jpg", "pic 3.jpg", "", ""}
            << QStringList{"", "file exists", "", "", ""};
        // b.txt would become ab.txt, but ab.txt itself becomes aab.txt first, so both renames are
        // accepted.
        QTest::newRow("insert: a name held by an entry that moves away first")
            << QStringList{"ab.txt", "b.txt"} << "insert a" << QStringList{"aab.txt", "ab.txt"}
            << QStringList{"", ""};
        // ab.txt cannot move (a directory holds aab.txt), so b.txt cannot take its name.
        QTest::newRow("insert: a chain held up by a directory")
            << QStringList{"ab.txt", "aab.txt/", "b.txt"} << "insert a"
            << QStringList{"aab.txt", "ab.txt"} << QStringList{"file exists", "file exists"};
        // Both numbered names lose their prefix and become "a.txt". The first in list order keeps
        // that name and the second is refused, naming the first. b.txt has no leading number and
        // is left as it is.
        QTest::newRow("regular expression: the second of one new name is refused")
            << QStringList{"1 a.txt", "2 a.txt", "b.txt"} << "replace, regular expression"
            << QStringList{"a.txt", "a.txt", ""} << QStringList{"", "same new name as 1 a.txt", ""};
        // b.txt matches as a whole and would be replaced by nothing, so the new name is empty and
        // refused as invalid. a.txt has no match.
        QTest::newRow("replace: a name that is no name")
            << QStringList{"a.txt", "b.txt"} << "replace the whole name" << QStringList{"", ""}
            << QStringList{"", "invalid name"};
        // Text inserted at the beginning goes before the whole name, including dot files and
        // double extensions.
        QTest::newRow("insert at the beginning")
            << QStringList{".profile", "a.tar.gz", "b"} << "insert at the beginning"
            << QStringList{"new .profile", "new a.tar.gz", "new b"} << QStringList{"", "", ""};
        // The 250 n's plus ".txt" make 254 characters. With "_x" inserted before the extension,
        // the new name has 256 and is refused. "a.tar.gz" gets "_x" before its last extension
        // only.
        QTest::newRow("insert at the end: a name too long")
            << QStringList{"a.tar.gz", QString(250, 'n') + ".txt"} << "insert at the end"
            << QStringList{"a.tar_x.gz", QString(250, 'n') + "_x.txt"}
            << QStringList{"", "file name too long"};
        // The directory is not a row, so three files are numbered 08, 09 and 10 in list order,
        // each keeping its own extension. pic09.jpg is held by the directory, which is not in the
        // list, so b.jpg is refused.
        QTest::newRow("common name: numbered in list order, a directory in the way")
            << QStringList{"a.txt", "b.jpg", "c.txt", "pic09.jpg/"} << "common name"
            << QStringList{"pic08.txt", "pic09.jpg", "pic10.txt"}
            << QStringList{"", "file exists", ""};
        // Only the selected a.txt and c.txt are numbered, 08 and 09 with no gap; the unselected
        // b.jpg shows no name and takes no number.
        QTest::newRow("common name: selected files only")
            << QStringList{"a.txt", "b.jpg", "c.txt"} << "common name, selected only"
            << QStringList{"pic08.txt", "", "pic09.txt"} << QStringList{"", "", ""};
    }
    void showsWhatTheOperationWouldDo() {
        QFETCH(QStringList, files);
        QFETCH(QString, op);
        QFETCH(QStringList, newNames);
        QFETCH(QStringList, refusals);
        TempTree tree;
        // Create makes each entry; names ending in "/" become directories.
        tree.Create(files);
        // A snapshot of the entries, compared at the end: setting up and showing a result must not
        // touch the disk.
        const QStringList before = tree.Entries();
        Main* w = StartShown(tree);
        QVERIFY(w);
        QListView* column = w->liveColumn->list;
        QVERIFY(!column->isVisible());  // nothing typed: the list as it always was

        SetUp(op);
        // SetUp has failed through QFAIL on an unknown operation, so the test stops here rather
        // than wait for a column that will not show.
        if (QTest::currentTestFailed()) return;
        // The column appears only once the typing has taken effect, so the check waits instead of
        // looking once.
        QTRY_VERIFY(column->isVisible());
        // The answer comes from the worker.
        QTRY_VERIFY(w->liveColumn->model->Answer() && !w->liveColumn->Busy());
        QCOMPARE(Column(), newNames);
        QCOMPARE(Column(LiveNameModel::RefusalRole), refusals);
        // The column is announced as "New Name", next to the old list's "Old Name".
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(column);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("New Name"));
        // Rows that pass carry no failure text. A refused row's tooltip states the reason, and its
        // spoken text puts the new name first when there is one. For example, a refused "pic
        // 2.jpg" is read as "pic 2.jpg, will fail: file exists", and a refused empty name as "will
        // fail: invalid name".
        for (int row = 0; row < refusals.size(); ++row) {
            const QModelIndex index = column->model()->index(row, 0);
            const QString tip = index.data(Qt::ToolTipRole).toString();
            const QString spoken = index.data(Qt::AccessibleTextRole).toString();
            if (refusals[row].isEmpty()) {
                QVERIFY(!tip.contains("fail"));
                QVERIFY(!spoken.contains("fail"));
            } else {
                QCOMPARE(tip, "Will fail: " + refusals[row]);
                const QString name = newNames[row].isEmpty() ? "" : newNames[row] + ", ";
                QCOMPARE(spoken, name + "will fail: " + refusals[row]);
            }
        }
        // The old names keep their own list and items.
        QCOMPARE(w->lstFile[1]->model()->index(0, 0).data().toString(),
                 files.first().chopped(files.first().endsWith('/') ? 1 : 0));
        QCOMPARE(tree.Entries(), before);  // typing renames nothing
    }

    // A change is named only after the typing pauses, and each later input updates the column. A
    // tab without these inputs hides it, a new listing is named again, and an empty search hides
    // it.
    void followsThePauseAndTheInputs() {
        TempTree tree;
        tree.Create({"a b.txt", "c.txt"});
        Main* w = StartShown(tree);
        QVERIFY(w);
        QListView* column = w->liveColumn->list;
        QLineEdit* search = Box("txtReplace(0)");
        // A single space as the search, with an empty replacement: "a b.txt" becomes "ab.txt", and
        // "c.txt", which has no space, shows nothing.
        QTest::keyClicks(search, " ");
        // Worked out once the typing pauses, not at every key.
        QVERIFY(!column->isVisible());
        // QTRY_COMPARE waits through the pause until the column is filled.
        QTRY_COMPARE(Column(), (QStringList{"ab.txt", ""}));
        // Appended to the replacement, so the space now becomes "_".
        QTest::keyClicks(Box("txtReplace(1)"), "_");
        QTRY_COMPARE(Column(), (QStringList{"a_b.txt", ""}));
        // Another tab with no inputs, and back.
        w->SSTab->setCurrentIndex(2);
        QTRY_VERIFY(!column->isVisible());
        w->SSTab->setCurrentIndex(1);
        // Coming back shows the same names again without any new typing.
        QTRY_COMPARE(Column(), (QStringList{"a_b.txt", ""}));
        // A new listing is named again without a pause.
        tree.Create({"d e.txt"});
        w->RefreshLists();
        // The new entry is named with the inputs still in place, and the column grows to three
        // rows.
        QTRY_COMPARE(Column(), (QStringList{"a_b.txt", "", "d_e.txt"}));
        // Nothing left to search for: the list as it always was.
        search->clear();
        QTRY_VERIFY(!column->isVisible());
        // All three entries keep their names, since the column only shows them.
        QCOMPARE(tree.Entries(), (QStringList{"a b.txt", "c.txt", "d e.txt"}));
    }

    // The pattern names the entries as a whole: its counter counts in natural order, whichever
    // row the column shows first.
    void patternTabShowsItsNames() {
        TempTree tree;
        tree.Create({"01.txt", "p10.txt", "p2.txt"});
        Main* w = StartShown(tree);
        QVERIFY(w);
        w->SSTab->setCurrentWidget(w->patternTab);
        QLineEdit* pattern = w->patternTab->txtPattern;
        // Cleared first, so the pattern is exactly what is typed next.
        pattern->clear();
        QTest::keyClicks(pattern, "{n:2}");
        QTRY_VERIFY(w->liveColumn->list->isVisible());
        // p10.txt sorts before p2.txt in the list, but the counter follows natural order. 01.txt
        // gets 01 and so shows no new name, p2.txt gets 02 and p10.txt gets 03.
        QTRY_COMPARE(Column(), (QStringList{"", "03.txt", "02.txt"}));
        // A refused pattern: the list as it always was.
        QTest::keyClicks(pattern, "{");
        QTRY_VERIFY(!w->liveColumn->list->isVisible());
        QCOMPARE(tree.Entries(), (QStringList{"01.txt", "p10.txt", "p2.txt"}));
    }

    // Each row stands level with its entry, a marked one too, at the top, in the middle and at
    // the bottom of the list.
    void rowsLevelWithTheOldNamesWhileScrolling_data() {
        QTest::addColumn<int>("count");
        QTest::newRow("30 entries") << 30;
        QTest::newRow("400 entries") << 400;
    }
    void rowsLevelWithTheOldNamesWhileScrolling() {
        QFETCH(int, count);
        TempTree tree;
        QStringList files{"005.jpg"};  // "photo 005.jpg" cannot take its name
        // Sorted, 005.jpg comes first and "photo 005.jpg" is row 6, the refused row checked below.
        for (int i = 0; i < count; ++i)
            files.append(QStringLiteral("photo %1.jpg").arg(i, 3, 10, QLatin1Char('0')));
        tree.Create(files);
        Main* w = StartShown(tree);
        QVERIFY(w);
        QListView* old = w->lstFile[1];
        QListView* column = w->liveColumn->list;
        // Removing "photo " leaves the bare number as the new name.
        QTest::keyClicks(Box("txtReplace(0)"), "photo ");
        // The rows run from 0 to count. With 30 entries the last one, photo 029.jpg, becomes
        // 029.jpg.
        QTRY_COMPARE(column->model()->index(count, 0).data().toString(),
                     QStringLiteral("%1.jpg").arg(count - 1, 3, 10, QLatin1Char('0')));
        QCOMPARE(column->model()->index(6, 0).data(LiveNameModel::RefusalRole).toString(),
                 QStringLiteral("file exists"));
        // Compares one row of the two lists in window coordinates: their tops must be at the same
        // height and their heights equal, whatever each viewport's own offset.
        const auto level = [&](int row) {
            const QRect a = old->visualRect(old->model()->index(row, 0));
            const QRect b = column->visualRect(column->model()->index(row, 0));
            QCOMPARE(old->viewport()->mapTo(w, a.topLeft()).y(),
                     column->viewport()->mapTo(w, b.topLeft()).y());
            QCOMPARE(a.height(), b.height());
        };
        // Lets pending layout and scroll events run before the first measurement.
        QApplication::processEvents();
        level(6);
        // Scrolling the old list must carry the column with it.
        old->scrollTo(old->model()->index(count / 2, 0));
        level(count / 2);
        // One notch down (delta -120) on the column's viewport. The old list must follow, so both
        // scroll bars end at the same value.
        QWheelEvent wheel(QPointF(10, 10), column->viewport()->mapToGlobal(QPointF(10, 10)), {},
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(column->viewport(), &wheel);
        QCOMPARE(old->verticalScrollBar()->value(), column->verticalScrollBar()->value());
        old->scrollToBottom();
        // At the bottom, the last row (index count) still stands level with its entry.
        level(count);
    }

    // One new name for two entries far apart: the later is marked though it is off screen, and
    // the last row can be scrolled into view beside its entry.
    void farDuplicateMarkedAndLastRowReachable() {
        TempTree tree;
        QStringList files{"a_x.txt", "z_x.txt"};
        for (int i = 0; i < 150; ++i)
            files.append(QStringLiteral("m%1.txt").arg(i, 3, 10, QLatin1Char('0')));
        // Sorted, a_x.txt is row 0 and z_x.txt is row 151, after the 150 m files; the m files do
        // not match the expression.
        tree.Create(files);
        Main* w = StartShown(tree);
        QVERIFY(w);
        w->findChild<QCheckBox*>("chkRegex")->setChecked(true);
        // Only the search is typed. Removing "a_" or "z_" gives both ends the same name, "x.txt".
        Retype(Box("txtReplace(0)"), "^[az]_");
        QListView* old = w->lstFile[1];
        QListView* column = w->liveColumn->list;
        const QModelIndex last = column->model()->index(151, 0);
        QTRY_COMPARE(last.data().toString(), QStringLiteral("x.txt"));
        // The later entry is refused and names the earlier one; the earlier keeps its name without
        // a refusal.
        QCOMPARE(last.data(LiveNameModel::RefusalRole).toString(),
                 QStringLiteral("same new name as a_x.txt"));
        QCOMPARE(column->model()->index(0, 0).data(LiveNameModel::RefusalRole).toString(),
                 QString());
        // The row is marked before it is ever shown: the refusal does not wait for it to scroll
        // into view.
        QVERIFY(!column->viewport()->rect().intersects(column->visualRect(last)));
        // Scrolling the old list to the bottom must bring the last row into the column's viewport,
        // level with its entry.
        old->scrollToBottom();
        QApplication::processEvents();
        const QRect shown = column->visualRect(last);
        QVERIFY(column->viewport()->rect().contains(shown));
        const QRect entry = old->visualRect(old->model()->index(151, 0));
        QVERIFY(old->viewport()->rect().contains(entry));
        QCOMPARE(old->viewport()->mapTo(w, entry.topLeft()).y(),
                 column->viewport()->mapTo(w, shown.topLeft()).y());
    }

    // "Selected Files Only": the pattern counts the selected entries alone, in list order, and the
    // example shows only them.
    void patternCountsTheSelectedOnly() {
        TempTree tree;
        tree.Create({"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"});
        Main* w = StartShown(tree);
        QVERIFY(w);
        w->SSTab->setCurrentWidget(w->patternTab);
        // Selected Files Only is switched on, then rows 1 and 3 (b.txt and d.txt) are selected.
        w->optRename[1]->setChecked(true);
        QListView* list = w->lstFile[1];
        // Waits for the listing, since selecting rows that are not yet in the model selects
        // nothing.
        QTRY_COMPARE(list->model()->rowCount(), 5);
        for (int row : {1, 3})
            list->selectionModel()->select(list->model()->index(row, 0),
                                           QItemSelectionModel::Select);
        Retype(w->patternTab->txtPattern, "p_{n:2}");
        // The counter runs over the selection alone: b.txt gets 01 and d.txt gets 02, with no gap
        // for c.txt.
        QTRY_COMPARE(Column(), (QStringList{"", "p_01.txt", "", "p_02.txt", ""}));
        // The example under the pattern lists just the selected entries, each as old name, arrow,
        // new name.
        QTRY_COMPARE(w->patternTab->lbExample->text(),
                     QStringLiteral("Example:\nb.txt \u2192 p_01.txt\nd.txt \u2192 p_02.txt"));
        QCOMPARE(tree.Entries(), (QStringList{"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"}));
    }

    // A photo without a date taken gets no new name and is refused with "no date taken"; the one
    // with a date becomes its year.
    void photoWithoutADateFails() {
        TempTree tree;
        // The first photo carries an Exif date taken; the second carries none.
        testing::MakePhoto(tree.path() + "dated.jpg",
                           {"Exif.Photo.DateTimeOriginal=2024:05:01 12:00:00"});
        testing::MakePhoto(tree.path() + "undated.jpg", {});
        Main* w = StartShown(tree);
        QVERIFY(w);
        w->SSTab->setCurrentWidget(w->patternTab);
        Retype(w->patternTab->txtPattern, "{taken:%Y}");
        QTRY_COMPARE(Column(), (QStringList{"2024.jpg", ""}));
        // The spoken text has no name before "will fail", because the refused row has no new name.
        QCOMPARE(Column(Qt::AccessibleTextRole),
                 (QStringList{"2024.jpg", "will fail: no date taken"}));
        QCOMPARE(Column(Qt::ToolTipRole), (QStringList{"2024.jpg", "Will fail: no date taken"}));
    }

    // A day's shoot: every photo is named, the rows on screen and the last; a naming stopped
    // leaves the column empty and says so, and the next change names again.
    void manyPhotosNamedWithoutALimit() {
        // 3000 copies of one dated photo. They all share the year, so the counter alone tells them
        // apart.
        TempTree tree;
        testing::MakePhoto(tree.path() + "photo0000.jpg",
                           {"Exif.Photo.DateTimeOriginal=2024:05:01 12:00:00"});
        for (int i = 1; i < 3000; ++i)
            QVERIFY(QFile::copy(
                tree.path() + "photo0000.jpg",
                tree.path() + QStringLiteral("photo%1.jpg").arg(i, 4, 10, QLatin1Char('0'))));
        Main* w = StartShown(tree);
        QVERIFY(w);
        w->SSTab->setCurrentWidget(w->patternTab);
        LiveColumn* live = w->liveColumn;
        // A trailing "x" is typed so that one Backspace later changes the pattern to
        // "{taken:%Y}_{n:4}" and starts a new naming.
        Retype(w->patternTab->txtPattern, "{taken:%Y}_{n:4}x");
        QTRY_VERIFY(live->Busy());
        // The worker may finish before the click lands. The stopped state is checked only when the
        // stop took effect; in that case the column is empty and "Stopped" is shown.
        live->stop->click();
        if (!live->Busy() && live->count->text() == "Stopped") {
            QVERIFY(live->count->isVisible());
            QCOMPARE(Column().join(""), QString());
        }
        QTest::keyClick(w->patternTab->txtPattern, Qt::Key_Backspace);
        // Counting starts at 1 with four digits, so the first of the 3000 gets 2024_0001.jpg and
        // the last gets 2024_3000.jpg. The timeout allows a full minute for the whole batch.
        QTRY_COMPARE_WITH_TIMEOUT(Column().constLast(), QStringLiteral("2024_3000.jpg"), 60000);
        QCOMPARE(Column().constFirst(), QStringLiteral("2024_0001.jpg"));
        // With every entry named, the status widget is hidden.
        QVERIFY(!live->status->isVisible());
        // There are still 3000 entries on disk, so nothing was renamed.
        QCOMPARE(tree.Entries().size(), 3000);
    }
};

// Builds the application object the widgets need and runs each private slot as a test.
QTEST_MAIN(LiveColumnTest)
#include "live_column_test.moc"
