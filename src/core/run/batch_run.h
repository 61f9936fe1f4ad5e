// The batch rename run that every renaming operation shares, whichever front end drives it: the
// targets, the operation's new name per target, a preview the user confirms, the renames one by
// one inside the working directory (never replacing an entry), an Errors line per failure, one
// block in the rename log, and a request to reload the file list. The run knows no widget; the
// front end answers through RunFrontEnd.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/browse/targets.h"
#include "core/run/front_end.h"
#include "core/run/rename_log.h"
#include "core/transform/name_transform.h"
#include "platform/rename.h"

enum class Logging { Off, On };
enum class RenameOrder { Forward, Reverse };
enum class NothingToDo { Report, Ignore };  // Ignore: every target is renamed, no message

struct BatchRequest {
    QString dirPath;  // the working directory, ending in "/"
    QStringList targets;
    NameTransform transform;
    Logging logging = Logging::On;
    RenameOrder order = RenameOrder::Forward;
    NothingToDo nothingToDo = NothingToDo::Report;
    QString logPath;  // empty: LogFilePath()
};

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

/// Opens the rename log for a writer that reports to `frontEnd`: the front end hears of a wait
/// for another program and of its end. Nothing, with `error` set, when the log cannot be opened.
std::optional<LogWriter> OpenLogFor(const QString& logPath, QString* error, RunFrontEnd& frontEnd);

enum class PairOutcome { Renamed, Failed, LogFailed };

/// One confirmed pair, as every writer of the log renames it: the pair goes into the log (when
/// there is one) before its rename is attempted and its outcome after; a new name that is not a
/// single path component fails as "invalid name"; a failure becomes an Errors line. LogFailed:
/// the pair could not be logged, so it was not renamed; `logError` holds why.
PairOutcome RenameLogged(const platform::RenameDirectory& directory, const RenamePair& pair,
                         LogWriter* log, RunFrontEnd& frontEnd, QString* logError);

/// "The rename log LOG cannot be written: ERROR." and, on its own line, what became of the batch.
QString LogFailureText(const QString& logPath, const QString& error, const QString& consequence);

/// The pairs that need a rename, in target order.
std::vector<RenamePair> BuildPairs(const QStringList& targets, const NameTransform& transform);

/// The whole run: pairs, preview, renames, log, refresh.
RunResult RunBatch(const BatchRequest& request, RunFrontEnd& frontEnd);

struct ExecuteRequest {
    QString dirPath;
    const std::vector<RenamePair>& pairs;
    Logging logging;
    RenameOrder order;
    QString logPath;
};

/// Renames confirmed pairs and logs them (the part of the run after the preview; the undo uses
/// it too). Failures become Errors lines; the batch goes on.
RunResult ExecutePairs(const ExecuteRequest& request, RunFrontEnd& frontEnd);
