// The tab "&Adv 2": the frame "Rename"; the attributes, the case operations and the file times come
// with their sections.
#pragma once

#include "app/operation_tab.h"

class Adv2Tab : public OperationTab {
    Q_OBJECT
  public:
    explicit Adv2Tab(QWidget* parent = nullptr);
};
