// The window `PromptRename`, caption "Rename": asks for a new name for one target after another.
// Enter (or "&Rename") renames the target at once, or skips it when the name is left as it was or
// emptied, and moves on; after the last target the window closes. However it closes, after the
// last target, by "&Quit", Escape or the close box, the session ends: its log block is written
// and the file list is reloaded.
#pragma once

#include <QDialog>

#include "core/manual/prompt_session.h"

class QLabel;
class QLineEdit;
class QPushButton;

class PromptRename : public QDialog {
    Q_OBJECT
  public:
    /// Shows the first target of `session`, which must outlive the window.
    explicit PromptRename(PromptSession& session, QWidget* parent = nullptr);

    QLineEdit* txtOldName = nullptr;  // the target's path, shown only
    QLineEdit* txtNewName = nullptr;  // the proposed name, selected
    QLabel* lbFileCount = nullptr;    // "2 of 3"
    QLabel* Label2 = nullptr;         // how to rename and skip
    QPushButton* cmdRename = nullptr;
    QPushButton* Command2 = nullptr;  // "&Quit"

    void done(int result) override;

  private:
    void ShowTarget();
    void SelectNewName();
    void cmdRename_Click();

    PromptSession& session_;
};
