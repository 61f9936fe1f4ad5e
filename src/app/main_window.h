// The main window `Main`, caption "Quorvel 3.2": the directory browser on the left, the six tabs
// of operations beside it, and the hint line. The browser keeps its width whichever tab is
// chosen, so the tab strip never moves; every tab but "&Simple" shows the file list in front of
// its own controls, with a handle between them. It starts up from the saved settings and saves
// them when it closes. The tabs own their buttons and run their operations through the
// window's TabHost side (targets, logging choice, front end); every rename goes through the one
// engine of core/run, never through the window itself.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <memory>
#include <optional>

#include "app/tab_host.h"
#include "core/browse/targets.h"

class Adv2Tab;
class Advanced1Tab;
class DirTree;
class LiveColumn;
class LogTab;
class Mp3Tab;
class PatternTab;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLayout;
class QListView;
class QPushButton;
class QRadioButton;
class QSplitter;
class QStringListModel;
class QTabWidget;
class SimpleTab;

class Main : public QMainWindow, public TabHost {
    Q_OBJECT
  public:
    explicit Main(QWidget* parent = nullptr);
    ~Main() override;

    /// Start-up: settings, start directory (`commandLine`, else "LastDir", else the program's
    /// directory), the desktop entry, the file list of the current tab and the undo list. Returns
    /// false after the message "Error N: description" when the window cannot start; the program
    /// then ends.
    bool Load(const QString& commandLine);

    // TabHost
    QString CurrentDirPath() const override;
    TargetQuery OperationQuery() const override;
    Companions CompanionChoice() const override;
    std::optional<CollectedTargets> OperationTargets(Listing listing) override;
    Logging LoggingChoice() const override;
    const RenameLog& Log() const override { return log_; }
    std::unique_ptr<RunFrontEnd> MakeFrontEnd() override;
    void RefreshLists() override;
    QWidget* HostWindow() override { return this; }

    /// 0 while "&Simple" is showing, 1 on the other tabs. "&Log/Undo" shows lstFile(1) as the
    /// operation tab before it left it; after "&Simple" it loads it anew.
    int ListIdx() const { return listIdx_; }

    QComboBox* Drive1 = nullptr;
    DirTree* Dir1 = nullptr;
    QComboBox* cbFileMask = nullptr;
    QLabel* lbMask = nullptr;
    QListView* lstFile[2] = {};
    QPushButton* cmdDeselectAll = nullptr;
    QTabWidget* SSTab = nullptr;
    QLabel* lbMessage = nullptr;
    QRadioButton* optRename[8] = {};
    QCheckBox* chkSubdirs[4] = {};
    QCheckBox* chkCompanions[4] = {};  // "Companion &files too", kept in step like chkSubdirs
    /// The new names beside lstFile(1) while an operation is being set up.
    LiveColumn* liveColumn = nullptr;

    SimpleTab* simpleTab = nullptr;
    Advanced1Tab* advanced1Tab = nullptr;
    Adv2Tab* adv2Tab = nullptr;
    Mp3Tab* mp3Tab = nullptr;
    PatternTab* patternTab = nullptr;
    LogTab* logTab = nullptr;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The parts of the window, built in this order by the constructor.
    QWidget* BuildBrowser(QWidget* central);
    void BuildFileLists(QWidget* central);
    void BuildTabs(QWidget* central);
    void BuildHintLine(QWidget* central);
    void ConnectControls();
    void InstallHints();

    /// Shows `hint` on the hint line while the pointer is over `control`.
    void SetHint(QWidget* control, const QString& hint);
    /// False, after "No files selected.", when nothing is selected in lstFile(1).
    bool AnySelected();
    void BuildDriveList();
    void SelectDriveOf(const QString& path);
    void ApplyMask();
    void Unload();

    void Drive1_Change(int index);
    void Dir1_Change();
    void cbFileMask_Click();
    void cbFileMask_LostFocus();
    void chkDirRename_Click();
    void chkSubdirs_Click(int index);
    void optRename_Click(int index);
    void cmdDeselectAll_Click();
    void SSTab_Click(int index);
    /// The live column shows what the operation of tab `index` would do, if it has one.
    void FollowLiveTab(int index);
    /// Shows lstFile(1) with its captions on the operation tabs, and the echo of the applied mask
    /// beside the caption of the list in use.
    void ShowFilesPane();
    /// Puts lstFile(1) with its captions in front of the controls of tab `index`, if it shows
    /// them, at the width the user gave the controls.
    void PlaceFilesPane(int index);
    /// The width of the controls beside the file list: the user's, else the widest of the tabs'
    /// least widths, so that the list is as wide on every tab.
    int PanelWidth() const;
    /// The browser's width for the window's width: the same on every tab.
    int BrowserWidth() const;

    QStringListModel* fileModel_[2] = {};
    QLabel* oldNameLabel_ = nullptr;
    QWidget* filesPane_ = nullptr;          // lstFile(1) with its captions and "&Clear Selection"
    QHBoxLayout* oldCaptionRow_ = nullptr;  // "Old Name" and, on these tabs, the mask's echo
    QWidget* browserPane_ = nullptr;
    QSplitter* listSplit_[6] = {};  // per tab: the file list beside its controls; none on Simple
    int panelWidth_ = 0;            // the width the user gave the controls beside the list; 0: none
    QGridLayout* grid_ = nullptr;   // browser and tabs; the hint line below
    int listIdx_ = 0;
    QString appliedMask_;
    RenameLog log_;          // the per-user rename log
    bool loading_ = false;   // start-up sets the controls; the lists load once at its end
    bool coupling_ = false;  // the copies of the frame "Rename" are being set in step
    bool unloaded_ = false;
};
