// The main window `Main`, caption "Quorvel 3.2": the directory browser and the file list on the
// left, the five tabs of operations, and the hint line. It starts up from the saved settings,
// saves them when it closes, and drives every rename through the one engine of core/run; it
// never renames by itself.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <memory>
#include <optional>

#include "core/browse/targets.h"
#include "core/run/batch_run.h"

class Adv2Tab;
class Advanced1Tab;
class DirTree;
class LogTab;
class Mp3Tab;
class QCheckBox;
class QComboBox;
class QLabel;
class QListView;
class QPushButton;
class QRadioButton;
class QStringListModel;
class QTabWidget;
class SimpleTab;
class WindowFrontEnd;

class Main : public QMainWindow {
    Q_OBJECT
  public:
    explicit Main(QWidget* parent = nullptr);
    ~Main() override;

    /// The window a tab or control stands on; none while it stands alone.
    static Main* Of(const QWidget* widget) { return qobject_cast<Main*>(widget->window()); }

    /// Start-up: settings, start directory (`commandLine`, else "LastDir", else the program's
    /// directory), the desktop entry, the file list of the current tab and the undo list. Returns
    /// false after the message "Error N: description" when the window cannot start; the program
    /// then ends.
    bool Load(const QString& commandLine);

    /// Reloads the file list in use from the current directory.
    void RefreshLists();
    /// The current directory, ending in "/".
    QString CurrentDirPath() const;
    /// 0 while "&Simple" is showing, 1 on the operation tabs; "&Log/Undo" leaves it as it was.
    int ListIdx() const { return listIdx_; }
    /// False, after "No files selected.", when nothing is selected in lstFile(1).
    bool AnySelected();
    /// The mask, directory mode and subdirectory walk an operation collects its targets with.
    TargetQuery OperationQuery() const;
    /// The targets of an operation as the frame "Rename" chooses them; nothing when the
    /// operation ends ("No files selected." was shown).
    std::optional<QStringList> OperationTargets();
    /// Runs a renaming operation through the batch run: targets, preview, renames, log, reload.
    RunResult RunRenameOperation(const NameTransform& transform,
                                 NothingToDo nothingToDo = NothingToDo::Report);
    /// The front end a rename of this window goes through (preview, messages, Errors box,
    /// progress, reloads).
    std::unique_ptr<WindowFrontEnd> MakeFrontEnd();
    /// Rebuilds the undo list from the rename log.
    void LoadUndoList();
    /// Shows `hint` on the hint line while the pointer is over `control`.
    void SetHint(QWidget* control, const QString& hint);

    QComboBox* Drive1 = nullptr;
    DirTree* Dir1 = nullptr;
    QComboBox* cbFileMask = nullptr;
    QLabel* lbMask = nullptr;
    QListView* lstFile[2] = {};
    QPushButton* cmdDeselectAll = nullptr;
    QTabWidget* SSTab = nullptr;
    QLabel* lbMessage = nullptr;
    QRadioButton* optRename[6] = {};
    QCheckBox* chkSubdirs[3] = {};

    SimpleTab* simpleTab = nullptr;
    Advanced1Tab* advanced1Tab = nullptr;
    Adv2Tab* adv2Tab = nullptr;
    Mp3Tab* mp3Tab = nullptr;
    LogTab* logTab = nullptr;

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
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
    void cmdRemSpace_Click();
    void cmdRename_Click();
    void cmdCheckVersion_Click();
    void cmdAbout_Click();
    void cmdSwap_Click();
    void cmdBracket_Click(int index);
    void cmdSetID3_Click(int index);
    void cmdID3Rename_Click(int index);
    void cmdUndo_Click();
    void cmdViewLog_Click();
    void cmdClearFile_Click();

    QStringListModel* fileModel_[2] = {};
    QLabel* oldNameLabel_ = nullptr;
    int listIdx_ = 0;
    QString appliedMask_;
    bool loading_ = false;   // start-up sets the controls; the lists load once at its end
    bool coupling_ = false;  // the three copies of the frame "Rename" are being set
    bool unloaded_ = false;
};
