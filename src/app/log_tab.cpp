/*
 * The Log tab lists the operations recorded in the rename log, undoes a chosen one, opens the log
 * file in the desktop's program for it, and clears the log after asking. Its panel sits beside the
 * window's file list through AddListSplit. LoadUndoList fills the list from the log's headers, and
 * clearing calls it again afterwards. An undo gets the selected row's index and header text and
 * the logging check box's choice, and the window's lists are refreshed after it runs.
 */
#include "app/log_tab.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "app/buddy_label.h"
#include "app/list_split.h"
#include "app/tab_host.h"
#include "app/window_front_end.h"
#include "core/run/rename_log.h"
#include "core/run/undo.h"

using namespace Qt::Literals::StringLiterals;

LogTab::LogTab(TabHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    lstUndo = new QListWidget(this);
    lstUndo->setObjectName(QStringLiteral("lstUndo"));
    lstUndo->setSelectionMode(QAbstractItemView::SingleSelection);
    QLabel* operations = BuddyLabel(tr("Operations"), lstUndo, this);

    cmdUndo = new QPushButton(tr("&Undo"), this);
    cmdUndo->setObjectName(QStringLiteral("cmdUndo"));
    cmdViewLog = new QPushButton(tr("&View Log File"), this);
    cmdViewLog->setObjectName(QStringLiteral("cmdViewLog"));
    cmdClearFile = new QPushButton(tr("&Clear Log"), this);
    cmdClearFile->setObjectName(QStringLiteral("cmdClearFile"));
    chkLogging = new QCheckBox(tr("Log all renames (enable for undos)"), this);
    chkLogging->setObjectName(QStringLiteral("chkLogging"));
    // LoggingChoice reads this box each time it is asked, so an undo uses its state at the moment
    // of the click; it starts checked.
    chkLogging->setChecked(true);

    txtErrors = new QPlainTextEdit(this);
    txtErrors->setObjectName(QStringLiteral("txtErrors"));
    txtErrors->setReadOnly(true);
    txtErrors->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtErrors->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtErrors->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QLabel* errors = BuddyLabel(tr("Errors"), txtErrors, this);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdUndo);
    buttons->addWidget(cmdViewLog);
    buttons->addWidget(cmdClearFile);
    buttons->addStretch();

    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(operations, 0, 0);
    grid->addWidget(lstUndo, 1, 0);
    grid->addLayout(buttons, 1, 1);
    grid->addWidget(chkLogging, 2, 0, 1, 2);
    grid->addWidget(errors, 3, 0);
    grid->addWidget(txtErrors, 4, 0, 1, 2);
    // Only column 0 and rows 1 and 4 stretch, so the operations list and the error text take any
    // extra room while the buttons and the check box keep their size.
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(1, 1);
    grid->setRowStretch(4, 1);
    listSplit = AddListSplit(this, panel);

    connect(cmdUndo, &QPushButton::clicked, this, &LogTab::cmdUndo_Click);
    connect(cmdViewLog, &QPushButton::clicked, this, &LogTab::cmdViewLog_Click);
    connect(cmdClearFile, &QPushButton::clicked, this, &LogTab::cmdClearFile_Click);
}

Logging LogTab::LoggingChoice() const {
    return chkLogging->isChecked() ? Logging::On : Logging::Off;
}

void LogTab::LoadUndoList() {
    const platform::Result<std::optional<QStringList>> headers = host_.Log().ReadHeaders();
    // A failed read shows the log's own text for the failure and leaves the rows as they were.
    if (!headers) {
        ShowQuorvelMessage(window(), MessageIcon::Exclamation,
                           host_.Log().UnreadableText(headers.failure()));
        return;
    }
    // An empty answer also keeps the current rows; only a read that returns headers replaces them.
    if (!*headers) return;
    lstUndo->clear();
    lstUndo->addItems(**headers);
}

void LogTab::cmdUndo_Click() {
    const int row = lstUndo->currentRow();
    // The early checks mean currentItem() is dereferenced only when a row is current, and nothing
    // is undone unless that row is also selected.
    if (lstUndo->count() == 0 || row < 0 || !lstUndo->currentItem()->isSelected()) return;
    UndoRequest request;
    request.index = row;
    request.header = lstUndo->currentItem()->text();
    request.logging = LoggingChoice();
    request.log = host_.Log();
    RunUndo(request, *host_.MakeFrontEnd());
    // The file list shows the names given back at once, as after any other batch.
    host_.RefreshLists();
}

void LogTab::cmdViewLog_Click() {
    const QString& path = host_.Log().path();
    // The log is created before it is opened, so the viewer gets a file even before anything has
    // been logged.
    if (const platform::Failure failure = host_.Log().Create()) {
        ShowQuorvelMessage(
            window(), MessageIcon::Exclamation,
            tr("The rename log %1 cannot be created: %2.").arg(path, failure.Text()));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        ShowQuorvelMessage(window(), MessageIcon::Exclamation,
                           tr("No program to open the rename log %1 was found.").arg(path));
    }
}

void LogTab::cmdClearFile_Click() {
    // Every undo goes with the log: asked first, No by default.
    QMessageBox question(
        QMessageBox::Question, "Quorvel"_L1,
        tr("Clear the rename log? The %n operation(s) in it can no longer be undone.", nullptr,
           lstUndo->count()),
        QMessageBox::Yes | QMessageBox::No, window());
    question.setDefaultButton(QMessageBox::No);
    if (question.exec() != QMessageBox::Yes) return;
    const std::unique_ptr<RunFrontEnd> frontEnd = host_.MakeFrontEnd();
    // The front end is held for the whole of Clear, since the callback asks it about WaitingForLog
    // while the log is being cleared.
    const platform::Failure failure =
        host_.Log().Clear([&frontEnd] { return frontEnd->WaitingForLog(); });
    if (failure) {
        ShowQuorvelMessage(
            window(), MessageIcon::Exclamation,
            tr("The rename log %1 cannot be cleared: %2.").arg(host_.Log().path(), failure.Text()));
    }
    // The list is reloaded whether or not clearing failed, so it shows what the log holds now.
    LoadUndoList();
}
