/*
 * Wraps a rename log's writer for one batch. Begin opens the log, telling the front end while
 * another program holds it, and begins a block. The pair calls hand each logged step to the writer
 * while counting pairs and renames. End, also run by the destructor, closes the block and tells
 * the front end the log changed. The first write error is kept and reported once, worded by how
 * many renames were made; without a writer, the pair calls return false or do nothing.
 */
#include "core/run/log_block.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {

class LogBlockTexts {
    Q_DECLARE_TR_FUNCTIONS(LogBlock)
};

}  // namespace

// An empty `stopped` takes the translated default; it opens the message shown when a write fails.
LogBlock::LogBlock(RenameLog log, RunFrontEnd& frontEnd, QString stopped)
    : log_(std::move(log)),
      frontEnd_(frontEnd),
      stopped_(stopped.isEmpty() ? LogBlockTexts::tr("The batch stopped") : std::move(stopped)) {}

LogBlock::~LogBlock() {
    End();
}

void LogBlock::Report(const QString& consequence) {
    // Only the first failure is shown; later ones in the block stay silent.
    if (reported_) return;
    reported_ = true;
    frontEnd_.ShowMessage(MessageIcon::Exclamation,
                          LogBlockTexts::tr("The rename log %1 cannot be written: %2.\n%3")
                              .arg(log_.path(), error_.Text(), consequence));
}

bool LogBlock::Begin(const QString& dirPath) {
    bool waited = false;
    // The callback runs only while another program writes the log, so `waited` makes
    // WaitingForLogEnded follow just a real wait.
    platform::Result<LogWriter> opened = log_.OpenWriter([&] {
        waited = true;
        return frontEnd_.WaitingForLog();
    });
    if (waited) frontEnd_.WaitingForLogEnded();
    if (opened) {
        writer_.emplace(std::move(*opened));
        error_ = writer_->BeginBlock(dirPath, QDateTime::currentDateTime());
    } else {
        error_ = opened.failure();
    }
    if (!error_) return true;
    writer_.reset();  // a block that was never begun is not ended either
    Report(LogBlockTexts::tr("Nothing was renamed."));
    return false;
}

bool LogBlock::Written(const platform::Failure& error) {
    if (!error) return true;
    // A later error never replaces the first, so End reports the earliest one.
    if (!error_) error_ = error;
    Report(renamed_ == 0 ? LogBlockTexts::tr("%1; nothing was renamed.").arg(stopped_)
                         : LogBlockTexts::tr("%1; the %n entries renamed before are in the log and "
                                             "can be undone.",
                                             nullptr, int(renamed_))
                               .arg(stopped_));
    return false;
}

bool LogBlock::BeginPair(const QString& oldPath, const QString& newName) {
    if (!writer_) return false;
    return Written(writer_->BeginPair(oldPath, newName));
}

void LogBlock::AddAhead(const QString& oldPath, const QString& newName,
                        const platform::Failure& failure) {
    if (writer_) writer_->AddAhead(oldPath, newName, failure);
}

bool LogBlock::SendAhead() {
    if (!writer_) return false;
    // pairs_ counts pairs sent to the writer; End uses it to choose between "no end line" and
    // "nothing was renamed".
    ++pairs_;
    return Written(writer_->SendAhead());
}

bool LogBlock::Made() {
    if (!writer_) return false;
    ++renamed_;
    return Written(writer_->Made());
}

bool LogBlock::Outcome(const QString& oldPath, const QString& newName,
                       const platform::Failure& failure) {
    if (!writer_) return false;
    if (!failure) ++renamed_;
    return Written(writer_->Outcome(oldPath, newName, failure));
}

void LogBlock::EndPair(const platform::Failure& failure) {
    if (!writer_) return;
    ++pairs_;
    if (!failure) ++renamed_;
    const platform::Failure error = writer_->EndPair(failure);
    // Kept but not reported here; End reports it.
    if (!error_) error_ = error;
}

void LogBlock::End() {
    if (!writer_) return;
    const platform::Failure error = writer_->EndBlock();
    // Reset before reporting, so the destructor's End after an explicit one returns at once.
    writer_.reset();
    if (!error_) error_ = error;
    if (error_) {
        Report(pairs_ > 0 ? LogBlockTexts::tr("Every rename is in the log, but its block has no "
                                              "end line.")
                          : LogBlockTexts::tr("Nothing was renamed."));
    }
    frontEnd_.LogChanged();
}
