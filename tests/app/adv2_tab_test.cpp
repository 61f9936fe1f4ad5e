// The tab "&Adv 2" through the window: the case and capital operations with their preview, the
// attributes, the seven date and time boxes with their change, focus and arrow rules, "Current"
// with a fixed clock, "Set Created" and "Set Last Modified" with their messages, and the hints
// and accessible names of the tab's controls.
#include "app/adv2_tab.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <ctime>
#include <memory>

#include "app/log_tab.h"
#include "app/preview.h"
#include "app/spin_arrows.h"
#include "core/run/rename_log.h"
#include "platform/faults.h"
#include "window_test_support.h"

using testing::Shown;
using testing::TempTree;

namespace {

using testing::ContinuePreview;
using testing::Previewed;

// Reads the path's metadata with lstat, so a symbolic link is described itself and not its target.
// The struct is value-initialized and the call's result is not checked, so a path that cannot be
// read comes back with every field zero, including the mode and the times.
struct stat Stat(const QString& path) {
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st;
}

// Returns the bytes stored under the user.DOSATTRIB extended attribute, at most 64 of them, or the
// marker "(none)" when getxattr fails, for instance when no run ever wrote the attribute. The
// tests compare the result with texts such as "0x2".
QByteArray DosAttrib(const QString& path) {
    char value[64];
    // getxattr returns the number of bytes it copied, or -1 on failure. The value carries no
    // terminating NUL, so the QByteArray below is built from that length and not read as a C
    // string.
    const ssize_t n =
        ::getxattr(QFile::encodeName(path).constData(), "user.DOSATTRIB", value, sizeof value);
    return n < 0 ? QByteArray("(none)") : QByteArray(value, int(n));
}

// Tests whether the temporary tree's file system accepts user extended attributes by writing one
// to a throwaway file. The attribute tests skip themselves when it does not, because DosAttrib
// would then read "(none)" for every file whatever the run did.
bool TakesUserXattrs(const TempTree& tree) {
    tree.Create({"probe"});
    const bool takes = ::setxattr(QFile::encodeName(tree.path() + "probe").constData(),
                                  "user.probe", "1", 1, 0) == 0;
    // The probe file is removed again so that it is not among the files the window lists for the
    // test that follows.
    QFile::remove(tree.path() + "probe");
    return takes;
}

// Access and modification times of a file, set to known values.
void SetTimes(const QString& path, std::time_t accessed, std::time_t modified) {
    // utimensat takes the access time first and the modification time second, both here with zero
    // nanoseconds. With flags 0 it follows a symbolic link to its target.
    const struct timespec times[2] = {{accessed, 0}, {modified, 0}};
    // On failure QVERIFY returns only from this void helper. The failure is still recorded, but
    // the calling test goes on running.
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);
}

}  // namespace

// Drives the main window opened on the tab of index 2. window_, CloseWindow and LogFilePath come
// from WindowFixture. Each slot below builds its own temporary tree and opens a fresh window on
// it.
class Adv2TabTest : public QObject, private testing::WindowFixture {
    Q_OBJECT

  private:
    // Returns null when the window cannot be started, so every test checks the result with QVERIFY
    // before it touches a control.
    Main* Start(const TempTree& tree) { return testing::StartWindow(&window_, tree.path(), 2); }
    // The window shown and active, so that the boxes take the focus.
    Main* StartActive(const TempTree& tree) {
        Main* w = Start(tree);
        if (!w) return nullptr;
        w->show();
        w->activateWindow();
        // Waits until the window is reported active. Without an active window setFocus does not
        // make hasFocus true, and the focus-dependent rules of the date and time boxes would never
        // run.
        if (!QTest::qWaitForWindowActive(w)) return nullptr;
        return w;
    }
    template <typename T>
    T* Find(const QString& name) const {
        return window_->findChild<T*>(name);
    }
    QLineEdit* Box(const QString& name) const { return Find<QLineEdit>(name); }
    QPushButton* Button(const QString& name) const { return Find<QPushButton>(name); }
    // The one pair of arrows on the tab, object name "UpDown1". The arrow tests below show it
    // steps whichever date or time box last had the focus.
    SpinArrows* Spin() const { return Find<SpinArrows>("UpDown1"); }
    // The focus is given with a mouse reason, as a click would give it. The check stops the test
    // at once if the window could not hand the focus over.
    static void Focus(QWidget* widget) {
        widget->setFocus(Qt::MouseFocusReason);
        QVERIFY(widget->hasFocus());
    }
    // Somewhere else on the tab, so that the box loses the focus.
    void Leave() { Focus(Find<QCheckBox>("chkAttr(0)")); }
    // The order here is month, day, year, hour, minute, second, AM/PM, which is also the order of
    // every expected list in the data rows. For example, "Current" at 7 March gives "03" and then
    // "07".
    QStringList BoxTexts() const {
        QStringList texts;
        for (const char* name : {"txtDate(0)", "txtDate(1)", "txtDate(2)", "txtTime(0)",
                                 "txtTime(1)", "txtTime(2)", "txtTime(3)"})
            texts.append(Box(name)->text());
        return texts;
    }
    // Writes the texts in the same order as BoxTexts. QStringList::value gives an empty string for
    // a missing index, so a shorter list leaves the remaining boxes empty. setText goes around the
    // typing rules: the check right after FillBoxes in lastModifiedSetToTheEnteredLocalTime finds
    // texts such as "7" kept exactly as given.
    void FillBoxes(const QStringList& texts) {
        const char* names[] = {"txtDate(0)", "txtDate(1)", "txtDate(2)", "txtTime(0)",
                               "txtTime(1)", "txtTime(2)", "txtTime(3)"};
        for (int i = 0; i < 7; ++i) Box(names[i])->setText(texts.value(i));
    }

  private slots:
    // Runs once before the first test. Setting TZ and then calling tzset, so that the C library
    // reads the variable again, makes every local-time conversion in the run agree with the
    // expected instants, whatever the machine's own zone.
    void initTestCase() {
        testing::UseTemporaryHome();
        // The entered times are local; the expected instants below are those of Berlin.
        qputenv("TZ", "Europe/Berlin");
        ::tzset();
    }
    // Each test starts with no log file, so a test can check afterwards that its run wrote none.
    void init() { QFile::remove(LogFilePath()); }
    // Closes the test's window so that the next test's Start opens a fresh one on its own tree.
    void cleanup() { CloseWindow(); }

    // Each row gives a case button, the files to create, the old and new names the preview must
    // list, and the sorted tree after the renames. A name already in the target form is not listed
    // at all, for example "2024-01.07", which has no letters to change.
    void caseOperationsThroughThePreview_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("oldNames");
        QTest::addColumn<QStringList>("newNames");
        QTest::addColumn<QStringList>("after");
        const QStringList caseFiles{"my_beautiful_file.TXT", "README.TXT", "2024-01.07"};
        // Only the name with lower-case letters is listed; "README.TXT" already has the target
        // form.
        QTest::newRow("upper case")
            << "cmdCaseConvert(0)" << caseFiles << QStringList{"my_beautiful_file.TXT"}
            << QStringList{"MY_BEAUTIFUL_FILE.TXT"}
            << QStringList{"2024-01.07", "MY_BEAUTIFUL_FILE.TXT", "README.TXT"};
        // The extension is lowered along with the rest of the name, so ".TXT" becomes ".txt".
        QTest::newRow("lower case")
            << "cmdCaseConvert(1)" << caseFiles
            << QStringList{"my_beautiful_file.TXT", "README.TXT"}
            << QStringList{"my_beautiful_file.txt", "readme.txt"}
            << QStringList{"2024-01.07", "my_beautiful_file.txt", "readme.txt"};
        const QStringList capFiles{"my beautiful file.txt", "01 song.mp3", "MY FILE.TXT",
                                   "mY fILE.txt"};
        // Only the first character is raised and the rest is left as it is, so "mY fILE.txt"
        // becomes "MY fILE.txt". "01 song.mp3" starts with a digit and "MY FILE.TXT" already
        // starts upper, so neither is listed.
        QTest::newRow("first letter")
            << "cmdCapFirst" << capFiles << QStringList{"my beautiful file.txt", "mY fILE.txt"}
            << QStringList{"My beautiful file.txt", "MY fILE.txt"}
            << QStringList{"01 song.mp3", "MY FILE.TXT", "MY fILE.txt", "My beautiful file.txt"};
        // A word starts after a space, an underscore, a hyphen or a parenthesis, but not after an
        // apostrophe ("Don't"). Accented first letters are raised too ("Über"). The extension is
        // not touched, and the rest of a word is not lowered, so "MY FILE.TXT" needs nothing.
        QTest::newRow("first letter of every word")
            << "cmdCapEachFirst"
            << QStringList{"my beautiful file.txt", "01 song.mp3", "MY FILE.TXT",
                           "don't stop.mp3",        "naïve.txt",   "my_file-(live).ogg",
                           "über alles.txt"}
            << QStringList{"01 song.mp3",        "don't stop.mp3", "my beautiful file.txt",
                           "my_file-(live).ogg", "naïve.txt",      "über alles.txt"}
            << QStringList{"01 Song.mp3",        "Don't Stop.mp3", "My Beautiful File.txt",
                           "My_File-(Live).ogg", "Naïve.txt",      "Über Alles.txt"}
            << QStringList{"01 Song.mp3",           "Don't Stop.mp3",     "MY FILE.TXT",
                           "My Beautiful File.txt", "My_File-(Live).ogg", "Naïve.txt",
                           "Über Alles.txt"};
    }
    // ContinuePreview records the preview in seen and lets it go on, as the renamed tree checked
    // at the end shows. The click therefore runs the whole path from the button through the
    // preview to the disk, and count 1 means the preview came up exactly once.
    void caseOperationsThroughThePreview() {
        QFETCH(QString, button);
        QFETCH(QStringList, files);
        QFETCH(QStringList, oldNames);
        QFETCH(QStringList, newNames);
        QFETCH(QStringList, after);
        TempTree tree;
        tree.Create(files);
        Main* w = Start(tree);
        QVERIFY(w);
        Previewed seen;
        ContinuePreview(w, &seen);
        Button(button)->click();
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.oldNames, oldNames);
        QCOMPARE(seen.newNames, newNames);
        QCOMPARE(tree.Entries(), after);
    }

    // When no name would change, no preview opens and the window shows an information message
    // instead. AnswerMessage records that message in shown.
    void caseAlreadyRightHasNothingToDo() {
        TempTree tree;
        tree.Create({"README.TXT", "2024-01.07"});
        Main* w = Start(tree);
        QVERIFY(w);
        Shown shown;
        testing::AnswerMessage(w, &shown);
        Button("cmdCaseConvert(0)")->click();
        QCOMPARE(shown.count, 1);
        QCOMPARE(shown.text, QStringLiteral("None of the file(s) required rename."));
        QCOMPARE(int(shown.icon), int(QMessageBox::Information));
    }

    // Each row lists the indices of the check boxes to tick, the user.DOSATTRIB text expected
    // afterwards, and whether the owner's write bit should be set. chkAttr(0) is Read-only, so
    // only "all four" leaves the files unwritable.
    void attributesGiveExactlyTheTickedSet_data() {
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<QByteArray>("dosAttrib");
        QTest::addColumn<bool>("writable");
        QTest::newRow("only Hidden") << QList<int>{2} << QByteArray("0x2") << true;
        QTest::newRow("none") << QList<int>{} << QByteArray("0x0") << true;
        QTest::newRow("all four") << QList<int>{0, 1, 2, 3} << QByteArray("0x26") << false;
    }
    void attributesGiveExactlyTheTickedSet() {
        QFETCH(QList<int>, ticked);
        QFETCH(QByteArray, dosAttrib);
        QFETCH(bool, writable);
        TempTree tree;
        if (!TakesUserXattrs(tree)) QSKIP("the temporary file system refuses user xattrs");
        tree.Create({"a.txt", "sub/b.txt"});
        Main* w = Start(tree);
        QVERIFY(w);
        // Ticking the subdirectory box makes sub/b.txt a target as well, which the loop after the
        // run checks.
        w->chkSubdirs[1]->click();  // the copy of the frame on this tab
        // What a former run left: every attribute set.
        for (const QString& path : {tree.path() + "a.txt", tree.path() + "sub/b.txt"}) {
            // Both files start with the attribute text a full run leaves and with mode 0444. The
            // run must therefore clear every attribute that is not ticked and give the write bit
            // back, not only add the ticked ones.
            QVERIFY(::setxattr(QFile::encodeName(path).constData(), "user.DOSATTRIB", "0x26", 4,
                               0) == 0);
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 0444) == 0);
        }
        // The boxes start unticked, so clicking each listed index leaves exactly the row's set
        // ticked.
        for (int i : ticked) Find<QCheckBox>(QStringLiteral("chkAttr(%1)").arg(i))->click();
        Button("cmdAttribute")->click();
        for (const QString& path : {tree.path() + "a.txt", tree.path() + "sub/b.txt"}) {
            QCOMPARE(DosAttrib(path), dosAttrib);
            QCOMPARE(bool(Stat(path).st_mode & S_IWUSR), writable);
        }
        // An empty Errors box on the log tab means no target failed.
        QCOMPARE(w->logTab->txtErrors->toPlainText(), QString());
    }

    // With optRename[3] the run works on the selected list entries only. With none selected, it
    // shows a message and nothing changes.
    void attributesOfTheSelectedOnlyOrNone() {
        TempTree tree;
        if (!TakesUserXattrs(tree)) QSKIP("the temporary file system refuses user xattrs");
        tree.Create({"a.txt", "b.txt", "c.txt"});
        Main* w = Start(tree);
        QVERIFY(w);
        w->optRename[3]->click();
        Find<QCheckBox>("chkAttr(2)")->click();
        Shown shown;
        testing::AnswerMessage(w, &shown);
        Button("cmdAttribute")->click();
        QCOMPARE(shown.text, QStringLiteral("No files selected."));

        // lstFile[1] is the file list on this tab. Row 1 is b.txt, which is the only file whose
        // attribute is written, while a.txt and c.txt stay at "(none)".
        QListView* list = w->lstFile[1];
        list->selectionModel()->select(list->model()->index(1, 0), QItemSelectionModel::Select);
        Button("cmdAttribute")->click();
        QCOMPARE(DosAttrib(tree.path() + "a.txt"), QByteArray("(none)"));
        QCOMPARE(DosAttrib(tree.path() + "b.txt"), QByteArray("0x2"));
        QCOMPARE(DosAttrib(tree.path() + "c.txt"), QByteArray("(none)"));

        // Start replaces window_ with a new window on an empty tree, and shown is kept. A count of
        // 2 covers "No files selected." and this message, so applying to b.txt showed no message.
        TempTree empty;
        QVERIFY(Start(empty));
        testing::AnswerMessage(window_.get(), &shown);
        Button("cmdAttribute")->click();
        QCOMPARE(shown.count, 2);
        QCOMPARE(shown.text, QStringLiteral("No file to set attribute(s)."));
        QCOMPARE(int(shown.icon), int(QMessageBox::Information));
    }

    // The rows show the boxes' range rule. A value above a box's range shows its lowest value
    // (hour 13 gives 1, second 60 gives 0, year 2100 gives 1980). A value below it shows its
    // highest (hour 0 and month 0 give 12, year 2 gives 2099). Leaving pads to two digits.
    void boxesTakeTypedValues_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("action");  // type, retype (over the whole text), clear, paste
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("afterLeaving");
        // Typing "1" shows 1. The "3" would make 13, above the hour's range, so the box shows 1,
        // which leaving pads to "01".
        QTest::newRow("hour 1 then 3") << "txtTime(0)"
                                       << ""
                                       << "type"
                                       << "13"
                                       << "1"
                                       << "01";
        QTest::newRow("hour 0 over its text") << "txtTime(0)"
                                              << "07"
                                              << "retype"
                                              << "0"
                                              << "12"
                                              << "12";
        QTest::newRow("month 0 over its text") << "txtDate(0)"
                                               << "07"
                                               << "retype"
                                               << "0"
                                               << "12"
                                               << "12";
        QTest::newRow("month 5 over its text") << "txtDate(0)"
                                               << "12"
                                               << "retype"
                                               << "5"
                                               << "5"
                                               << "05";
        // An emptied month, like a letter in the next row, shows 12 at once. The minute row below
        // shows that an emptied minute stays empty instead.
        QTest::newRow("month cleared") << "txtDate(0)"
                                       << "05"
                                       << "clear"
                                       << ""
                                       << "12"
                                       << "12";
        QTest::newRow("month given a letter") << "txtDate(0)"
                                              << ""
                                              << "type"
                                              << "x"
                                              << "12"
                                              << "12";
        // The day box takes 31 whatever the month. Whether the date exists is checked only when a
        // time is set, as nothingIsTouchedWithoutAUsableEntry shows for 02/31/2024.
        QTest::newRow("day 31 whatever the month") << "txtDate(1)"
                                                   << ""
                                                   << "type"
                                                   << "31"
                                                   << "31"
                                                   << "31";
        // A paste goes through the same range rule as typing: 2100 is above the year's range, so
        // the box shows 1980.
        QTest::newRow("year pasted as 2100") << "txtDate(2)"
                                             << "2024"
                                             << "paste"
                                             << "2100"
                                             << "1980"
                                             << "1980";
        // A single "2" typed over the year is below 1980, so the box shows the highest year, 2099.
        QTest::newRow("year: first digit over its text") << "txtDate(2)"
                                                         << "2024"
                                                         << "retype"
                                                         << "2"
                                                         << "2099"
                                                         << "2099";
        QTest::newRow("second 6 then 0") << "txtTime(2)"
                                         << ""
                                         << "type"
                                         << "60"
                                         << "0"
                                         << "00";
        QTest::newRow("minute cleared stays empty") << "txtTime(1)"
                                                    << "30"
                                                    << "clear"
                                                    << ""
                                                    << ""
                                                    << "";
        // The AM/PM box has no filter while typing; "xy" is refused only when a time is set.
        QTest::newRow("AM/PM takes any text") << "txtTime(3)"
                                              << ""
                                              << "type"
                                              << "xy"
                                              << "xy"
                                              << "xy";
    }
    void boxesTakeTypedValues() {
        QFETCH(QString, box);
        QFETCH(QString, before);
        QFETCH(QString, action);
        QFETCH(QString, input);
        QFETCH(QString, shown);
        QFETCH(QString, afterLeaving);
        TempTree tree;
        QVERIFY(StartActive(tree));
        QLineEdit* edit = Box(box);
        edit->setText(before);
        Focus(edit);
        // For "retype", "clear" and "paste" the whole text is selected, so the input replaces it.
        // "type" adds its input at the caret, which setText leaves at the end.
        if (action != "type") edit->selectAll();
        if (action == "paste") {
            QGuiApplication::clipboard()->setText(input);
            // Ctrl+V pastes the clipboard through the box's own handling, so the pasted text meets
            // the same rules as typed text.
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        } else if (action == "clear") {
            QTest::keyClick(edit, Qt::Key_Backspace);
        } else {
            QTest::keyClicks(edit, input);
        }
        // shown is read while the box still has the focus, before the leave handling pads the
        // value.
        QCOMPARE(edit->text(), shown);
        Leave();
        QCOMPARE(edit->text(), afterLeaving);
    }

    // The arrows wrap at both ends of each range: minute 59 to 0 and 00 to 59, hour 01 to 12, day
    // 31 to 1 whatever the month, and the year between 2099 and 1980. While the box keeps the
    // focus the stepped value shows unpadded ("9", "0"), and leaving pads it.
    void arrowsStepTheFocusedBox_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("steps");  // + up, - down
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("afterLeaving");
        QTest::newRow("minute 59 up") << "txtTime(1)"
                                      << "59" << 1 << "0"
                                      << "00";
        QTest::newRow("minute 00 down") << "txtTime(1)"
                                        << "00" << -1 << "59"
                                        << "59";
        QTest::newRow("hour 01 down") << "txtTime(0)"
                                      << "01" << -1 << "12"
                                      << "12";
        QTest::newRow("hour 07 up twice") << "txtTime(0)"
                                          << "07" << 2 << "9"
                                          << "09";
        QTest::newRow("day 31 up") << "txtDate(1)"
                                   << "31" << 1 << "1"
                                   << "01";
        QTest::newRow("year 2099 up") << "txtDate(2)"
                                      << "2099" << 1 << "1980"
                                      << "1980";
        QTest::newRow("year 1980 down") << "txtDate(2)"
                                        << "1980" << -1 << "2099"
                                        << "2099";
    }
    void arrowsStepTheFocusedBox() {
        QFETCH(QString, box);
        QFETCH(QString, before);
        QFETCH(int, steps);
        QFETCH(QString, shown);
        QFETCH(QString, afterLeaving);
        TempTree tree;
        QVERIFY(StartActive(tree));
        QLineEdit* edit = Box(box);
        edit->setText(before);
        Focus(edit);
        QCOMPARE(edit->text(), before);  // the focus hands the value to the arrows, nothing else
        // A positive step count clicks the up arrow that many times, and a negative one clicks the
        // down arrow; for example 2 clicks up twice and takes 07 to 9.
        QToolButton* arrow = steps > 0 ? Spin()->upArrow : Spin()->downArrow;
        for (int i = 0; i < std::abs(steps); ++i) QTest::mouseClick(arrow, Qt::LeftButton);
        QVERIFY(edit->hasFocus());  // the arrows do not take the focus
        QCOMPARE(edit->text(), shown);
        Leave();
        QCOMPARE(edit->text(), afterLeaving);
    }

    // Each click of either arrow turns AM into PM or PM into AM, once per click. With a text that
    // is neither, up gives "AM".
    void arrowsToggleAmPmOncePerClick() {
        TempTree tree;
        QVERIFY(StartActive(tree));
        QLineEdit* amPm = Box("txtTime(3)");
        amPm->setText("AM");
        Focus(amPm);
        QTest::mouseClick(Spin()->upArrow, Qt::LeftButton);
        QCOMPARE(amPm->text(), QStringLiteral("PM"));
        // After the toggle the arrows' own value reads 0.
        QCOMPARE(Spin()->value(), 0);
        QTest::mouseClick(Spin()->upArrow, Qt::LeftButton);
        QCOMPARE(amPm->text(), QStringLiteral("AM"));
        QTest::mouseClick(Spin()->downArrow, Qt::LeftButton);
        QCOMPARE(amPm->text(), QStringLiteral("PM"));
        QTest::mouseClick(Spin()->downArrow, Qt::LeftButton);
        QCOMPARE(amPm->text(), QStringLiteral("AM"));
        amPm->setText("x");
        QTest::mouseClick(Spin()->upArrow, Qt::LeftButton);
        QCOMPARE(amPm->text(), QStringLiteral("AM"));
    }

    // Before any box has had the focus, the arrows have no box to step. The hour's "07", set
    // directly, stays as it is, and the other boxes keep the empty texts a fresh window starts
    // with.
    void arrowsBeforeAnyBoxHadTheFocusDoNothing() {
        TempTree tree;
        QVERIFY(StartActive(tree));
        Box("txtTime(0)")->setText("07");
        QTest::mouseClick(Spin()->upArrow, Qt::LeftButton);
        QTest::mouseClick(Spin()->downArrow, Qt::LeftButton);
        QCOMPARE(BoxTexts(), (QStringList{"", "", "", "07", "", "", ""}));
    }

    // The rows show the 12-hour form with every field padded to two digits. 00:15 gives hour "12"
    // with "AM", 12:15 gives "12" with "PM", and 13:05 gives "01" with "PM".
    void currentLoadsTheClock_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("00:15") << QDateTime(QDate(2026, 3, 7), QTime(0, 15, 9))
                               << QStringList{"03", "07", "2026", "12", "15", "09", "AM"};
        QTest::newRow("12:15") << QDateTime(QDate(2026, 12, 24), QTime(12, 15, 0))
                               << QStringList{"12", "24", "2026", "12", "15", "00", "PM"};
        QTest::newRow("13:05") << QDateTime(QDate(1999, 1, 31), QTime(13, 5, 59))
                               << QStringList{"01", "31", "1999", "01", "05", "59", "PM"};
    }
    void currentLoadsTheClock() {
        QFETCH(QDateTime, now);
        QFETCH(QStringList, boxes);
        TempTree tree;
        QVERIFY(Start(tree));
        // clock is a replaceable function member of the tab that gives the current time. The
        // lambda captures the row's value, so "Current" loads that fixed instant.
        window_->adv2Tab->clock = [now] { return now; };
        Button("cmdCurrent")->click();
        QCOMPARE(BoxTexts(), boxes);
    }

    // Instants are seconds since the epoch. 01/01/2000 12:30:00 AM is 00:30 Berlin winter time
    // (UTC+1), that is 23:30 UTC on the previous day: 946684800 − 1800 = 946683000. 07/01/2020
    // 1:30:00 PM is 13:30 summer time (UTC+2), 11:30 UTC: 1593561600 + 41400 = 1593603000.
    void lastModifiedSetToTheEnteredLocalTime_data() {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<qint64>("instant");
        QTest::newRow("winter, 12 AM is midnight")
            << QStringList{"01", "01", "2000", "12", "30", "00", "AM"} << qint64(946683000);
        QTest::newRow("summer, single digits")
            << QStringList{"7", "1", "2020", "1", "30", "0", "PM"} << qint64(1593603000);
    }
    void lastModifiedSetToTheEnteredLocalTime() {
        QFETCH(QStringList, boxes);
        QFETCH(qint64, instant);
        TempTree tree;
        tree.Create({"a.txt", "b.txt"});
        // Known starting times make a change visible, and the access time of 1000000 is checked
        // afterwards to show it is kept.
        for (const char* name : {"a.txt", "b.txt"}) SetTimes(tree.path() + name, 1000000, 2000000);
        Main* w = Start(tree);
        QVERIFY(w);
        FillBoxes(boxes);
        // The check shows that FillBoxes keeps single digits such as "7" as given, so the run
        // itself has to read them.
        QCOMPARE(BoxTexts(), boxes);
        Shown shown;
        testing::AnswerMessage(w, &shown);
        // cmdSetTime(1) is "Set Last Modified", as the hint rows name it.
        Button("cmdSetTime(1)")->click();
        QCOMPARE(shown.count, 1);
        QCOMPARE(shown.text, QStringLiteral("All files have been successfully set"));
        QCOMPARE(int(shown.icon), int(QMessageBox::Information));
        for (const char* name : {"a.txt", "b.txt"}) {
            const struct stat st = Stat(tree.path() + name);
            QCOMPARE(qint64(st.st_mtim.tv_sec), instant);
            QCOMPARE(qint64(st.st_atim.tv_sec), qint64(1000000));  // the access time stays
        }
    }

    // b.txt is the target made unusable in the three "Set Last Modified" rows. In the "Set
    // Created" row no file is made unusable, yet every target is reported.
    void filesNotSetAreReported_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("unusable");  // "read-only", "dangling link", "fault" or ""
        QTest::addColumn<QStringList>("errorTargets");
        QTest::newRow("Set Created: no file keeps a creation time here")
            << "cmdSetTime(0)"
            << "" << QStringList{"a.txt", "b.txt", "c.txt"};
        QTest::newRow("one read-only file") << "cmdSetTime(1)"
                                            << "read-only" << QStringList{"b.txt"};
        QTest::newRow("one link to nothing") << "cmdSetTime(1)"
                                             << "dangling link" << QStringList{"b.txt"};
        QTest::newRow("the system fails one file") << "cmdSetTime(1)"
                                                   << "fault" << QStringList{"b.txt"};
    }
    void filesNotSetAreReported() {
        QFETCH(QString, button);
        QFETCH(QString, unusable);
        QFETCH(QStringList, errorTargets);
        // The read-only row is skipped for root, because the run could then still set the times.
        if (unusable == "read-only" && ::geteuid() == 0) QSKIP("root may write a read-only file");
        TempTree tree;
        tree.Create({"a.txt", "c.txt"});
        if (unusable == "dangling link") {
            // QFile::link takes the existing path first and the link's name second, so b.txt
            // becomes a link to gone.txt, which does not exist.
            QVERIFY(QFile::link(tree.path() + "gone.txt", tree.path() + "b.txt"));
        } else {
            tree.Create({"b.txt"});
            if (unusable == "read-only")
                QVERIFY(::chmod(QFile::encodeName(tree.path() + "b.txt").constData(), 0444) == 0);
        }
        // Only a.txt and c.txt get known times, because only they are checked after the run.
        for (const char* name : {"a.txt", "c.txt"}) SetTimes(tree.path() + name, 1000000, 2000000);
        Main* w = Start(tree);
        QVERIFY(w);
        FillBoxes({"01", "01", "2000", "12", "30", "00", "AM"});
        Shown shown;
        testing::AnswerMessage(w, &shown);
        // The armed fault makes b.txt, the second of the sorted targets, fail with EIO, which
        // errorTargets expects. Clear straight after the click disarms it, so later rows and tests
        // meet the real calls.
        if (unusable == "fault") platform::faults::Arm(platform::faults::Call::FileTimes, 2, EIO);
        Button(button)->click();
        platform::faults::Clear();
        QCOMPARE(shown.count, 1);
        QCOMPARE(shown.text,
                 QStringLiteral("Error(s) occurred\nOne or more files have not been set"));
        QCOMPARE(int(shown.icon), int(QMessageBox::Critical));
        // Each line of the Errors box starts with the target's name followed by " *"; the reason
        // comes after that marker.
        const QStringList lines =
            w->logTab->txtErrors->toPlainText().split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), errorTargets.size());
        for (qsizetype i = 0; i < lines.size(); ++i)
            QVERIFY2(lines[i].startsWith(errorTargets[i] + " *"), qPrintable(lines[i]));
        // The others are set; "Set Created" changes no time stamp at all.
        const qint64 expected = button == "cmdSetTime(0)" ? 2000000 : 946683000;
        for (const char* name : {"a.txt", "c.txt"})
            QCOMPARE(qint64(Stat(tree.path() + name).st_mtim.tv_sec), expected);
    }

    // Attributes and times of many files show the progress dialog the renames show, and its
    // Cancel stops them before the next file, with no message.
    void longPerFileRunsShowProgressAndCancelStops_data() {
        // Each row gives the button and the action text the progress dialog is expected to carry.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("action");
        QTest::newRow("Apply Attribute(s)") << "cmdAttribute"
                                            << "Setting attributes";
        QTest::newRow("Set Last Modified") << "cmdSetTime(1)"
                                           << "Setting times";
    }
    void longPerFileRunsShowProgressAndCancelStops() {
        QFETCH(QString, button);
        QFETCH(QString, action);
        TempTree tree;
        QStringList names;
        // 400 targets named f000.txt to f399.txt; the three-digit zero padding keeps the names in
        // numeric order.
        for (int i = 0; i < 400; ++i)
            names.append(QStringLiteral("f%1.txt").arg(i, 3, 10, QChar('0')));
        tree.Create(names);
        // Known times let the test count how many files the time run changed before the cancel.
        for (const QString& name : names) SetTimes(tree.path() + name, 1000000, 2000000);
        Main* w = Start(tree);
        QVERIFY(w);
        w->show();
        Find<QCheckBox>("chkAttr(0)")->click();  // Read-only
        // Both kinds of run are prepared in every row, so only the clicked button differs between
        // the two.
        FillBoxes({"01", "01", "2000", "12", "30", "00", "AM"});
        Shown shown;
        testing::AnswerMessage(w, &shown);
        QString label;
        QString accessibleName;
        int shownMaximum = 0;
        QString barText;
        // A zero-interval timer fires on each pass of the event loop. The click blocks until the
        // run ends, so the timer gets its turns only while the run lets events through. The
        // recorded values show that the run does.
        auto* poll = new QTimer(w);
        connect(poll, &QTimer::timeout, w, [&] {
            auto* progress = w->findChild<QProgressDialog*>();
            if (!progress || !progress->isVisible()) return;
            label = progress->labelText();
            accessibleName = progress->accessibleName();
            shownMaximum = progress->maximum();
            barText = progress->findChild<QProgressBar*>()->text();
            // Cancelling once 100 or more of the 400 files are done leaves the run part-way
            // through, which the count below measures.
            if (progress->value() >= 100) {
                progress->cancel();
                poll->stop();
            }
        });
        poll->start(0);
        Button(button)->click();
        // The timer is stopped here as well, for the case where the dialog never reached 100.
        poll->stop();

        // The label adds "..." to the action, while the accessible name is the action alone.
        QCOMPARE(label, action + "...");
        QCOMPARE(accessibleName, action);
        QCOMPARE(shownMaximum, 400);
        // The bar text ends in " of 400", so the bar counts files, not a percentage.
        QVERIFY(barText.endsWith(QStringLiteral(" of 400")));
        qsizetype changed = 0;
        for (const QString& name : names) {
            const struct stat st = Stat(tree.path() + name);
            // For the attribute run a file counts as changed when its owner write bit is gone. For
            // the time run it counts when its modification time is the entered instant.
            changed +=
                button == "cmdAttribute" ? !(st.st_mode & S_IWUSR) : st.st_mtim.tv_sec == 946683000;
        }
        // At least 100 files were done before the cancel, and fewer than 400 shows that the cancel
        // stopped the rest. The exact number depends on when the timer fired.
        QVERIFY2(changed >= 100 && changed < 400, qPrintable(QString::number(changed)));
        // Cancel ends the run with no message, no error lines, no dialog left open and no log file
        // written.
        QCOMPARE(shown.count, 0);
        QCOMPARE(w->logTab->txtErrors->toPlainText(), QString());
        QVERIFY(!w->findChild<QProgressDialog*>());
        QVERIFY(!QFile::exists(LogFilePath()));
    }

    // A row with an empty message expects no message at all. A day the month lacks is reported
    // with the date written mm/dd/yyyy, and an AM/PM text that is neither is reported with the
    // time as entered.
    void nothingIsTouchedWithoutAUsableEntry_data() {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("message");  // empty: no message at all
        QTest::newRow("a box empty")
            << QStringList{"01", "01", "2000", "12", "30", "", "AM"} << QString();
        QTest::newRow("a day the month lacks")
            << QStringList{"02", "31", "2024", "12", "30", "00", "AM"}
            << "The date 02/31/2024 does not exist.";
        QTest::newRow("neither AM nor PM")
            << QStringList{"01", "01", "2000", "12", "30", "00", "xx"}
            << "The time 12:30:00 xx is not a time of the form hh:mm:ss AM or PM.";
    }
    void nothingIsTouchedWithoutAUsableEntry() {
        QFETCH(QStringList, boxes);
        QFETCH(QString, message);
        TempTree tree;
        tree.Create({"a.txt"});
        SetTimes(tree.path() + "a.txt", 1000000, 2000000);
        Main* w = Start(tree);
        QVERIFY(w);
        FillBoxes(boxes);
        Shown shown;
        testing::AnswerMessage(w, &shown);
        Button("cmdSetTime(1)")->click();
        QCOMPARE(shown.count, message.isEmpty() ? 0 : 1);
        QCOMPARE(shown.text, message);
        // In every row the modification time is still the 2000000 set above, so no file was
        // touched.
        QCOMPARE(qint64(Stat(tree.path() + "a.txt").st_mtim.tv_sec), qint64(2000000));
    }

    // With no file in the tree, an information message is shown instead of a run.
    void noFileToSet() {
        TempTree tree;
        Main* w = Start(tree);
        QVERIFY(w);
        FillBoxes({"01", "01", "2000", "12", "30", "00", "AM"});
        Shown shown;
        testing::AnswerMessage(w, &shown);
        Button("cmdSetTime(1)")->click();
        QCOMPARE(shown.count, 1);
        QCOMPARE(shown.text, QStringLiteral("No file to set time/date"));
        QCOMPARE(int(shown.icon), int(QMessageBox::Information));
    }

    // Each row gives a control's object name, its expected accessible name and its expected hint;
    // an empty hint column expects an empty hint.
    void hintsAndAccessibleNames_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hint");
        QTest::newRow("chkAttr(3)") << "chkAttr(3)"
                                    << "System"
                                    << "";
        QTest::newRow("cmdAttribute") << "cmdAttribute"
                                      << "Apply Attribute(s)"
                                      << "Set files' attribute(s)";
        QTest::newRow("cmdCapFirst") << "cmdCapFirst"
                                     << "Cap first letter"
                                     << "Rename [my beautiful file.txt] to [My beautiful file.txt]";
        QTest::newRow("cmdCapEachFirst")
            << "cmdCapEachFirst"
            << "Cap First Letters"
            << "Rename [my beautiful file.txt] to [My Beautiful File.txt]";
        QTest::newRow("cmdCaseConvert(0)") << "cmdCaseConvert(0)"
                                           << "Make UPPER CASE"
                                           << "You must enable a Windows option that shows "
                                              "all-caps files to see those all-uppercase files.";
        QTest::newRow("cmdCaseConvert(1)")
            << "cmdCaseConvert(1)"
            << "Make lower case"
            << "Rename [MY_BEAUTIFUL_FILE.TXT] to [my_beautiful_file.txt]";
        QTest::newRow("txtDate(0)") << "txtDate(0)"
                                    << "Month"
                                    << "";
        QTest::newRow("txtDate(2)") << "txtDate(2)"
                                    << "Year"
                                    << "";
        QTest::newRow("txtTime(3)") << "txtTime(3)"
                                    << "AM/PM"
                                    << "";
        QTest::newRow("UpDown1") << "UpDown1"
                                 << "Up/Down"
                                 << "";
        QTest::newRow("cmdCurrent") << "cmdCurrent"
                                    << "Current"
                                    << "Load current date & time";
        QTest::newRow("cmdSetTime(0)") << "cmdSetTime(0)"
                                       << "Set Created"
                                       << "Set files' Created date/time";
        QTest::newRow("cmdSetTime(1)") << "cmdSetTime(1)"
                                       << "Set Last Modified"
                                       << "Set files' Modified date/time";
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
QTEST_MAIN(Adv2TabTest)
#include "adv2_tab_test.moc"
