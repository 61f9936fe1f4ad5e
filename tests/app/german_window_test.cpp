// The window started in German: the tab captions, the buttons and their hints, a message, the
// preview and a count with its plural forms come from the German catalogs, Qt's own buttons
// included; once the translators are gone, a new window is English again.
#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "app/advanced1_tab.h"
#include "window_test_support.h"

using testing::TempTree;

namespace {

// Gathers every tab caption in index order, mnemonic ampersands included, so the whole set is
// checked with one QCOMPARE.
QStringList TabCaptions(Main* w) {
    QStringList captions;
    for (int i = 0; i < w->SSTab->count(); ++i) captions.append(w->SSTab->tabText(i));
    return captions;
}

// What the next question showed; answered with No.
struct Asked {
    QString text;
    QString yes;
    QString no;
};

// Sets up a one-shot handler for the next modal window. Any window that is not a QMessageBox is
// ignored, which leaves asked unchanged. The text and both button captions are read before No is
// clicked, because the click closes the box.
void AnswerNo(QObject* owner, Asked* asked) {
    testing::OnNextModal(owner, [asked](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) return;
        asked->text = box->text();
        asked->yes = box->button(QMessageBox::Yes)->text();
        asked->no = box->button(QMessageBox::No)->text();
        box->button(QMessageBox::No)->click();
    });
}

// What the next preview showed of its own words; answered with its first button.
struct PreviewWords {
    QStringList labels;
    QString continueButton;
    QString cancelButton;
    QStringList newNames;
};

// Takes the texts of the visible labels only, so hidden labels do not affect the contains checks.
// It then clicks Command1, the button the test expects to continue the rename. The new names are
// split on newlines, so one file gives a one-element list.
void ContinueGermanPreview(QObject* owner, PreviewWords* seen) {
    testing::OnNextModal(owner, [seen](QWidget* modal) {
        auto* preview = qobject_cast<Preview*>(modal);
        if (!preview) return;
        for (const QLabel* label : preview->findChildren<QLabel*>())
            if (label->isVisible()) seen->labels.append(label->text());
        seen->continueButton = preview->Command1->text();
        seen->cancelButton = preview->Command2->text();
        seen->newNames = preview->Text1->toPlainText().split(QLatin1Char('\n'));
        preview->Command1->click();
    });
}

}  // namespace

// WindowFixture supplies window_ and CloseWindow, and cleanup closes the window after every test
// so the next test starts a new one.
class GermanWindowTest : public QObject, private testing::WindowFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { testing::UseTemporaryHome(); }
    void cleanup() { CloseWindow(); }

    void windowSpeaksGerman() {
        testing::GermanTexts german;
        // If the German catalogs fail to load, every later comparison would fail on English texts,
        // so the test stops here.
        QVERIFY(german.loaded());
        TempTree tree;
        tree.Create({"mein Urlaub.jpg"});
        Main* w = testing::StartShownWindow(&window_, tree.path(), 1);
        QVERIFY(w);
        QVERIFY(!w->Log().Clear([] { return true; }));
        w->logTab->LoadUndoList();

        QCOMPARE(TabCaptions(w), (QStringList{"&Einfach", "Erweitert &1", "Erweitert &2", "&Mp3",
                                              "Mus&ter", "&Protokoll/Rückgängig"}));
        QCOMPARE(w->advanced1Tab->cmdRemSpace->text(), QStringLiteral("&Leerzeichen entfernen"));
        testing::CheckNameAndHint(w, "cmdRemSpace", "Leerzeichen entfernen",
                                  "[Meine alte Datei.zip] in [MeinealteDatei.zip] umbenennen");

        // "Selected Files Only" with nothing selected.
        w->optRename[1]->setChecked(true);
        // With optRename[1] checked and nothing selected, the click must show exactly one message,
        // with the German text and the program's title.
        testing::Shown shown;
        testing::AnswerMessage(this, &shown);
        w->advanced1Tab->cmdRemSpace->click();
        QCOMPARE(shown.count, 1);
        QCOMPARE(shown.text, QStringLiteral("Keine Dateien ausgewählt."));
        QCOMPARE(shown.title, QStringLiteral("Quorvel"));

        // A batch: the preview's own words in German, and the rename done.
        w->optRename[0]->setChecked(true);
        PreviewWords seen;
        // The handler is armed before the click because the preview opens, and blocks, inside the
        // click.
        ContinueGermanPreview(this, &seen);
        w->advanced1Tab->cmdRemSpace->click();
        QCOMPARE(seen.continueButton, QStringLiteral("&Weiter..."));
        QCOMPARE(seen.cancelButton, QStringLiteral("&Abbrechen"));
        QVERIFY2(seen.labels.contains(QStringLiteral("Alter Name")) &&
                     seen.labels.contains(QStringLiteral("Neuer Name")) &&
                     seen.labels.contains(QStringLiteral("Zeigt höchstens die ersten 100 Dateien")),
                 qPrintable(seen.labels.join(QLatin1String(" | "))));
        // Removing the space from "mein Urlaub.jpg" gives "meinUrlaub.jpg", both in the preview
        // and on disk after continuing.
        QCOMPARE(seen.newNames, QStringList{"meinUrlaub.jpg"});
        QCOMPARE(tree.Entries(), QStringList{"meinUrlaub.jpg"});

        // The question before the log is cleared counts its operations: one, then two.
        w->SSTab->setCurrentWidget(w->logTab);
        Asked asked;
        AnswerNo(this, &asked);
        // The log holds one operation at this point, so the question must use the singular
        // "Vorgang". The second rename below raises it to "2 Vorgänge", which checks the plural
        // form.
        w->logTab->cmdClearFile->click();
        QCOMPARE(asked.text,
                 QStringLiteral("Das Umbenennungsprotokoll leeren? 1 Vorgang darin kann "
                                "danach nicht mehr rückgängig gemacht werden."));
        // Qt's own buttons speak German too.
        QCOMPARE(asked.yes, QStringLiteral("&Ja"));
        QCOMPARE(asked.no, QStringLiteral("&Nein"));

        tree.Create({"neue Datei.txt"});
        w->SSTab->setCurrentWidget(w->advanced1Tab);
        PreviewWords second;
        ContinueGermanPreview(this, &second);
        w->advanced1Tab->cmdRemSpace->click();
        // "meinUrlaub.jpg" has no space left, so only the new file is renamed and the preview
        // lists a single name.
        QCOMPARE(second.newNames, QStringList{"neueDatei.txt"});
        w->SSTab->setCurrentWidget(w->logTab);
        // The same asked is reused; the next box overwrites each of its fields.
        AnswerNo(this, &asked);
        w->logTab->cmdClearFile->click();
        QCOMPARE(asked.text, QStringLiteral("Das Umbenennungsprotokoll leeren? 2 Vorgänge darin "
                                            "können danach nicht mehr rückgängig gemacht werden."));
        // Answering No leaves the log as it was, so both rename operations remain in the undo
        // list.
        QCOMPARE(w->logTab->lstUndo->count(), 2);
    }

    void englishOnceTheTranslatorsAreGone() {
        {
            // The German translators are destroyed when this block ends, so the window started
            // below must fall back to English.
            testing::GermanTexts german;
            QVERIFY(german.loaded());
        }
        TempTree tree;
        tree.Create({"a.txt"});
        Main* w = testing::StartShownWindow(&window_, tree.path(), 1);
        QVERIFY(w);
        QCOMPARE(TabCaptions(w), (QStringList{"&Simple", "&Advanced 1", "&Adv 2", "&Mp3",
                                              "Pa&ttern", "&Log/Undo"}));
        QCOMPARE(w->advanced1Tab->cmdRemSpace->text(), QStringLiteral("&Remove Spaces"));
        w->optRename[1]->setChecked(true);
        testing::Shown shown;
        testing::AnswerMessage(this, &shown);
        w->advanced1Tab->cmdRemSpace->click();
        QCOMPARE(shown.text, QStringLiteral("No files selected."));
    }
};

// QTEST_MAIN is used, unlike the GUI-less desktop entry test, because these tests show real
// widgets.
QTEST_MAIN(GermanWindowTest)
#include "german_window_test.moc"
