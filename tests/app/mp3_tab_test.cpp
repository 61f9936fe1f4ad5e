// The "&Mp3" tab: swap and bracket through the preview, the separator box and its filter, rename
// from the ID3v1 tag and set the tag from the name, directory mode, the messages, and the names
// and hints of the tab's controls.
#include "app/mp3_tab.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "app/log_tab.h"
#include "app/preview.h"
#include "core/run/rename_log.h"
#include "support/mpeg_audio.h"
#include "window_test_support.h"

using testing::Shown;
using testing::TempTree;

namespace {

using testing::ContinuePreview;
using testing::Previewed;

// A little audio and a tag: "TAG", title and artist NUL-filled, then album to genre.
QByteArray Tagged(const QByteArray& title, const QByteArray& artist) {
    // The tag is 128 bytes at the end of the file: 3 for "TAG", 30 for the title, 30 for the
    // artist, and 65 for the rest. So the title starts 125 bytes before the end and the artist 95
    // bytes before it. The title and artist are padded with NUL; album to genre are padded with
    // 0x07.
    return testing::MpegFrames() + "TAG" + title.leftJustified(30, '\0') +
           artist.leftJustified(30, '\0') + QByteArray("Album").leftJustified(65, '\x07');
}

using testing::WriteFile;

}  // namespace

// Each slot builds its own window on a fresh TempTree. The fixture holds that window in window_
// and gives LogFilePath, Errors and CloseWindow.
class Mp3TabTest : public QObject, private testing::WindowFixture {
    Q_OBJECT

  private:
    // The third argument picks the tab the window opens on; the Pattern tests pass 4 in the same
    // place.
    Main* Start(const TempTree& tree) { return testing::StartWindow(&window_, tree.path(), 3); }
    // Finds the button by object name, with the index in the name where there is a pair, as in
    // "cmdBracket(0)".
    void Click(const QString& name) { window_->findChild<QPushButton*>(name)->click(); }
    QLineEdit* Separator() const { return window_->findChild<QLineEdit*>("txtSeparator"); }

  private slots:
    // Runs once for the whole case, before any window is built.
    void initTestCase() { testing::UseTemporaryHome(); }
    // Each test then sees only the log its own run wrote, or no log at all.
    void init() { QFile::remove(LogFilePath()); }
    // Closing the window after every slot keeps a window or an open box from one test out of the
    // next.
    void cleanup() { CloseWindow(); }

    // With " - ", a name is split at its first separator and the extension stays outside the swap.
    // So "a - b - c.mp3" has left side "a" and right side "b - c", and swaps to "b - c - a.mp3".
    // "plain-name.mp3" has no separator, so it is left out of the preview and keeps its name. The
    // last row shows the match is case-sensitive. "ab" is passed over, the split falls at "AB",
    // and "xab-y" and "-z" change places.
    void swapAndBracket_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("previewOld");
        QTest::addColumn<QString>("previewNew");
        QTest::addColumn<QStringList>("after");

        const QStringList files{"artist - title.mp3", "a - b - c.mp3", "plain-name.mp3"};
        QTest::newRow("swap") << "cmdSwap"
                              << " - " << files
                              << QStringList{"a - b - c.mp3", "artist - title.mp3"}
                              << "b - c - a.mp3\ntitle - artist.mp3"
                              << QStringList{"b - c - a.mp3", "plain-name.mp3",
                                             "title - artist.mp3"};
        QTest::newRow("bracket left")
            << "cmdBracket(0)"
            << " - " << QStringList{"artist - title.mp3"} << QStringList{"artist - title.mp3"}
            << "(artist) - title.mp3" << QStringList{"(artist) - title.mp3"};
        QTest::newRow("bracket right")
            << "cmdBracket(1)"
            << " - " << QStringList{"artist - title.mp3"} << QStringList{"artist - title.mp3"}
            << "artist - (title).mp3" << QStringList{"artist - (title).mp3"};
        QTest::newRow("changed separator, exact case")
            << "cmdSwap"
            << "AB" << QStringList{"xab-yAB-z.txt"} << QStringList{"xab-yAB-z.txt"}
            << "-zABxab-y.txt" << QStringList{"-zABxab-y.txt"};
    }
    // The preview shows only the names that change, one per line in newText, and is accepted so
    // the renames run.
    void swapAndBracket() {
        QFETCH(QString, button);
        QFETCH(QString, separator);
        QFETCH(QStringList, files);
        QFETCH(QStringList, previewOld);
        QFETCH(QString, previewNew);
        QFETCH(QStringList, after);
        TempTree tree;
        tree.Create(files);
        QVERIFY(Start(tree));
        Separator()->setText(separator);
        Previewed seen;
        ContinuePreview(window_.get(), &seen);
        Click(button);
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.oldNames, previewOld);
        QCOMPARE(seen.newText, previewNew);
        QCOMPARE(tree.Entries(), after);
        // After a run, the rename log ends with a line that closes on "|" and CRLF.
        QVERIFY(testing::ReadFile(LogFilePath()).endsWith("|\r\n"));
    }

    // "artist-title.mp3" has no spaces around its dash. In "song.a - b" the separator is only in
    // the extension. Neither counts, so nothing is renamed and one message says so.
    void withoutTheSeparatorNothingToDo() {
        TempTree tree;
        tree.Create({"artist-title.mp3", "song.a - b"});
        QVERIFY(Start(tree));
        Shown shown;
        testing::AnswerMessage(window_.get(), &shown);
        Click("cmdSwap");
        QCOMPARE(shown.count, 1);
        QCOMPARE(shown.text, QStringLiteral("None of the file(s) required rename."));
        QCOMPARE(tree.Entries(), (QStringList{"artist-title.mp3", "song.a - b"}));
    }

    // The box starts as " - " and holds at most 15 characters.
    void separatorBox() {
        TempTree tree;
        QVERIFY(Start(tree));
        QLineEdit* box = Separator();
        QCOMPARE(box->text(), QStringLiteral(" - "));
        QCOMPARE(box->maxLength(), 15);
        box->clear();
        // The characters not allowed in a file name are dropped as they are typed. Letters, space,
        // dash, dot, comma and é get through.
        QTest::keyClicks(box, QStringLiteral("a/\\:*?\"<>|b -.,"));
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_Eacute, QStringLiteral("é"), {});
        QCOMPARE(box->text(), QStringLiteral("ab -.,é"));
        // The clipboard shortcut passes, and what it pastes is not examined.
        QGuiApplication::clipboard()->setText(QStringLiteral("|"));
        // Ctrl+V is let through without filtering, so a "|" can still land in the box that way.
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->text(), QStringLiteral("ab -.,é|"));
    }

    void renameFromTag_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("newName");
        QTest::newRow("Title - Artist") << "cmdID3Rename(0)"
                                        << "Song - Band.mp3";
        QTest::newRow("Artist - Title") << "cmdID3Rename(1)"
                                        << "Band - Song.mp3";
    }
    // "untagged.mp3" has no "TAG" block, and "no artist.mp3" has an empty artist. Both are skipped
    // quietly. Only "short.mp3" is 3 bytes, below the 128 a tag needs, and is reported.
    void renameFromTag() {
        QFETCH(QString, button);
        QFETCH(QString, newName);
        TempTree tree;
        WriteFile(tree.path() + "track01.mp3", Tagged("Song", "Band"));
        WriteFile(tree.path() + "untagged.mp3", QByteArray(200, 'x'));
        WriteFile(tree.path() + "no artist.mp3", Tagged("Song", ""));
        WriteFile(tree.path() + "short.mp3", "ID3");
        QVERIFY(Start(tree));
        Previewed seen;
        ContinuePreview(window_.get(), &seen);
        Click(button);
        // The file that cannot hold a tag comes first in the preview, with no new name.
        QCOMPARE(seen.oldNames, (QStringList{"short.mp3", "track01.mp3"}));
        // The empty first line is the new-name slot of "short.mp3".
        QCOMPARE(seen.newText, "\n" + newName);
        QCOMPARE(tree.Entries(),
                 (QStringList{newName, "no artist.mp3", "short.mp3", "untagged.mp3"}));
        // A file that cannot hold a tag is named in the Errors box; the run went on.
        QCOMPARE(Errors(), QStringLiteral("short.mp3 *file is shorter than 128 bytes\n"));
    }

    void setTagFromName_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QByteArray>("title");
        QTest::addColumn<QByteArray>("artist");
        QTest::newRow("Title - Artist")
            << "cmdSetID3(0)" << QByteArray("Song") << QByteArray("Band");
        QTest::newRow("Artist - Title")
            << "cmdSetID3(1)" << QByteArray("Band") << QByteArray("Song");
    }
    // Both files start with the same tag. Only the name with both sides around " - " gets new
    // fields; "Song.mp3" stays byte for byte as it was.
    void setTagFromName() {
        QFETCH(QString, button);
        QFETCH(QByteArray, title);
        QFETCH(QByteArray, artist);
        TempTree tree;
        const QByteArray old = Tagged("Old", "Older");
        WriteFile(tree.path() + "Song - Band.mp3", old);
        WriteFile(tree.path() + "Song.mp3", old);
        QVERIFY(Start(tree));
        Click(button);  // no message: a box left open would fail the next test

        QByteArray expected = old;
        // The title begins 125 bytes before the end, and title plus artist take 60 bytes. Setting
        // pads with spaces, unlike the NUL padding in Tagged.
        expected.replace(old.size() - 125, 60,
                         title.leftJustified(30, ' ') + artist.leftJustified(30, ' '));
        QCOMPARE(testing::ReadFile(tree.path() + "Song - Band.mp3"), expected);
        QCOMPARE(testing::ReadFile(tree.path() + "Song.mp3"), old);
        QCOMPARE(Errors(), QString());
        // Setting tags renames nothing, so it writes no rename log.
        QVERIFY(!QFileInfo::exists(LogFilePath()));
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The rows differ in the message icon as well as the text: Information when there is no file,
    // Warning when the choice is selected-only but nothing is selected.
    void setTagMessages_data() {
        QTest::addColumn<bool>("selectedOnly");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("icon");
        QTest::newRow("no file") << false << "No file to set ID3v1 tags."
                                 << int(QMessageBox::Information);
        QTest::newRow("nothing selected")
            << true << "No files selected." << int(QMessageBox::Warning);
    }
    void setTagMessages() {
        QFETCH(bool, selectedOnly);
        QFETCH(QString, text);
        QFETCH(int, icon);
        TempTree tree;
        if (selectedOnly) tree.Create({"a - b.mp3"});
        QVERIFY(Start(tree));
        // Clicks the sixth optRename option, which the row calls selectedOnly. The one file then
        // goes unselected.
        if (selectedOnly) window_->optRename[5]->click();
        Shown shown;
        testing::AnswerMessage(window_.get(), &shown);
        Click("cmdSetID3(0)");
        QCOMPARE(shown.count, 1);
        QCOMPARE(shown.title, QStringLiteral("Quorvel"));
        QCOMPARE(shown.text, text);
        QCOMPARE(int(shown.icon), icon);
    }

    // With chkDirRename on, none of the four tag buttons renames, writes a tag or a log, or opens
    // any box.
    void tagButtonsDoNothingInDirectoryMode() {
        TempTree tree;
        tree.Create({"Song - Band/"});
        WriteFile(tree.path() + "track01.mp3", Tagged("Song", "Band"));
        WriteFile(tree.path() + "A - B.mp3", Tagged("Old", "Older"));
        QVERIFY(Start(tree));
        window_->findChild<QCheckBox*>("chkDirRename")->setChecked(true);
        Shown shown;
        testing::AnswerMessage(window_.get(), &shown);
        for (const char* name :
             {"cmdID3Rename(0)", "cmdID3Rename(1)", "cmdSetID3(0)", "cmdSetID3(1)"})
            Click(QLatin1String(name));
        // The box poll looks for a modal window for this long. A count of zero then shows that
        // none opened.
        QTest::qWait(50);  // long enough for the poll to see a window, had one opened
        QCOMPARE(shown.count, 0);
        QCOMPARE(tree.Entries(), (QStringList{"A - B.mp3", "Song - Band/", "track01.mp3"}));
        QCOMPARE(testing::ReadFile(tree.path() + "A - B.mp3"), Tagged("Old", "Older"));
        QVERIFY(!QFileInfo::exists(LogFilePath()));
    }

    // Each row gives a control's object name, then its accessible name and its hint; the separator
    // has no hint.
    void namesAndHints_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hint");
        QTest::newRow("separator") << "txtSeparator"
                                   << "Separator" << QString();
        QTest::newRow("swap")
            << "cmdSwap"
            << "Swap Title/Artist"
            << "Rename [artist - title.mp3] to [title - artist.mp3] and vice versa.";
        QTest::newRow("bracket left") << "cmdBracket(0)"
                                      << "Bracket Left Side"
                                      << "Rename title-artist.mp3 to (title)-artist.mp3";
        QTest::newRow("bracket right") << "cmdBracket(1)"
                                       << "Bracket Right Side"
                                       << "Rename title-artist.mp3 to title-(artist).mp3";
        QTest::newRow("set title first")
            << "cmdSetID3(0)"
            << "Set: Title - Artist"
            << "Use the left side of the filename for the Title field - right side for Artist";
        QTest::newRow("set artist first")
            << "cmdSetID3(1)"
            << "Set: Artist - Title"
            << "Use the left side of the filename for the Artist field - right side for Title";
        QTest::newRow("rename title first")
            << "cmdID3Rename(0)"
            << "Rename to: Title - Artist"
            << "Put Title field on the left side of the filename - Artist on the right";
        QTest::newRow("rename artist first")
            << "cmdID3Rename(1)"
            << "Rename to: Artist - Title"
            << "Put Artist field on the left side of the filename - Title on the right";
    }
    void namesAndHints() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, hint);
        TempTree tree;
        QVERIFY(Start(tree));
        testing::CheckNameAndHint(window_.get(), control, name, hint);
    }

    // The frames come in the order findChildren returns them.
    void tabCaptions() {
        TempTree tree;
        QVERIFY(Start(tree));
        auto* tab = window_->mp3Tab;
        QStringList frames;
        for (auto* box : tab->findChildren<QGroupBox*>()) frames.append(box->title());
        QCOMPARE(frames,
                 (QStringList{"Rename", "Set ID3v1 Tag From Filename", "Rename From ID3v1 Tag"}));
        QCOMPARE(tab->lbSkipNotice->text(),
                 QStringLiteral("A file will be skipped if it doesn't have both the 'Artist' and "
                                "the 'Title' field in the ID3v1 tag OR if it doesn't have the two "
                                "sides in the filename."));
    }
};

// Runs the slots of Mp3TabTest as a standalone test program.
QTEST_MAIN(Mp3TabTest)
#include "mp3_tab_test.moc"
