/*
 * Walks a PromptSession one target at a time. ShowTarget copies the session's count text, old name
 * and proposed name into the fields and selects the proposed name so that typing replaces it. Each
 * Rename click hands the typed name to the session's Answer, then shows the next target or closes
 * the window once the session is at its end. Every way of closing goes through the overridden
 * done, which calls the session's Finish before the window closes.
 */
#include "app/prompt_rename.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/buddy_label.h"

using namespace Qt::Literals::StringLiterals;

PromptRename::PromptRename(PromptSession& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName("PromptRename"_L1);
    setWindowTitle(tr("Rename"));
    setModal(true);

    txtOldName = new QLineEdit(this);
    txtOldName->setObjectName(QStringLiteral("txtOldName"));
    // The old name is only shown; disabled, it cannot be edited or given the focus.
    txtOldName->setEnabled(false);
    QLabel* oldLabel = BuddyLabel(tr("Old Name"), txtOldName, this);

    txtNewName = new QLineEdit(this);
    txtNewName->setObjectName(QStringLiteral("txtNewName"));
    QLabel* newLabel = BuddyLabel(tr("New Name"), txtNewName, this);

    lbFileCount = new QLabel(this);
    lbFileCount->setObjectName(QStringLiteral("lbFileCount"));

    Label2 = new QLabel(
        tr("Hit ENTER to rename. To skip a file, type nothing or keep the same name. Do not "
           "type an extension unless you want to change it."),
        this);
    Label2->setObjectName("Label2"_L1);
    Label2->setWordWrap(true);

    cmdRename = new QPushButton(tr("&Rename"), this);
    cmdRename->setObjectName(QStringLiteral("cmdRename"));
    // Enter in the new-name box presses "&Rename": the box passes Enter on to the window, which
    // clicks its default button.
    cmdRename->setDefault(true);
    Command2 = new QPushButton(tr("&Quit"), this);
    Command2->setObjectName("Command2"_L1);

    auto* grid = new QGridLayout(this);
    grid->addWidget(oldLabel, 0, 0);
    grid->addWidget(txtOldName, 0, 1);
    grid->addWidget(newLabel, 1, 0);
    grid->addWidget(txtNewName, 1, 1);
    grid->addWidget(Label2, 2, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lbFileCount);
    buttons->addStretch();
    buttons->addWidget(cmdRename);
    buttons->addWidget(Command2);
    grid->addLayout(buttons, 3, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    setMinimumWidth(460);

    connect(cmdRename, &QPushButton::clicked, this, &PromptRename::cmdRename_Click);
    // Quit goes through the overridden done, the same path that Escape and the close box take
    // through reject.
    connect(Command2, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });

    // The session must already stand at its first target, since the window shows it before it is
    // opened.
    ShowTarget();
    txtNewName->setFocus();
}

void PromptRename::ShowTarget() {
    lbFileCount->setText(session_.CountText());
    txtOldName->setText(session_.OldName());
    txtNewName->setText(session_.ProposedName());
    SelectNewName();
}

void PromptRename::SelectNewName() {
    // The whole name is selected, so the first key typed replaces it instead of adding to it.
    txtNewName->setSelection(0, int(txtNewName->text().size()));
}

void PromptRename::cmdRename_Click() {
    // A click after the session has ended answers nothing more.
    if (session_.AtEnd()) return;
    session_.Answer(txtNewName->text());
    // After the last target, or when the log could not be written and the session stopped.
    if (session_.AtEnd()) {
        done(QDialog::Accepted);
        return;
    }
    ShowTarget();
    // The focus goes back to the new-name box, since a click on the button will have taken it.
    txtNewName->setFocus();
}

void PromptRename::done(int result) {
    // Writes the block (when logging) and reloads the file list, however the window closes.
    session_.Finish();
    QDialog::done(result);
}
