/*
 * Drives a prompt rename one target at a time. Start refuses an empty target list and, with
 * logging on, opens the session's log block before any rename can happen. Answer turns each reply
 * into one rename pair by ListTextNewName's rules, runs it through RunRenames into that block, and
 * keeps count of renamed and failed answers. Finish closes the block and asks for a reload at most
 * once, whether it is called directly, by Answer on a log failure, or by the destructor.
 */
#include "core/manual/prompt_session.h"

#include <QCoreApplication>
#include <algorithm>

#include "core/manual/list_text_rename.h"
#include "core/names/name_parts.h"

namespace {

class PromptSessionTexts {
    // This gives the helper a tr() whose context is PromptSession, so these strings translate
    // under the class's name.
    Q_DECLARE_TR_FUNCTIONS(PromptSession)
};

}  // namespace

std::unique_ptr<PromptSession> PromptSession::Start(const PromptRequest& request,
                                                    RunFrontEnd& frontEnd) {
    if (request.targets.isEmpty()) {
        frontEnd.ShowMessage(MessageIcon::Information,
                             PromptSessionTexts::tr("No file to rename."));
        return nullptr;
    }
    std::unique_ptr<PromptSession> session(new PromptSession(request, frontEnd));
    if (request.logging == Logging::On) {
        session->log_ = std::make_unique<LogBlock>(request.log, frontEnd,
                                                   PromptSessionTexts::tr("The prompting stopped"));
        if (!session->log_->Begin(request.dirPath)) {
            // The unique_ptr is destroyed on return, and with finished_ already true its
            // destructor's Finish returns at once: no End on a block that never began, and no
            // reload.
            session->finished_ = true;  // nothing to write, nothing to reload
            return nullptr;
        }
    }
    return session;
}

PromptSession::PromptSession(const PromptRequest& request, RunFrontEnd& frontEnd)
    : frontEnd_(frontEnd), dirPath_(request.dirPath), targets_(request.targets) {
    // Reversing here means index_, OldName, CountText and Answer all work on the reversed order.
    if (request.order == RenameOrder::Reverse) std::reverse(targets_.begin(), targets_.end());
}

PromptSession::~PromptSession() {
    Finish();
}

QString PromptSession::CountText() const {
    // The min keeps the text at "3 of 3" instead of "4 of 3" once index_ has moved past the last
    // target.
    return PromptSessionTexts::tr("%1 of %2").arg(std::min(index_ + 1, count())).arg(count());
}

QString PromptSession::OldName() const {
    return AtEnd() ? QString() : targets_[index_];
}

QString PromptSession::ProposedName() const {
    return GetNamePart(OldName());
}

PromptOutcome PromptSession::Answer(const QString& newText) {
    if (AtEnd()) return PromptOutcome::Skipped;
    // The index moves on before the answer is judged, so a skipped or failed answer also advances
    // to the next target.
    const QString old = targets_[index_++];
    // The answer follows the rules of the list-and-text rename, with the old name part as entry.
    const std::optional<QString> answered = ListTextNewName(GetNamePart(old), newText);
    if (!answered) return PromptOutcome::Skipped;
    RenameJob job;
    job.dirPath = dirPath_;
    job.changes.pairs = {{old, *answered}};
    job.logging = log_ ? Logging::On : Logging::Off;  // into the session's block
    const RunResult result = RunRenames(job, frontEnd_, log_.get());
    // Every status except LogFailed ends here; a run that renamed nothing is counted as Failed.
    if (result.status != RunStatus::LogFailed) {
        if (result.renamed > 0) {
            ++renamed_;
            return PromptOutcome::Renamed;
        }
        ++failed_;
        return PromptOutcome::Failed;
    }
    // A rename that cannot be logged could not be undone: the session stops before it (the log
    // block told why).
    Finish();
    return PromptOutcome::Stopped;
}

void PromptSession::Finish() {
    if (finished_) return;
    finished_ = true;
    if (log_) log_->End();
    frontEnd_.RefreshRequested();
}
