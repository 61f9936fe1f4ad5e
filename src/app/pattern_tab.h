// The tab "Pa&ttern": the frame "Rename", the presets (a pattern with its order kept under a name,
// shared with quorvel-cli), the pattern box with a menu of its tokens, the order the counter
// counts in, an example of the first new names shown while the pattern is typed, and the button
// that runs the pattern through the batch run.
#pragma once

#include <optional>

#include "app/operation_tab.h"
#include "core/pattern/pattern_naming.h"
#include "core/pattern/presets.h"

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

    /// The pattern, the order and the companion choice as the controls hold them.
    PatternChoice Choice() const;
    /// Puts `choice` into the controls.
    void ShowChoice(const PatternChoice& choice);

    /// Fills the preset box from the store again, keeping the chosen preset where it is still
    /// there. A store that cannot be read is told once, in a message box.
    void LoadPresets();

    /// Shows the problem with the pattern under the pattern box, if it has one; the first new
    /// names come with the column's answer. Renames nothing.
    void UpdateExample();

    QLineEdit* txtPattern = nullptr;
    QComboBox* cboPreset = nullptr;  // the presets by name; choosing one fills the controls
    QPushButton* cmdPresetSave = nullptr;
    QPushButton* cmdPresetDelete = nullptr;
    QComboBox* cboOrder = nullptr;  // "Name", "Date taken", "Date modified"
    QPushButton* cmdToken = nullptr;
    QLabel* lbExample = nullptr;
    QPushButton* cmdPattern = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    PatternOrder Order() const;
    void cmdPattern_Click();
    void cboPreset_Activated(int index);
    void cmdPresetSave_Click();
    void cmdPresetDelete_Click();
    /// Tells a failure of the store in a message box.
    void TellStoreFailure(const platform::Failure& failure);

    PresetStore presets_;
    bool toldUnreadable_ = false;
};
