#include "core/run/batch_run.h"

#include "core/names/name_parts.h"
#include "core/run/rename_log.h"
#include "platform/rename.h"

QString PreviewCaption(qsizetype count) {
    return QStringLiteral("Preview (%1 item(s) to rename)").arg(count);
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

RunResult ExecutePairs(const ExecuteRequest& request, RunFrontEnd& frontEnd) {
    RunResult result;
    std::optional<LogWriter> log;
    if (request.logging == Logging::On) {
        // A rename that cannot be logged could not be undone, so none is made.
        QString error;
        const QString logPath = request.logPath.isEmpty() ? LogFilePath() : request.logPath;
        log = LogWriter::Open(logPath, &error);
        if (!log) {
            frontEnd.ShowMessage(MessageIcon::Exclamation,
                                 QStringLiteral("The rename log %1 cannot be opened: %2.\n"
                                                "Nothing was renamed.")
                                     .arg(logPath, error));
            result.status = RunStatus::LogFailed;
            return result;
        }
        log->BeginBlock(request.dirPath, QDateTime::currentDateTime());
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
        QString failure = InvalidNameReason(pair.newName);
        if (failure.isEmpty()) {
            const auto outcome =
                directory.Rename(pair.oldPath, GetDirPart(pair.oldPath) + pair.newName);
            failure = outcome.error;
        }
        if (failure.isEmpty()) {
            ++result.renamed;
        } else {
            ++result.failed;
            frontEnd.AppendErrorLine(pair.oldPath + QLatin1String(" >> ") + pair.newName +
                                     QLatin1String(" *") + failure);
        }
        if (log) log->AddPair(pair.oldPath, pair.newName, failure);
    }

    if (log) {
        result.logError = log->EndBlock();
        if (!result.logError.isEmpty()) {
            frontEnd.ShowMessage(MessageIcon::Exclamation,
                                 QStringLiteral("The rename log cannot be written: %1.")
                                     .arg(result.logError));
        }
        frontEnd.LogChanged();
    }
    return result;
}
