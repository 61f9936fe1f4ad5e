// "Set Created" and "Set Last Modified": one entered local date and time for every target. The
// entry is checked before any file is touched; each file is then set on its own, a failure is an
// Errors line, and one message at the end says whether every file was set.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/run/batch_run.h"
#include "platform/file_times.h"

/// The entered date "mm/dd/yyyy" and time "hh:mm:ss AM" (or PM) as a local time. One- or
/// two-digit month, day, hour, minute and second are taken; the year runs from 1980 to 2099.
/// Nothing, with `error` holding the message to show, when the date does not exist or the time is
/// not a time of the 12-hour clock.
std::optional<platform::LocalTime> ParseEnteredTime(const QString& dateText,
                                                    const QString& timeText, QString* error);

/// Sets one time stamp of one file from the entered texts; false, with `error` set to the failure
/// text, when it cannot be set. The creation time cannot be set on Linux: SetCreatedTime always
/// fails and changes nothing.
bool SetCreatedTime(const QString& path, const QString& timeText, const QString& dateText,
                    QString* error = nullptr);
bool SetModifiedTime(const QString& path, const QString& timeText, const QString& dateText,
                     QString* error = nullptr);

enum class FileTimeKind { Created, Modified };

struct FileTimesRequest {
    QString dirPath;  // ending in "/"
    QStringList targets;
    FileTimeKind kind = FileTimeKind::Modified;
    QString dateText;  // mm/dd/yyyy
    QString timeText;  // hh:mm:ss AM|PM
};

enum class FileTimesStatus {
    Refused,     // the entry is no date and time: its message was shown, nothing touched
    NoTargets,   // "No file to set time/date" was shown
    AllSet,      // "All files have been successfully set"
    SomeNotSet,  // "Error(s) occurred" / "One or more files have not been set"
};

struct FileTimesResult {
    FileTimesStatus status = FileTimesStatus::AllSet;
    qsizetype set = 0;
    qsizetype failed = 0;
};

FileTimesResult SetFileTimes(const FileTimesRequest& request, RunFrontEnd& frontEnd);
