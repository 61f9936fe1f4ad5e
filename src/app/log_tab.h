// The tab "&Log/Undo": the logged operations with their undo, the log file's buttons, the logging
// switch, and the Errors box that collects the failed renames of the whole session; the window's
// file list stands in front of them.
#pragma once

#include <QWidget>

#include "core/run/batch_run.h"

class QCheckBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class TabHost;

class LogTab : public QWidget {
    Q_OBJECT
  public:
    explicit LogTab(TabHost& host, QWidget* parent = nullptr);

    /// Whether renames are written to the rename log: "Log all renames" as checked.
    Logging LoggingChoice() const;
    /// Rebuilds the undo list from the rename log; a log that cannot be read leaves the list as
    /// it was, after a message.
    void LoadUndoList();

    QListWidget* lstUndo = nullptr;  // one entry per block header of the log, oldest first
    QPushButton* cmdUndo = nullptr;
    QPushButton* cmdViewLog = nullptr;
    QPushButton* cmdClearFile = nullptr;
    QCheckBox* chkLogging = nullptr;
    QPlainTextEdit* txtErrors = nullptr;  // the Errors box
    QSplitter* listSplit = nullptr;       // the file list in front of the tab's own controls

  private:
    void cmdUndo_Click();
    void cmdViewLog_Click();
    void cmdClearFile_Click();

    TabHost& host_;
};
