// The run's only way to the user: a front end (the window, the terminal, a test) shows the
// preview, messages and Errors lines and hears of progress. The run knows no widget.
#pragma once

#include <QString>
#include <vector>

#include "core/run/message_icon.h"

struct RenamePair {
    QString oldPath;  // relative to the working directory, as the target list holds it
    QString newName;  // a name part only: the entry stays in its directory
};

/// A pair that the plan knows will fail, and why ("file exists").
struct PairFailure {
    qsizetype pair;  // index in the pairs
    QString reason;
};

/// A target the operation could not name ("no date taken"): it has no pair and keeps its name.
struct UnnamedTarget {
    QString target;  // relative to the working directory
    QString reason;
};

enum class PreviewLimit { FirstHundred, All };
inline constexpr int kPreviewCap = 100;  // the pairs FirstHundred shows

struct PreviewRequest {
    QString caption;  // "Preview (N item(s) to rename)", or "Preview" for an undo
    const std::vector<RenamePair>& pairs;  // every pair; the window shows what `limit` allows
    PreviewLimit limit;
    const std::vector<PairFailure>& failures;   // the pairs that will fail, by index
    const std::vector<UnnamedTarget>& unnamed;  // the targets that get no pair, and why
};

/// What an action that changes targets in place (attributes, times, tags) will do to one target.
struct TargetChange {
    QString target;  // relative to the working directory
    QString change;  // what it gets: "read-only, hidden", "modified 2025-12-24 18:30"
};

struct ChangesRequest {
    QString caption;  // "Preview (N item(s) to change)"
    QString action;   // names the work while it runs: "Setting attributes"
    const std::vector<TargetChange>& changes;
};

class RunFrontEnd {
  public:
    virtual ~RunFrontEnd() = default;
    /// Shows the pairs and returns true when the user chose to continue.
    virtual bool ConfirmPreview(const PreviewRequest& request) = 0;
    /// Shows the changes of an action that changes targets in place and returns true when the
    /// user chose to go on. The default goes on at once, showing nothing.
    virtual bool ConfirmChanges(const ChangesRequest& request) {
        (void)request;
        return true;
    }
    virtual void ShowMessage(MessageIcon icon, const QString& text) = 0;
    /// One line for the Errors box: the pair, " *" and the failure text.
    virtual void AppendErrorLine(const QString& line) = 0;
    /// Called before each rename (or change) with how many are done; false stops before the next
    /// one.
    virtual bool ReportProgress(qsizetype done, qsizetype total) {
        (void)done, (void)total;
        return true;
    }
    /// Called now and then while a batch's targets are being named (their files read) with how
    /// many are named; false stops before anything is renamed.
    virtual bool ReportNaming(qsizetype done, qsizetype total) {
        (void)done, (void)total;
        return true;
    }
    /// A block was written: the undo list should be reloaded.
    virtual void LogChanged() {}
    /// The entries changed: the file list should be reloaded.
    virtual void RefreshRequested() {}
    /// Another program is writing the rename log: called about ten times a second while the
    /// run waits for it. False gives up; nothing is renamed then.
    virtual bool WaitingForLog() { return true; }
    /// The wait for the rename log is over (the log is open, or the wait was given up).
    virtual void WaitingForLogEnded() {}
};
