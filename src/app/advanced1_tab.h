// The tab "&Advanced 1": the frame "Rename" with directory mode, the prompt rename, and the text
// operations on names: common name with number, replace, remove spaces and insert. Every rename
// goes through the main window's batch run; the prompt rename through its own window.
#pragma once

#include "app/operation_tab.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

class Advanced1Tab : public OperationTab {
    Q_OBJECT
  public:
    explicit Advanced1Tab(TabHost& host, QWidget* parent = nullptr);

    /// The operation whose inputs the user changed or entered last: common name, replace, or
    /// insert (at the end when the pointer or the focus is on "Insert To The End").
    std::optional<ColumnNaming> ColumnNamer() const override;

    QCheckBox* chkDirRename = nullptr;  // "&Directory Rename": rename directories only
    QPushButton* cmdRemSpace = nullptr;
    QPushButton* cmdPromptRn = nullptr;      // "&Prompt Rename": one target at a time
    QLineEdit* txtComName = nullptr;         // "Common Name", at most 100 characters
    QLineEdit* txtComNum = nullptr;          // "Starting #": digits only, start value and width
    QPushButton* cmdCommonRename = nullptr;  // enabled only with a "Starting #"
    QLineEdit* txtReplace[2] = {};           // "Replace" and "With", at most 100 characters
    QCheckBox* chkCaseSen = nullptr;         // "Case Sensitive"
    QCheckBox* chkRegex = nullptr;           // "Regular expression": the search is a pattern
    QPushButton* cmdReplace = nullptr;       // enabled only with a search text
    QLineEdit* txtInsertText = nullptr;      // "Insert Text", at most 40 characters
    QPushButton* cmdInsert[2] = {};          // to the beginning, to the end

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    enum class LiveOp { None, CommonName, Replace, Insert };

    // The parts of the tab, built in this order by the constructor; a section returns its grid.
    void BuildSideButtons();
    QGridLayout* BuildCommonNameSection();
    QGridLayout* BuildReplaceSection();
    QGridLayout* BuildInsertSection();
    void ConnectControls();

    void cmdPromptRn_Click();
    void cmdRemSpace_Click();
    void cmdCommonRename_Click();
    void cmdReplace_Click();
    void cmdInsert_Click(int index);
    void txtComNum_Change();
    void txtReplace_Change();
    /// True while "Regular expression" is checked.
    bool RegexMode() const;
    void FollowLive(LiveOp op);
    /// The namer the button of `op` runs with the inputs as they stand (the insert at
    /// `insertAt`); nothing when the inputs cannot be used.
    std::optional<BatchNamer> OperationNamer(LiveOp op, int insertAt) const;

    QLabel* comNameLabel_ = nullptr;  // the widest caption: the sections' boxes line up after it
    LiveOp liveOp_ = LiveOp::None;
    int liveInsertAt_ = 0;  // the cmdInsert index the live column shows
};
