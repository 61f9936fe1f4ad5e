// Setting the time stamps of a file. The entered time is local time at the entered date, so that
// listings show exactly what was entered, in summer as in winter. Linux has no call that sets a
// creation time.
#pragma once

#include <QString>
#include <ctime>
#include <optional>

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

/// The last-modified time of the entry at `path` (followed when it is a symbolic link), or the
/// error number.
Result<std::time_t> ModifiedTime(const QString& path);

/// Always fails with kNoCreationTime: no Linux call sets a creation time. Nothing is changed.
int SetCreatedTime(const QString& path, std::time_t when);

}  // namespace platform
