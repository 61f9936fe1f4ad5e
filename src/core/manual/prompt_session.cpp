#include "core/manual/prompt_session.h"

#include <QDateTime>
#include <algorithm>

#include "core/manual/list_text_rename.h"
#include "core/names/name_parts.h"
#include "platform/rename.h"

std::unique_ptr<PromptSession> PromptSession::Start(const PromptRequest& request,
                                                    RunFrontEnd& frontEnd) {
    if (request.targets.isEmpty()) {
        frontEnd.ShowMessage(MessageIcon::Information, QStringLiteral("No file to rename."));
        return nullptr;
    }
    std::unique_ptr<PromptSession> session(new PromptSession(request, frontEnd));
    if (request.logging == Logging::On) {
        QString error;
        session->log_ = OpenLogFor(session->logPath_, &error, frontEnd);
        if (session->log_)
            error = session->log_->BeginBlock(request.dirPath, QDateTime::currentDateTime());
        if (!error.isEmpty()) {
            session->log_.reset();
            session->finished_ = true;  // nothing to write, nothing to reload
            session->ReportLogFailure(error, QStringLiteral("Nothing was renamed."));
            return nullptr;
        }
    }
    return session;
}

PromptSession::PromptSession(const PromptRequest& request, RunFrontEnd& frontEnd)
    : frontEnd_(frontEnd),
      dirPath_(request.dirPath),
      logPath_(request.logPath.isEmpty() ? LogFilePath() : request.logPath),
      targets_(request.targets) {
    if (request.order == RenameOrder::Reverse) std::reverse(targets_.begin(), targets_.end());
}

PromptSession::~PromptSession() {
    Finish();
}

void PromptSession::ReportLogFailure(const QString& error, const QString& consequence) {
    frontEnd_.ShowMessage(MessageIcon::Exclamation, LogFailureText(logPath_, error, consequence));
}

QString PromptSession::CountText() const {
    return QStringLiteral("%1 of %2").arg(std::min(index_ + 1, count())).arg(count());
}

QString PromptSession::OldName() const {
    return AtEnd() ? QString() : targets_[index_];
}

QString PromptSession::ProposedName() const {
    return GetNamePart(OldName());
}

PromptOutcome PromptSession::Answer(const QString& newText) {
    if (AtEnd()) return PromptOutcome::Skipped;
    const QString old = targets_[index_++];
    // The answer follows the rules of the list-and-text rename, with the old name part as entry.
    const std::optional<QString> answered = ListTextNewName(GetNamePart(old), newText);
    if (!answered) return PromptOutcome::Skipped;
    QString logError;
    const platform::RenameDirectory directory(dirPath_);
    switch (
        RenameLogged(directory, {old, *answered}, log_ ? &*log_ : nullptr, frontEnd_, &logError)) {
        case PairOutcome::Renamed:
            ++renamed_;
            return PromptOutcome::Renamed;
        case PairOutcome::Failed:
            ++failed_;
            return PromptOutcome::Failed;
        case PairOutcome::LogFailed:
            break;
    }
    // A rename that cannot be logged could not be undone: the session stops before it.
    ReportLogFailure(logError, QStringLiteral("The prompting stopped; the %1 entries renamed "
                                              "before are in the log and can be undone.")
                                   .arg(renamed_));
    log_.reset();  // the block stays without its end line, as a cut-short block does
    Finish();
    return PromptOutcome::Stopped;
}

void PromptSession::Finish() {
    if (finished_) return;
    finished_ = true;
    if (log_) {
        const QString error = log_->EndBlock();
        log_.reset();
        if (!error.isEmpty() && renamed_ + failed_ > 0) {
            ReportLogFailure(error, QStringLiteral("Every rename is in the log, but its block has "
                                                   "no end line."));
        } else if (!error.isEmpty()) {
            ReportLogFailure(error, QStringLiteral("Nothing was renamed."));
        }
        frontEnd_.LogChanged();
    }
    frontEnd_.RefreshRequested();
}
