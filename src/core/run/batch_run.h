// The batch rename run that every renaming operation shares, whichever front end drives it: the
// targets, the operation's new name per target, the plan (see rename_plan.h), a preview the user
// confirms with the pairs that will fail and why, the renames inside the working directory (never
// replacing an entry), an Errors line per failure, one block in the rename log, and a request to
// reload the file list. The run knows no widget; the front end answers through RunFrontEnd.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/browse/targets.h"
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

enum class RunStatus {
    NoTargets,    // "No file to rename." was shown
    NothingToDo,  // "None of the file(s) required rename." was shown
    Cancelled,    // the preview was refused: nothing renamed, nothing logged
    LogFailed,    // the log could not be opened or written: stopped before the next rename
    Done,         // every pair attempted (see failed)
    Stopped,      // stopped through ReportProgress before the last pair
};

struct RunResult {
    RunStatus status = RunStatus::Done;
    qsizetype renamed = 0;
    qsizetype failed = 0;
    QString logError;  // the log could not be opened or written
};

/// The order of the renames for targets collected by `query`. The walk lists a directory before
/// its subdirectories, so in directory mode with subdirectories the last target goes first and
/// every directory is renamed after all of its subdirectories.
RenameOrder RenameOrderFor(const TargetQuery& query);

QString PreviewCaption(qsizetype count);

enum class PairOutcome { Renamed, Failed, LogFailed };

/// One pair outside a batch (the prompt rename): the pair goes into the log (when there is one)
/// before its rename is attempted and its outcome after; a new name that is not a single path
/// component fails as "invalid name"; a failure becomes an Errors line. LogFailed: the pair could
/// not be logged, so it was not renamed (the log block told the front end).
PairOutcome RenameLogged(const QString& dirPath, const RenamePair& pair, LogBlock* log,
                         RunFrontEnd& frontEnd);

/// The pairs that need a rename, in target order: a new name that is the target's name, exactly,
/// makes no pair; a target that `failure` (when given) says cannot be named becomes a pair that
/// fails with that reason.
std::vector<RenamePair> BuildPairs(const QStringList& targets, const NameTransform& transform,
                                   const NameFailure& failure = {});

/// The whole run: pairs, preview, renames, log, refresh.
RunResult RunBatch(const BatchRequest& request, RunFrontEnd& frontEnd);

struct ExecuteRequest {
    QString dirPath;
    const std::vector<RenamePair>& pairs;
    Logging logging;
    RenameOrder order;
    RenameLog log;
    Nesting nesting = Nesting::ChildrenFirst;
    const RenamePlan* plan = nullptr;  // the plan the preview showed; none: planned here
    const platform::ListedNames* listed = nullptr;  // see BatchRequest
};

/// Renames confirmed pairs as their plan says and logs every rename as it is made, temporary
/// steps included (the part of the run after the preview). Failures become Errors lines; the
/// batch goes on. A cycle whose rename fails is rolled back, so its entries keep their names.
RunResult ExecutePairs(const ExecuteRequest& request, RunFrontEnd& frontEnd);

/// Plans the pairs, shows them with the pairs that will fail, and executes them when confirmed.
RunResult PreviewAndExecute(const ExecuteRequest& request, const QString& caption,
                            PreviewLimit limit, RunFrontEnd& frontEnd);
