/*
 * Lays out the panel that the operation tabs share: the Rename frame at the top left, the
 * besideFrame column to its right, and the stack of sections beneath, spanning both columns. It
 * then puts the file-list splitter in front of the panel.
 */
#include "app/operation_tab.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSplitter>
#include <QVBoxLayout>

#include "app/list_split.h"
#include "app/rename_frame.h"

OperationTab::OperationTab(int copy, TabHost& host, QWidget* parent)
    : QWidget(parent), host_(host) {
    panel = new QWidget(this);
    renameFrame = new RenameFrame(copy, panel);
    besideFrame = new QVBoxLayout;
    sections_ = new QVBoxLayout;
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(renameFrame, 0, 0, Qt::AlignTop);
    grid->addLayout(besideFrame, 0, 1, Qt::AlignTop);
    grid->addLayout(sections_, 1, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    // Row 2 is empty and takes all the stretch, which keeps both filled rows at the top.
    grid->setRowStretch(2, 1);
    listSplit = AddListSplit(this, panel);
}

QBoxLayout* OperationTab::AddSection(const QString& title, const QString& objectName) {
    // An empty title gives a bare row layout named objectName. Otherwise a titled group box holds
    // a vertical layout.
    if (title.isEmpty()) {
        auto* row = new QHBoxLayout;
        row->setObjectName(objectName);
        sections_->addLayout(row);
        return row;
    }
    auto* frame = new QGroupBox(title, panel);
    frame->setObjectName(objectName);
    auto* layout = new QVBoxLayout(frame);
    sections_->addWidget(frame);
    return layout;
}
