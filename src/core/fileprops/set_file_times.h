// "Set Created" and "Set Last Modified": one entered local date and time for every target. The
// entry is checked before any file is touched; each file is then set on its own, a failure is an
// Errors line, and one message at the end says whether every file was set.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "core/run/batch_run.h"
#include "platform/file_times.h"

/// The entered date "mm/dd/yyyy" and time "hh:mm:ss AM" (or PM) as a local time. One- or
/// two-digit month, day, hour, minute and second are taken; the year runs from 1980 to 2099.
/// Nothing, with `error` holding the message to show, when the date does not exist or the time is
/// not a time of the 12-hour clock.
std::optional<platform::LocalTime> ParseEnteredTime(const QString& dateText,
                                                    const QString& timeText, QString* error);

/// As ParseEnteredTime, and also an ISO date "yyyy-mm-dd" and a time of the 24-hour clock,
/// "hh:mm" or "hh:mm:ss", as the command line takes them; the date and the time may each be in
/// either form. A date holding "-" is read as ISO, a time without a space as 24-hour.
std::optional<platform::LocalTime> ParseDateAndTime(const QString& dateText,
                                                    const QString& timeText, QString* error);

enum class FileTimeKind { Created, Modified };

struct FileTimesRequest {
    QString dirPath;  // ending in "/"
    QStringList targets;
    FileTimeKind kind = FileTimeKind::Modified;
    QString dateText;  // mm/dd/yyyy or yyyy-mm-dd, see ParseDateAndTime
    QString timeText;  // hh:mm:ss AM|PM or hh:mm[:ss]
    /// Called before each file with how many are done; false stops before the next one. None:
    /// every file is set.
    std::function<bool(qsizetype done, qsizetype total)> progress = {};
};

enum class FileTimesStatus {
    Refused,     // the entry is no date and time: its message was shown, nothing touched
    NoTargets,   // "No file to set time/date" was shown
    AllSet,      // "All files have been successfully set"
    SomeNotSet,  // "Error(s) occurred" / "One or more files have not been set"
    Stopped,     // stopped through `progress`: no final message
};

struct FileTimesResult {
    FileTimesStatus status = FileTimesStatus::AllSet;
    qsizetype set = 0;
    qsizetype failed = 0;
};

FileTimesResult SetFileTimes(const FileTimesRequest& request, RunFrontEnd& frontEnd);
