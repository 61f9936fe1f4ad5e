// The prompt rename: one target after another is offered with its name part as the proposal, and
// the answer renames it at once (never replacing an entry) or skips it. Every rename of one
// session goes into one block of the rename log, written when the session ends however it ends:
// after the last target, by quitting, or by destroying the session.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "core/run/batch_run.h"
#include "core/run/log_block.h"
#include "core/run/rename_log.h"

struct PromptRequest {
    QString dirPath;  // the working directory, ending in "/"
    QStringList targets;
    /// Reverse for directory mode with subdirectories: every directory is asked for after all of
    /// its subdirectories, which the walk lists after it.
    RenameOrder order = RenameOrder::Forward;
    Logging logging = Logging::On;
    RenameLog log;
};

enum class PromptOutcome {
    Skipped,  // the answer was empty, the old name, or the old name without its extension
    Renamed,
    Failed,   // an Errors line was appended
    Stopped,  // the log could not be written: nothing renamed, the session ended (message shown)
};

class PromptSession {
  public:
    /// Starts a session. Nothing, after a message, when there are no targets ("No file to
    /// rename.") or the rename log cannot be opened (a rename that cannot be logged could not be
    /// undone, so none is made). With logging on, the session holds the log, locked against other
    /// writers, until it ends. `frontEnd` must outlive the session.
    static std::unique_ptr<PromptSession> Start(const PromptRequest& request,
                                                RunFrontEnd& frontEnd);

    PromptSession(const PromptSession&) = delete;
    PromptSession& operator=(const PromptSession&) = delete;
    /// Ends the session (see Finish) when it has not ended yet.
    ~PromptSession();

    /// True once every target was answered or the session was finished.
    bool AtEnd() const { return finished_ || index_ >= targets_.size(); }
    qsizetype index() const { return index_; }
    qsizetype count() const { return targets_.size(); }
    /// "2 of 3": the position of the current target, from 1, and the number of targets.
    QString CountText() const;
    /// The current target's path relative to the working directory.
    QString OldName() const;
    /// The proposal for the current target: its name part.
    QString ProposedName() const;

    /// Answers the current target and moves to the next, by the rules of ListTextNewName with the
    /// old name part as the entry: the answer is skipped when it is empty, equals the old name
    /// part, or equals it without its extension (exact comparisons); an answer without an
    /// extension inherits the old one. A failure becomes an Errors line and a marked
    /// pair in the block; each pair is in the log before its rename is attempted.
    PromptOutcome Answer(const QString& newText);

    /// Ends the session: writes the block (logging on, also when every target was skipped) and
    /// asks for the file list to be reloaded. Further calls do nothing.
    void Finish();

    qsizetype renamed() const { return renamed_; }
    qsizetype failed() const { return failed_; }

  private:
    PromptSession(const PromptRequest& request, RunFrontEnd& frontEnd);

    RunFrontEnd& frontEnd_;
    QString dirPath_;
    QStringList targets_;
    qsizetype index_ = 0;
    std::unique_ptr<LogBlock> log_;  // none: logging off
    bool finished_ = false;
    qsizetype renamed_ = 0;
    qsizetype failed_ = 0;
};
