#include "core/manual/prompt_session.h"

#include <QDateTime>
#include <algorithm>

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
        const QString logPath = request.logPath.isEmpty() ? LogFilePath() : request.logPath;
        session->log_ = LogWriter::Open(logPath, &error);
        if (!session->log_) {
            session->finished_ = true;  // nothing to write, nothing to reload
            frontEnd.ShowMessage(MessageIcon::Exclamation,
                                 QStringLiteral("The rename log %1 cannot be opened: %2.\n"
                                                "Nothing was renamed.")
                                     .arg(logPath, error));
            return nullptr;
        }
        session->log_->BeginBlock(request.dirPath, QDateTime::currentDateTime());
    }
    return session;
}

PromptSession::PromptSession(const PromptRequest& request, RunFrontEnd& frontEnd)
    : frontEnd_(frontEnd), dirPath_(request.dirPath), targets_(request.targets) {
    if (request.order == RenameOrder::Reverse) std::reverse(targets_.begin(), targets_.end());
}

PromptSession::~PromptSession() {
    Finish();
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
    const QString name = GetNamePart(old);
    if (newText.isEmpty() || newText == name || newText == StripExtension(name))
        return PromptOutcome::Skipped;

    const QString newName =
        GetExtension(newText).isEmpty() ? newText + GetExtension(name) : newText;
    QString failure = InvalidNameReason(newName);
    if (failure.isEmpty()) {
        failure =
            platform::RenameNoReplace(dirPath_ + old, dirPath_ + GetDirPart(old) + newName).error;
    }
    if (log_) log_->AddPair(old, newName, failure);
    if (failure.isEmpty()) {
        ++renamed_;
        return PromptOutcome::Renamed;
    }
    ++failed_;
    frontEnd_.AppendErrorLine(old + QLatin1String(" >> ") + newName + QLatin1String(" *") +
                              failure);
    return PromptOutcome::Failed;
}

void PromptSession::Finish() {
    if (finished_) return;
    finished_ = true;
    if (log_) {
        const QString error = log_->EndBlock();
        log_.reset();
        if (!error.isEmpty()) {
            frontEnd_.ShowMessage(
                MessageIcon::Exclamation,
                QStringLiteral("The rename log cannot be written: %1.").arg(error));
        }
        frontEnd_.LogChanged();
    }
    frontEnd_.RefreshRequested();
}
