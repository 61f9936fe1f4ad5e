// The tab "&Mp3": the frame "Rename", the separator between the two sides of an "artist - title"
// name, the buttons that swap or bracket the sides, and the two frames that set the ID3v1 tag
// from the name or rename from the tag.
#pragma once

#include "app/operation_tab.h"

class QLabel;
class QLineEdit;
class QPushButton;

/// The most characters the separator box takes.
inline constexpr int kSeparatorMaxLength = 15;

class Mp3Tab : public OperationTab {
    Q_OBJECT
  public:
    explicit Mp3Tab(TabHost& host, QWidget* parent = nullptr);

    /// The separator as the user typed it, spaces included.
    QString Separator() const;

    QLineEdit* txtSeparator = nullptr;  // " - " at first
    QPushButton* cmdSwap = nullptr;
    QPushButton* cmdBracket[2] = {};    // left side, right side
    QPushButton* cmdSetID3[2] = {};     // "Set: Title - Artist", "Set: Artist - Title"
    QPushButton* cmdID3Rename[2] = {};  // "Rename to: Title - Artist", "Rename to: Artist - Title"
    QLabel* lbSkipNotice = nullptr;

  private:
    void BuildSidesSection();
    void BuildTagSections();

    void cmdSwap_Click();
    void cmdBracket_Click(int index);
    void cmdSetID3_Click(int index);
    void cmdID3Rename_Click(int index);
};
