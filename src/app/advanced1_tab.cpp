#include "app/advanced1_tab.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/buddy_label.h"
#include "app/log_tab.h"
#include "app/main_window.h"
#include "app/name_box_filter.h"
#include "app/named_button.h"
#include "app/prompt_rename.h"
#include "app/window_front_end.h"
#include "core/manual/prompt_session.h"
#include "core/transform/common_name.h"
#include "core/transform/insert_text.h"
#include "core/transform/replace_text.h"

namespace {

constexpr int kReplaceMaxLength = 100;
constexpr int kComNameMaxLength = 100;
constexpr int kInsertTextMaxLength = 40;

// The character a key press types, if it types one. Tab and Backtab move the focus and Delete
// edits; they type nothing, like the keys without text (arrows, Home, End). A Control chord
// types its control code (Ctrl+V is 22).
std::optional<char32_t> TypedCode(const QKeyEvent* key) {
    switch (key->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Delete:
            return std::nullopt;
        default:
            break;
    }
    const QList<uint> text = key->text().toUcs4();
    if (!text.isEmpty()) return char32_t(text.first());
    if ((key->modifiers() & Qt::ControlModifier) && key->key() >= Qt::Key_A &&
        key->key() <= Qt::Key_Z)
        return char32_t(key->key() - Qt::Key_A + 1);
    return std::nullopt;
}

// The "Starting #" box takes typed digits and backspace only; every other typed character, the
// control codes of the clipboard chords included, is dropped without a sound. Text pasted with
// the mouse is not examined.
class StartingNumberFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const std::optional<char32_t> code = TypedCode(static_cast<QKeyEvent*>(event));
            if (code && !IsStartingNumberKey(*code)) return true;
        } else if (event->type() == QEvent::InputMethod) {
            auto* input = static_cast<QInputMethodEvent*>(event);
            QString digits;
            for (const QChar c : input->commitString())
                if (IsStartingNumberKey(c.unicode())) digits += c;
            if (digits != input->commitString())
                input->setCommitString(digits, input->replacementStart(),
                                       input->replacementLength());
        }
        return QObject::eventFilter(watched, event);
    }
};

QLineEdit* NameBox(const QString& name, int maxLength, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    InstallNameBoxFilter(box);
    return box;
}

}  // namespace

Advanced1Tab::Advanced1Tab(QWidget* parent) : OperationTab(0, parent) {
    chkDirRename = new QCheckBox(QStringLiteral("&Directory Rename"), this);
    chkDirRename->setObjectName(QStringLiteral("chkDirRename"));
    cmdPromptRn =
        NamedButton(QStringLiteral("&Prompt Rename"), QStringLiteral("cmdPromptRn"), this);
    cmdRemSpace =
        NamedButton(QStringLiteral("&Remove Spaces"), QStringLiteral("cmdRemSpace"), this);
    leftColumn->addWidget(chkDirRename);
    leftColumn->addSpacing(12);
    leftColumn->addWidget(cmdPromptRn);
    leftColumn->addWidget(cmdRemSpace);

    // Common name with number.
    txtComName = NameBox(QStringLiteral("txtComName"), kComNameMaxLength, this);
    txtComNum = new QLineEdit(QStringLiteral("001"), this);
    txtComNum->setObjectName(QStringLiteral("txtComNum"));
    txtComNum->setMaxLength(kStartingNumberMaxLength);
    txtComNum->setMaximumWidth(txtComNum->fontMetrics().horizontalAdvance(QLatin1Char('0')) *
                                   (kStartingNumberMaxLength + 2) +
                               12);
    txtComNum->installEventFilter(new StartingNumberFilter(txtComNum));
    cmdCommonRename =
        NamedButton(QStringLiteral("&Rename"), QStringLiteral("cmdCommonRename"), this);
    auto* common = new QGridLayout;
    QLabel* comNameLabel = BuddyLabel(QStringLiteral("Common Name"), txtComName, this);
    common->addWidget(comNameLabel, 0, 0);
    common->addWidget(txtComName, 0, 1, 1, 2);
    common->addWidget(BuddyLabel(QStringLiteral("Starting #"), txtComNum, this), 1, 0);
    common->addWidget(txtComNum, 1, 1);
    common->addWidget(cmdCommonRename, 1, 2, Qt::AlignRight);
    common->setColumnStretch(1, 1);
    AddSection(QString(), QStringLiteral("sectionCommonName"))->addLayout(common);

    // Replace text.
    txtReplace[0] = NameBox(QStringLiteral("txtReplace(0)"), kReplaceMaxLength, this);
    txtReplace[1] = NameBox(QStringLiteral("txtReplace(1)"), kReplaceMaxLength, this);
    chkCaseSen = new QCheckBox(QStringLiteral("Case Sensitive"), this);
    chkCaseSen->setObjectName(QStringLiteral("chkCaseSen"));
    cmdReplace = NamedButton(QStringLiteral("&Replace"), QStringLiteral("cmdReplace"), this);
    cmdReplace->setEnabled(false);
    auto* replace = new QGridLayout;
    replace->addWidget(BuddyLabel(QStringLiteral("Replace"), txtReplace[0], this), 0, 0);
    replace->addWidget(txtReplace[0], 0, 1, 1, 2);
    replace->addWidget(BuddyLabel(QStringLiteral("With"), txtReplace[1], this), 1, 0);
    replace->addWidget(txtReplace[1], 1, 1, 1, 2);
    replace->addWidget(chkCaseSen, 2, 1);
    replace->addWidget(cmdReplace, 2, 2, Qt::AlignRight);
    replace->setColumnStretch(1, 1);
    AddSection(QString(), QStringLiteral("sectionReplace"))->addLayout(replace);

    // Insert text.
    txtInsertText = NameBox(QStringLiteral("txtInsertText"), kInsertTextMaxLength, this);
    cmdInsert[0] = NamedButton(QStringLiteral("Insert To The Beginning"),
                               QStringLiteral("cmdInsert(0)"), this);
    cmdInsert[1] =
        NamedButton(QStringLiteral("Insert To The End"), QStringLiteral("cmdInsert(1)"), this);
    auto* insert = new QGridLayout;
    insert->addWidget(BuddyLabel(QStringLiteral("Insert Text"), txtInsertText, this), 0, 0);
    insert->addWidget(txtInsertText, 0, 1, 1, 2);
    auto* insertButtons = new QHBoxLayout;
    insertButtons->addWidget(cmdInsert[0]);
    insertButtons->addWidget(cmdInsert[1]);
    insert->addLayout(insertButtons, 1, 0, 1, 3);
    insert->setColumnStretch(1, 1);
    AddSection(QString(), QStringLiteral("sectionInsert"))->addLayout(insert);

    // The boxes of the three sections line up under each other, and a gap parts the sections.
    for (QGridLayout* section : {common, replace, insert}) {
        section->setColumnMinimumWidth(0, comNameLabel->sizeHint().width());
        section->setContentsMargins(0, 0, 0, 10);
    }

    connect(cmdPromptRn, &QPushButton::clicked, this, &Advanced1Tab::cmdPromptRn_Click);
    connect(cmdCommonRename, &QPushButton::clicked, this, &Advanced1Tab::cmdCommonRename_Click);
    connect(txtComNum, &QLineEdit::textChanged, this, &Advanced1Tab::txtComNum_Change);
    connect(cmdReplace, &QPushButton::clicked, this, &Advanced1Tab::cmdReplace_Click);
    for (QLineEdit* box : txtReplace)
        connect(box, &QLineEdit::textChanged, this, &Advanced1Tab::txtReplace_Change);
    for (int i = 0; i < 2; ++i)
        connect(cmdInsert[i], &QPushButton::clicked, this, [this, i] { cmdInsert_Click(i); });
}

void Advanced1Tab::txtComNum_Change() {
    cmdCommonRename->setEnabled(!txtComNum->text().isEmpty());
}

void Advanced1Tab::txtReplace_Change() {
    cmdReplace->setEnabled(!txtReplace[0]->text().isEmpty());
}

void Advanced1Tab::cmdPromptRn_Click() {
    Main* owner = Main::Of(this);
    if (!owner) return;
    std::optional<QStringList> targets = owner->OperationTargets();
    if (!targets) return;  // "No files selected." was shown
    PromptRequest request;
    request.dirPath = owner->CurrentDirPath();
    request.targets = std::move(*targets);
    request.logging = owner->logTab->chkLogging->isChecked() ? Logging::On : Logging::Off;
    request.order = RenameOrderFor(owner->OperationQuery());
    const std::unique_ptr<WindowFrontEnd> frontEnd = owner->MakeFrontEnd();
    const std::unique_ptr<PromptSession> session = PromptSession::Start(request, *frontEnd);
    if (!session) return;  // "No file to rename.", or the log cannot be written
    PromptRename prompt(*session, owner);
    prompt.exec();
}

void Advanced1Tab::cmdCommonRename_Click() {
    Main* owner = Main::Of(this);
    // The start value and the width are read before the targets are collected.
    const std::optional<StartingNumber> start = ParseStartingNumber(txtComNum->text());
    if (!owner || !start) return;
    // A new numbering for every run.
    owner->RunRenameOperation(CommonNameTransform(txtComName->text(), *start), NothingToDo::Ignore);
}

void Advanced1Tab::cmdReplace_Click() {
    Main* owner = Main::Of(this);
    if (!owner || txtReplace[0]->text().isEmpty()) return;
    owner->RunRenameOperation(
        ReplaceTransform(txtReplace[0]->text(), txtReplace[1]->text(),
                         chkCaseSen->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive));
}

void Advanced1Tab::cmdInsert_Click(int index) {
    Main* owner = Main::Of(this);
    if (!owner) return;
    owner->RunRenameOperation(
        InsertTransform(txtInsertText->text(), index == 0 ? InsertAt::Begin : InsertAt::End),
        NothingToDo::Ignore);
}
