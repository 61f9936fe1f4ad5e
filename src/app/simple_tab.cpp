#include "app/simple_tab.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

SimpleTab::SimpleTab(QWidget* parent) : QWidget(parent) {
    grid = new QGridLayout(this);
    buttons = new QVBoxLayout;
    grid->addLayout(buttons, 0, 1, Qt::AlignTop);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(0, 1);

    cmdReload = new QPushButton(QStringLiteral("&Refresh <<--------"), this);
    cmdReload->setObjectName(QStringLiteral("cmdReload"));
    buttons->addWidget(cmdReload);
}
