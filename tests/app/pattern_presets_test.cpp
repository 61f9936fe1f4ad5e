// The presets of the "Pa&ttern" tab: choosing one fills the pattern and the order; Save asks for
// a name and before it replaces one; Delete asks first; a damaged store is told once and kept.
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "app/pattern_tab.h"
#include "core/pattern/presets.h"
#include "window_test_support.h"

using testing::Shown;
using testing::TempTree;

namespace {

// Tab index of the Pattern tab, used for both the StartWindow and SSTab calls.
constexpr int kPatternTab = 4;

// Lists the box's item texts in display order.
QStringList Items(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items.append(box->itemText(i));
    return items;
}

// Types `name` into the next name dialog and accepts it; `then` is set up to answer what opens
// after it.
void AnswerName(QObject* owner, const QString& name, std::function<void()> then = {}) {
    // then runs before accept. That way the handler for what opens next is in place before this
    // dialog closes. Set up afterwards, it would miss the question or message that opens at once.
    testing::OnNextModal(owner, [name, then](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("dlgPresetName"));
        dialog->setTextValue(name);
        if (then) then();
        dialog->accept();
    });
}

// Answers the next question with `button`, recording its text in `shown`.
void AnswerQuestion(QObject* owner, QMessageBox::StandardButton button, Shown* shown) {
    // Counts each question answered, so one Shown can follow several in turn.
    testing::OnNextModal(owner, [button, shown](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        shown->text = box->text();
        ++shown->count;
        box->button(button)->click();
    });
}

}  // namespace

class PatternPresetsTest : public QObject, private testing::WindowFixture {
    Q_OBJECT

  private:
    PatternTab* Tab() const { return window_->patternTab; }
    // A store that fails to load reads as no presets.
    std::vector<Preset> Stored() const { return PresetStore().Load().value_or({}); }

  private slots:
    void initTestCase() { testing::UseTemporaryHome(); }
    void init() { QFile::remove(PresetsFilePath()); }
    void cleanup() { CloseWindow(); }

    // Two presets are written through the store before the window starts, so the box loads them.
    // It lists them by name with none chosen, and Delete stays off until one is chosen.
    void chooseSaveReplaceDelete() {
        const PresetStore store;
        QVERIFY(!store.Save({"dated", {"{taken:%Y} {n}", PatternOrder::Taken, Companions::On}})
                     .failure());
        QVERIFY(!store.Save({"plain", {"{n:3}", PatternOrder::Name, Companions::Off}}).failure());
        TempTree tree;
        Main* w = testing::StartShownWindow(&window_, tree.path(), kPatternTab);
        QVERIFY(w);
        QComboBox* box = Tab()->cboPreset;
        QCOMPARE(Items(box), (QStringList{"dated", "plain"}));
        QCOMPARE(box->currentIndex(), -1);
        QVERIFY(!Tab()->cmdPresetDelete->isEnabled());

        // Chosen from the keyboard: the pattern and the order follow.
        box->setFocus();
        // From no choice, Down picks the first item, and the pattern and order follow at once.
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->currentText(), QStringLiteral("dated"));
        QCOMPARE(Tab()->txtPattern->text(), QStringLiteral("{taken:%Y} {n}"));
        QCOMPARE(Tab()->cboOrder->currentText(), QStringLiteral("Date taken"));
        QVERIFY(Tab()->cmdPresetDelete->isEnabled());

        // Saved under a new name, the companion choice of the preset it came from kept.
        Tab()->txtPattern->setText("{taken:%Y%m} {n:2}");
        // The name is stored trimmed. Because "by month" sorts ahead of "dated", it is listed
        // first and becomes the current item.
        AnswerName(w, "  by month ");
        Tab()->cmdPresetSave->click();
        QCOMPARE(FindPreset(Stored(), "by month"),
                 (Preset{"by month", {"{taken:%Y%m} {n:2}", PatternOrder::Taken, Companions::On}}));
        QCOMPARE(Items(box), (QStringList{"by month", "dated", "plain"}));
        QCOMPARE(box->currentText(), QStringLiteral("by month"));

        // An existing name: asked first; No keeps it, Yes replaces it.
        Tab()->cboOrder->setCurrentIndex(2);
        Shown asked;
        // Answering No leaves the stored "plain" with its first pattern.
        AnswerName(w, "plain", [&] { AnswerQuestion(w, QMessageBox::No, &asked); });
        Tab()->cmdPresetSave->click();
        QCOMPARE(asked.text,
                 QStringLiteral("A preset named \"plain\" is there already. Replace it?"));
        QCOMPARE(FindPreset(Stored(), "plain")->choice.pattern, QStringLiteral("{n:3}"));
        // The second question also goes into asked, so its count reaches 2. Yes stores the current
        // pattern and order under "plain", with Companions::On.
        AnswerName(w, "plain", [&] { AnswerQuestion(w, QMessageBox::Yes, &asked); });
        Tab()->cmdPresetSave->click();
        QCOMPARE(asked.count, 2);
        QCOMPARE(FindPreset(Stored(), "plain")->choice,
                 (PatternChoice{"{taken:%Y%m} {n:2}", PatternOrder::Modified, Companions::On}));

        // Delete asks first; No keeps it, Yes deletes the chosen one.
        QCOMPARE(box->currentText(), QStringLiteral("plain"));
        // The same preset is asked about twice. No leaves all three stored; Yes removes it, clears
        // the choice and turns Delete off again.
        Shown deleting;
        AnswerQuestion(w, QMessageBox::No, &deleting);
        Tab()->cmdPresetDelete->click();
        QCOMPARE(deleting.text, QStringLiteral("Delete the preset \"plain\"?"));
        QCOMPARE(Stored().size(), size_t(3));
        AnswerQuestion(w, QMessageBox::Yes, &deleting);
        Tab()->cmdPresetDelete->click();
        QCOMPARE(Items(box), (QStringList{"by month", "dated"}));
        QCOMPARE(box->currentIndex(), -1);
        QVERIFY(!Tab()->cmdPresetDelete->isEnabled());
        QCOMPARE(Stored().size(), size_t(2));
    }

    // A pattern with an unknown token is refused with a message, and the presets file is not
    // created.
    void patternThatDoesNotParseIsNotSaved() {
        TempTree tree;
        Main* w = testing::StartShownWindow(&window_, tree.path(), kPatternTab);
        QVERIFY(w);
        Tab()->txtPattern->setText("{date}");
        Shown shown;
        testing::AnswerMessage(w, &shown);
        Tab()->cmdPresetSave->click();
        QCOMPARE(shown.text,
                 QStringLiteral("The pattern cannot be saved as a preset: unknown token {date}."));
        QVERIFY(!QFile::exists(PresetsFilePath()));
    }

    // Told when the tab is first shown, not again on the next showing; Save refuses with the same
    // words; the file stays as it was.
    void damagedStoreToldOnceAndKept() {
        // Entry 1 has a name but no pattern, and the message names it by number and name.
        const QByteArray damaged = "{\"presets\": [{\"name\": \"a\"}]}";
        testing::WriteFile(PresetsFilePath(), damaged);
        const QString told = QStringLiteral(
                                 "The presets file %1 is damaged: entry 1 (a) has no pattern. It "
                                 "is left as it is; mend it, or move it away to start a new one.")
                                 .arg(PresetsFilePath());
        TempTree tree;
        Shown shown;
        // The window is started unshown, and the answer is set up before show. The damage message
        // appears only when the tab is first shown.
        testing::StartWindow(&window_, tree.path(), kPatternTab);
        testing::AnswerMessage(window_.get(), &shown);
        window_->show();
        QTRY_COMPARE(shown.count, 1);
        QCOMPARE(shown.text, told);
        QCOMPARE(Tab()->cboPreset->count(), 0);
        // Leaving the tab and coming back does not repeat the message.
        window_->SSTab->setCurrentIndex(0);
        window_->SSTab->setCurrentIndex(kPatternTab);
        QTest::qWait(50);
        QCOMPARE(shown.count, 1);

        // After the name is given, Save gives the same damage message. The file stays byte for
        // byte as it was.
        AnswerName(window_.get(), "b", [&] { testing::AnswerMessage(window_.get(), &shown); });
        Tab()->cmdPresetSave->click();
        QCOMPARE(shown.count, 2);
        QCOMPARE(shown.text, told);
        QCOMPARE(testing::ReadFile(PresetsFilePath()), damaged);
    }

    // Same check as the Mp3 tab: object name, accessible name, then hint.
    void namesAndHints_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hint");
        QTest::newRow("save") << "cmdPresetSave"
                              << "Save..."
                              << "Keep the pattern and its order as a preset, under a name you "
                                 "give";
        QTest::newRow("delete") << "cmdPresetDelete"
                                << "Delete"
                                << "Delete the chosen preset";
    }
    void namesAndHints() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, hint);
        TempTree tree;
        QVERIFY(testing::StartWindow(&window_, tree.path(), kPatternTab));
        testing::CheckNameAndHint(window_.get(), control, name, hint);
    }

    // The box is named by its label, which takes it with Alt+E.
    void presetBoxLabelledAndReachable() {
        TempTree tree;
        Main* w = testing::StartShownWindow(&window_, tree.path(), kPatternTab);
        QVERIFY(w);
        QCOMPARE(Tab()->cboPreset->accessibleName(), QStringLiteral("Preset"));
        Tab()->txtPattern->setFocus();
        // Alt+E moves the focus from the pattern to the preset box through its label.
        QTest::keyClick(w, Qt::Key_E, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), Tab()->cboPreset);
        // The pointer entering the box shows its hint in lbMessage.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(Tab()->cboPreset, &enter);
        QCOMPARE(w->lbMessage->text(),
                 QStringLiteral("Fill in the pattern and its order kept under this name"));
    }
};

// Runs the slots of PatternPresetsTest as a standalone test program.
QTEST_MAIN(PatternPresetsTest)
#include "pattern_presets_test.moc"
