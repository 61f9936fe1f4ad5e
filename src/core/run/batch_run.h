// The one way through the engine, whichever front end drives it: Collect (the targets, see
// targets.h) → Changes (the operation's new name per target) → Plan (the directories read, then
// rename_plan.h) → Confirm (a preview with the pairs that will fail and why) → Execute (the
// renames inside the working directory, never replacing an entry, each logged; an Errors line per
// failure) → Report (the result, a request to reload the file list). A batch, an undo, the list
// of new names typed by the user and a prompt's answer all run through RunRenames. The run knows
// no widget; the front end answers through RunFrontEnd.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/browse/targets.h"
#include "core/run/execute_plan.h"
#include "core/run/front_end.h"
#include "core/run/log_block.h"
#include "core/run/rename_log.h"
#include "core/run/rename_plan.h"
#include "core/transform/name_transform.h"

enum class Logging { Off, On };

struct BatchRequest {
    QString dirPath;  // the working directory, ending in "/"
    QStringList targets;
    NameTransform transform;
    NameFailure failure;  // may be empty; see BuildPairs
    Logging logging = Logging::On;
    RenameOrder order = RenameOrder::Forward;
    RenameLog log;                 // where the block goes when logging is on
    platform::ListedNames listed;  // see CollectedTargets
};

/// The request a front end runs: `namer` names the collected targets as a whole, right here; the
/// renames go in the order of `query` (see RenameOrderFor) and into `log` when `logging` is on.
BatchRequest MakeBatchRequest(const QString& dirPath, CollectedTargets collected,
                              const BatchNamer& namer, Logging logging, const TargetQuery& query,
                              const RenameLog& log);

/// The order of the renames for targets collected by `query`. The walk lists a directory before
/// its subdirectories, so in directory mode with subdirectories the last target goes first and
/// every directory is renamed after all of its subdirectories.
RenameOrder RenameOrderFor(const TargetQuery& query);

QString PreviewCaption(qsizetype count);

/// The changes an operation asks for: the pairs that need a rename, and those it could not name.
struct Changes {
    std::vector<RenamePair> pairs;
    std::vector<PairFailure> failures;  // by pair, in order: such a pair keeps its name
    /// Pairs renamed whole or not at all (see PlanRenames), in order of their first pair; a pair
    /// in no group is renamed on its own. Usually none.
    std::vector<PairGroup> groups;
};

/// The pairs that need a rename, in target order: a new name that is the target's name, exactly,
/// makes no pair; a target that `failure` (when given) says cannot be named becomes a pair (to
/// its own name) that fails with that reason.
Changes BuildPairs(const QStringList& targets, const NameTransform& transform,
                   const NameFailure& failure = {});

/// Renames as one: the pairs, how they run, and what is asked first.
struct RenameJob {
    QString dirPath;  // a full path ending in "/"; the pairs' paths are relative to it
    Changes changes;
    RenameOrder order = RenameOrder::Forward;
    Nesting nesting = Nesting::ChildrenFirst;
    Logging logging = Logging::On;
    RenameLog log;
    platform::ListedNames listed;  // see TakeSnapshots
    /// The preview the user confirms before anything is renamed: its caption ("Preview (N
    /// item(s) to rename)", "Preview" for an undo) and how many pairs it shows. No caption: the
    /// renames run without asking (the new names the user typed into the list, a prompt's
    /// answer).
    QString previewCaption;
    PreviewLimit previewLimit = PreviewLimit::FirstHundred;
};

/// The one way renames are made: the directories read, the plan made from them (rename_plan.h),
/// the preview confirmed, a block opened in the log (unless `openBlock`, one already begun, is
/// given), the plan executed (execute_plan.h).
RunResult RunRenames(const RenameJob& job, RunFrontEnd& frontEnd, LogBlock* openBlock = nullptr);

/// The whole run of an operation: its changes, then RunRenames with its preview, then a refresh.
RunResult RunBatch(BatchRequest request, RunFrontEnd& frontEnd);
