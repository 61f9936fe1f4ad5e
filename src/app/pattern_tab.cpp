/*
 * Builds the pattern section of the Pattern tab and keeps its presets, example and namer in step
 * with the controls. Typing into the pattern box reports parse problems at once and emits
 * liveRenamingChanged. ColumnNamer gives the namer for the column beside the file list, and
 * ColumnAnswered writes the example from that column's answer. The preset box is refilled from the
 * store when the tab is shown and after each choice, save or delete. Applying parses the pattern
 * again and passes the namer to the host's naming run.
 */
#include "app/pattern_tab.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "app/buddy_label.h"
#include "app/named_button.h"
#include "app/registry.h"
#include "app/rename_frame.h"
#include "app/tab_host.h"
#include "app/window_front_end.h"
#include "core/names/name_parts.h"
#include "core/pattern/pattern_tokens.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The example shows this many of the first targets.
constexpr qsizetype kExampleShown = 3;

// Where a filter goes when it is chosen from the menu: into the token that ends just before the
// cursor (before its "|" fallback, if it has one), else at the cursor.
qsizetype FilterPosition(const QString& pattern, qsizetype cursor) {
    // A cursor not just after '}' stays put. For example, '{name}' with the cursor at 6 finds '{'
    // at 0 and no '|', and returns 5, just inside the brace. With '{name|x}' and the cursor at 8,
    // it returns 5, just before the bar.
    if (cursor == 0 || pattern[cursor - 1] != QLatin1Char('}')) return cursor;
    const qsizetype open = pattern.lastIndexOf(QLatin1Char('{'), cursor - 1);
    // With no '{' before the cursor, or a '{' preceded by another '{', the filter goes at the
    // cursor.
    if (open < 0 || (open > 0 && pattern[open - 1] == QLatin1Char('{'))) return cursor;
    // The bar is searched from the open brace. A bar at or past the cursor fails the bar < cursor
    // test, giving cursor - 1.
    const qsizetype bar = pattern.indexOf(QLatin1Char('|'), open);
    return bar >= 0 && bar < cursor ? bar : cursor - 1;
}

}  // namespace

// Copy number 3 goes to the shared frame. The pattern box starts as '{name}' and takes at most 255
// characters.
PatternTab::PatternTab(TabHost& host, QWidget* parent) : OperationTab(3, host, parent) {
    QBoxLayout* section = AddSection(tr("Names From a Pattern"), QStringLiteral("fraPattern"));
    auto* grid = new QGridLayout;
    section->addLayout(grid);

    txtPattern = new QLineEdit(QStringLiteral("{name}"), this);
    txtPattern->setObjectName(QStringLiteral("txtPattern"));
    txtPattern->setMaxLength(255);
    cmdToken = NamedButton(tr("&Insert Token"), QStringLiteral("cmdToken"), this);
    auto* menu = new QMenu(cmdToken);
    menu->setObjectName(QStringLiteral("mnuToken"));
    for (const PatternToken& token : PatternTokens()) {
        for (const TokenMenuItem& item : token.menu) {
            // Only items with a caption are listed. Each action inserts its text at the cursor and
            // gives focus back to the box.
            if (!item.caption) continue;
            const QString text = QString::fromLatin1(item.text);
            QAction* action =
                menu->addAction(QStringLiteral("%1\t%2").arg(TokenCaption(item), text));
            action->setData(text);
            connect(action, &QAction::triggered, this, [this, text] {
                txtPattern->insert(text);
                txtPattern->setFocus();
            });
        }
    }
    menu->addSeparator();
    QMenu* filters = menu->addMenu(tr("&Filters"));
    filters->setObjectName(QStringLiteral("mnuFilter"));
    for (const PatternFilter& filter : PatternFilters()) {
        // The filter's menu text is '>' followed by its forms. The same text is stored as the
        // action's data.
        const QString text = QLatin1Char('>') + FilterForms(filter);
        QAction* action =
            filters->addAction(QStringLiteral("%1\t%2").arg(FilterCaption(filter), text));
        action->setData(text);
        connect(action, &QAction::triggered, this, [this, text] {
            // The cursor moves to FilterPosition first, so the filter lands inside the token just
            // before the cursor rather than after its closing brace.
            txtPattern->setCursorPosition(
                int(FilterPosition(txtPattern->text(), txtPattern->cursorPosition())));
            txtPattern->insert(text);
            txtPattern->setFocus();
        });
    }
    cmdToken->setMenu(menu);

    cboPreset = new QComboBox(this);
    cboPreset->setObjectName(QStringLiteral("cboPreset"));
    // A long name must not widen the panel.
    cboPreset->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboPreset->setMinimumContentsLength(6);
    cboPreset->setPlaceholderText(tr("(none)"));
    cmdPresetSave = NamedButton(tr("Sa&ve..."), QStringLiteral("cmdPresetSave"), this);
    cmdPresetDelete = NamedButton(tr("&Delete"), QStringLiteral("cmdPresetDelete"), this);
    // Delete starts disabled because no preset is chosen. LoadPresets and saving enable it once
    // one is.
    cmdPresetDelete->setEnabled(false);
    // The buttons stand under the box, so that the row does not widen the panel.
    auto* presetButtons = new QHBoxLayout;
    presetButtons->addStretch(1);
    presetButtons->addWidget(cmdPresetSave);
    presetButtons->addWidget(cmdPresetDelete);

    cboOrder = new QComboBox(this);
    cboOrder->setObjectName(QStringLiteral("cboOrder"));
    // This item order must match the indexes in Order and ShowChoice (0 Name, 1 Date taken, 2 Date
    // modified). It is also the number SaveSettings stores.
    cboOrder->addItems({tr("Name"), tr("Date taken"), tr("Date modified")});

    lbExample = new QLabel(this);
    lbExample->setObjectName(QStringLiteral("lbExample"));
    lbExample->setWordWrap(true);
    // Plain text keeps names in the example from being read as markup.
    lbExample->setTextFormat(Qt::PlainText);
    lbExample->setTextInteractionFlags(Qt::TextSelectableByMouse);

    cmdPattern = NamedButton(tr("&Apply Pattern"), QStringLiteral("cmdPattern"), this);

    grid->addWidget(BuddyLabel(tr("Pr&eset"), cboPreset, this), 0, 0);
    grid->addWidget(cboPreset, 0, 1, 1, 2);
    grid->addLayout(presetButtons, 1, 1, 1, 2);
    grid->addWidget(BuddyLabel(tr("Pattern"), txtPattern, this), 2, 0);
    grid->addWidget(txtPattern, 2, 1);
    grid->addWidget(cmdToken, 2, 2);
    grid->addWidget(BuddyLabel(tr("Count in order of"), cboOrder, this), 3, 0);
    grid->addWidget(cboOrder, 3, 1, 1, 2, Qt::AlignLeft);
    grid->addWidget(lbExample, 4, 0, 1, 3);
    grid->addWidget(cmdPattern, 5, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    // The example comes with the column's answer; a problem with the pattern is told at once.
    connect(txtPattern, &QLineEdit::textChanged, this, &PatternTab::UpdateExample);
    connect(txtPattern, &QLineEdit::textChanged, this, &OperationTab::liveRenamingChanged);
    // The pattern and the order both emit liveRenamingChanged. Only the pattern also updates the
    // example.
    connect(cboOrder, &QComboBox::currentIndexChanged, this, &OperationTab::liveRenamingChanged);
    // Return in the pattern box runs the same apply as the button.
    connect(txtPattern, &QLineEdit::returnPressed, this, &PatternTab::cmdPattern_Click);
    connect(cmdPattern, &QPushButton::clicked, this, &PatternTab::cmdPattern_Click);
    // activated comes only from a user's choice, not from setCurrentIndex, so the index changes
    // made by LoadPresets do not land here.
    connect(cboPreset, &QComboBox::activated, this, &PatternTab::cboPreset_Activated);
    connect(cmdPresetSave, &QPushButton::clicked, this, &PatternTab::cmdPresetSave_Click);
    connect(cmdPresetDelete, &QPushButton::clicked, this, &PatternTab::cmdPresetDelete_Click);
}

PatternOrder PatternTab::Order() const {
    // Any index other than 1 or 2, including -1, gives Name.
    switch (cboOrder->currentIndex()) {
        case 1:
            return PatternOrder::Taken;
        case 2:
            return PatternOrder::Modified;
        default:
            return PatternOrder::Name;
    }
}

PatternChoice PatternTab::Choice() const {
    // The companion choice comes from the Rename frame's check box, so a saved preset holds it as
    // well.
    return {txtPattern->text(), Order(),
            renameFrame->companions->isChecked() ? Companions::On : Companions::Off};
}

void PatternTab::ShowChoice(const PatternChoice& choice) {
    txtPattern->setText(choice.pattern);
    // This switch must stay the inverse of Order. A new PatternOrder value needs a case here and
    // an item in cboOrder.
    switch (choice.order) {
        case PatternOrder::Name:
            cboOrder->setCurrentIndex(0);
            break;
        case PatternOrder::Taken:
            cboOrder->setCurrentIndex(1);
            break;
        case PatternOrder::Modified:
            cboOrder->setCurrentIndex(2);
            break;
    }
    renameFrame->companions->setChecked(choice.companions == Companions::On);
}

void PatternTab::LoadPresets() {
    // The chosen name is kept before clearing. An index of -1 means nothing was chosen, so nothing
    // is restored.
    const QString chosen = cboPreset->currentIndex() >= 0 ? cboPreset->currentText() : QString();
    // A store that fails to load leaves the box empty, through value_or.
    const platform::Result<std::vector<Preset>> presets = presets_.Load();
    {
        // Signals are blocked while the box is refilled, so clearing and reselecting emit no
        // change signals.
        const QSignalBlocker quiet(cboPreset);
        cboPreset->clear();
        for (const Preset& preset : presets.value_or({})) cboPreset->addItem(preset.name);
        // The match is exact and case-sensitive. findText gives -1 when the chosen preset is no
        // longer in the store, which leaves nothing chosen.
        cboPreset->setCurrentIndex(
            chosen.isEmpty()
                ? -1
                : cboPreset->findText(chosen, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    cmdPresetDelete->setEnabled(cboPreset->currentIndex() >= 0);
    // toldUnreadable_ is set once and never cleared, so later load failures here stay silent.
    // Choosing, saving and deleting still report their own failures.
    if (!presets && !toldUnreadable_) {
        toldUnreadable_ = true;
        // Told once the tab is up, not while it is being shown.
        QTimer::singleShot(0, this,
                           [this, failure = presets.failure()] { TellStoreFailure(failure); });
    }
}

void PatternTab::TellStoreFailure(const platform::Failure& failure) {
    ShowQuorvelMessage(window(), MessageIcon::Exclamation, failure.Text());
}

void PatternTab::cboPreset_Activated(int index) {
    // The store is loaded again here instead of relying on the box's items.
    const platform::Result<std::vector<Preset>> presets = presets_.Load();
    if (!presets) {
        TellStoreFailure(presets.failure());
        return;
    }
    // Read anew: quorvel-cli may have changed it since the list was filled.
    const std::optional<Preset> preset = FindPreset(*presets, cboPreset->itemText(index));
    // A name no longer in the store leaves the controls as they were, and the reload then drops it
    // from the box.
    if (preset) ShowChoice(preset->choice);
    LoadPresets();
}

void PatternTab::cmdPresetSave_Click() {
    // The pattern is parsed before any name is asked for, so a pattern that ParsePattern refuses
    // is never stored.
    const platform::Result<NamePattern> pattern = ParsePattern(txtPattern->text());
    if (!pattern) {
        ShowQuorvelMessage(
            window(), MessageIcon::Exclamation,
            tr("The pattern cannot be saved as a preset: %1.").arg(pattern.failure().Text()));
        return;
    }
    QInputDialog dialog(window());
    dialog.setObjectName(QStringLiteral("dlgPresetName"));
    dialog.setWindowTitle(tr("Save Preset"));
    dialog.setLabelText(tr("Save the pattern and its order as the preset named:"));
    // The dialog opens with the chosen preset's name, so accepting it as it stands replaces that
    // preset after confirmation.
    dialog.setTextValue(cboPreset->currentIndex() >= 0 ? cboPreset->currentText() : QString());
    if (dialog.exec() != QDialog::Accepted) return;
    // The name is trimmed before the check and the lookup, so ' a ' and 'a' name the same preset.
    const QString name = dialog.textValue().trimmed();
    if (const platform::Failure bad = CheckPresetName(name)) {
        ShowQuorvelMessage(window(), MessageIcon::Exclamation,
                           tr("The preset cannot be saved: %1.").arg(bad.Text()));
        return;
    }
    const platform::Result<std::vector<Preset>> presets = presets_.Load();
    if (!presets) {
        TellStoreFailure(presets.failure());
        return;
    }
    // Replacing asks first, with No as the default. Declining saves nothing.
    if (FindPreset(*presets, name)) {
        QMessageBox question(QMessageBox::Question, "Quorvel"_L1,
                             tr("A preset named \"%1\" is there already. Replace it?").arg(name),
                             QMessageBox::Yes | QMessageBox::No, window());
        question.setDefaultButton(QMessageBox::No);
        if (question.exec() != QMessageBox::Yes) return;
    }
    const platform::Result<Saved> saved = presets_.Save({name, Choice()});
    if (!saved) {
        TellStoreFailure(saved.failure());
        return;
    }
    LoadPresets();
    // The reload restores the old choice, so the saved name is selected here. If it is not found,
    // the index is -1 and Delete is disabled.
    cboPreset->setCurrentIndex(
        cboPreset->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
    cmdPresetDelete->setEnabled(cboPreset->currentIndex() >= 0);
}

void PatternTab::cmdPresetDelete_Click() {
    // With no preset chosen there is nothing to delete.
    if (cboPreset->currentIndex() < 0) return;
    const QString name = cboPreset->currentText();
    QMessageBox question(QMessageBox::Question, "Quorvel"_L1,
                         tr("Delete the preset \"%1\"?").arg(name),
                         QMessageBox::Yes | QMessageBox::No, window());
    question.setDefaultButton(QMessageBox::No);
    if (question.exec() != QMessageBox::Yes) return;
    // A preset that is gone already (deleted from quorvel-cli) leaves the list all the same.
    const platform::Result<Deleted> deleted = presets_.Delete(name);
    if (!deleted) {
        TellStoreFailure(deleted.failure());
        return;
    }
    // The index is cleared before reloading, so LoadPresets restores no choice.
    cboPreset->setCurrentIndex(-1);
    LoadPresets();
}

platform::Result<BatchNamer> PatternTab::Namer() const {
    const platform::Result<NamePattern> pattern = ParsePattern(txtPattern->text());
    // A refused pattern returns its failure, which cmdPattern_Click shows in a message box.
    if (!pattern) return pattern.failure();
    return PatternNamer(host_.CurrentDirPath(), *pattern, Order());
}

std::optional<ColumnNaming> PatternTab::ColumnNamer() const {
    const platform::Result<NamePattern> pattern = ParsePattern(txtPattern->text());
    const QString dirPath = host_.CurrentDirPath();
    // There is no namer without a parsable pattern and a current directory. An empty path gives
    // nothing.
    if (!pattern || dirPath.isEmpty()) return std::nullopt;
    const PatternOrder order = Order();
    ColumnNaming naming;
    naming.namer = PatternNamer(dirPath, *pattern, order);
    // The lambda captures copies of the directory, the pattern and the order, so later edits to
    // the controls do not change it. It builds the same namer with a facts cache.
    naming.namerWithFacts = [dirPath, pattern = *pattern, order](PatternFactsCache* cache) {
        return PatternNamer(dirPath, pattern, order, cache);
    };
    // ColumnAnswered reads the targets through answer.leading, in the order asked for here.
    naming.leading = ColumnNaming::Leading::NaturalOrder;
    return naming;
}

void PatternTab::LoadSettings(const cRegistry& reg) {
    const QString pattern = reg.GetValue("Pattern"_L1);
    // An empty stored pattern leaves the box's current text.
    if (!pattern.isEmpty()) txtPattern->setText(pattern);
    bool isNumber = false;
    const int order = reg.GetValue("PatternOrder"_L1).toInt(&isNumber);
    // A missing, non-numeric or out-of-range order falls back to index 0, Name. For example, '5'
    // with three items gives 0.
    cboOrder->setCurrentIndex(isNumber && order >= 0 && order < cboOrder->count() ? order : 0);
}

void PatternTab::SaveSettings(cRegistry& reg) const {
    reg.SetValue("Pattern"_L1, txtPattern->text());
    // The order is stored as the combo box index.
    reg.SetValue("PatternOrder"_L1, QString::number(cboOrder->currentIndex()));
}

void PatternTab::showEvent(QShowEvent* event) {
    OperationTab::showEvent(event);
    LoadPresets();  // quorvel-cli may have changed them
}

void PatternTab::UpdateExample() {
    const platform::Result<NamePattern> pattern = ParsePattern(txtPattern->text());
    // Only a problem is written here. A valid pattern leaves the example to ColumnAnswered.
    if (!pattern) lbExample->setText(tr("Problem: %1").arg(pattern.failure().Text()));
}

void PatternTab::ColumnAnswered(const ColumnAnswer& answer) {
    // With no targets, the example is replaced by a notice.
    if (answer.targets.isEmpty()) {
        lbExample->setText(tr("Example: no entry to name here"));
        return;
    }
    // The first targets in natural order of their names, the order the counter counts in by
    // name; each as the batch would have it.
    QStringList lines;
    // At most kExampleShown (3) lines are built, fewer if leading is shorter. Each entry of
    // leading is an index into targets.
    for (qsizetype k = 0; k < qsizetype(answer.leading.size()) && k < kExampleShown; ++k) {
        const qsizetype i = answer.leading[size_t(k)];
        const QString& target = answer.targets[i];
        // Keeps shows the target's name part and Renamed its new name. Fails shows the new name
        // with the reason, or only the reason when no new name was formed.
        const TargetOutcome outcome = OutcomeOf(answer.preview, i);
        switch (outcome.kind) {
            case TargetOutcome::Keeps:
                lines.append(QStringLiteral("%1 \u2192 %2").arg(target, GetNamePart(target)));
                break;
            case TargetOutcome::Renamed:
                lines.append(QStringLiteral("%1 \u2192 %2").arg(target, outcome.newName));
                break;
            case TargetOutcome::Fails:
                lines.append(outcome.newName.isEmpty()
                                 ? QStringLiteral("%1: %2").arg(target, outcome.reason)
                                 : tr("%1 \u2192 %2 (will fail: %3)")
                                       .arg(target, outcome.newName, outcome.reason));
                break;
        }
    }
    // The lines are joined one per target under the 'Example:' heading.
    lbExample->setText(tr("Example:") + QLatin1Char('\n') + lines.join(QLatin1Char('\n')));
}

void PatternTab::cmdPattern_Click() {
    const platform::Result<BatchNamer> namer = Namer();
    if (!namer) {
        ShowQuorvelMessage(this, MessageIcon::Exclamation,
                           tr("The pattern cannot be used: %1.").arg(namer.failure().Text()));
        return;
    }
    // The namer is handed over only after it parsed, so the naming run never sees a refused
    // pattern.
    host_.RunNamingOperation(*namer);
}
