// The tab "&Log/Undo": the logged operations with their undo, the log file's buttons, the logging
// switch, and the Errors box that collects the failed renames of the whole session.
#pragma once

#include <QWidget>

class QCheckBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class LogTab : public QWidget {
    Q_OBJECT
  public:
    explicit LogTab(QWidget* parent = nullptr);

    QListWidget* lstUndo = nullptr;  // one entry per block header of the log, oldest first
    QPushButton* cmdUndo = nullptr;
    QPushButton* cmdViewLog = nullptr;
    QPushButton* cmdClearFile = nullptr;
    QCheckBox* chkLogging = nullptr;
    QPlainTextEdit* txtErrors = nullptr;  // the Errors box
};
