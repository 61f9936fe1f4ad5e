// One block of the rename log as a run writes it, from the header to the end line. The end line is
// written however the scope ends, and a failure of the log is told once, through the front end,
// with what became of the run: nothing renamed, stopped with the renames so far undoable, or every
// rename logged but the end line missing.
#pragma once

#include <QString>
#include <optional>

#include "core/run/front_end.h"
#include "core/run/rename_log.h"

class LogBlock {
  public:
    /// `stopped` names the run in the message about a stop: "The prompting stopped"; without it,
    /// "The batch stopped". Nothing is written before Begin().
    LogBlock(RenameLog log, RunFrontEnd& frontEnd, QString stopped = QString());
    ~LogBlock();
    LogBlock(const LogBlock&) = delete;
    LogBlock& operator=(const LogBlock&) = delete;

    /// Opens the log (the front end hears of a wait for another program) and writes the header.
    /// False when the log cannot be opened or written: the front end was told that nothing was
    /// renamed, and nothing may be.
    bool Begin(const QString& dirPath);
    /// Writes the pair before its rename. False when the log failed: the front end was told, and
    /// the rename must not be made (it could not be undone).
    bool BeginPair(const QString& oldPath, const QString& newName);
    /// Writes the outcome of the rename begun last: its failure, or none when it was made.
    void EndPair(const platform::Failure& failure);
    /// Renames written ahead of their attempts (see LogWriter): each added, then sent before the
    /// first is attempted. False when the log failed: the front end was told, and none of them
    /// may be attempted.
    void AddAhead(const QString& oldPath, const QString& newName,
                  const platform::Failure& failure = {});
    bool SendAhead();
    /// The outcome of a rename written ahead. False when the log failed: the front end was told,
    /// and nothing more may be renamed.
    bool Outcome(const QString& oldPath, const QString& newName, const platform::Failure& failure);
    /// Outcome for a rename written ahead that was made.
    bool Made();

    /// Writes the end line and closes the log, tells a failure not told yet, and tells the front
    /// end that the log changed. Nothing when the block was not begun or has ended.
    void End();

    /// The first failure of the log; none while there is none.
    const platform::Failure& error() const { return error_; }

  private:
    void Report(const QString& consequence);
    bool Written(const platform::Failure& error);  // true; else false, the front end told

    RenameLog log_;
    RunFrontEnd& frontEnd_;
    QString stopped_;
    std::optional<LogWriter> writer_;
    platform::Failure error_;
    qsizetype pairs_ = 0;
    qsizetype renamed_ = 0;
    bool reported_ = false;
};
