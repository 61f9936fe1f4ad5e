#include "core/run/batch_run.h"

#include "core/names/name_parts.h"
#include "core/run/rename_log.h"
#include "platform/rename.h"

QString PreviewCaption(qsizetype count) {
    return QStringLiteral("Preview (%1 item(s) to rename)").arg(count);
}

std::optional<LogWriter> OpenLogFor(const QString& logPath, QString* error, RunFrontEnd& frontEnd) {
    bool waited = false;
    std::optional<LogWriter> log = LogWriter::Open(logPath, error, [&] {
        waited = true;
        return frontEnd.WaitingForLog();
    });
    if (waited) frontEnd.WaitingForLogEnded();
    return log;
}

QString LogFailureText(const QString& logPath, const QString& error, const QString& consequence) {
    return QStringLiteral("The rename log %1 cannot be written: %2.\n%3")
        .arg(logPath, error, consequence);
}

PairOutcome RenameLogged(const platform::RenameDirectory& directory, const RenamePair& pair,
                         LogWriter* log, RunFrontEnd& frontEnd, QString* logError) {
    if (log) {
        *logError = log->BeginPair(pair.oldPath, pair.newName);
        if (!logError->isEmpty()) return PairOutcome::LogFailed;
    }
    QString failure = InvalidNameReason(pair.newName);
    if (failure.isEmpty())
        failure = directory.Rename(pair.oldPath, GetDirPart(pair.oldPath) + pair.newName).error;
    if (log) log->EndPair(failure);
    if (failure.isEmpty()) return PairOutcome::Renamed;
    frontEnd.AppendErrorLine(pair.oldPath + QLatin1String(" >> ") + pair.newName +
                             QLatin1String(" *") + failure);
    return PairOutcome::Failed;
}

RenameOrder RenameOrderFor(const TargetQuery& query) {
    return query.kind == TargetKind::Directories && query.walk == SubdirWalk::IncludeSubdirs
               ? RenameOrder::Reverse
               : RenameOrder::Forward;
}

std::vector<RenamePair> BuildPairs(const QStringList& targets, const NameTransform& transform) {
    std::vector<RenamePair> pairs;
    for (const QString& target : targets) {
        if (std::optional<QString> newName = transform(target))
            pairs.push_back({target, std::move(*newName)});
    }
    return pairs;
}

RunResult RunBatch(const BatchRequest& request, RunFrontEnd& frontEnd) {
    RunResult result;
    if (request.targets.isEmpty()) {
        frontEnd.ShowMessage(MessageIcon::Information, QStringLiteral("No file to rename."));
        result.status = RunStatus::NoTargets;
        return result;
    }
    const std::vector<RenamePair> pairs = BuildPairs(request.targets, request.transform);
    if (pairs.empty()) {
        if (request.nothingToDo == NothingToDo::Report) {
            frontEnd.ShowMessage(MessageIcon::Information,
                                 QStringLiteral("None of the file(s) required rename."));
        }
        result.status = RunStatus::NothingToDo;
        return result;
    }
    if (!frontEnd.ConfirmPreview(
            {PreviewCaption(qsizetype(pairs.size())), pairs, PreviewLimit::FirstHundred})) {
        result.status = RunStatus::Cancelled;
    } else {
        result = ExecutePairs(
            {request.dirPath, pairs, request.logging, request.order, request.logPath}, frontEnd);
    }
    frontEnd.RefreshRequested();
    return result;
}

namespace {

enum class LogFailurePoint { BeforeRenames, DuringRenames, AfterRenames };

void ReportLogFailure(RunFrontEnd& frontEnd, const QString& logPath, const QString& error,
                      LogFailurePoint point, qsizetype renamed) {
    QString consequence;
    switch (point) {
        case LogFailurePoint::BeforeRenames:
            consequence = QStringLiteral("Nothing was renamed.");
            break;
        case LogFailurePoint::DuringRenames:
            consequence = QStringLiteral(
                              "The batch stopped; the %1 entries renamed before are in "
                              "the log and can be undone.")
                              .arg(renamed);
            break;
        case LogFailurePoint::AfterRenames:
            consequence =
                QStringLiteral("Every rename is in the log, but its block has no end line.");
            break;
    }
    frontEnd.ShowMessage(MessageIcon::Exclamation, LogFailureText(logPath, error, consequence));
}

}  // namespace

RunResult ExecutePairs(const ExecuteRequest& request, RunFrontEnd& frontEnd) {
    RunResult result;
    const QString logPath = request.logPath.isEmpty() ? LogFilePath() : request.logPath;
    std::optional<LogWriter> log;
    if (request.logging == Logging::On) {
        // A rename that cannot be logged could not be undone, so none is made.
        log = OpenLogFor(logPath, &result.logError, frontEnd);
        if (log) result.logError = log->BeginBlock(request.dirPath, QDateTime::currentDateTime());
        if (!result.logError.isEmpty()) {
            ReportLogFailure(frontEnd, logPath, result.logError, LogFailurePoint::BeforeRenames, 0);
            result.status = RunStatus::LogFailed;
            return result;
        }
    }

    const platform::RenameDirectory directory(request.dirPath);
    const qsizetype total = qsizetype(request.pairs.size());
    for (qsizetype k = 0; k < total; ++k) {
        if (!frontEnd.ReportProgress(k, total)) {
            result.status = RunStatus::Stopped;
            break;
        }
        const qsizetype i = request.order == RenameOrder::Forward ? k : total - 1 - k;
        const PairOutcome outcome = RenameLogged(directory, request.pairs[size_t(i)],
                                                 log ? &*log : nullptr, frontEnd, &result.logError);
        if (outcome == PairOutcome::LogFailed) {
            result.status = RunStatus::LogFailed;
            break;
        }
        ++(outcome == PairOutcome::Renamed ? result.renamed : result.failed);
    }

    if (log) {
        const QString endError = log->EndBlock();
        if (result.logError.isEmpty()) result.logError = endError;
        if (!result.logError.isEmpty()) {
            ReportLogFailure(frontEnd, logPath, result.logError,
                             result.status == RunStatus::LogFailed ? LogFailurePoint::DuringRenames
                                                                   : LogFailurePoint::AfterRenames,
                             result.renamed);
            if (result.status == RunStatus::Done) result.status = RunStatus::LogFailed;
        }
        frontEnd.LogChanged();
    }
    return result;
}
