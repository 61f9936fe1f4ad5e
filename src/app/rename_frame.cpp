/*
 * Builds one copy of the "Rename" group box: two radio buttons and two check boxes stacked in a
 * vertical layout. Each widget's object name carries the copy number, so the copies get distinct
 * names.
 */
#include "app/rename_frame.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QVBoxLayout>

RenameFrame::RenameFrame(int copy, QWidget* parent) : QGroupBox(tr("Rename"), parent) {
    setObjectName(QStringLiteral("fraRename(%1)").arg(copy));
    allFiles = new QRadioButton(tr("All Files"), this);
    // Copy 0 gets optRename(0) and optRename(1), and copy 1 gets optRename(2) and optRename(3), so
    // no two copies share a radio name.
    allFiles->setObjectName(QStringLiteral("optRename(%1)").arg(2 * copy));
    selectedOnly = new QRadioButton(tr("Selected Files Only"), this);
    selectedOnly->setObjectName(QStringLiteral("optRename(%1)").arg(2 * copy + 1));
    subdirs = new QCheckBox(tr("Include Files Within Subdirs"), this);
    subdirs->setObjectName(QStringLiteral("chkSubdirs(%1)").arg(copy));
    companions = new QCheckBox(tr("Companion &files too"), this);
    companions->setObjectName(QStringLiteral("chkCompanions(%1)").arg(copy));
    // The two radio buttons share this box as their parent, so checking "All Files" leaves
    // "Selected Files Only" unchecked.
    allFiles->setChecked(true);

    rows = new QVBoxLayout(this);
    rows->addWidget(allFiles);
    rows->addWidget(selectedOnly);
    rows->addWidget(subdirs);
    rows->addWidget(companions);
}
