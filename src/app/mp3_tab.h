// The tab "&Mp3": the frame "Rename"; the MP3 operations come with their sections.
#pragma once

#include "app/operation_tab.h"

class Mp3Tab : public OperationTab {
    Q_OBJECT
  public:
    explicit Mp3Tab(QWidget* parent = nullptr);
};
