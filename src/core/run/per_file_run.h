// The one run of the actions that change targets in place and rename nothing: attributes, file
// times, tags written from names. It shows the front end the change each target will get and goes
// on only when that is confirmed (the terminal prints the changes and asks, or only prints them
// for a dry run; the window goes on at once), reports progress before each target and stops when
// told to, and makes each failure an Errors line while the run goes on. Nothing is logged: such
// changes cannot be undone.
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "core/run/front_end.h"
#include "platform/failure.h"

struct PerFileRequest {
    QString action;                     // names the work while it runs: "Setting attributes"
    std::vector<TargetChange> changes;  // in target order
    /// Changes one target; what kept it from being changed, if anything.
    std::function<platform::Failure(const QString& target)> apply;
};

enum class PerFileStatus {
    Cancelled,  // the changes were not confirmed: nothing was changed
    Done,       // every target was attempted (see failed)
    Stopped,    // stopped through ReportProgress before the last target
};

struct PerFileResult {
    PerFileStatus status = PerFileStatus::Done;
    qsizetype changed = 0;
    qsizetype failed = 0;
};

/// "Preview (N item(s) to change)".
QString ChangesCaption(qsizetype count);

/// Confirms the changes and makes them, one target after the other. Without changes nothing is
/// asked and the run is Done.
PerFileResult RunPerFile(const PerFileRequest& request, RunFrontEnd& frontEnd);
