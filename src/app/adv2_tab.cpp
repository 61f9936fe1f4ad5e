#include "app/adv2_tab.h"

Adv2Tab::Adv2Tab(QWidget* parent) : OperationTab(1, parent) {}
