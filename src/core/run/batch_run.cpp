#include "core/run/batch_run.h"

#include "core/names/name_parts.h"
#include "core/run/rename_log.h"
#include "platform/rename.h"

QString PreviewCaption(qsizetype count) {
    return QStringLiteral("Preview (%1 item(s) to rename)").arg(count);
}

std::optional<LogWriter> OpenLogFor(const QString& logPath, QString* error,
                                    RunFrontEnd& frontEnd) {
    bool waited = false;
    std::optional<LogWriter> log = LogWriter::Open(logPath, error, [&] {
        waited = true;
        return frontEnd.WaitingForLog();
    });
    if (waited) frontEnd.WaitingForLogEnded();
    return log;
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
    if (!frontEnd.ConfirmPreview({PreviewCaption(qsizetype(pairs.size())), pairs,
                                  PreviewLimit::FirstHundred})) {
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
    QString text = QStringLiteral("The rename log %1 cannot be written: %2.\n").arg(logPath, error);
    switch (point) {
        case LogFailurePoint::BeforeRenames:
            text += QStringLiteral("Nothing was renamed.");
            break;
        case LogFailurePoint::DuringRenames:
            text += QStringLiteral("The batch stopped; the %1 entries renamed before are in the "
                                   "log and can be undone.")
                        .arg(renamed);
            break;
        case LogFailurePoint::AfterRenames:
            text += QStringLiteral("Every rename is in the log, but its block has no end line.");
            break;
    }
    frontEnd.ShowMessage(MessageIcon::Exclamation, text);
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
        const RenamePair& pair = request.pairs[size_t(i)];
        // The pair is in the log before its rename is attempted, its outcome after.
        if (log) result.logError = log->BeginPair(pair.oldPath, pair.newName);
        if (!result.logError.isEmpty()) {
            result.status = RunStatus::LogFailed;
            break;
        }
        QString failure = InvalidNameReason(pair.newName);
        if (failure.isEmpty()) {
            failure = directory.Rename(pair.oldPath, GetDirPart(pair.oldPath) + pair.newName).error;
        }
        if (failure.isEmpty()) {
            ++result.renamed;
        } else {
            ++result.failed;
            frontEnd.AppendErrorLine(pair.oldPath + QLatin1String(" >> ") + pair.newName +
                                     QLatin1String(" *") + failure);
        }
        if (log) log->EndPair(failure);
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
