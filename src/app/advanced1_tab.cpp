#include "app/advanced1_tab.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QPushButton>

Advanced1Tab::Advanced1Tab(QWidget* parent) : OperationTab(0, parent) {
    chkDirRename = new QCheckBox(QStringLiteral("&Directory Rename"), this);
    chkDirRename->setObjectName(QStringLiteral("chkDirRename"));
    leftColumn->addWidget(chkDirRename);

    QBoxLayout* spaces = AddSection(QString(), QStringLiteral("sectionRemSpace"));
    cmdRemSpace = new QPushButton(QStringLiteral("&Remove Spaces"), this);
    cmdRemSpace->setObjectName(QStringLiteral("cmdRemSpace"));
    spaces->addWidget(cmdRemSpace);
    spaces->addStretch();
}
