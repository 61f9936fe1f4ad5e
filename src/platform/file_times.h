// Setting the time stamps of a file. The entered time is local time at the entered date, so that
// listings show exactly what was entered, in summer as in winter. Linux has no call that sets a
// creation time.
#pragma once

#include <QString>
#include <QStringView>
#include <ctime>
#include <optional>

#include "platform/dir_listing.h"
#include "platform/failure.h"

namespace platform {

struct LocalTime {
    int year = 0;
    int month = 0;  // 1-12
    int day = 0;    // 1-31
    int hour = 0;   // 0-23
    int minute = 0;
    int second = 0;
};

/// The moment the local time names in the current time zone (mktime with tm_isdst = -1: the
/// zone's rule at that date decides between summer and winter time). Nothing when it cannot be
/// represented.
std::optional<std::time_t> LocalTimeToEpoch(const LocalTime& when);

/// Sets the last-modified time of the regular file at `path` to `when` (whole seconds), leaving
/// its access time alone. The file must be open-able for writing: a read-only file, a directory
/// or anything else that is not a regular file fails (kNotRegularFile). Returns 0 or the error
/// number (see sys_error.h).
int SetModifiedTime(const QString& path, std::time_t when);

/// A moment as the file system keeps it, to the nanosecond.
struct FileTime {
    std::time_t seconds = 0;  // since the epoch
    long nanoseconds = 0;     // 0-999999999
};

/// The last-modified time of the entry `name` of the directory `dir` (a symbolic link is taken as
/// itself, not followed), or why it cannot be had.
Result<FileTime> ModifiedTimeAt(const Directory& dir, QStringView name);

/// Always fails with kNoCreationTime: no Linux call sets a creation time. Nothing is changed.
int SetCreatedTime(const QString& path, std::time_t when);

}  // namespace platform
