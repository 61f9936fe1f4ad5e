// The renames of a plan (rename_plan.h), made inside the working directory: one small run per
// kind of unit (a pair that fails, a chain, a cycle), every rename logged before it is attempted
// and its outcome after, temporary steps included. Failures become Errors lines and the batch
// goes on; a cycle whose rename fails is rolled back, so its entries keep their names; nothing is
// ever replaced.
#pragma once

#include <QString>
#include <vector>

#include "core/run/front_end.h"
#include "core/run/log_block.h"
#include "core/run/rename_plan.h"
#include "platform/failure.h"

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
    platform::Failure logError;  // why the log could not be opened or written
};

/// Runs `plan` over `pairs` (paths relative to `dirPath`, a full path ending in "/"), logging
/// into `log` when given (a block already begun). When the log fails, nothing more is renamed:
/// the log tells what was done, and its undo restores it.
RunResult ExecutePlan(const QString& dirPath, const std::vector<RenamePair>& pairs,
                      const RenamePlan& plan, LogBlock* log, RunFrontEnd& frontEnd);
