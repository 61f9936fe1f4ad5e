#include "app/mp3_tab.h"

Mp3Tab::Mp3Tab(QWidget* parent) : OperationTab(2, parent) {}
