// "Set Created" and "Set Last Modified": one entered local date and time for every target. The
// entry is checked before any file is touched; the files are then set through the per-file run
// (core/run/per_file_run.h), confirmed and each on its own, a failure is an Errors line, and one
// message at the end says whether every file was set.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/run/batch_run.h"
#include "core/run/per_file_run.h"
#include "platform/failure.h"
#include "platform/file_times.h"

/// The entered date and time as a local time. The date is "mm/dd/yyyy" (the window's boxes) or
/// "yyyy-mm-dd", the time "hh:mm:ss AM" (or PM) or, on the 24-hour clock, "hh:mm" or "hh:mm:ss"
/// (both as the command line also takes them); a date holding "-" is read as the second form, a
/// time without a space as 24-hour. Month, day and hour take one or two digits, as do minute and
/// second of the 12-hour form; the year runs from 1980 to 2099. A failure, worded as the message
/// to show, when the text has no such form, or the date or the time does not exist (a local time
/// that the change to summer time skips included).
platform::Result<platform::LocalTime> ParseEnteredTime(const QString& dateText,
                                                       const QString& timeText);

enum class FileTimeKind { Created, Modified };

struct FileTimesRequest {
    QString dirPath;  // ending in "/"
    QStringList targets;
    FileTimeKind kind = FileTimeKind::Modified;
    QString dateText;  // mm/dd/yyyy or yyyy-mm-dd, see ParseEnteredTime
    QString timeText;  // hh:mm:ss AM|PM or hh:mm[:ss]
};

enum class FileTimesStatus {
    Refused,     // the entry is no date and time: its message was shown, nothing touched
    NoTargets,   // "No file to set time/date" was shown
    AllSet,      // "All files have been successfully set"
    SomeNotSet,  // "Error(s) occurred" / "One or more files have not been set"
    Cancelled,   // the changes were not confirmed: nothing touched, no final message
    Stopped,     // stopped through the front end's progress: no final message
};

struct FileTimesResult {
    FileTimesStatus status = FileTimesStatus::AllSet;
    qsizetype set = 0;
    qsizetype failed = 0;
};

FileTimesResult SetFileTimes(const FileTimesRequest& request, RunFrontEnd& frontEnd);
