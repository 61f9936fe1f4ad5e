// The tab "&Advanced 1": the frame "Rename" with directory mode, and the text operations on names.
#pragma once

#include "app/operation_tab.h"

class QCheckBox;
class QPushButton;

class Advanced1Tab : public OperationTab {
    Q_OBJECT
  public:
    explicit Advanced1Tab(QWidget* parent = nullptr);

    QCheckBox* chkDirRename = nullptr;  // "&Directory Rename": rename directories only
    QPushButton* cmdRemSpace = nullptr;
};
