// Progress of a long batch in a terminal, and Ctrl+C. When standard error is a terminal and a
// batch has more than 1,000 entries, one line on standard error counts the entries done, redrawn
// in place at most ten times a second and cleared at the end. From the first entry on, Ctrl+C
// (SIGINT) asks the batch to stop before the next entry instead of ending the program, so that a
// renaming batch ends its log block and can be undone.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <csignal>
#include <optional>

namespace cli {

/// While it lives, Ctrl+C (SIGINT) only sets a flag, which interrupted() reads. A read or write
/// that the signal interrupts goes on (Reads::Restart) or fails at once with EINTR (Reads::Fail:
/// a prompt waiting for a line ends).
class InterruptCatcher {
  public:
    enum class Reads { Restart, Fail };
    explicit InterruptCatcher(Reads reads);
    /// Gives SIGINT its former handling back.
    ~InterruptCatcher();
    InterruptCatcher(const InterruptCatcher&) = delete;
    InterruptCatcher& operator=(const InterruptCatcher&) = delete;

    /// Ctrl+C was pressed since the catcher was made.
    static bool interrupted();

  private:
    bool installed_ = false;
    struct sigaction former_ = {};
};

class TerminalProgress {
  public:
    /// `action` names the work on the line: "Renaming" gives "Renaming: 12 of 5000".
    explicit TerminalProgress(QString action);
    /// Clears the line (and SIGINT gets its former handling back).
    ~TerminalProgress();
    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    /// Before entry `done` (from 0) of `total`: draws the line when it is due. False once Ctrl+C
    /// was pressed: the batch stops.
    bool Report(qsizetype done, qsizetype total);
    /// Takes the line away, so that a message can be written; the next Report draws it again.
    void Clear();
    /// Ctrl+C was pressed during the batch.
    bool interrupted() const;
    /// From the last Report: the entries done before it and the batch's size.
    qsizetype done() const { return done_; }
    qsizetype total() const { return total_; }

  private:
    QString action_;
    QString line_;   // "%1: %2 of %3" in the user's language, translated once
    bool terminal_;  // standard error is one: asked once, not before every entry
    std::optional<InterruptCatcher> catcher_;
    bool drawn_ = false;
    qsizetype done_ = 0;
    qsizetype total_ = 0;
    QElapsedTimer sinceDrawn_;
};

}  // namespace cli
