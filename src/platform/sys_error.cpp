#include "platform/sys_error.h"

#include <cstring>

namespace platform {

QString ErrorText(int err) {
    switch (err) {
        case kNotRegularFile:
            return QStringLiteral("not a regular file");
        case kNoCreationTime:
            return QStringLiteral("the creation time cannot be set on this system");
        case kLinkInPath:
            return QStringLiteral("a directory of its path is a symbolic link");
        case kOutsideDirectory:
            return QStringLiteral("path outside the directory refused");
        default:
            return SystemErrorText(err).toLower();
    }
}

QString SystemErrorText(int err) {
    char buffer[256];
    // GNU strerror_r returns the text, which may or may not live in the buffer.
    const char* text = strerror_r(err, buffer, sizeof buffer);
    return QString::fromLocal8Bit(text);
}

}  // namespace platform
