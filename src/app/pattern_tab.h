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
class cRegistry;

class PatternTab : public OperationTab {
    Q_OBJECT
  public:
    explicit PatternTab(TabHost& host, QWidget* parent = nullptr);

    /// The operation the controls describe, or why the pattern is refused.
    platform::Result<BatchNamer> Namer() const;

    /// The pattern's namer for the column beside the file list; nothing while the pattern is
    /// refused.
    std::optional<ColumnNaming> ColumnNamer() const override;
    /// Shows the first names of the column's answer as the example.
    void ColumnAnswered(const ColumnAnswer& answer) override;

    /// The pattern and the order from the settings ("Pattern", "PatternOrder"), and back.
    void LoadSettings(const cRegistry& reg);
    void SaveSettings(cRegistry& reg) const;

    /// Shows the problem with the pattern under the pattern box, if it has one; the first new
    /// names come with the column's answer. Renames nothing.
    void UpdateExample();

    QLineEdit* txtPattern = nullptr;
    QComboBox* cboOrder = nullptr;  // "Name", "Date taken", "Date modified"
    QPushButton* cmdToken = nullptr;
    QLabel* lbExample = nullptr;
    QPushButton* cmdPattern = nullptr;

  private:
    PatternOrder Order() const;
    void cmdPattern_Click();
};
