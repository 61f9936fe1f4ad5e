/*
 * Turns a job's targets into renames that are named, previewed, planned and carried out.
 * PreviewBatch names the targets through the job's namer, grouping companions through NameGroups
 * when they are on. It reduces the names to Changes with BuildPairsOf and plans them against
 * snapshots of the directories. RunPreviewed moves those changes into the job, and RunPlanned asks
 * for confirmation, reports the targets that could not be named, opens the log and executes the
 * plan. RunBatch chains preview and run; RunRenames plans afresh a job whose changes are already
 * set. BatchPreview::pairOf maps each target to its pair, to kKeeps, or to an encoded index into
 * unnamed, and OutcomeOf decodes it.
 */
#include "core/run/batch_run.h"

#include <QCoreApplication>
#include <algorithm>

#include "core/names/name_parts.h"
#include "core/run/dir_snapshot.h"

namespace {

class BatchRunTexts {
    Q_DECLARE_TR_FUNCTIONS(BatchRun)
};

}  // namespace

// tr's %n picks the plural form from count.
QString PreviewCaption(qsizetype count) {
    return BatchRunTexts::tr("Preview (%n item(s) to rename)", nullptr, int(count));
}

// Only directories walked into subdirectories are renamed in reverse; every other query is
// Forward.
RenameOrder RenameOrderFor(const TargetQuery& query) {
    return query.kind == TargetKind::Directories && query.walk == SubdirWalk::IncludeSubdirs
               ? RenameOrder::Reverse
               : RenameOrder::Forward;
}

// Consumes `collected`. The job's changes stay empty here and are filled from the preview in
// RunPreviewed.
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

// Per target, its group in `groups`, or -1.
std::vector<std::int32_t> GroupOf(qsizetype targets, const std::vector<CompanionGroup>& groups) {
    // With 4 targets and groups {0,2} and {3}, this gives [0, -1, 0, 1].
    std::vector<std::int32_t> groupOf(size_t(targets), -1);
    for (size_t g = 0; g < groups.size(); ++g)
        for (const qsizetype member : groups[g].members) groupOf[size_t(member)] = std::int32_t(g);
    return groupOf;
}

// Each target ends in one of three places: a failed name goes to unnamed, an unchanged name is
// kept, and any other becomes a pair. pairOf records which, when the caller asks for it.
Changes BuildPairsOf(const QStringList& targets, std::vector<TargetName> names,
                     std::vector<std::int32_t>* pairOf,
                     const std::vector<CompanionGroup>& groups = {}) {
    Changes changes;
    changes.pairs.reserve(size_t(targets.size()));  // most operations rename most targets
    if (pairOf) pairOf->assign(size_t(targets.size()), BatchPreview::kKeeps);
    const auto add = [&](qsizetype i) {
        TargetName& name = names[size_t(i)];
        const QString& target = targets[i];
        if (!name) {
            if (pairOf)
                (*pairOf)[size_t(i)] =
                    BatchPreview::kUnnamed - std::int32_t(changes.unnamed.size());
            changes.unnamed.push_back({target, name.failure().Text()});
            return;
        }
        // The name part is compared in place: most targets of a batch keep their names.
        const qsizetype slash = target.lastIndexOf(QLatin1Char('/'));
        // The new name is a bare name part, so only the text after the last slash is compared;
        // with no slash, slash is -1 and the whole target is compared.
        if (QStringView(target).mid(slash + 1) == *name) return;
        if (pairOf) (*pairOf)[size_t(i)] = std::int32_t(changes.pairs.size());
        changes.pairs.push_back({target, std::move(*name)});
    };
    // A names vector shorter than the targets leaves the extra targets out.
    const qsizetype count = std::min(targets.size(), qsizetype(names.size()));
    if (groups.empty()) {
        for (qsizetype i = 0; i < count; ++i) add(i);
        return changes;
    }
    // A group's pairs stand together, where its first member stands.
    const std::vector<std::int32_t> groupOf = GroupOf(count, groups);
    std::vector<std::uint8_t> added(groups.size(), 0);
    for (qsizetype i = 0; i < count; ++i) {
        const std::int32_t g = groupOf[size_t(i)];
        if (g < 0) {
            add(i);
            continue;
        }
        if (added[size_t(g)]) continue;
        added[size_t(g)] = 1;
        const std::int32_t first = std::int32_t(changes.pairs.size());
        for (const qsizetype member : groups[size_t(g)].members) add(member);
        const std::int32_t pairs = std::int32_t(changes.pairs.size()) - first;
        if (pairs > 1) changes.groups.push_back({first, pairs});
    }
    return changes;
}

// The names of `targets` (the job's own `own` targets, then their companions) with every group
// named as one: the namer names one member per group, the first of its members it can name, and
// the others take that member's new stem with their own tails. A group none of whose members can
// be named fails for its own targets with the reason of its first member; its companions stay.
// Nothing when the naming was stopped.
std::optional<std::vector<TargetName>> NameGroups(const RenameJob& job, const QStringList& targets,
                                                  qsizetype own,
                                                  const std::vector<CompanionGroup>& groups,
                                                  NamingControl& control) {
    // Each round names every ungrouped target plus one member per group, the one at tried[g]. When
    // a group's member fails and another member remains, the group moves on and the whole round
    // runs again. Rounds end once no group can move on.
    const std::vector<std::int32_t> groupOf = GroupOf(targets.size(), groups);
    std::vector<size_t> tried(groups.size(), 0);  // per group, the member named
    std::vector<TargetName> firstFailure;         // per group, why its first member failed
    for (;;) {
        // One target per group, where that group's member stands among the targets.
        QStringList named;
        // Maps a target's index to its index in `named`, or -1 for a group member skipped this
        // round.
        std::vector<qsizetype> namedAt(size_t(targets.size()), -1);
        for (qsizetype i = 0; i < targets.size(); ++i) {
            const std::int32_t g = groupOf[size_t(i)];
            if (g >= 0 && groups[size_t(g)].members[tried[size_t(g)]] != i) continue;
            namedAt[size_t(i)] = named.size();
            named.append(targets[i]);
        }
        NamingControl watched;
        watched.progress = control.progress;
        // The indices in control.first refer to targets, so they are moved to positions in
        // `named`; targets not named this round are dropped.
        for (const qsizetype first : control.first)
            if (first >= 0 && first < targets.size() && namedAt[size_t(first)] >= 0)
                watched.first.push_back(namedAt[size_t(first)]);
        const NamingInput input{job.dirPath, named, &job.listed, &watched};
        std::vector<TargetName> names = job.namer(input);
        if (names.size() != size_t(named.size())) return std::nullopt;  // stopped
        // Taken only in the first round, when every group is at members[0]; it is used only if no
        // member of the group can be named.
        if (firstFailure.empty()) {
            for (const CompanionGroup& group : groups)
                firstFailure.push_back(names[size_t(namedAt[size_t(group.members[0])])]);
        }
        bool again = false;
        for (size_t g = 0; g < groups.size(); ++g) {
            const qsizetype at = namedAt[size_t(groups[g].members[tried[g]])];
            // For group {4,7,9}: if 4 fails, round two names 7; if 7 fails, round three names 9;
            // if 9 fails too, tried stays at 2 and the group is left unnamed.
            if (!names[size_t(at)] && tried[g] + 1 < groups[g].members.size()) {
                ++tried[g];
                again = true;
            }
        }
        if (again) continue;

        std::vector<TargetName> all;
        all.reserve(size_t(targets.size()));
        for (qsizetype i = 0; i < targets.size(); ++i) {
            const std::int32_t g = groupOf[size_t(i)];
            if (g < 0) {
                all.push_back(std::move(names[size_t(namedAt[size_t(i)])]));
                continue;
            }
            const CompanionGroup& group = groups[size_t(g)];
            const size_t chosen = tried[size_t(g)];
            const TargetName& groupName = names[size_t(namedAt[size_t(group.members[chosen])])];
            if (!groupName) {
                // Targets below `own` are the job's own, listed before their companions.
                if (i < own)
                    all.push_back(firstFailure[size_t(g)]);
                else
                    all.push_back(GetNamePart(targets[i]));
                continue;
            }
            const size_t member = size_t(std::find(group.members.begin(), group.members.end(), i) -
                                         group.members.begin());
            if (member == chosen) {
                all.push_back(*groupName);
                continue;
            }
            // The chosen member's tail is cut from its new name to get the stem: if "IMG_1.jpg"
            // became "trip_001.jpg" with tails ".jpg" and ".xmp", the companion becomes
            // "trip_001.xmp". A new name that does not end in the tail falls back to
            // StripExtension.
            const QString& tail = group.tails[qsizetype(chosen)];
            const QString stem = groupName->endsWith(tail) ? groupName->chopped(tail.size())
                                                           : StripExtension(*groupName);
            all.push_back(stem + group.tails[qsizetype(member)]);
        }
        return all;
    }
}

}  // namespace

// Without pairOf and without groups.
Changes BuildPairs(const QStringList& targets, std::vector<TargetName> names) {
    return BuildPairsOf(targets, std::move(names), nullptr);
}

TargetOutcome OutcomeOf(const BatchPreview& preview, qsizetype target) {
    TargetOutcome outcome;
    // A target out of range gets the default outcome, the same as a kept one.
    if (target < 0 || size_t(target) >= preview.pairOf.size()) return outcome;
    const std::int32_t at = preview.pairOf[size_t(target)];
    if (at == BatchPreview::kKeeps) return outcome;
    // kKeeps is checked first, so only the encoded unnamed values reach this test.
    if (at <= BatchPreview::kUnnamed) {
        outcome.kind = TargetOutcome::Fails;
        outcome.reason = preview.changes.unnamed[size_t(BatchPreview::kUnnamed - at)].reason;
        return outcome;
    }
    outcome.newName = preview.changes.pairs[size_t(at)].newName;
    // A pair's failure is looked up in the plan by pair index; a null reason means the rename is
    // planned to succeed.
    outcome.reason = FailureOf(preview.plan.failures, at);
    outcome.kind = outcome.reason.isNull() ? TargetOutcome::Renamed : TargetOutcome::Fails;
    return outcome;
}

RenamePlan PlanJob(const RenameJob& job) {
    // The snapshots are let go before the renames.
    const Snapshots snapshots =
        TakeSnapshots(job.dirPath, job.changes.pairs, job.order, job.nesting, &job.listed);
    // The job's own changes are planned afresh, independent of any plan made for a preview.
    return PlanRenames(job.changes.pairs, job.changes.failures, snapshots, job.order, job.nesting,
                       job.changes.groups);
}

std::optional<BatchPreview> PreviewBatch(const RenameJob& job, NamingControl* control) {
    NamingControl none;
    // With no control given, a local one stands in, so the naming code always has one to read.
    NamingControl& watched = control ? *control : none;
    BatchPreview preview;
    QStringList withCompanions;
    std::vector<CompanionGroup> groups;
    if (job.companions == Companions::On) {
        withCompanions = job.targets;
        // The job's own targets come first and AddCompanions adds their companions after them,
        // which is why job.targets.size() below marks where the job's own targets end.
        groups = AddCompanions(job.dirPath, withCompanions);
    }
    if (groups.empty()) {
        const NamingInput input{job.dirPath, job.targets, &job.listed, &watched};
        std::vector<TargetName> names = job.namer(input);
        // Fewer names than targets means the naming was stopped.
        if (names.size() != size_t(job.targets.size())) return std::nullopt;  // stopped
        preview.changes = BuildPairsOf(job.targets, std::move(names), &preview.pairOf);
    } else {
        std::optional<std::vector<TargetName>> names =
            NameGroups(job, withCompanions, job.targets.size(), groups, watched);
        if (!names) return std::nullopt;
        preview.changes = BuildPairsOf(withCompanions, std::move(*names), &preview.pairOf, groups);
    }
    // With no pairs, the preview keeps a default plan and takes no snapshots.
    if (!preview.changes.pairs.empty()) {
        const Snapshots snapshots =
            TakeSnapshots(job.dirPath, preview.changes.pairs, job.order, job.nesting, &job.listed);
        preview.plan = PlanRenames(preview.changes.pairs, preview.changes.failures, snapshots,
                                   job.order, job.nesting, preview.changes.groups);
    }
    return preview;
}

namespace {

// The renames of `job.changes` as `plan` says, after the preview (when the job has one).
RunResult RunPlanned(const RenameJob& job, const RenamePlan& plan,
                     const std::vector<UnnamedTarget>& unnamed, RunFrontEnd& frontEnd,
                     LogBlock* openBlock) {
    const std::vector<RenamePair>& pairs = job.changes.pairs;
    // The caption is set only by RunPreviewed; RunRenames confirms nothing unless the job already
    // carries one.
    if (!job.previewCaption.isEmpty() &&
        !frontEnd.ConfirmPreview(
            {job.previewCaption, pairs, job.previewLimit, plan.failures, unnamed})) {
        RunResult result;
        result.status = RunStatus::Cancelled;
        return result;
    }
    // Targets that could not be named are reported after confirmation and counted as failed in
    // every result below.
    for (const UnnamedTarget& target : unnamed)
        frontEnd.AppendErrorLine(target.target + QLatin1String(" *") + target.reason);
    const auto withUnnamed = [&unnamed](RunResult result) {
        result.failed += qsizetype(unnamed.size());
        return result;
    };
    if (pairs.empty()) return withUnnamed(RunResult());
    // With an open block the caller owns the log, and job.logging is not consulted.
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
    // End is called after every execution, and its error is collected.
    log.End();
    result.logError = log.error();
    // A log error turns only a Done run into LogFailed; other statuses stand.
    if (result.logError && result.status == RunStatus::Done) result.status = RunStatus::LogFailed;
    return withUnnamed(result);
}

}  // namespace

RunResult RunRenames(const RenameJob& job, RunFrontEnd& frontEnd, LogBlock* openBlock) {
    return RunPlanned(job, PlanJob(job), job.changes.unnamed, frontEnd, openBlock);
}

RunResult RunBatch(RenameJob job, RunFrontEnd& frontEnd) {
    // With no targets, nothing is named or planned.
    if (job.targets.isEmpty()) {
        frontEnd.ShowMessage(MessageIcon::Information, BatchRunTexts::tr("No file to rename."));
        RunResult result;
        result.status = RunStatus::NoTargets;
        return result;
    }
    NamingControl control;
    control.progress = [&frontEnd](qsizetype done, qsizetype total) {
        return frontEnd.ReportNaming(done, total);
    };
    // The preview is made with the progress callback, so the front end can stop the naming.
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
    // A batch where only unnamed targets remain still goes to the preview, so their reasons are
    // shown.
    if (job.changes.pairs.empty() && job.changes.unnamed.empty()) {
        frontEnd.ShowMessage(MessageIcon::Information,
                             BatchRunTexts::tr("None of the file(s) required rename."));
        result.status = RunStatus::NothingToDo;
        return result;
    }
    // The preview lists the targets that could not be named too, each with its reason.
    job.previewCaption =
        PreviewCaption(qsizetype(job.changes.pairs.size() + job.changes.unnamed.size()));
    // The plan made at preview time is used, not planned again.
    result = RunPlanned(job, preview.plan, job.changes.unnamed, frontEnd, nullptr);
    // Requested after every run, cancelled ones included.
    frontEnd.RefreshRequested();
    return result;
}
