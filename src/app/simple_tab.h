// The tab "&Simple": renaming by editing the new names beside the file list comes here; the
// buttons stand in a column on the right.
#pragma once

#include <QWidget>

class QGridLayout;
class QPushButton;
class QVBoxLayout;

class SimpleTab : public QWidget {
    Q_OBJECT
  public:
    explicit SimpleTab(QWidget* parent = nullptr);

    QPushButton* cmdReload = nullptr;  // "&Refresh <<--------": reloads the file list

  protected:
    QGridLayout* grid = nullptr;     // column 0: the new names; column 1: the buttons
    QVBoxLayout* buttons = nullptr;  // the button column, top to bottom
};
