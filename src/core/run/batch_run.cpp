#include "core/run/batch_run.h"

#include "core/names/name_parts.h"
#include "core/run/dir_snapshot.h"

QString PreviewCaption(qsizetype count) {
    return QStringLiteral("Preview (%1 item(s) to rename)").arg(count);
}

RenameOrder RenameOrderFor(const TargetQuery& query) {
    return query.kind == TargetKind::Directories && query.walk == SubdirWalk::IncludeSubdirs
               ? RenameOrder::Reverse
               : RenameOrder::Forward;
}

BatchRequest MakeBatchRequest(const QString& dirPath, CollectedTargets collected,
                              const BatchNamer& namer, Logging logging, const TargetQuery& query,
                              const RenameLog& log) {
    BatchRequest request;
    request.dirPath = dirPath;
    request.targets = std::move(collected.targets);
    request.listed = std::move(collected.listed);
    BatchNaming naming = namer(request.targets);
    request.transform = std::move(naming.transform);
    request.failure = std::move(naming.failure);
    request.logging = logging;
    request.order = RenameOrderFor(query);
    request.log = log;
    return request;
}

Changes BuildPairs(const QStringList& targets, const NameTransform& transform,
                   const NameFailure& failure) {
    Changes changes;
    changes.pairs.reserve(size_t(targets.size()));  // most operations rename most targets
    for (const QString& target : targets) {
        std::optional<QString> newName = transform(target);
        if (newName) {
            if (*newName != GetNamePart(target))
                changes.pairs.push_back({target, std::move(*newName)});
        } else if (failure) {
            if (QString reason = failure(target); !reason.isNull()) {
                changes.failures.push_back({qsizetype(changes.pairs.size()), std::move(reason)});
                changes.pairs.push_back({target, GetNamePart(target)});
            }
        }
    }
    return changes;
}

RunResult RunRenames(const RenameJob& job, RunFrontEnd& frontEnd, LogBlock* openBlock) {
    const std::vector<RenamePair>& pairs = job.changes.pairs;
    RenamePlan plan;
    {
        // The snapshots are let go before the renames.
        const Snapshots snapshots =
            TakeSnapshots(job.dirPath, pairs, job.order, job.nesting, &job.listed);
        plan = PlanRenames(pairs, job.changes.failures, snapshots, job.order, job.nesting,
                           job.changes.groups);
    }
    if (!job.previewCaption.isEmpty() &&
        !frontEnd.ConfirmPreview({job.previewCaption, pairs, job.previewLimit, plan.failures})) {
        RunResult result;
        result.status = RunStatus::Cancelled;
        return result;
    }
    if (openBlock) return ExecutePlan(job.dirPath, pairs, plan, openBlock, frontEnd);

    LogBlock log(job.log, frontEnd);
    // A rename that cannot be logged could not be undone, so none is made.
    if (job.logging == Logging::On && !log.Begin(job.dirPath)) {
        RunResult result;
        result.status = RunStatus::LogFailed;
        result.logError = log.error();
        return result;
    }
    RunResult result = ExecutePlan(job.dirPath, pairs, plan,
                                   job.logging == Logging::On ? &log : nullptr, frontEnd);
    log.End();
    result.logError = log.error();
    if (result.logError && result.status == RunStatus::Done) result.status = RunStatus::LogFailed;
    return result;
}

RunResult RunBatch(BatchRequest request, RunFrontEnd& frontEnd) {
    RunResult result;
    if (request.targets.isEmpty()) {
        frontEnd.ShowMessage(MessageIcon::Information, QStringLiteral("No file to rename."));
        result.status = RunStatus::NoTargets;
        return result;
    }
    RenameJob job;
    job.changes = BuildPairs(request.targets, request.transform, request.failure);
    request.targets = QStringList();  // the pairs share the names they need
    if (job.changes.pairs.empty()) {
        frontEnd.ShowMessage(MessageIcon::Information,
                             QStringLiteral("None of the file(s) required rename."));
        result.status = RunStatus::NothingToDo;
        return result;
    }
    job.dirPath = request.dirPath;
    job.order = request.order;
    job.logging = request.logging;
    job.log = request.log;
    job.listed = std::move(request.listed);
    job.previewCaption = PreviewCaption(qsizetype(job.changes.pairs.size()));
    result = RunRenames(job, frontEnd);
    frontEnd.RefreshRequested();
    return result;
}
