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

RenameJob MakeBatchJob(const QString& dirPath, CollectedTargets collected, BatchNamer namer,
                       Logging logging, const TargetQuery& query, const RenameLog& log) {
    RenameJob job;
    job.dirPath = dirPath;
    job.targets = std::move(collected.targets);
    job.listed = std::move(collected.listed);
    job.namer = std::move(namer);
    job.logging = logging;
    job.order = RenameOrderFor(query);
    job.log = log;
    return job;
}

namespace {

Changes BuildPairsOf(const QStringList& targets, std::vector<TargetName> names,
                     std::vector<std::int32_t>* pairOf) {
    Changes changes;
    changes.pairs.reserve(size_t(targets.size()));  // most operations rename most targets
    if (pairOf) pairOf->assign(size_t(targets.size()), BatchPreview::kKeeps);
    for (qsizetype i = 0; i < targets.size() && i < qsizetype(names.size()); ++i) {
        TargetName& name = names[size_t(i)];
        const QString& target = targets[i];
        if (!name) {
            if (pairOf)
                (*pairOf)[size_t(i)] =
                    BatchPreview::kUnnamed - std::int32_t(changes.unnamed.size());
            changes.unnamed.push_back({target, name.failure().Text()});
            continue;
        }
        // The name part is compared in place: most targets of a batch keep their names.
        const qsizetype slash = target.lastIndexOf(QLatin1Char('/'));
        if (QStringView(target).mid(slash + 1) == *name) continue;
        if (pairOf) (*pairOf)[size_t(i)] = std::int32_t(changes.pairs.size());
        changes.pairs.push_back({target, std::move(*name)});
    }
    return changes;
}

}  // namespace

Changes BuildPairs(const QStringList& targets, std::vector<TargetName> names) {
    return BuildPairsOf(targets, std::move(names), nullptr);
}

TargetOutcome OutcomeOf(const BatchPreview& preview, qsizetype target) {
    TargetOutcome outcome;
    if (target < 0 || size_t(target) >= preview.pairOf.size()) return outcome;
    const std::int32_t at = preview.pairOf[size_t(target)];
    if (at == BatchPreview::kKeeps) return outcome;
    if (at <= BatchPreview::kUnnamed) {
        outcome.kind = TargetOutcome::Fails;
        outcome.reason = preview.changes.unnamed[size_t(BatchPreview::kUnnamed - at)].reason;
        return outcome;
    }
    outcome.newName = preview.changes.pairs[size_t(at)].newName;
    outcome.reason = FailureOf(preview.plan.failures, at);
    outcome.kind = outcome.reason.isNull() ? TargetOutcome::Renamed : TargetOutcome::Fails;
    return outcome;
}

RenamePlan PlanJob(const RenameJob& job) {
    // The snapshots are let go before the renames.
    const Snapshots snapshots =
        TakeSnapshots(job.dirPath, job.changes.pairs, job.order, job.nesting, &job.listed);
    return PlanRenames(job.changes.pairs, job.changes.failures, snapshots, job.order, job.nesting);
}

std::optional<BatchPreview> PreviewBatch(const RenameJob& job, NamingControl* control) {
    NamingControl none;
    NamingControl& watched = control ? *control : none;
    const NamingInput input{job.dirPath, job.targets, &job.listed, &watched};
    std::vector<TargetName> names = job.namer(input);
    if (names.size() != size_t(job.targets.size())) return std::nullopt;  // stopped
    BatchPreview preview;
    preview.changes = BuildPairsOf(job.targets, std::move(names), &preview.pairOf);
    if (!preview.changes.pairs.empty()) {
        const Snapshots snapshots =
            TakeSnapshots(job.dirPath, preview.changes.pairs, job.order, job.nesting, &job.listed);
        preview.plan = PlanRenames(preview.changes.pairs, preview.changes.failures, snapshots,
                                   job.order, job.nesting);
    }
    return preview;
}

namespace {

// The renames of `job.changes` as `plan` says, after the preview (when the job has one).
RunResult RunPlanned(const RenameJob& job, const RenamePlan& plan,
                     const std::vector<UnnamedTarget>& unnamed, RunFrontEnd& frontEnd,
                     LogBlock* openBlock) {
    const std::vector<RenamePair>& pairs = job.changes.pairs;
    if (!job.previewCaption.isEmpty() &&
        !frontEnd.ConfirmPreview(
            {job.previewCaption, pairs, job.previewLimit, plan.failures, unnamed})) {
        RunResult result;
        result.status = RunStatus::Cancelled;
        return result;
    }
    for (const UnnamedTarget& target : unnamed)
        frontEnd.AppendErrorLine(target.target + QLatin1String(" *") + target.reason);
    const auto withUnnamed = [&unnamed](RunResult result) {
        result.failed += qsizetype(unnamed.size());
        return result;
    };
    if (pairs.empty()) return withUnnamed(RunResult());
    if (openBlock) return withUnnamed(ExecutePlan(job.dirPath, pairs, plan, openBlock, frontEnd));

    LogBlock log(job.log, frontEnd);
    // A rename that cannot be logged could not be undone, so none is made.
    if (job.logging == Logging::On && !log.Begin(job.dirPath)) {
        RunResult result;
        result.status = RunStatus::LogFailed;
        result.logError = log.error();
        return withUnnamed(result);
    }
    RunResult result = ExecutePlan(job.dirPath, pairs, plan,
                                   job.logging == Logging::On ? &log : nullptr, frontEnd);
    log.End();
    result.logError = log.error();
    if (result.logError && result.status == RunStatus::Done) result.status = RunStatus::LogFailed;
    return withUnnamed(result);
}

}  // namespace

RunResult RunRenames(const RenameJob& job, RunFrontEnd& frontEnd, LogBlock* openBlock) {
    return RunPlanned(job, PlanJob(job), job.changes.unnamed, frontEnd, openBlock);
}

RunResult RunBatch(RenameJob job, RunFrontEnd& frontEnd) {
    if (job.targets.isEmpty()) {
        frontEnd.ShowMessage(MessageIcon::Information, QStringLiteral("No file to rename."));
        RunResult result;
        result.status = RunStatus::NoTargets;
        return result;
    }
    NamingControl control;
    control.progress = [&frontEnd](qsizetype done, qsizetype total) {
        return frontEnd.ReportNaming(done, total);
    };
    std::optional<BatchPreview> preview = PreviewBatch(job, &control);
    if (!preview) {
        RunResult result;
        result.status = RunStatus::Stopped;
        return result;
    }
    return RunPreviewed(std::move(job), std::move(*preview), frontEnd);
}

RunResult RunPreviewed(RenameJob job, BatchPreview preview, RunFrontEnd& frontEnd) {
    RunResult result;
    job.targets = QStringList();  // the pairs share the names they need
    job.changes = std::move(preview.changes);
    if (job.changes.pairs.empty() && job.changes.unnamed.empty()) {
        frontEnd.ShowMessage(MessageIcon::Information,
                             QStringLiteral("None of the file(s) required rename."));
        result.status = RunStatus::NothingToDo;
        return result;
    }
    // The preview lists the targets that could not be named too, each with its reason.
    job.previewCaption =
        PreviewCaption(qsizetype(job.changes.pairs.size() + job.changes.unnamed.size()));
    result = RunPlanned(job, preview.plan, job.changes.unnamed, frontEnd, nullptr);
    frontEnd.RefreshRequested();
    return result;
}
