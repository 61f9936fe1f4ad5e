// The tab "Pa&ttern": the frame "Rename", the pattern box with a menu of its tokens, the order the
// counter counts in, an example of the first new names shown while the pattern is typed, and the
// button that runs the pattern through the batch run.
#pragma once

#include <optional>

#include "app/operation_tab.h"
#include "core/pattern/pattern_naming.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class cRegistry;

class PatternTab : public OperationTab {
    Q_OBJECT
  public:
    explicit PatternTab(TabHost& host, QWidget* parent = nullptr);

    /// The operation the controls describe, or why the pattern is refused.
    platform::Result<BatchNamer> Namer() const;

    /// The names the pattern would give the entries of the current directory, for the column
    /// beside the file list; nothing while the pattern is refused, or when a directory of many
    /// entries would have to be read file by file for it (the example still shows the first).
    std::optional<LiveRename> LiveRenaming() const override;

    /// The pattern and the order from the settings ("Pattern", "PatternOrder"), and back.
    void LoadSettings(const cRegistry& reg);
    void SaveSettings(cRegistry& reg) const;

    /// Shows the first new names of the current directory under the pattern box (or the problem
    /// with the pattern). Renames nothing.
    void UpdateExample();

    QLineEdit* txtPattern = nullptr;
    QComboBox* cboOrder = nullptr;  // "Name", "Date taken", "Date modified"
    QPushButton* cmdToken = nullptr;
    QLabel* lbExample = nullptr;
    QPushButton* cmdPattern = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    PatternOrder Order() const;
    void cmdPattern_Click();

    QTimer* exampleTimer_ = nullptr;
};
