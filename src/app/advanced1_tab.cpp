/*
 * Builds the "Advanced 1" operation tab: prompt-rename and remove-spaces buttons beside the rename
 * frame, a directory-rename check box, and three sections for a common name with a starting
 * number, text replacement, plain or by regular expression, and text insertion. Typing in a name
 * box passes through a per-box character filter, and the starting-number box through a validator
 * that rewrites it to digits. OperationNamer turns the current contents of one operation's
 * controls into a BatchNamer, which the action buttons hand to the host to run and which
 * ColumnNamer offers for the live column. liveOp_ and liveInsertAt_ record which operation the
 * user last focused, edited or, for the insert buttons, hovered, and each change emits
 * liveRenamingChanged.
 */
#include "app/advanced1_tab.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "app/buddy_label.h"
#include "app/name_box_filter.h"
#include "app/named_button.h"
#include "app/prompt_rename.h"
#include "app/tab_host.h"
#include "app/window_front_end.h"
#include "core/manual/prompt_session.h"
#include "core/transform/char_filter.h"
#include "core/transform/common_name.h"
#include "core/transform/insert_text.h"
#include "core/transform/remove_spaces.h"
#include "core/transform/replace_text.h"

namespace {

constexpr int kReplaceMaxLength = 100;
constexpr int kComNameMaxLength = 100;
constexpr int kInsertTextMaxLength = 40;

// The "Starting #" box keeps digits only, however the text arrives: typed, pasted or dropped.
// Everything else is taken out quietly, and the box holds at most kStartingNumberMaxLength
// digits: of a text that would make it longer, the digits just entered are cut, as a box with a
// length limit cuts what is typed or pasted into it.
class StartingNumberValidator : public QValidator {
  public:
    using QValidator::QValidator;

    // Rewrites the text rather than rejecting it, so the answer is always Acceptable; the caret is
    // recounted as the number of digits before it, so it stays after the same digit once others
    // are removed.
    State validate(QString& input, int& pos) const override {
        QString digits = StartingNumberDigits(input);
        int caret = int(StartingNumberDigits(QStringView(input).left(pos)).size());
        // Over the limit, the excess is cut just before the caret, where the new digits went. Were
        // the limit 5 and "12345" held with the caret after "2", pasting "789" gives 12789345 with
        // the caret at 5, an excess of 3, from = 2, and the result "12345" with the caret at 2.
        const int excess = int(digits.size()) - kStartingNumberMaxLength;
        if (excess > 0) {
            // When the caret is nearer the start than the excess is long, the cut begins at the
            // first digit instead.
            const int from = std::max(0, caret - excess);
            digits.remove(from, excess);
            caret = from;
        }
        input = digits;
        pos = caret;
        return Acceptable;
    }
};

QLineEdit* NameBox(const QString& name, int maxLength, QWidget* parent,
                   std::function<bool(char32_t)> refuses = IsInvalidChar) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    InstallNameBoxFilter(box, std::move(refuses));
    return box;
}

}  // namespace

Advanced1Tab::Advanced1Tab(TabHost& host, QWidget* parent) : OperationTab(0, host, parent) {
    BuildSideButtons();
    QGridLayout* common = BuildCommonNameSection();
    QGridLayout* replace = BuildReplaceSection();
    QGridLayout* insert = BuildInsertSection();
    // The boxes of the three sections line up under each other, and a gap parts the sections.
    for (QGridLayout* section : {common, replace, insert}) {
        section->setColumnMinimumWidth(0, comNameLabel_->sizeHint().width());
        section->setContentsMargins(0, 0, 0, 10);
    }
    // ConnectControls needs the controls of all three Build methods and of BuildSideButtons, so it
    // runs last.
    ConnectControls();
}

void Advanced1Tab::BuildSideButtons() {
    cmdPromptRn = NamedButton(tr("&Prompt Rename"), QStringLiteral("cmdPromptRn"), this);
    cmdRemSpace = NamedButton(tr("&Remove Spaces"), QStringLiteral("cmdRemSpace"), this);
    chkDirRename = new QCheckBox(tr("&Directory Rename"), this);
    chkDirRename->setObjectName(QStringLiteral("chkDirRename"));
    besideFrame->addWidget(cmdPromptRn);
    besideFrame->addWidget(cmdRemSpace);
    // Directory mode chooses the targets, as the frame "Rename" does: right below it.
    QBoxLayout* dirRename = AddSection(QString(), QStringLiteral("sectionDirRename"));
    dirRename->addWidget(chkDirRename);
    dirRename->setContentsMargins(0, 0, 0, 10);
}

QGridLayout* Advanced1Tab::BuildCommonNameSection() {
    txtComName = NameBox(QStringLiteral("txtComName"), kComNameMaxLength, this);
    // The box starts at "001", so the Rename button starts enabled; txtComNum_Change only reacts
    // to later edits.
    txtComNum = new QLineEdit(QStringLiteral("001"), this);
    txtComNum->setObjectName(QStringLiteral("txtComNum"));
    // The validator is parented to the box, which owns it.
    txtComNum->setValidator(new StartingNumberValidator(txtComNum));
    // Room for two digits more than the limit, each as wide as "0", plus 12 pixels for the frame.
    txtComNum->setMaximumWidth(txtComNum->fontMetrics().horizontalAdvance(QLatin1Char('0')) *
                                   (kStartingNumberMaxLength + 2) +
                               12);
    cmdCommonRename = NamedButton(tr("&Rename"), QStringLiteral("cmdCommonRename"), this);
    auto* common = new QGridLayout;
    comNameLabel_ = BuddyLabel(tr("Common Name"), txtComName, this);
    common->addWidget(comNameLabel_, 0, 0);
    common->addWidget(txtComName, 0, 1, 1, 2);
    common->addWidget(BuddyLabel(tr("Starting #"), txtComNum, this), 1, 0);
    common->addWidget(txtComNum, 1, 1);
    common->addWidget(cmdCommonRename, 1, 2, Qt::AlignRight);
    common->setColumnStretch(1, 1);
    AddSection(QString(), QStringLiteral("sectionCommonName"))->addLayout(common);
    return common;
}

QGridLayout* Advanced1Tab::BuildReplaceSection() {
    // A regular expression may hold any character; its replacement takes "\" for the group
    // references, and still none of the others a name cannot hold.
    txtReplace[0] = NameBox(QStringLiteral("txtReplace(0)"), kReplaceMaxLength, this,
                            [this](char32_t c) { return !RegexMode() && IsInvalidChar(c); });
    txtReplace[1] =
        NameBox(QStringLiteral("txtReplace(1)"), kReplaceMaxLength, this,
                [this](char32_t c) { return IsInvalidChar(c) && !(RegexMode() && c == U'\\'); });
    chkCaseSen = new QCheckBox(tr("Case Sensitive"), this);
    chkCaseSen->setObjectName(QStringLiteral("chkCaseSen"));
    chkRegex = new QCheckBox(tr("Regular expression"), this);
    chkRegex->setObjectName(QStringLiteral("chkRegex"));
    cmdReplace = NamedButton(tr("&Replace"), QStringLiteral("cmdReplace"), this);
    // Disabled until the search box has text; txtReplace_Change keeps it in step from then on.
    cmdReplace->setEnabled(false);
    auto* options = new QHBoxLayout;
    options->addWidget(chkCaseSen);
    options->addWidget(chkRegex);
    options->addStretch();
    auto* replace = new QGridLayout;
    replace->addWidget(BuddyLabel(tr("Replace"), txtReplace[0], this), 0, 0);
    replace->addWidget(txtReplace[0], 0, 1, 1, 2);
    replace->addWidget(BuddyLabel(tr("With"), txtReplace[1], this), 1, 0);
    replace->addWidget(txtReplace[1], 1, 1, 1, 2);
    // The options take a row of their own, from the panel's left edge, so that the panel stays
    // narrow enough for a small screen with their captions whole.
    replace->addLayout(options, 2, 0, 1, 3);
    replace->addWidget(cmdReplace, 3, 2, Qt::AlignRight);
    replace->setColumnStretch(1, 1);
    AddSection(QString(), QStringLiteral("sectionReplace"))->addLayout(replace);
    return replace;
}

QGridLayout* Advanced1Tab::BuildInsertSection() {
    txtInsertText = NameBox(QStringLiteral("txtInsertText"), kInsertTextMaxLength, this);
    cmdInsert[0] = NamedButton(tr("Insert To The Beginning"), QStringLiteral("cmdInsert(0)"), this);
    cmdInsert[1] = NamedButton(tr("Insert To The End"), QStringLiteral("cmdInsert(1)"), this);
    auto* insert = new QGridLayout;
    insert->addWidget(BuddyLabel(tr("Insert Text"), txtInsertText, this), 0, 0);
    insert->addWidget(txtInsertText, 0, 1, 1, 2);
    auto* insertButtons = new QHBoxLayout;
    insertButtons->addWidget(cmdInsert[0]);
    insertButtons->addWidget(cmdInsert[1]);
    // The two insert buttons share one row across all three columns.
    insert->addLayout(insertButtons, 1, 0, 1, 3);
    insert->setColumnStretch(1, 1);
    AddSection(QString(), QStringLiteral("sectionInsert"))->addLayout(insert);
    return insert;
}

void Advanced1Tab::ConnectControls() {
    connect(cmdPromptRn, &QPushButton::clicked, this, &Advanced1Tab::cmdPromptRn_Click);
    connect(cmdRemSpace, &QPushButton::clicked, this, &Advanced1Tab::cmdRemSpace_Click);
    connect(cmdCommonRename, &QPushButton::clicked, this, &Advanced1Tab::cmdCommonRename_Click);
    // Editing the starting number only switches the Rename button here; the live column is
    // followed by the separate connection below.
    connect(txtComNum, &QLineEdit::textChanged, this, &Advanced1Tab::txtComNum_Change);
    connect(cmdReplace, &QPushButton::clicked, this, &Advanced1Tab::cmdReplace_Click);
    for (QLineEdit* box : txtReplace)
        connect(box, &QLineEdit::textChanged, this, &Advanced1Tab::txtReplace_Change);
    for (int i = 0; i < 2; ++i)
        connect(cmdInsert[i], &QPushButton::clicked, this, [this, i] { cmdInsert_Click(i); });

    // The live column follows the operation being set up.
    const auto follow = [this](QObject* control, LiveOp op) {
        // The property carries the LiveOp as an int and is read back in eventFilter; a control
        // without it is ignored there.
        control->setProperty("quorvelLiveOp", int(op));
        control->installEventFilter(this);
    };
    for (QLineEdit* box : {txtComName, txtComNum}) {
        follow(box, LiveOp::CommonName);
        // Each edit also makes its operation the live one, even when the focus has not moved.
        connect(box, &QLineEdit::textChanged, this, [this] { FollowLive(LiveOp::CommonName); });
    }
    for (QLineEdit* box : txtReplace) {
        follow(box, LiveOp::Replace);
        connect(box, &QLineEdit::textChanged, this, [this] { FollowLive(LiveOp::Replace); });
    }
    for (QCheckBox* box : {chkCaseSen, chkRegex}) {
        follow(box, LiveOp::Replace);
        connect(box, &QCheckBox::toggled, this, [this] { FollowLive(LiveOp::Replace); });
    }
    follow(txtInsertText, LiveOp::Insert);
    connect(txtInsertText, &QLineEdit::textChanged, this, [this] { FollowLive(LiveOp::Insert); });
    // The insert buttons get only the property and the filter, no signal: focusing or hovering one
    // chooses the operation and whether the column shows the text at the beginning or the end.
    for (QPushButton* button : cmdInsert) follow(button, LiveOp::Insert);
}

bool Advanced1Tab::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn || type == QEvent::Enter) {
        const QVariant op = watched->property("quorvelLiveOp");
        const bool insertButton = watched == cmdInsert[0] || watched == cmdInsert[1];
        // Focus on any tagged control switches the live operation, but the pointer entering counts
        // only for the insert buttons, so hovering a box changes nothing.
        if (op.isValid() && (type == QEvent::FocusIn || insertButton)) {
            // Hovering "Insert To The End" sets liveInsertAt_ to 1, and it stays 1 until the other
            // button is hovered or focused.
            if (insertButton) liveInsertAt_ = watched == cmdInsert[0] ? 0 : 1;
            FollowLive(LiveOp(op.toInt()));
        }
    }
    // The event is always passed on to OperationTab.
    return OperationTab::eventFilter(watched, event);
}

void Advanced1Tab::FollowLive(LiveOp op) {
    liveOp_ = op;
    emit liveRenamingChanged();
}

std::optional<BatchNamer> Advanced1Tab::OperationNamer(LiveOp op, int insertAt) const {
    const Qt::CaseSensitivity caseMode =
        chkCaseSen->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    switch (op) {
        case LiveOp::CommonName: {
            const std::optional<StartingNumber> start = ParseStartingNumber(txtComNum->text());
            // A starting number that does not parse gives no namer, so neither the Rename button
            // nor the live column acts.
            if (!start) return std::nullopt;
            // The transform numbers the targets as it is called: a new one for every naming.
            return [name = txtComName->text(), start = *start](const NamingInput& input) {
                return NamerOf(CommonNameTransform(name, start))(input);
            };
        }
        case LiveOp::Replace: {
            const QString search = txtReplace[0]->text();
            const QString replacement = txtReplace[1]->text();
            // An empty search gives no namer.
            if (search.isEmpty()) return std::nullopt;
            if (!RegexMode()) return NamerOf(ReplaceTransform(search, replacement, caseMode));
            // A pattern that cannot run gives no namer here without a message; cmdReplace_Click
            // shows the reason.
            if (RegexReplaceError(search, replacement)) return std::nullopt;
            // A name the pattern is too costly for fails with the reason.
            return NamerOfEach(RegexReplaceNamer(search, replacement, caseMode));
        }
        case LiveOp::Insert:
            return NamerOf(InsertTransform(txtInsertText->text(),
                                           insertAt == 0 ? InsertAt::Begin : InsertAt::End));
        case LiveOp::None:
            break;
    }
    return std::nullopt;
}

std::optional<ColumnNaming> Advanced1Tab::ColumnNamer() const {
    // Only an operation with something typed in its boxes is shown.
    switch (liveOp_) {
        case LiveOp::CommonName:
            // An empty common name shows no column, even though OperationNamer would give a namer
            // for it.
            if (txtComName->text().isEmpty()) return std::nullopt;
            break;
        case LiveOp::Insert:
            if (txtInsertText->text().isEmpty()) return std::nullopt;
            break;
        // Replace needs no check here, since OperationNamer already returns nothing for an empty
        // search; None also gets nothing from it.
        case LiveOp::Replace:
        case LiveOp::None:
            break;
    }
    std::optional<BatchNamer> namer = OperationNamer(liveOp_, liveInsertAt_);
    if (!namer) return std::nullopt;
    ColumnNaming naming;
    naming.namer = std::move(*namer);
    return naming;
}

void Advanced1Tab::txtComNum_Change() {
    // Enabled whenever the box holds at least one digit; the validator keeps anything else out.
    cmdCommonRename->setEnabled(!txtComNum->text().isEmpty());
}

void Advanced1Tab::txtReplace_Change() {
    // Only the search text matters, so an empty replacement leaves the button enabled.
    cmdReplace->setEnabled(!txtReplace[0]->text().isEmpty());
}

void Advanced1Tab::cmdPromptRn_Click() {
    std::optional<CollectedTargets> targets = host_.OperationTargets(Listing::Drop);
    if (!targets) return;  // "No files selected." was shown
    PromptRequest request;
    request.dirPath = host_.CurrentDirPath();
    request.targets = std::move(targets->targets);
    request.logging = host_.LoggingChoice();
    request.log = host_.Log();
    // The rename order is derived from the host's current operation query.
    request.order = RenameOrderFor(host_.OperationQuery());
    const std::unique_ptr<RunFrontEnd> frontEnd = host_.MakeFrontEnd();
    // frontEnd is declared before session, so it is destroyed after it; Start gives null when
    // nothing can be prompted for.
    const std::unique_ptr<PromptSession> session = PromptSession::Start(request, *frontEnd);
    if (!session) return;  // "No file to rename.", or the log cannot be written
    PromptRename prompt(*session, window());
    // exec blocks until the prompt closes, and the session and front end live until this method
    // returns.
    prompt.exec();
}

void Advanced1Tab::cmdRemSpace_Click() {
    host_.RunRenameOperation(RemoveSpacesTransform());
}

void Advanced1Tab::cmdCommonRename_Click() {
    // The start value and the width are read before the targets are collected.
    const std::optional<BatchNamer> namer = OperationNamer(LiveOp::CommonName, 0);
    if (!namer) return;
    host_.RunNamingOperation(*namer);
}

bool Advanced1Tab::RegexMode() const {
    return chkRegex && chkRegex->isChecked();
}

void Advanced1Tab::cmdReplace_Click() {
    if (txtReplace[0]->text().isEmpty()) return;
    // A pattern that cannot run is refused before any target is collected.
    if (RegexMode()) {
        // In regex mode a pattern that cannot run is reported in a message box, and nothing is
        // collected or renamed.
        if (const platform::Failure refused =
                RegexReplaceError(txtReplace[0]->text(), txtReplace[1]->text())) {
            ShowQuorvelMessage(window(), MessageIcon::Exclamation, refused.Text());
            return;
        }
    }
    // The search was checked as non-empty above, so in plain mode a namer always follows.
    if (const std::optional<BatchNamer> namer = OperationNamer(LiveOp::Replace, 0))
        host_.RunNamingOperation(*namer);
}

void Advanced1Tab::cmdInsert_Click(int index) {
    // The insert case of OperationNamer always returns a namer, empty text included, so the
    // dereference always has a value.
    host_.RunNamingOperation(*OperationNamer(LiveOp::Insert, index));
}
