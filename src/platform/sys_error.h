// The system's own description of an error number, as the program reports failures.
#pragma once

#include <QString>

namespace platform {

/// Failures of the platform layer that have no error number of their own; ErrorText words them.
inline constexpr int kNotRegularFile = -1;    // "not a regular file"
inline constexpr int kNoCreationTime = -2;    // "the creation time cannot be set on this system"
inline constexpr int kLinkInPath = -3;        // "a directory of its path is a symbolic link"
inline constexpr int kOutsideDirectory = -4;  // "path outside the directory refused"

/// strerror(err) in lower case, e.g. "file exists" for EEXIST, when the system words it in
/// English; as the system words it in another language; the words of the codes above.
QString ErrorText(int err);

/// strerror(err) as the system words it ("Not a directory"), for a message that shows the number.
QString SystemErrorText(int err);

}  // namespace platform
