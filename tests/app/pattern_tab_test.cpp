// The "Pa&ttern" tab: the example while the pattern is typed, the token menu, Apply through the
// preview with its failing pairs, the undo, a refused pattern, the settings, names and hints.
#include "app/pattern_tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "app/advanced1_tab.h"
#include "app/log_tab.h"
#include "app/mp3_tab.h"
#include "app/preview.h"
#include "app/rename_frame.h"
#include "core/run/rename_log.h"
#include "support/photo_fixture.h"
#include "window_test_support.h"

using testing::Shown;
using testing::TempTree;

namespace {

// Prefix of the key=value entries handed to testing::MakePhoto; a date written as "2024:05:01
// 12:00:00" follows it, and the tests expect it back in names as 2024-05-01 12.00.00 or, with %d,
// as 01.
const QString kOriginal = QStringLiteral("Exif.Photo.DateTimeOriginal=");

}  // namespace

// Drives the Pattern tab through a real Main window: each test builds a TempTree, opens the window
// on it with Start, types into the pattern box and reads back labels, menus, previews, the log tab
// and the files on disk.
class PatternTabTest : public QObject {
    Q_OBJECT

  private:
    // Owns the window under test; cleanup closes and drops it after every test, and the keeping
    // tests replace it with a new Main to check what a later start restores.
    std::unique_ptr<Main> window_;

    // Returns null when the window could not be started, which every caller turns into a failed
    // QVERIFY; only a started window is switched to the Pattern tab.
    Main* Start(const TempTree& tree) {
        Main* w = testing::StartWindow(&window_, tree.path());
        if (w) w->SSTab->setCurrentWidget(w->patternTab);
        return w;
    }
    // Dereferences window_, so it may only be called after Start has succeeded.
    PatternTab* Tab() const { return window_->patternTab; }
    // Types `text` into the emptied Pattern box.
    void Type(const QString& text) {
        // Clearing first makes the box hold exactly `text`, whatever pattern it held before.
        Tab()->txtPattern->clear();
        // Real key events go through the line edit's own input handling, so a box that dropped
        // characters such as { or / would fail the check that follows the typing.
        QTest::keyClicks(Tab()->txtPattern, text);
    }

  private slots:
    // Runs once before all tests, so every test shares the same temporary home.
    void initTestCase() { testing::UseTemporaryHome(); }
    // Runs before each test, so a test never sees log blocks written by an earlier one.
    void init() { QFile::remove(LogFilePath()); }
    // Runs after each test, a failed one included, so no window survives into the next test.
    void cleanup() {
        if (window_) window_->close();
        window_.reset();
    }

    // The order column is an index into cboOrder (0 Name, 1 Date taken, 2 Date modified); the
    // example is the whole text the label must show.
    void typingShowsTheFirstNames_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("example");
        // Natural order puts b9 before B10 and ignores letter case, and only the first three of
        // the four files appear; {n:2} pads the counter to two digits, 01 to 03, and the extension
        // is kept.
        QTest::newRow("counter in natural order") << "{n:2} {name}" << 0
                                                  << "Example:\na.txt \u2192 01 a.txt\nb9.txt "
                                                     "\u2192 02 b9.txt\nB10.txt \u2192 03 B10.txt";
        // Only b9.txt has a date, 2024:05:01, so %d gives 01 and it is counted first, giving
        // 01_1.txt; the two undated files keep their place in the list with their reason instead
        // of a name.
        QTest::newRow("by date taken, a failing one said")
            << "{taken:%d}_{n}" << 1
            << "Example:\na.txt: no date taken\nb9.txt \u2192 01_1.txt\nB10.txt: no date taken";
        // When the pattern cannot be read, the problem replaces the whole example.
        QTest::newRow("a problem with the pattern")
            << "{name" << 0
            << "Problem: unbalanced brace: \"{\" without \"}\" (write {{ for a brace)";
        // Filters work left to right: b9 becomes B9 by upper and then X9 by replace, while a
        // becomes A and has no B to replace.
        QTest::newRow("filters in turn") << "{name>upper>replace:B:X}" << 0
                                         << "Example:\na.txt \u2192 A.txt\nb9.txt \u2192 "
                                            "X9.txt\nB10.txt \u2192 X10.txt";
        // A replace filter without its SEARCH and WITH texts is told as a problem, not run.
        QTest::newRow("a filter without its texts")
            << "{name>replace}" << 0
            << "Problem: {name>replace}: the filter is replace:SEARCH:WITH, SEARCH not empty "
               "(write \\: for a colon, \\\\ for a backslash)";
        // Doubled braces are literal text, so "/" is plain text here and is still refused.
        QTest::newRow("typed braces and a slash")
            << "{{a/b}}" << 0 << "Problem: the pattern cannot hold \"/\": a name is not a path";
    }
    void typingShowsTheFirstNames() {
        QFETCH(QString, pattern);
        QFETCH(int, order);
        QFETCH(QString, example);
        TempTree tree;
        tree.Create({"B10.txt", "a.txt", "c.txt"});
        // A photo with a date, named .txt so that the mask *.* and the example list it.
        testing::MakePhoto(tree.path() + "b9.txt", {kOriginal + "2024:05:01 12:00:00"});
        QVERIFY(Start(tree));
        // The order is chosen before typing, so the example is built with it.
        Tab()->cboOrder->setCurrentIndex(order);
        Type(pattern);
        QCOMPARE(Tab()->txtPattern->text(), pattern);  // the box takes { } : % | /
        // QTRY_COMPARE polls until a timeout, because the label may change only after the key
        // clicks have returned.
        QTRY_COMPARE(Tab()->lbExample->text(), example);
        // Typing only changes the example; every file keeps its name on disk.
        QCOMPARE(tree.Entries(), (QStringList{"B10.txt", "a.txt", "b9.txt", "c.txt"}));
    }

    void tokenMenuInsertsAtTheCursor() {
        TempTree tree;
        QVERIFY(Start(tree));
        Type("IMG_");
        // Cursor at 0, so the token must land before IMG_ rather than at the end.
        Tab()->txtPattern->setCursorPosition(0);
        QMenu* menu = Tab()->cmdToken->menu();
        QVERIFY(menu);
        QStringList tokens;
        // Submenus such as Filters and separators are skipped; each token action carries its token
        // text as data.
        for (QAction* action : menu->actions())
            if (!action->menu() && !action->isSeparator()) tokens.append(action->data().toString());
        QCOMPARE(tokens, (QStringList{"{name}", "{dir}", "{n:3}", "{taken}",
                                      "{taken:%Y%m%d_%H%M%S}", "{modified}", "{make}", "{model}",
                                      "{title}", "{artist}", "{album}", "{year}", "{track:2}"}));
        // Index 4 of all actions is also the fifth token, so no separator or submenu comes before
        // it; the label holds a sample value, then a tab and the token.
        QCOMPARE(menu->actions()[4]->text(),
                 QStringLiteral("Date taken (20240501_120000)\t{taken:%Y%m%d_%H%M%S}"));
        menu->actions()[4]->trigger();
        QCOMPARE(Tab()->txtPattern->text(), QStringLiteral("{taken:%Y%m%d_%H%M%S}IMG_"));
    }

    // The Filters submenu puts a filter into the token that ends at the cursor, before its
    // fallback; elsewhere at the cursor.
    void filterMenuWritesIntoTheToken_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QStringList>("filters");  // chosen in turn
        QTest::addColumn<QString>("expected");
        // Position 7 lies just after x{name} (1 + 6 characters), so both filters go inside that
        // token, in the order chosen.
        QTest::newRow("after a token")
            << "x{name}y" << 7 << QStringList{">lower", ">nospaces"} << "x{name>lower>nospaces}y";
        // The pattern is 18 characters long, so the cursor sits after its closing brace and the
        // filter goes before |undated.
        QTest::newRow("before the fallback")
            << "{taken:%Y|undated}" << 18 << QStringList{">replace:SEARCH:WITH"}
            << "{taken:%Y>replace:SEARCH:WITH|undated}";
        // Position 1 lies between a and b, where no token ends, so the filter text is put in as it
        // stands.
        QTest::newRow("in text, at the cursor") << "ab" << 1 << QStringList{">safe"} << "a>safeb";
        // The doubled braces are literal text, not a token, so the filter is only added at the
        // cursor.
        QTest::newRow("after a doubled brace")
            << "{{x}}" << 5 << QStringList{">upper"} << "{{x}}>upper";
    }
    void filterMenuWritesIntoTheToken() {
        QFETCH(QString, pattern);
        QFETCH(int, cursor);
        QFETCH(QStringList, filters);
        QFETCH(QString, expected);
        TempTree tree;
        QVERIFY(Start(tree));
        Type(pattern);
        Tab()->txtPattern->setCursorPosition(cursor);
        // The submenu is found by its object name below the token menu.
        auto* submenu = Tab()->cmdToken->menu()->findChild<QMenu*>("mnuFilter");
        QVERIFY(submenu);
        QStringList offered;
        // Every submenu action is taken, so the comparison also proves the submenu holds exactly
        // these eight filters and nothing else.
        for (QAction* action : submenu->actions()) offered.append(action->data().toString());
        QCOMPARE(offered, (QStringList{">lower", ">upper", ">capfirst", ">capwords", ">nospaces",
                                       ">replace:SEARCH:WITH", ">ascii", ">safe"}));
        for (const QString& filter : filters)
            submenu->actions()[offered.indexOf(filter)]->trigger();
        QCOMPARE(Tab()->txtPattern->text(), expected);
    }

    // Apply: the preview lists the pair without a date with its reason, Continue renames the
    // rest, the Errors box tells the failing pair, and the undo restores every name.
    void applyPreviewsRenamesAndUndoes() {
        TempTree tree;
        // notes.txt has no date taken and must show up as a failing pair.
        tree.Create({"notes.txt"});
        testing::MakePhoto(tree.path() + "IMG_10.jpg", {kOriginal + "2024:05:01 12:00:00"});
        // Both photos share one date, so one of them must take a -2 suffix; the checks expect it
        // on IMG_10.jpg.
        testing::MakePhoto(tree.path() + "IMG_9.jpg", {kOriginal + "2024:05:01 12:00:00"});
        Main* w = Start(tree);
        QVERIFY(w);
        Type("{taken}");
        testing::Previewed seen;
        QStringList reasons;
        // Reads the reasons column while the preview is open; any other modal window is passed
        // over.
        testing::OnNextModal(w, [&](QWidget* modal) {
            auto* preview = qobject_cast<Preview*>(modal);
            if (!preview) return;
            for (int i = 0; i < preview->failReasons->count(); ++i)
                reasons.append(preview->failReasons->item(i)->text());
        });
        testing::ContinuePreview(w, &seen);
        Tab()->cmdPattern->click();
        QCOMPARE(seen.count, 1);
        // The caption counts all three pairs, the failing one included.
        QCOMPARE(seen.caption, QStringLiteral("Preview (3 item(s) to rename)"));
        QCOMPARE(seen.oldNames, (QStringList{"notes.txt", "IMG_10.jpg", "IMG_9.jpg"}));
        QCOMPARE(seen.newNames,
                 (QStringList{"", "2024-05-01 12.00.00-2.jpg", "2024-05-01 12.00.00.jpg"}));
        // One reason row per pair, empty for the pairs that will work.
        QCOMPARE(reasons, (QStringList{"will fail: no date taken", "", ""}));
        QCOMPARE(tree.Entries(), (QStringList{"2024-05-01 12.00.00-2.jpg",
                                              "2024-05-01 12.00.00.jpg", "notes.txt"}));
        // The Errors box line is the old name, a space, then * and the reason.
        QCOMPARE(w->logTab->txtErrors->toPlainText(), QStringLiteral("notes.txt *no date taken\n"));

        w->SSTab->setCurrentWidget(w->logTab);
        // Row 0 is the run just made, the only one since init removed the log.
        w->logTab->lstUndo->setCurrentRow(0);
        testing::Previewed undo;
        // The undo goes through the preview too and is answered with Continue.
        testing::ContinuePreview(w, &undo);
        w->findChild<QPushButton*>("cmdUndo")->click();
        QCOMPARE(undo.count, 1);
        QCOMPARE(tree.Entries(), (QStringList{"IMG_10.jpg", "IMG_9.jpg", "notes.txt"}));
    }

    // "Companion files too": the RAW and both sidecars go with their photo, in the column and in
    // the run; the check box is one in every Rename frame and kept between runs.
    void companionsGoWithTheirPhoto() {
        TempTree tree;
        // A RAW file and both sidecar forms, name.xmp and name.jpg.xmp, next to the photo;
        // notes.txt is no companion.
        tree.Create({"IMG_1.CR2", "IMG_1.xmp", "IMG_1.jpg.xmp", "notes.txt"});
        testing::MakePhoto(tree.path() + "IMG_1.jpg", {kOriginal + "2024:05:01 12:00:00"});
        Main* w = Start(tree);
        QVERIFY(w);
        w->cbFileMask->setCurrentText("*.jpg");
        // Return applies the mask, so IMG_1.jpg is the only target and the others come in only as
        // its companions.
        w->cbFileMask->lineEdit()->returnPressed();
        w->advanced1Tab->renameFrame->companions->setChecked(true);
        // Ticking the box on the Advanced 1 tab also ticks the Pattern tab's, so both frames show
        // one setting.
        QVERIFY(Tab()->renameFrame->companions->isChecked());
        Type("p_{n:2}");
        testing::Previewed seen;
        testing::ContinuePreview(w, &seen);
        Tab()->cmdPattern->click();
        QCOMPARE(seen.oldNames,
                 (QStringList{"IMG_1.CR2", "IMG_1.jpg", "IMG_1.jpg.xmp", "IMG_1.xmp"}));
        // Every companion takes the photo's new name and keeps its own extension, .jpg.xmp
        // included.
        QCOMPARE(tree.Entries(),
                 (QStringList{"notes.txt", "p_01.CR2", "p_01.jpg", "p_01.jpg.xmp", "p_01.xmp"}));
        window_->close();
        window_ = std::make_unique<Main>();
        QVERIFY(window_->Load(tree.path()));
        // After a new start the box is ticked on the MP3 tab too, so the setting was kept and is
        // shared.
        QVERIFY(window_->mp3Tab->renameFrame->companions->isChecked());
    }

    void refusedPatternRenamesNothing() {
        TempTree tree;
        tree.Create({"a.txt"});
        Main* w = Start(tree);
        QVERIFY(w);
        // {date} is not among the tokens the menu offers.
        Type("{date}");
        Shown shown;
        // Records the next message box and answers it, so the click can return.
        testing::AnswerMessage(w, &shown);
        Tab()->cmdPattern->click();
        QCOMPARE(shown.count, 1);
        QCOMPARE(shown.icon, QMessageBox::Warning);
        QCOMPARE(shown.text, QStringLiteral("The pattern cannot be used: unknown token {date}."));
        // A refused pattern leaves the folder as it was.
        QCOMPARE(tree.Entries(), QStringList{"a.txt"});
    }

    void patternAndOrderAreKept() {
        TempTree tree;
        Main* w = Start(tree);
        QVERIFY(w);
        Type("{taken|x} {n:3}");
        // Index 2 is Date modified, checked by its text after the new start.
        Tab()->cboOrder->setCurrentIndex(2);
        window_->close();
        // A new Main loaded on the same folder stands in for a later start of the program.
        window_ = std::make_unique<Main>();
        QVERIFY(window_->Load(tree.path()));
        QCOMPARE(Tab()->txtPattern->text(), QStringLiteral("{taken|x} {n:3}"));
        QCOMPARE(Tab()->cboOrder->currentText(), QStringLiteral("Date modified"));
        // The chosen tab is kept along with the pattern and the order.
        QCOMPARE(window_->SSTab->currentWidget(), Tab());
    }

    void namesAndHints_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hint");
        QTest::newRow("pattern box")
            << "txtPattern"
            << "Pattern"
            << "The new name without its extension: text and tokens such as {name}, {n:3}, "
               "{taken:%Y%m%d}; {token|text} when a value is missing";
        QTest::newRow("token menu") << "cmdToken"
                                    << "Insert Token"
                                    << "Put a token into the pattern where the cursor is";
        QTest::newRow("apply") << "cmdPattern"
                               << "Apply Pattern"
                               << "Rename [IMG_4711.JPG] to [2024-05-01 12.00.00.JPG] with the "
                                  "pattern {taken}";
    }
    void namesAndHints() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, hint);
        TempTree tree;
        QVERIFY(Start(tree));
        // Looks the control up by its object name and checks its accessible name and its hint.
        testing::CheckNameAndHint(window_.get(), control, name, hint);
    }

    // A combo box tells its chosen item as its accessible name; its label is the property.
    void orderBoxNameAndHint() {
        TempTree tree;
        QVERIFY(Start(tree));
        // The window is shown before the hover check below.
        window_->show();
        QCOMPARE(Tab()->cboOrder->accessibleName(), QStringLiteral("Count in order of"));
        QStringList items;
        for (int i = 0; i < Tab()->cboOrder->count(); ++i)
            items.append(Tab()->cboOrder->itemText(i));
        QCOMPARE(items, (QStringList{"Name", "Date taken", "Date modified"}));
        // A synthetic enter event on the combo box, as if the mouse had moved onto it.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(Tab()->cboOrder, &enter);
        // The hint appears in the window's lbMessage label.
        QCOMPARE(window_->lbMessage->text(),
                 QStringLiteral("The order the counter {n} counts in, and who keeps a name that "
                                "several would get"));
    }
};

QTEST_MAIN(PatternTabTest)
#include "pattern_tab_test.moc"
