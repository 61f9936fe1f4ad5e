// What a tab needs from the window it stands on, and nothing more: the current directory, the
// targets an operation acts on, the rename log and whether renames are logged, the front end a run
// goes through, and a reload of the file list. The window implements it; each tab owns its buttons
// and handlers and reaches the window only through this.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "core/browse/targets.h"
#include "core/run/batch_run.h"

class QWidget;

class TabHost {
  public:
    /// The current directory, ending in "/".
    virtual QString CurrentDirPath() const = 0;
    /// The mask, directory mode and subdirectory walk an operation collects its targets with.
    virtual TargetQuery OperationQuery() const = 0;
    /// The targets of an operation as the frame "Rename" chooses them; nothing when the
    /// operation ends ("No files selected." was shown). When they were collected from the
    /// directory, their listing is kept as `listing` says.
    virtual std::optional<CollectedTargets> OperationTargets(Listing listing) = 0;
    /// Whether the files that share a target's stem go with it ("Companion &files too"); always
    /// off in directory mode.
    virtual Companions CompanionChoice() const = 0;
    /// Whether renames are written to the rename log ("Log all renames").
    virtual Logging LoggingChoice() const = 0;
    /// The rename log the window writes, lists and undoes from.
    virtual const RenameLog& Log() const = 0;
    /// The front end a run of the window goes through (preview, messages, Errors box, progress,
    /// reloads); one for each run.
    virtual std::unique_ptr<RunFrontEnd> MakeFrontEnd() = 0;
    /// Reloads the file list in use from the current directory.
    virtual void RefreshLists() = 0;
    /// The window the dialogs of a run stand over.
    virtual QWidget* HostWindow() = 0;

    /// True while "&Directory Rename" is checked: operations act on directories.
    bool DirectoryMode() const { return OperationQuery().kind == TargetKind::Directories; }
    /// Runs a renaming operation through the batch run: targets, preview, renames, log, reload.
    RunResult RunRenameOperation(const NameTransform& transform);
    /// The same for an operation that names the targets as a whole, once they are collected.
    /// The naming runs off the window's thread (PreviewInWorker); the renames on it.
    RunResult RunNamingOperation(const BatchNamer& namer);

  protected:
    ~TabHost() = default;
};
