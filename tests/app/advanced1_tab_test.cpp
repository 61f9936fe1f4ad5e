// The tab "&Advanced 1" through the window: the enabling rules of "&Replace" and "&Rename", the
// filters of the name boxes and of "Starting #", replace (text and regular expression), insert
// and common name with number run through the preview, a refused pattern's message, and the
// hints and accessible names of the tab's controls.
#include "app/advanced1_tab.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "app/log_tab.h"
#include "app/preview.h"
#include "core/run/rename_log.h"
#include "window_test_support.h"

using testing::Shown;
using testing::TempTree;

namespace {

using testing::ContinuePreview;
using testing::Previewed;

}  // namespace

// The same fixture as the other tab tests, with the window opened on the tab of index 1.
class Advanced1TabTest : public QObject, private testing::WindowFixture {
    Q_OBJECT

  private:
    // Returns null when the window cannot be started; every test checks it with QVERIFY first.
    Main* Start(const TempTree& tree) { return testing::StartWindow(&window_, tree.path(), 1); }
    template <typename T>
    T* Find(const QString& name) const {
        return window_->findChild<T*>(name);
    }
    QLineEdit* Box(const QString& name) const { return Find<QLineEdit>(name); }
    QPushButton* Button(const QString& name) const { return Find<QPushButton>(name); }
    // Selects the whole text, erases it and types the new text key by key, so the text passes the
    // box's typing filter. It is used for txtComNum, which starts as "001", and for txtComName
    // before a second run.
    static void Retype(QLineEdit* box, const QString& text) {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }

  private slots:
    // Points the home at a temporary place once, before any test runs.
    void initTestCase() { testing::UseTemporaryHome(); }
    // No test starts with a log file, so insertNothingHasNothingToDo can check that its run wrote
    // none.
    void init() { QFile::remove(LogFilePath()); }
    void cleanup() { CloseWindow(); }

    // "&Replace" needs only a search text: the replacement alone does not enable it, an empty
    // replacement is allowed, and erasing the search's one character disables it again. "&Rename"
    // needs a starting number, which the box holds from the start.
    void buttonsNeedTheirInput() {
        TempTree tree;
        Main* w = Start(tree);
        QVERIFY(w);
        QLineEdit* search = Box("txtReplace(0)");
        QLineEdit* with = Box("txtReplace(1)");
        QPushButton* replace = Button("cmdReplace");
        QVERIFY(!replace->isEnabled());
        QTest::keyClicks(with, "x");  // the replacement alone does not enable it
        QVERIFY(!replace->isEnabled());
        QTest::keyClicks(search, "a");
        QVERIFY(replace->isEnabled());
        with->clear();  // replacing with nothing is allowed
        QVERIFY(replace->isEnabled());
        QTest::keyClick(search, Qt::Key_Backspace);
        QVERIFY(!replace->isEnabled());

        // The starting number box starts as "001" with "&Rename" enabled. Emptying it disables the
        // button, and typing one digit enables it again.
        QLineEdit* start = Box("txtComNum");
        QPushButton* rename = Button("cmdCommonRename");
        QCOMPARE(start->text(), QStringLiteral("001"));
        QVERIFY(rename->isEnabled());
        start->selectAll();
        QTest::keyClick(start, Qt::Key_Backspace);
        QVERIFY(!rename->isEnabled());
        QTest::keyClicks(start, "7");
        QVERIFY(rename->isEnabled());

        // Insert text and common name need nothing.
        QVERIFY(Button("cmdInsert(0)")->isEnabled());
        QVERIFY(Button("cmdInsert(1)")->isEnabled());
        QVERIFY(Box("txtComName")->text().isEmpty());
    }

    void nameBoxesDropTypedCharactersOnly_data() {
        QTest::addColumn<QString>("box");
        QTest::newRow("search") << "txtReplace(0)";
        QTest::newRow("replacement") << "txtReplace(1)";
        QTest::newRow("common name") << "txtComName";
        QTest::newRow("insert text") << "txtInsertText";
    }
    // Typed characters a name cannot hold are dropped, ":" at first and then each of "/\*?\"<>|",
    // while ". ,-" are kept and Backspace still edits. The same four boxes are checked in every
    // row.
    void nameBoxesDropTypedCharactersOnly() {
        QFETCH(QString, box);
        TempTree tree;
        QVERIFY(Start(tree));
        QLineEdit* edit = Box(box);
        QVERIFY(edit);
        QTest::keyClicks(edit, "a:b");
        QCOMPARE(edit->text(), QStringLiteral("ab"));
        QTest::keyClicks(edit, "/\\*?\"<>|");
        QCOMPARE(edit->text(), QStringLiteral("ab"));
        QTest::keyClicks(edit, ". ,-");
        QCOMPARE(edit->text(), QStringLiteral("ab. ,-"));
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QStringLiteral("ab. ,"));
        // Pasted text is not examined.
        QGuiApplication::clipboard()->setText(QStringLiteral("x|y"));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), QStringLiteral("ab. ,x|y"));
    }

    // Typed and pasted text alike keep their digits only, ten at most: of a text that would
    // make the box longer, the digits just entered are cut.
    void startingNumberKeepsDigitsOnly_data() {
        // before and caret set the box's text and the place the input goes; pasted chooses between
        // a paste and typing key by key.
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("after");
        QTest::newRow("typed") << "" << 0 << false << "1a2 -:3"
                               << "123";
        QTest::newRow("pasted") << "" << 0 << true << "a1b2"
                                << "12";
        QTest::newRow("pasted, nothing to keep") << "12" << 1 << true << "x-y"
                                                 << "12";
        // "#2/3" pasted at caret 1 of "19" keeps its digits "23" and puts them at the caret, which
        // gives "1239".
        QTest::newRow("pasted in the middle") << "19" << 1 << true << "#2/3"
                                              << "1239";
        // After "1" the typing goes on until the box holds ten digits, so the last two typed
        // digits are dropped.
        QTest::newRow("typed past ten") << "1" << 1 << false << "234567890123"
                                        << "1234567890";
        // The pasted digits "3456789012345" would make 15 digits in all. Only 10 − 2 = 8 of them
        // fit, so "34567890" goes in between "1" and "2", which gives "1345678902".
        QTest::newRow("pasted past ten") << "12" << 1 << true << "x3456789012345"
                                         << "1345678902";
    }
    void startingNumberKeepsDigitsOnly() {
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(bool, pasted);
        QFETCH(QString, input);
        QFETCH(QString, after);
        TempTree tree;
        QVERIFY(Start(tree));
        QLineEdit* start = Box("txtComNum");
        start->setText(before);
        // The caret decides where the typed or pasted digits go; with before empty it is 0.
        start->setCursorPosition(caret);
        if (pasted) {
            QGuiApplication::clipboard()->setText(input);
            QTest::keyClick(start, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(start, input);
        }
        QCOMPARE(start->text(), after);
    }

    // The box edits like every other box: the clipboard chords work, and emptying it disables
    // "&Rename".
    void startingNumberTakesTheEditingChords() {
        TempTree tree;
        QVERIFY(Start(tree));
        QLineEdit* start = Box("txtComNum");
        // Ctrl+A selects the whole starting "001" so that the copy and cut that follow act on all
        // of it.
        QTest::keyClick(start, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(start->selectedText(), QStringLiteral("001"));
        QTest::keyClick(start, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("001"));
        QTest::keyClick(start, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(start->text(), QString());
        QVERIFY(!Button("cmdCommonRename")->isEnabled());
        QTest::keyClick(start, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(start->text(), QStringLiteral("001"));
        QVERIFY(Button("cmdCommonRename")->isEnabled());
        // After the paste the caret sits at the end, position 3. Left moves it to 2, and Backspace
        // removes the "0" at 1, leaving "01".
        QTest::keyClick(start, Qt::Key_Left);
        QTest::keyClick(start, Qt::Key_Backspace);
        QCOMPARE(start->text(), QStringLiteral("01"));
    }

    // Without regard to case every occurrence is replaced, so "Photo PHOTO.jpg" becomes "pic
    // pic.jpg". With case sensitivity only the lower-case "photo" is. sub/photo.txt keeps its name
    // because subdirectories are not ticked, and the caption counts the listed items.
    void replaceThroughThePreview_data() {
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<QStringList>("oldNames");
        QTest::addColumn<QStringList>("newNames");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("without regard to case")
            << false << QStringList{"my photo.jpg", "Photo PHOTO.jpg"}
            << QStringList{"my pic.jpg", "pic pic.jpg"}
            << QStringList{"my pic.jpg", "notes.txt", "pic pic.jpg", "sub/", "sub/photo.txt"};
        QTest::newRow("case sensitive")
            << true << QStringList{"my photo.jpg"} << QStringList{"my pic.jpg"}
            << QStringList{"Photo PHOTO.jpg", "my pic.jpg", "notes.txt", "sub/", "sub/photo.txt"};
    }
    void replaceThroughThePreview() {
        QFETCH(bool, caseSensitive);
        QFETCH(QStringList, oldNames);
        QFETCH(QStringList, newNames);
        QFETCH(QStringList, after);
        TempTree tree;
        tree.Create({"Photo PHOTO.jpg", "my photo.jpg", "notes.txt", "sub/photo.txt"});
        Main* w = Start(tree);
        QVERIFY(w);
        QTest::keyClicks(Box("txtReplace(0)"), "photo");
        QTest::keyClicks(Box("txtReplace(1)"), "pic");
        // setChecked is used rather than click, so the box's state does not depend on where it
        // started.
        Find<QCheckBox>("chkCaseSen")->setChecked(caseSensitive);
        Previewed seen;
        ContinuePreview(w, &seen);
        Button("cmdReplace")->click();
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.caption,
                 QStringLiteral("Preview (%1 item(s) to rename)").arg(newNames.size()));
        QCOMPARE(seen.oldNames, oldNames);
        QCOMPARE(seen.newNames, newNames);
        QCOMPARE(tree.Entries(), after);
    }

    // With case sensitivity on, neither "Photo" nor "PHOTO" matches "photo". The run has nothing
    // to do, says so, and leaves the tree unchanged.
    void replaceWithNothingToDoSaysSo() {
        TempTree tree;
        tree.Create({"Photo PHOTO.jpg"});
        Main* w = Start(tree);
        QVERIFY(w);
        QTest::keyClicks(Box("txtReplace(0)"), "photo");
        Find<QCheckBox>("chkCaseSen")->setChecked(true);
        Shown shown;
        testing::AnswerMessage(w, &shown);
        Button("cmdReplace")->click();
        QCOMPARE(shown.count, 1);
        QCOMPARE(shown.text, QStringLiteral("None of the file(s) required rename."));
        QCOMPARE(tree.Entries(), QStringList{"Photo PHOTO.jpg"});
    }

    // While "Regular expression" is checked, Replace takes every character and With takes "\"
    // for the groups; the other characters a name cannot hold stay out of With.
    void regexBoxesLetPatternsThrough() {
        TempTree tree;
        QVERIFY(Start(tree));
        QLineEdit* search = Box("txtReplace(0)");
        QLineEdit* with = Box("txtReplace(1)");
        QTest::keyClicks(search, "a*\\");
        QTest::keyClicks(with, "\\:");
        QCOMPARE(search->text(), QStringLiteral("a"));
        QCOMPARE(with->text(), QString());
        Find<QCheckBox>("chkRegex")->setChecked(true);
        QTest::keyClicks(search, "*\\d|/?:");
        QTest::keyClicks(with, "\\1:*/");
        QCOMPARE(search->text(), QStringLiteral("a*\\d|/?:"));
        QCOMPARE(with->text(), QStringLiteral("\\1"));
    }

    // "\.MP3" in the pattern matches ".mp3", so with "Case Sensitive" unticked the expression
    // matches without regard to case. The groups put the title before the artist, and notes.txt
    // does not match.
    void regexReplaceThroughThePreview() {
        TempTree tree;
        tree.Create({"Artist - Title.mp3", "notes.txt"});
        Main* w = Start(tree);
        QVERIFY(w);
        Find<QCheckBox>("chkRegex")->setChecked(true);
        QTest::keyClicks(Box("txtReplace(0)"), "^(.+) - (.+)(\\.MP3)$");
        QTest::keyClicks(Box("txtReplace(1)"), "\\2 - \\1\\3");
        Previewed seen;
        ContinuePreview(w, &seen);
        Button("cmdReplace")->click();
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.oldNames, QStringList{"Artist - Title.mp3"});
        QCOMPARE(seen.newNames, QStringList{"Title - Artist.mp3"});
        QCOMPARE(tree.Entries(), (QStringList{"Title - Artist.mp3", "notes.txt"}));
    }

    // A name the pattern is too costly for is a line in the Errors box; the others are renamed.
    void regexTooCostlyIsAnErrorsLine() {
        TempTree tree;
        // Sixty "a"s with no "c" make the nested (a+)+ try so many ways of splitting the run
        // before it fails that the matcher gives up. "b.txt" matches the "b" at once and becomes
        // "x.txt".
        const QString costly = QString(60, QLatin1Char('a')) + ".txt";
        tree.Create({costly, "b.txt"});
        Main* w = Start(tree);
        QVERIFY(w);
        Find<QCheckBox>("chkRegex")->setChecked(true);
        QTest::keyClicks(Box("txtReplace(0)"), "(a+)+c|b");
        QTest::keyClicks(Box("txtReplace(1)"), "x");
        Previewed seen;
        ContinuePreview(w, &seen);
        Button("cmdReplace")->click();
        // The preview shows the name it cannot decide first, with its reason.
        QCOMPARE(seen.oldNames, (QStringList{costly, "b.txt"}));
        // The Errors line holds the name, " *" and the reason. The costly name stays unrenamed
        // while b.txt is renamed.
        QCOMPARE(w->logTab->txtErrors->toPlainText(),
                 costly +
                     " *the regular expression is too costly for this name: the matcher gave "
                     "up, so whether it matches is not known\n");
        QCOMPARE(tree.Entries(), (QStringList{costly, "x.txt"}));
    }

    // A pattern or a replacement that cannot run is refused before anything is renamed.
    void regexRefusedWithAMessage_data() {
        // Each row gives a pattern, a replacement and the warning expected. The pattern's message
        // includes the offset the expression library reports.
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("message");
        QTest::newRow("bad pattern")
            << "a(b"
            << "x"
            << "The regular expression \"a(b\" is not valid: missing closing parenthesis at "
               "offset 3.";
        QTest::newRow("pasted slash")
            << "a"
            << "x/y"
            << "The replacement \"x/y\" would put \"/\" into a name; a new name is one name, "
               "not a path.";
    }
    void regexRefusedWithAMessage() {
        QFETCH(QString, pattern);
        QFETCH(QString, replacement);
        QFETCH(QString, message);
        TempTree tree;
        tree.Create({"ab.txt"});
        Main* w = Start(tree);
        QVERIFY(w);
        Find<QCheckBox>("chkRegex")->setChecked(true);
        Box("txtReplace(0)")->setText(pattern);
        Box("txtReplace(1)")->setText(replacement);  // as pasted: not examined
        Shown shown;
        testing::AnswerMessage(w, &shown);
        Button("cmdReplace")->click();
        QCOMPARE(shown.count, 1);
        QCOMPARE(shown.text, message);
        // The refusal is a warning, and the tree's only file keeps its name.
        QCOMPARE(int(shown.icon), int(QMessageBox::Warning));
        QCOMPARE(tree.Entries(), QStringList{"ab.txt"});
    }

    // Insert at the beginning puts the text before the whole name. Insert at the end puts it
    // before the last dot, so "archive.tar.gz" becomes "archive.tarab.gz", a name with no dot gets
    // it at its end, and ".profile", whose only dot leads, becomes "ab.profile" either way.
    void insertTakesEveryTarget_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("newNames");
        QTest::newRow("beginning")
            << 0 << "ab" << QStringList{"ab.profile", "abarchive.tar.gz", "abpage.htm", "abREADME"};
        QTest::newRow("end") << 1 << "ab"
                             << QStringList{"ab.profile", "archive.tarab.gz", "pageab.htm",
                                            "READMEab"};
    }
    void insertTakesEveryTarget() {
        QFETCH(int, button);
        QFETCH(QString, text);
        QFETCH(QStringList, newNames);
        TempTree tree;
        tree.Create({"page.htm", "README", ".profile", "archive.tar.gz"});
        Main* w = Start(tree);
        QVERIFY(w);
        QTest::keyClicks(Box("txtInsertText"), text);
        Previewed seen;
        ContinuePreview(w, &seen);
        Button(QStringLiteral("cmdInsert(%1)").arg(button))->click();
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.caption, QStringLiteral("Preview (4 item(s) to rename)"));
        // The preview lists the targets with "README" after "page.htm", while Entries is compared
        // with a plain std::sort of the new names, which puts "README" first.
        QCOMPARE(seen.oldNames, (QStringList{".profile", "archive.tar.gz", "page.htm", "README"}));
        QCOMPARE(seen.newNames, newNames);
        QStringList expected = newNames;
        std::sort(expected.begin(), expected.end());
        QCOMPARE(tree.Entries(), expected);
        QCOMPARE(w->logTab->txtErrors->toPlainText(), QString());
    }

    // An empty text gives every target its own name: nothing to do, said as for any operation,
    // and nothing logged.
    void insertNothingHasNothingToDo() {
        TempTree tree;
        tree.Create({"page.htm", "README"});
        Main* w = Start(tree);
        QVERIFY(w);
        Shown shown;
        testing::AnswerMessage(w, &shown);
        Button("cmdInsert(1)")->click();
        QCOMPARE(shown.count, 1);
        QCOMPARE(shown.text, QStringLiteral("None of the file(s) required rename."));
        // A run with nothing to do writes no log file and adds nothing to the undo list on the log
        // tab.
        QVERIFY(!QFile::exists(LogFilePath()));
        QCOMPARE(w->logTab->lstUndo->count(), 0);
        QCOMPARE(tree.Entries(), (QStringList{"README", "page.htm"}));
    }

    // The start text's width sets the number's width, "001" giving three digits. It is a minimum
    // only ("n100" after "n99"), numbers go past 32767, the files are numbered in the preview's
    // order, and the name keeps only the text after the last dot ("001.gz").
    void commonNameNumbering_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("newNames");
        QTest::newRow("width of the start text")
            << QStringList{"b.jpg", "a.png", "c"} << "holiday"
            << "001" << QStringList{"holiday001.png", "holiday002.jpg", "holiday003"};
        QTest::newRow("no zeros") << QStringList{"a.jpg", "b.jpg"} << "holiday"
                                  << "1" << QStringList{"holiday1.jpg", "holiday2.jpg"};
        QTest::newRow("wider than the width")
            << QStringList{"a.jpg", "b.jpg", "c.jpg", "d.jpg"} << "n"
            << "98" << QStringList{"n98.jpg", "n99.jpg", "n100.jpg", "n101.jpg"};
        QTest::newRow("past 16 bits") << QStringList{"a.jpg", "b.jpg"} << "n"
                                      << "32767" << QStringList{"n32767.jpg", "n32768.jpg"};
        QTest::newRow("empty common name, last dot only")
            << QStringList{"archive.tar.gz", "b.jpg"} << ""
            << "001" << QStringList{"001.gz", "002.jpg"};
    }
    void commonNameNumbering() {
        QFETCH(QStringList, files);
        QFETCH(QString, name);
        QFETCH(QString, start);
        QFETCH(QStringList, newNames);
        TempTree tree;
        tree.Create(files);
        Main* w = Start(tree);
        QVERIFY(w);
        QTest::keyClicks(Box("txtComName"), name);
        // Retype replaces the box's starting "001" instead of adding to it.
        Retype(Box("txtComNum"), start);
        Previewed seen;
        ContinuePreview(w, &seen);
        Button("cmdCommonRename")->click();
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.newNames, newNames);
        QStringList expected = newNames;
        std::sort(expected.begin(), expected.end());
        QCOMPARE(tree.Entries(), expected);
    }

    // Each directory is numbered from 001 on its own, d1/sub and d2 included. A second run numbers
    // from the start again, even though the files already carry the first run's names.
    void commonNameNumbersEachDirectoryAndEachRunAfresh() {
        TempTree tree;
        tree.Create({"a.jpg", "b.jpg", "d1/x.jpg", "d1/y.jpg", "d1/sub/z.jpg", "d2/w.jpg"});
        Main* w = Start(tree);
        QVERIFY(w);
        // Ticking the subdirectory box of index 0 makes the run walk d1, d1/sub and d2.
        w->chkSubdirs[0]->click();
        QTest::keyClicks(Box("txtComName"), "n");
        Previewed seen;
        ContinuePreview(w, &seen);
        Button("cmdCommonRename")->click();
        QCOMPARE(seen.oldNames, (QStringList{"a.jpg", "b.jpg", "d1/x.jpg", "d1/y.jpg",
                                             "d1/sub/z.jpg", "d2/w.jpg"}));
        QCOMPARE(seen.newNames, (QStringList{"n001.jpg", "n002.jpg", "n001.jpg", "n002.jpg",
                                             "n001.jpg", "n001.jpg"}));
        QCOMPARE(tree.Entries(),
                 (QStringList{"d1/", "d1/n001.jpg", "d1/n002.jpg", "d1/sub/", "d1/sub/n001.jpg",
                              "d2/", "d2/n001.jpg", "n001.jpg", "n002.jpg"}));

        // A second run numbers from the start again.
        Retype(Box("txtComName"), "m");
        Previewed again;
        ContinuePreview(w, &again);
        Button("cmdCommonRename")->click();
        QCOMPARE(again.newNames, (QStringList{"m001.jpg", "m002.jpg", "m001.jpg", "m002.jpg",
                                              "m001.jpg", "m001.jpg"}));
    }

    // Each row gives a control's object name, its expected accessible name and its expected hint;
    // an empty hint column expects an empty hint.
    void hintsAndAccessibleNames_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hint");
        QTest::newRow("cmdPromptRn") << "cmdPromptRn"
                                     << "Prompt Rename"
                                     << "Manually rename files/dirs.";
        QTest::newRow("txtComName") << "txtComName"
                                    << "Common Name"
                                    << "";
        QTest::newRow("txtComNum") << "txtComNum"
                                   << "Starting #"
                                   << "";
        QTest::newRow("cmdCommonRename")
            << "cmdCommonRename"
            << "Rename"
            << "Rename files to myfile001.jpg myfile002.jpg myfile003.jpg myfile004.jpg... etc.";
        QTest::newRow("txtReplace(0)") << "txtReplace(0)"
                                       << "Replace"
                                       << "";
        QTest::newRow("txtReplace(1)") << "txtReplace(1)"
                                       << "With"
                                       << "";
        QTest::newRow("chkCaseSen") << "chkCaseSen"
                                    << "Case Sensitive"
                                    << "";
        QTest::newRow("chkRegex") << "chkRegex"
                                  << "Regular expression"
                                  << "Replace matches of a regular expression; in With, \\1 to "
                                     "\\9 put back its groups and \\0 the whole match";
        QTest::newRow("cmdReplace") << "cmdReplace"
                                    << "Replace"
                                    << "Replace part of a filename with a specified text";
        QTest::newRow("txtInsertText") << "txtInsertText"
                                       << "Insert Text"
                                       << "";
        QTest::newRow("cmdInsert(0)") << "cmdInsert(0)"
                                      << "Insert To The Beginning"
                                      << "Rename [myfile.htm] to [insert-text myfile.htm]";
        QTest::newRow("cmdInsert(1)") << "cmdInsert(1)"
                                      << "Insert To The End"
                                      << "Rename [myfile.htm] to [myfile insert-text.htm]";
    }
    void hintsAndAccessibleNames() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, hint);
        TempTree tree;
        Main* w = Start(tree);
        QVERIFY(w);
        testing::CheckNameAndHint(w, control, name, hint);
    }
};

// QTEST_MAIN supplies a main function that creates the application and runs every private slot in
// order. The .moc include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(Advanced1TabTest)
#include "advanced1_tab_test.moc"
