// The main window: start-up and shut-down with the settings, the desktop entry, browsing, the
// coupled target options, the tab change, the hint line and the accessible names.
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStringListModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QUrl>
#include <memory>

#include "app/advanced1_tab.h"
#include "app/desktop_entry.h"
#include "app/dir_tree.h"
#include "app/log_tab.h"
#include "app/registry.h"
#include "core/run/rename_log.h"
#include "platform/faults.h"
#include "support/url_catcher.h"
#include "window_test_support.h"

using testing::Shown;
using testing::TempTree;
using testing::UrlCatcher;

// Unlike the live column tests, Start builds the window without showing it, so tests that need
// events or focus show it themselves. window_ belongs to the fixture and cleanup() closes it.
// Closing is also where the settings are written, which the close-and-restore test relies on.
class MainWindowTest : public QObject, private testing::WindowFixture {
    Q_OBJECT

  private:
    // Load takes the command line as the start directory. A null return means Load refused to
    // start; the window is still held, so cleanup() closes it.
    Main* Start(const QString& commandLine) {
        window_ = std::make_unique<Main>();
        if (!window_->Load(commandLine)) return nullptr;
        return window_.get();
    }
    // XDG_CONFIG_HOME is read at each call, so the path follows the temporary home set in
    // initTestCase. Store and the stored-value checks read the same file the window uses.
    static QString SettingsFile() {
        return QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) +
               QStringLiteral("/Quorvel/Quorvel.conf");
    }
    // Clears the whole file first, so a row starts from its one value and every other setting
    // counts as absent.
    static void Store(const QMap<QString, QString>& values) {
        QSettings settings(SettingsFile(), QSettings::IniFormat);
        settings.clear();
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            settings.setValue(it.key(), it.value());
    }
    // The list's model is read as a QStringListModel, and the names come back in the order the
    // list shows them.
    QStringList Listed(int index) const {
        return qobject_cast<QStringListModel*>(window_->lstFile[index]->model())->stringList();
    }
    // Returns twelve states: the eight option buttons, then the four subdirectory boxes. The
    // buttons come in four pairs, the even one All Files and the odd one Selected Files Only, as
    // the accessible names and the coupling table bear out.
    QList<bool> Options() const {
        QList<bool> states;
        for (QRadioButton* option : window_->optRename) states.append(option->isChecked());
        for (QCheckBox* copy : window_->chkSubdirs) states.append(copy->isChecked());
        return states;
    }

  private slots:
    void initTestCase() { testing::UseTemporaryHome(); }
    void cleanup() { CloseWindow(); }

    void firstStartWithoutSettings() {
        testing::ForgetSettings();
        TempTree tree;
        // A directory is created too, to show that it is not listed.
        tree.Create({QStringLiteral("b.txt"), QStringLiteral("A.txt"), QStringLiteral("c.doc"),
                     QStringLiteral("sub/")});
        Main* w = Start(tree.path());
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Quorvel 3.2"));
        QCOMPARE(w->cbFileMask->currentText(), QStringLiteral("*.*"));
        QCOMPARE(w->lbMask->text(), QStringLiteral("(*.*)"));
        QVERIFY(w->logTab->chkLogging->isChecked());
        // Every pair starts on All Files, and every subdirectory box starts unchecked.
        QCOMPARE(Options(), (QList<bool>{true, false, true, false, true, false, true, false, false,
                                         false, false, false}));
        QCOMPARE(w->SSTab->currentIndex(), 0);
        QCOMPARE(w->ListIdx(), 0);
        QVERIFY(!w->lstFile[0]->isHidden());
        QVERIFY(w->lstFile[1]->isHidden());
        // The listing sorts without regard to case, "A.txt" before "b.txt", and leaves the
        // directory out.
        QCOMPARE(Listed(0), (QStringList{"A.txt", "b.txt", "c.doc"}));
        QCOMPARE(w->CurrentDirPath(), tree.path());
        QStringList masks;
        for (int i = 0; i < w->cbFileMask->count(); ++i) masks.append(w->cbFileMask->itemText(i));
        // The masks offered, in this order, with "*.*" first as the default.
        QCOMPARE(masks,
                 (QStringList{"*.*", "*.gif", "*.htm*", "*.jpg", "*.mp3", "*.txt", "*.zip"}));
        QStringList tabs;
        for (int i = 0; i < w->SSTab->count(); ++i) tabs.append(w->SSTab->tabText(i));
        // The tab captions with their mnemonics; "Pa&ttern" is the fifth tab, index 4.
        QCOMPARE(tabs, (QStringList{"&Simple", "&Advanced 1", "&Adv 2", "&Mp3", "Pa&ttern",
                                    "&Log/Undo"}));
    }

    // With neither settings nor a command line, the start directory is the program's own.
    void firstStartWithoutCommandLineUsesProgramDirectory() {
        testing::ForgetSettings();
        Main* w = Start(QString());
        QVERIFY(w);
        QCOMPARE(w->Dir1->path(), QCoreApplication::applicationDirPath());
    }

    void desktopEntryRewrittenAtStart() {
        // The entry is deleted first, so its presence afterwards shows that the start wrote it.
        QFile::remove(DesktopEntryPath());
        TempTree tree;
        QVERIFY(Start(tree.path()));
        const QByteArray entry = testing::ReadFile(DesktopEntryPath());
        QVERIFY(entry.contains("Name=Quorvel\n"));
        QVERIFY(entry.contains("MimeType=inode/directory;\n"));
        // The program path is plain here, so the Exec line carries it unquoted, followed by %f.
        QVERIFY(
            entry.contains("Exec=" + QCoreApplication::applicationFilePath().toUtf8() + " %f\n"));
    }

    // Exec quoting as the desktop entry format asks. A path with a space is put in double quotes,
    // inside which "$" and a double quote are each escaped with a backslash. A "%" is doubled so
    // it is not read as a field code, and needs no quotes.
    void desktopEntryExecQuoting_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "/usr/bin/quorvel"
                               << "/usr/bin/quorvel %f";
        QTest::newRow("space") << "/opt/my apps/quorvel"
                               << "\"/opt/my apps/quorvel\" %f";
        QTest::newRow("dollar and quote") << "/opt/a$b\"c/quorvel"
                                          << "\"/opt/a\\$b\\\"c/quorvel\" %f";
        QTest::newRow("percent") << "/opt/100%/quorvel"
                                 << "/opt/100%%/quorvel %f";
    }
    void desktopEntryExecQuoting() {
        QFETCH(QString, program);
        QFETCH(QString, exec);
        QCOMPARE(DesktopEntryExec(program), exec);
    }

    // Closing writes the settings. The second start, with no command line, reads them back,
    // including the tab, the options and the directory.
    void closingOnMp3WithSelectedOnlyRestoresBoth() {
        testing::ForgetSettings();
        TempTree tree;
        Main* w = Start(tree.path());
        QVERIFY(w);
        // Tab 3 is "&Mp3"; optRename(5) is its Selected Files Only, clicked with the mouse as a
        // user would.
        w->SSTab->setCurrentIndex(3);
        QTest::mouseClick(w->optRename[5], Qt::LeftButton);
        w->cbFileMask->setCurrentText(QStringLiteral("*.mp3"));
        w->logTab->chkLogging->setChecked(false);
        w->advanced1Tab->chkRegex->setChecked(true);
        CloseWindow();

        QSettings stored(SettingsFile(), QSettings::IniFormat);
        QCOMPARE(stored.value("SSTab").toString(), QStringLiteral("3"));
        // A stored "0" means Selected Files Only, as the stored-values table confirms, and Subdirs
        // "0" means unchecked.
        QCOMPARE(stored.value("optRename").toString(), QStringLiteral("0"));
        QCOMPARE(stored.value("Subdirs").toString(), QStringLiteral("0"));
        QCOMPARE(stored.value("Logging").toString(), QStringLiteral("0"));
        QCOMPARE(stored.value("FileMask").toString(), QStringLiteral("*.mp3"));
        QCOMPARE(stored.value("RegexReplace").toString(), QStringLiteral("1"));
        // LastDir is stored in the normal form of the path that NormalDirPath gives.
        QCOMPARE(stored.value("LastDir").toString(), NormalDirPath(tree.path()));

        // There is no command line, so LastDir decides the directory.
        w = Start(QString());
        QVERIFY(w);
        QCOMPARE(w->SSTab->currentIndex(), 3);
        // Selected Files Only is restored on every pair, which moves the work to the second file
        // list.
        QCOMPARE(Options(), (QList<bool>{false, true, false, true, false, true, false, true, false,
                                         false, false, false}));
        QCOMPARE(w->ListIdx(), 1);
        QVERIFY(!w->lstFile[1]->isHidden());
        QVERIFY(w->lstFile[0]->isHidden());
        QCOMPARE(w->lbMask->text(), QStringLiteral("(*.mp3)"));
        QVERIFY(!w->logTab->chkLogging->isChecked());
        QVERIFY(w->advanced1Tab->chkRegex->isChecked());
        QCOMPARE(w->Dir1->path(), NormalDirPath(tree.path()));
    }

    // Each row stores one setting by name and value, then reads the widget that setting drives.
    void storedValues_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        // expected: the mask, "checked"/"unchecked", "all"/"selected", or the tab number
        QTest::newRow("FileMask empty") << "FileMask"
                                        << ""
                                        << "*.*";
        QTest::newRow("FileMask kept") << "FileMask"
                                       << "*.jpg"
                                       << "*.jpg";
        // Logging is checked for "1" and for an empty value, and unchecked for "0" or other text
        // such as "yes".
        QTest::newRow("Logging 1") << "Logging"
                                   << "1"
                                   << "checked";
        QTest::newRow("Logging 0") << "Logging"
                                   << "0"
                                   << "unchecked";
        QTest::newRow("Logging other text") << "Logging"
                                            << "yes"
                                            << "unchecked";
        QTest::newRow("Logging empty") << "Logging"
                                       << ""
                                       << "checked";
        // RegexReplace is checked for "1" and unchecked when the value is empty.
        QTest::newRow("RegexReplace 1") << "RegexReplace"
                                        << "1"
                                        << "checked";
        QTest::newRow("RegexReplace empty") << "RegexReplace"
                                            << ""
                                            << "unchecked";
        // Subdirs is checked for "1" and also for "2", and unchecked for "0".
        QTest::newRow("Subdirs 1") << "Subdirs"
                                   << "1"
                                   << "checked";
        QTest::newRow("Subdirs other text") << "Subdirs"
                                            << "2"
                                            << "checked";
        QTest::newRow("Subdirs 0") << "Subdirs"
                                   << "0"
                                   << "unchecked";
        // "1" or an empty value gives All Files; "0" gives Selected Files Only.
        QTest::newRow("optRename 1") << "optRename"
                                     << "1"
                                     << "all";
        QTest::newRow("optRename 0") << "optRename"
                                     << "0"
                                     << "selected";
        QTest::newRow("optRename empty") << "optRename"
                                         << ""
                                         << "all";
        // The stored numbers stay as they were before "Pa&ttern" came after "&Mp3".
        QTest::newRow("SSTab 4: Log/Undo") << "SSTab"
                                           << "4"
                                           << "5";
        // Stored 4 and 5 are swapped on reading: 4 opens "&Log/Undo" at index 5, and 5 opens
        // "Pa&ttern" at index 4.
        QTest::newRow("SSTab 5: Pattern") << "SSTab"
                                          << "5"
                                          << "4";
        // A number past 5, below 0, or not a number at all falls back to the first tab.
        QTest::newRow("SSTab above 5") << "SSTab"
                                       << "6"
                                       << "0";
        QTest::newRow("SSTab below 0") << "SSTab"
                                       << "-1"
                                       << "0";
        QTest::newRow("SSTab not a number") << "SSTab"
                                            << "two"
                                            << "0";
    }
    // Only the branch matching the stored name sets actual. The options are coupled across tabs,
    // so the Mp3 tab's chkSubdirs[2] and optRename[5] show the stored state.
    void storedValues() {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        TempTree tree;
        Store({{name, value}});
        Main* w = Start(tree.path());
        QVERIFY(w);
        QString actual;
        if (name == "FileMask") actual = w->cbFileMask->currentText();
        if (name == "Logging")
            actual = w->logTab->chkLogging->isChecked() ? "checked" : "unchecked";
        if (name == "RegexReplace")
            actual = w->advanced1Tab->chkRegex->isChecked() ? "checked" : "unchecked";
        if (name == "Subdirs") actual = w->chkSubdirs[2]->isChecked() ? "checked" : "unchecked";
        if (name == "optRename") actual = w->optRename[5]->isChecked() ? "selected" : "all";
        if (name == "SSTab") actual = QString::number(w->SSTab->currentIndex());
        QCOMPARE(actual, expected);
    }

    // The rule under test: an existing command-line directory wins, otherwise an existing LastDir,
    // otherwise the program's directory.
    void startDirectory_data() {
        QTest::addColumn<QString>("commandLine");  // "tree", "other", "missing" or ""
        QTest::addColumn<QString>("lastDir");
        QTest::addColumn<QString>("expected");  // "tree", "other" or "program"
        QTest::newRow("command line wins over LastDir") << "tree"
                                                        << "other"
                                                        << "tree";
        QTest::newRow("missing command line directory: LastDir") << "missing"
                                                                 << "other"
                                                                 << "other";
        QTest::newRow("no command line: LastDir") << ""
                                                  << "other"
                                                  << "other";
        QTest::newRow("both missing: program directory") << "missing"
                                                         << "missing"
                                                         << "program";
        QTest::newRow("empty LastDir: program directory") << ""
                                                          << ""
                                                          << "program";
        // A stored directory that became a file must not stop every later start.
        QTest::newRow("LastDir is a file: program directory") << ""
                                                              << "file"
                                                              << "program";
    }
    void startDirectory() {
        QFETCH(QString, commandLine);
        QFETCH(QString, lastDir);
        QFETCH(QString, expected);
        TempTree tree;
        TempTree other;
        tree.Create({"a file"});
        // "missing" names a directory inside the tree that is never created, and "" maps to an
        // empty path, as when there is no command line.
        const QHash<QString, QString> paths{
            {"tree", tree.path()},   {"file", tree.path() + "a file"},
            {"other", other.path()}, {"missing", tree.path() + "no such directory"},
            {"", QString()},         {"program", QCoreApplication::applicationDirPath()}};
        Store({{"LastDir", paths[lastDir]}});
        Main* w = Start(paths[commandLine]);
        QVERIFY(w);
        // Compared in the window's normal form, as Dir1 reports it.
        QCOMPARE(w->Dir1->path(), NormalDirPath(paths[expected]));
    }

    // A command line naming a file, unlike a stored LastDir that is a file, ends the start: Load
    // returns false after one critical message.
    void startDirectoryThatCannotBeOpenedEndsTheProgram() {
        TempTree tree;
        tree.Create({QStringLiteral("a file")});
        auto w = std::make_unique<Main>();
        Shown shown;
        // Answers and records the next message box, so the test does not block on it.
        testing::AnswerMessage(w.get(), &shown);
        QVERIFY(!w->Load(tree.path() + "a file"));
        QCOMPARE(shown.count, 1);
        QCOMPARE(shown.title, QStringLiteral("Quorvel"));
        QCOMPARE(shown.icon, QMessageBox::Critical);
        // The message gives the error number and the system's text for it.
        QCOMPARE(shown.text, QStringLiteral("Error 20: ") + qt_error_string(20));
    }

    // Each row clicks buttons by object name in order, then compares all twelve states after the
    // last click.
    void optionCoupling_data() {
        QTest::addColumn<QStringList>("clicks");  // objectNames clicked in turn
        QTest::addColumn<QList<bool>>("states");  // optRename(0..7), chkSubdirs(0..3)
        // Checking subdirectories on the Pattern tab, even after its Selected Files Only, checks
        // all four boxes and puts every pair back on All Files. The Mp3 row shows the same.
        QTest::newRow("subdirs on Pattern: all four and All Files")
            << QStringList{"optRename(7)", "chkSubdirs(3)"}
            << QList<bool>{true, false, true, false, true, false,
                           true, false, true, true,  true, true};
        QTest::newRow("subdirs on Mp3: all four and All Files")
            << QStringList{"optRename(3)", "chkSubdirs(2)"}
            << QList<bool>{true, false, true, false, true, false,
                           true, false, true, true,  true, true};
        // Selected Files Only on any tab clears every subdirectory box and selects that option on
        // every pair.
        QTest::newRow("Selected Files Only anywhere unchecks all four")
            << QStringList{"chkSubdirs(0)", "optRename(3)"}
            << QList<bool>{false, true, false, true,  false, true,
                           false, true, false, false, false, false};
        // Unchecking one box on another tab unchecks the whole set again, and the options stay on
        // All Files.
        QTest::newRow("subdirs unchecked again on another tab")
            << QStringList{"chkSubdirs(1)", "chkSubdirs(0)"}
            << QList<bool>{true, false, true,  false, true,  false,
                           true, false, false, false, false, false};
        // All Files clicked on the Mp3 tab, after Selected Files Only on the second pair, restores
        // All Files everywhere.
        QTest::newRow("All Files on Mp3 selects it everywhere")
            << QStringList{"optRename(1)", "optRename(4)"}
            << QList<bool>{true, false, true,  false, true,  false,
                           true, false, false, false, false, false};
    }
    void optionCoupling() {
        QFETCH(QStringList, clicks);
        QFETCH(QList<bool>, states);
        testing::ForgetSettings();
        TempTree tree;
        Main* w = Start(tree.path());
        QVERIFY(w);
        w->show();
        // Before each click the tab holding the button is made current, so the button is clicked
        // where a user would see it.
        for (const QString& name : clicks) {
            auto* button = w->findChild<QAbstractButton*>(name);
            // findChild gives null for an unknown name, and the message then names it.
            QVERIFY2(button, qPrintable(name));
            for (int i = 0; i < w->SSTab->count(); ++i)
                if (w->SSTab->widget(i)->isAncestorOf(button)) w->SSTab->setCurrentIndex(i);
            button->click();
        }
        QCOMPARE(Options(), states);
    }

    void tabChangeSwitchesTheFileList() {
        testing::ForgetSettings();
        TempTree tree;
        tree.Create({QStringLiteral("one.txt")});
        Main* w = Start(tree.path());
        QVERIFY(w);
        // Tab 1 works on the second file list, tab 0 on the first.
        w->SSTab->setCurrentIndex(1);
        QCOMPARE(w->ListIdx(), 1);
        QVERIFY(w->lstFile[0]->isHidden());
        QVERIFY(!w->lstFile[1]->isHidden());
        QCOMPARE(Listed(1), QStringList{"one.txt"});

        // "&Log/Undo" leaves the list as it was: no switch, no reload.
        tree.Create({QStringLiteral("two.txt")});
        // A new file and a selection, to show that moving to the log tab neither reloads the list
        // nor clears the selection.
        w->lstFile[1]->selectionModel()->select(w->lstFile[1]->model()->index(0, 0),
                                                QItemSelectionModel::Select);
        w->SSTab->setCurrentWidget(w->logTab);
        QCOMPARE(w->ListIdx(), 1);
        QVERIFY(!w->lstFile[1]->isHidden());
        QCOMPARE(Listed(1), QStringList{"one.txt"});
        QVERIFY(w->lstFile[1]->selectionModel()->hasSelection());

        // Back on tab 0, the first list is loaded again and now shows two.txt.
        w->SSTab->setCurrentIndex(0);
        QCOMPARE(w->ListIdx(), 0);
        QVERIFY(!w->lstFile[0]->isHidden());
        QVERIFY(w->lstFile[1]->isHidden());
        QCOMPARE(Listed(0), (QStringList{"one.txt", "two.txt"}));
    }

    // Listing rules: hidden files are listed, names sort without regard to case and directories
    // are left out, while directory mode lists directories only.
    void maskAndDirectoryMode() {
        testing::ForgetSettings();
        TempTree tree;
        tree.Create({"a.htm", "b.html", "c.txt", "D.TXT", ".hidden.txt", "sub/", ".cache/", "Zeta/",
                     "sub/inner.txt"});
        Main* w = Start(tree.path());
        QVERIFY(w);
        w->show();
        // .hidden.txt sorts first, and "D.TXT" follows "c.txt".
        QCOMPARE(Listed(0), (QStringList{".hidden.txt", "a.htm", "b.html", "c.txt", "D.TXT"}));

        // Typing changes nothing until Enter.
        QLineEdit* edit = w->cbFileMask->lineEdit();
        edit->selectAll();
        QTest::keyClicks(edit, "*.htm*");
        QCOMPARE(w->lbMask->text(), QStringLiteral("(*.*)"));
        QCOMPARE(Listed(0).size(), 5);
        // *.htm* matches both a.htm and b.html.
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(w->lbMask->text(), QStringLiteral("(*.htm*)"));
        QCOMPARE(Listed(0), (QStringList{"a.htm", "b.html"}));
        // The mask stays as typed, also where a listed one differs only in case.
        edit->selectAll();
        QTest::keyClicks(edit, "*.TXT");
        // Enter works like Return. The mask keeps its upper case rather than taking the listed
        // "*.txt".
        QTest::keyClick(edit, Qt::Key_Enter);
        QCOMPARE(w->cbFileMask->currentText(), QStringLiteral("*.TXT"));
        QCOMPARE(w->lbMask->text(), QStringLiteral("(*.TXT)"));

        // Choosing an item of the list reloads at once.
        const int txt = w->cbFileMask->findText("*.txt");
        w->cbFileMask->setCurrentIndex(txt);
        // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice,
        // so the signal is emitted by hand.
        emit w->cbFileMask->activated(txt);
        QCOMPARE(w->lbMask->text(), QStringLiteral("(*.txt)"));
        // The match ignores case: "*.txt" also lists D.TXT, and the hidden file.
        QCOMPARE(Listed(0), (QStringList{".hidden.txt", "c.txt", "D.TXT"}));

        // Directory mode: the subdirectories only, hidden ones too.
        w->SSTab->setCurrentIndex(1);
        // In directory mode .cache is listed, sorted without regard to case among sub and Zeta,
        // and sub's file is not.
        w->findChild<QCheckBox*>("chkDirRename")->click();
        QCOMPARE(Listed(1), (QStringList{".cache", "sub", "Zeta"}));
    }

    // A mask typed but not confirmed with Enter takes effect when the box loses focus.
    void changedMaskReloadsWhenTheBoxLosesFocus() {
        testing::ForgetSettings();
        TempTree tree;
        tree.Create({"a.jpg", "b.txt"});
        Main* w = Start(tree.path());
        QVERIFY(w);
        w->show();
        // Focus changes are delivered only to an active window, so the test waits for one.
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->cbFileMask->setFocus();
        // setText changes the text without reloading, so the list still has both files.
        w->cbFileMask->lineEdit()->setText("*.jpg");
        QCOMPARE(Listed(0).size(), 2);
        // Moving focus away applies the mask and reloads the list.
        w->findChild<QPushButton*>("cmdReload")->setFocus();
        QCOMPARE(w->lbMask->text(), QStringLiteral("(*.jpg)"));
        QCOMPARE(Listed(0), QStringList{"a.jpg"});
    }

    // Setting Dir1's path opens that directory. The current path ends with a separator, the list
    // shows the subdirectory's files, and the tree selects its item.
    void openingADirectoryReloadsTheList() {
        testing::ForgetSettings();
        TempTree tree;
        tree.Create({"top.txt", "sub/inner.txt"});
        Main* w = Start(tree.path());
        QVERIFY(w);
        QVERIFY(!w->Dir1->setPath(tree.path() + "sub"));
        QCOMPARE(w->CurrentDirPath(), tree.path() + "sub/");
        QCOMPARE(Listed(0), QStringList{"inner.txt"});
        QCOMPARE(w->Dir1->currentItem()->text(0), QStringLiteral("sub"));
    }

    // An item whose volume does not exist: choosing it is undone, leaving the drive, the directory
    // and the list as they were.
    void driveThatCannotBeOpenedPutsTheListBack() {
        TempTree tree;
        tree.Create({"a.txt"});
        Main* w = Start(tree.path());
        QVERIFY(w);
        const int before = w->Drive1->currentIndex();
        w->Drive1->addItem("/no such volume", "/no such volume");
        const int bad = w->Drive1->count() - 1;
        w->Drive1->setCurrentIndex(bad);  // as when the user picks it
        QCOMPARE(w->Drive1->currentIndex(), before);
        QCOMPARE(w->Dir1->path(), NormalDirPath(tree.path()));
        QCOMPARE(Listed(0), QStringList{"a.txt"});
    }

    // Clear Selection empties the selection of the shown list and keeps its rows.
    void clearSelection() {
        TempTree tree;
        tree.Create({"a.txt", "b.txt", "c.txt"});
        Main* w = Start(tree.path());
        QVERIFY(w);
        w->SSTab->setCurrentIndex(1);
        QListView* list = w->lstFile[1];
        list->selectionModel()->select(list->model()->index(0, 0), QItemSelectionModel::Select);
        list->selectionModel()->select(list->model()->index(2, 0), QItemSelectionModel::Select);
        w->cmdDeselectAll->click();
        QVERIFY(!list->selectionModel()->hasSelection());
        w->cmdDeselectAll->click();  // with nothing selected: nothing changes
        QVERIFY(!list->selectionModel()->hasSelection());
        QCOMPARE(Listed(1).size(), 3);
    }

    // The hint line shows the hovered control's example and keeps it while the pointer is outside
    // the tab strip. Bare surface inside the strip empties it.
    void hintLine() {
        TempTree tree;
        Main* w = Start(tree.path());
        QVERIFY(w);
        w->SSTab->setCurrentIndex(1);
        w->show();
        auto* remSpace = w->findChild<QPushButton*>("cmdRemSpace");
        // An enter event alone, with no real pointer, is enough for the window to show the hint.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(remSpace, &enter);
        QCOMPARE(w->lbMessage->text(),
                 QStringLiteral("Rename [My ugly file.zip] to [Myuglyfile.zip]"));

        // Outside the tab strip the hint stays.
        QTest::mouseMove(w->lbMask);
        QCOMPARE(w->lbMessage->text(),
                 QStringLiteral("Rename [My ugly file.zip] to [Myuglyfile.zip]"));
        QApplication::sendEvent(w->cmdDeselectAll, &enter);
        QCOMPARE(w->lbMessage->text(), QStringLiteral("Clear selections"));

        // The bare surface of the tab strip empties it.
        QWidget* page = w->SSTab->currentWidget();
        // A point 2 pixels in from the page's bottom-right corner, checked to have no child widget
        // under it.
        const QPoint bare(page->width() - 2, page->height() - 2);
        QVERIFY(!page->childAt(bare));
        QMouseEvent move(QEvent::MouseMove, bare, page->mapToGlobal(bare), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(page, &move);
        QCOMPARE(w->lbMessage->text(), QString());
        // An empty hint leaves no accessible name behind.
        QVERIFY(w->lbMessage->accessibleName().isEmpty());

        // So does the bare surface beside the controls of the operation, below the last one.
        QApplication::sendEvent(remSpace, &enter);
        QWidget* panel = w->advanced1Tab->panel;
        // Two pixels in from the panel's left edge near its bottom, below its last control.
        const QPoint belowAll(2, panel->height() - 2);
        QVERIFY(!panel->childAt(belowAll));
        QMouseEvent overPanel(QEvent::MouseMove, belowAll, panel->mapToGlobal(belowAll),
                              Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(panel, &overPanel);
        QCOMPARE(w->lbMessage->text(), QString());
    }

    // Each widget is looked up by object name and must exist, and its accessible name is compared
    // with the expected text.
    void accessibleNames() {
        TempTree tree;
        Main* w = Start(tree.path());
        QVERIFY(w);
        w->show();
        const QHash<QString, QString> expected{
            {"Drive1", "Drive"},
            {"Dir1", "Directory"},
            {"cbFileMask", "File Mask"},
            {"lstFile(0)", "Old Name"},
            {"lstFile(1)", "Old Name"},
            {"cmdDeselectAll", "Clear Selection"},
            {"cmdReload", "Refresh <<--------"},
            {"optRename(0)", "All Files"},
            {"optRename(5)", "Selected Files Only"},
            {"chkSubdirs(1)", "Include Files Within Subdirs"},
            {"chkDirRename", "Directory Rename"},
            {"cmdRemSpace", "Remove Spaces"},
            {"lstUndo", "Operations"},
            {"txtErrors", "Errors"},
            {"cmdUndo", "Undo"},
            {"cmdViewLog", "View Log File"},
            {"cmdClearFile", "Clear Log"},
            {"chkLogging", "Log all renames (enable for undos)"},
        };
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            auto* widget = w->findChild<QWidget*>(it.key());
            QVERIFY2(widget, qPrintable(it.key()));
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(accessible);
            if (qobject_cast<QComboBox*>(widget)) {
                // On Linux Qt reads out a combo box's text as its name and its label through
                // the "labelled by" relation.
                QCOMPARE(widget->accessibleName(), it.value());
                // Exactly one label must point at the combo box, and it carries the same text.
                const auto labels = accessible->relations(QAccessible::Label);
                QCOMPARE(labels.size(), 1);
                QCOMPARE(labels.first().first->text(QAccessible::Name), it.value());
            } else {
                QCOMPARE(accessible->text(QAccessible::Name), it.value());
            }
        }
        // The hint line and the mask echo are read by their current text.
        w->lbMessage->setText("now");
        QCOMPARE(QAccessible::queryAccessibleInterface(w->lbMessage)->text(QAccessible::Name),
                 QStringLiteral("now"));
        QCOMPARE(QAccessible::queryAccessibleInterface(w->lbMask)->text(QAccessible::Name),
                 QStringLiteral("(*.*)"));
    }

    // View Log creates an empty log when there is none and hands its file URL to the desktop.
    void viewLogCreatesTheLogAndOpensIt() {
        QFile::remove(LogFilePath());
        TempTree tree;
        Main* w = Start(tree.path());
        QVERIFY(w);
        UrlCatcher catcher;
        // The catcher's open slot receives file URLs in place of the desktop's handler, so nothing
        // opens during the test. The handler is removed again straight after.
        QDesktopServices::setUrlHandler("file", &catcher, "open");
        w->logTab->findChild<QPushButton*>("cmdViewLog")->click();
        QDesktopServices::unsetUrlHandler("file");
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(LogFilePath())});
        QVERIFY(QFileInfo::exists(LogFilePath()));
        // The created log is empty.
        QCOMPARE(QFileInfo(LogFilePath()).size(), 0);
    }

    // A log that cannot be created is told and nothing opens; a log that exists is opened as it
    // is, whatever would stop its creation.
    void viewLogThatCannotBeCreated() {
        // The test starts with no log, so viewing has to create one.
        QFile::remove(LogFilePath());
        TempTree tree;
        Main* w = Start(tree.path());
        QVERIFY(w);
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler("file", &catcher, "open");
        // The guard clears the armed fault and removes the handler on every way out, including an
        // early return from a failed QCOMPARE.
        const auto restore = qScopeGuard([] {
            platform::faults::Clear();
            QDesktopServices::unsetUrlHandler("file");
        });
        // Makes opening the log fail with EACCES.
        platform::faults::Arm(platform::faults::Call::LogOpen, 1, EACCES);
        Shown shown;
        testing::AnswerMessage(w, &shown);
        w->logTab->findChild<QPushButton*>("cmdViewLog")->click();
        QCOMPARE(shown.count, 1);
        QCOMPARE(shown.icon, QMessageBox::Warning);
        QCOMPARE(shown.text, "The rename log " + LogFilePath() +
                                 " cannot be created: " + qt_error_string(EACCES) + ".");
        // After the failure nothing is opened and no file is left behind.
        QVERIFY(catcher.opened.isEmpty());
        QVERIFY(!QFileInfo::exists(LogFilePath()));

        QDir().mkpath(QFileInfo(LogFilePath()).absolutePath());
        // An existing log, in the same shape as the one in the clear test below.
        testing::WriteFile(LogFilePath(), "</x/> t\r\n|\r\n");
        platform::faults::Arm(platform::faults::Call::LogOpen, 1, EACCES);
        w->logTab->findChild<QPushButton*>("cmdViewLog")->click();
        // The armed fault does not stop an existing log from being opened, and its bytes are left
        // as they were.
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(LogFilePath())});
        QCOMPARE(testing::ReadFile(LogFilePath()), QByteArray("</x/> t\r\n|\r\n"));
    }

    // "Clear Log" asks first; only Yes empties the list and the file.
    void clearLogEmptiesListAndFile_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes: cleared") << true;
        QTest::newRow("no: kept") << false;
    }
    void clearLogEmptiesListAndFile() {
        QFETCH(bool, yes);
        // The log holds two operations, each made of a header line with its directory and time,
        // its renames, and a closing "|". The first operation has one rename and the second has
        // none.
        const QByteArray text =
            "</data/x/> 1/2/26 10:00:00\r\na b >> ab\r\n|\r\n</data/y/> 1/2/26 10:00:01\r\n|\r\n";
        QDir().mkpath(QFileInfo(LogFilePath()).absolutePath());
        QFile log(LogFilePath());
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write(text);
        log.close();
        TempTree tree;
        Main* w = Start(tree.path());
        QVERIFY(w);
        // Both operations are listed by their header lines.
        QCOMPARE(w->logTab->lstUndo->count(), 2);
        QCOMPARE(w->logTab->lstUndo->item(1)->text(), QStringLiteral("</data/y/> 1/2/26 10:00:01"));
        QString asked;
        QMessageBox::StandardButton byDefault = QMessageBox::NoButton;
        // Answers the confirmation when it comes up: records its text and its default button, then
        // clicks Yes or No as the row asks.
        testing::OnNextModal(w, [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box) return;
            asked = box->text();
            byDefault = box->standardButton(box->defaultButton());
            box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        w->logTab->findChild<QPushButton*>("cmdClearFile")->click();
        QCOMPARE(asked, QStringLiteral("Clear the rename log? The 2 operation(s) in it can no "
                                       "longer be undone."));
        // No is the default, so Enter alone keeps the log.
        QCOMPARE(byDefault, QMessageBox::No);
        QCOMPARE(w->logTab->lstUndo->count(), yes ? 0 : 2);
        // Yes leaves the file holding only a CRLF; No keeps every byte.
        QCOMPARE(testing::ReadFile(LogFilePath()), yes ? QByteArray("\r\n") : text);
        if (yes) w->logTab->findChild<QPushButton*>("cmdUndo")->click();  // nothing to undo
    }

    // Values written under a key are read back, also after the key is closed and opened again.
    void registryRoundTrip() {
        cRegistry reg;
        reg.CreateKey(HKEY_CURRENT_USER, "Software\\Quorvel\\Test");
        // "=" and ";", which mean something in an ini file, must survive the round trip.
        reg.SetValue("Name", "value with = and ;");
        // The empty name is the key's default value.
        reg.SetValue("", "the default");
        QCOMPARE(reg.GetValue("Name"), QStringLiteral("value with = and ;"));
        QCOMPARE(reg.GetValue(""), QStringLiteral("the default"));
        // A value never written reads as an empty string.
        QCOMPARE(reg.GetValue("Missing"), QString());
        reg.CloseKey();
        reg.CreateKey(HKEY_CURRENT_USER, "Software\\Quorvel\\Test");
        QCOMPARE(reg.GetValue("Name"), QStringLiteral("value with = and ;"));
        // Another key holds values of its own.
        reg.CreateKey(HKEY_CURRENT_USER, "Software\\Quorvel\\Other");
        QCOMPARE(reg.GetValue("Name"), QString());
        reg.CloseKey();
        // A key that cannot be opened reads empty and ignores writes.
        reg.CreateKey(HKEY_CLASSES_ROOT, "Directory\\shell\\Quorvel\\command");
        reg.SetValue("", "x");
        QCOMPARE(reg.GetValue(""), QString());
        // Keys under "Software\\Quorvel" map to the same file the settings use.
        QCOMPARE(RegistryFilePath("Software\\Quorvel"),
                 QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + "/Quorvel/Quorvel.conf");
    }
};

// Builds the application object the widgets need and runs each private slot as a test.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
