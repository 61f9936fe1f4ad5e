#include "app/log_tab.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/buddy_label.h"

LogTab::LogTab(QWidget* parent) : QWidget(parent) {
    lstUndo = new QListWidget(this);
    lstUndo->setObjectName(QStringLiteral("lstUndo"));
    lstUndo->setSelectionMode(QAbstractItemView::SingleSelection);
    QLabel* operations = BuddyLabel(QStringLiteral("Operations"), lstUndo, this);

    cmdUndo = new QPushButton(QStringLiteral("&Undo"), this);
    cmdUndo->setObjectName(QStringLiteral("cmdUndo"));
    cmdViewLog = new QPushButton(QStringLiteral("&View Log File"), this);
    cmdViewLog->setObjectName(QStringLiteral("cmdViewLog"));
    cmdClearFile = new QPushButton(QStringLiteral("&Clear Log"), this);
    cmdClearFile->setObjectName(QStringLiteral("cmdClearFile"));
    chkLogging = new QCheckBox(QStringLiteral("Log all renames (enable for undos)"), this);
    chkLogging->setObjectName(QStringLiteral("chkLogging"));
    chkLogging->setChecked(true);

    txtErrors = new QPlainTextEdit(this);
    txtErrors->setObjectName(QStringLiteral("txtErrors"));
    txtErrors->setReadOnly(true);
    txtErrors->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtErrors->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtErrors->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QLabel* errors = BuddyLabel(QStringLiteral("Errors"), txtErrors, this);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdUndo);
    buttons->addWidget(cmdViewLog);
    buttons->addWidget(cmdClearFile);
    buttons->addStretch();

    auto* grid = new QGridLayout(this);
    grid->addWidget(operations, 0, 0);
    grid->addWidget(lstUndo, 1, 0);
    grid->addLayout(buttons, 1, 1);
    grid->addWidget(chkLogging, 2, 0, 1, 2);
    grid->addWidget(errors, 3, 0);
    grid->addWidget(txtErrors, 4, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(1, 1);
    grid->setRowStretch(4, 1);
}
