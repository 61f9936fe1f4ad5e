// Progress of a long batch in a terminal, and Ctrl+C. When standard error is a terminal and a
// batch has more than 1,000 entries, one line on standard error counts the entries done, redrawn
// in place at most ten times a second and cleared at the end. From the first entry on, Ctrl+C
// (SIGINT) asks the batch to stop before the next entry instead of ending the program, so that a
// renaming batch ends its log block and can be undone.
#pragma once

#include <QElapsedTimer>
#include <QString>

namespace cli {

class TerminalProgress {
  public:
    /// `action` names the work on the line: "Renaming" gives "Renaming: 12 of 5000".
    explicit TerminalProgress(QString action);
    /// Clears the line and gives SIGINT its former handling back.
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
    bool terminal_;  // standard error is one: asked once, not before every entry
    bool catching_ = false;
    bool drawn_ = false;
    qsizetype done_ = 0;
    qsizetype total_ = 0;
    QElapsedTimer sinceDrawn_;
};

}  // namespace cli
