#include "app/operation_tab.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/rename_frame.h"

OperationTab::OperationTab(int copy, TabHost& host, QWidget* parent)
    : QWidget(parent), host_(host) {
    renameFrame = new RenameFrame(copy, this);
    auto* grid = new QGridLayout(this);
    leftColumn = new QVBoxLayout;
    leftColumn->addWidget(renameFrame);
    rightColumn_ = new QVBoxLayout;
    grid->addLayout(leftColumn, 0, 0, Qt::AlignTop);
    grid->addLayout(rightColumn_, 0, 1, Qt::AlignTop);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);
}

QBoxLayout* OperationTab::AddSection(const QString& title, const QString& objectName) {
    if (title.isEmpty()) {
        auto* row = new QHBoxLayout;
        row->setObjectName(objectName);
        rightColumn_->addLayout(row);
        return row;
    }
    auto* frame = new QGroupBox(title, this);
    frame->setObjectName(objectName);
    auto* layout = new QVBoxLayout(frame);
    rightColumn_->addWidget(frame);
    return layout;
}
