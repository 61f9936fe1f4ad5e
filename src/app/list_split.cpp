#include "app/list_split.h"

#include <QHBoxLayout>
#include <QSplitter>

QSplitter* AddListSplit(QWidget* page, QWidget* panel) {
    auto* split = new QSplitter(Qt::Horizontal, page);
    split->setChildrenCollapsible(false);
    split->addWidget(panel);
    QSizePolicy policy = panel->sizePolicy();
    policy.setHorizontalStretch(0);
    panel->setSizePolicy(policy);
    // The page keeps its margins: its bare edge is the tab's own surface.
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(split);
    return split;
}
