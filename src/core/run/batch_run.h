// The one way through the engine, whichever front end drives it: Collect (the targets, see
// targets.h) → Changes (the operation's new name per target) → Plan (the directories read, then
// rename_plan.h) → Confirm (a preview with the pairs that will fail and why) → Execute (the
// renames inside the working directory, never replacing an entry, each logged; an Errors line per
// failure) → Report (the result, a request to reload the file list). A batch, an undo, the list
// of new names typed by the user and a prompt's answer are each a RenameJob; a batch runs through
// RunBatch, the others through RunRenames. The run knows no widget; the front end answers
// through RunFrontEnd.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/browse/targets.h"
#include "core/run/companions.h"
#include "core/run/execute_plan.h"
#include "core/run/front_end.h"
#include "core/run/log_block.h"
#include "core/run/rename_log.h"
#include "core/run/rename_plan.h"
#include "core/transform/name_transform.h"

enum class Logging { Off, On };

/// The changes an operation asks for: the pairs that need a rename, and the targets it could not
/// name.
struct Changes {
    std::vector<RenamePair> pairs;
    std::vector<PairFailure> failures;   // by pair, in order: pairs known to fail before the plan
    std::vector<UnnamedTarget> unnamed;  // in target order: no pair, each told with its reason
    /// Pairs renamed whole or not at all (see PlanRenames), in order of their first pair; a pair
    /// in no group is renamed on its own. Usually none.
    std::vector<PairGroup> groups;
};

/// The pairs that need a rename, in target order: a new name that is the target's name, exactly,
/// makes no pair; a target `names` could not name goes to `unnamed` with its reason. `names` is
/// aligned with `targets`.
Changes BuildPairs(const QStringList& targets, std::vector<TargetName> names);

/// One renaming job, whichever front end brings it and whatever it renames.
struct RenameJob {
    QString dirPath;  // a full path ending in "/"; the targets' and pairs' paths are relative to it
    /// A batch (RunBatch, PreviewBatch): the targets and the namer that names them as a whole.
    QStringList targets;
    BatchNamer namer;
    /// With the companions of each file target (companions.h), named with it, renamed with it.
    Companions companions = Companions::Off;
    /// Renames already worked out (RunRenames): an undo, the new names the user typed, a
    /// prompt's answer, a list of pairs.
    Changes changes;
    RenameOrder order = RenameOrder::Forward;
    Nesting nesting = Nesting::ChildrenFirst;
    Logging logging = Logging::On;
    RenameLog log;
    platform::ListedNames listed;  // see CollectedTargets and TakeSnapshots
    /// The preview the user confirms before anything is renamed: its caption ("Preview (N
    /// item(s) to rename)", set by RunBatch; "Preview" for an undo) and how many pairs it shows.
    /// No caption: the renames run without asking (the new names the user typed into the list, a
    /// prompt's answer).
    QString previewCaption;
    PreviewLimit previewLimit = PreviewLimit::FirstHundred;
};

/// The job a front end runs for an operation: its collected targets, named by `namer` when the
/// job runs; the renames go in the order of `query` (see RenameOrderFor) and into `log` when
/// `logging` is on.
RenameJob MakeBatchJob(const QString& dirPath, CollectedTargets collected, BatchNamer namer,
                       Logging logging, const TargetQuery& query, const RenameLog& log);

/// The order of the renames for targets collected by `query`. The walk lists a directory before
/// its subdirectories, so in directory mode with subdirectories the last target goes first and
/// every directory is renamed after all of its subdirectories.
RenameOrder RenameOrderFor(const TargetQuery& query);

QString PreviewCaption(qsizetype count);

/// What a batch will do, worked out before anything is renamed: the operation's changes and the
/// plan made of them over the directories as they are. The preview, --dry-run, the New Name
/// column and the run all show this one answer.
struct BatchPreview {
    Changes changes;
    RenamePlan plan;  // its failures: every pair that will fail, those of `changes` included
    /// Per target: its pair, or kKeeps, or kUnnamed - k for `changes.unnamed[k]`.
    std::vector<std::int32_t> pairOf;
    static constexpr std::int32_t kKeeps = -1;
    static constexpr std::int32_t kUnnamed = -2;
};

/// What one target of a batch becomes.
struct TargetOutcome {
    enum Kind : std::uint8_t { Keeps, Renamed, Fails };
    Kind kind = Keeps;
    QString newName;  // Renamed; Fails when the operation named it (empty when it could not)
    QString reason;   // Fails: why
};

/// The outcome of target `target` (an index into the job's targets) in `preview`.
TargetOutcome OutcomeOf(const BatchPreview& preview, qsizetype target);

/// Names the job's targets with its namer and plans their renames over the directories as they
/// are now (read through the job's listing where it has them), renaming nothing. Nothing when
/// `control` stopped the naming.
std::optional<BatchPreview> PreviewBatch(const RenameJob& job, NamingControl* control = nullptr);

/// The plan of `job.changes` over the directories as they are now.
RenamePlan PlanJob(const RenameJob& job);

/// The one way renames are made: the directories read, the plan made from them (rename_plan.h),
/// the preview confirmed, a block opened in the log (unless `openBlock`, one already begun, is
/// given), the plan executed (execute_plan.h).
RunResult RunRenames(const RenameJob& job, RunFrontEnd& frontEnd, LogBlock* openBlock = nullptr);

/// The whole run of a batch: its preview (PreviewBatch; the front end hears of the naming's
/// progress and can stop it), then RunPreviewed.
RunResult RunBatch(RenameJob job, RunFrontEnd& frontEnd);

/// The run of a batch whose preview is made: the preview confirmed, the renames made as the plan
/// says, the targets that could not be named told as Errors lines, then a refresh.
RunResult RunPreviewed(RenameJob job, BatchPreview preview, RunFrontEnd& frontEnd);
