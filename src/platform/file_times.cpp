#include "platform/file_times.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/faults.h"
#include "platform/file_names.h"
#include "platform/sys_error.h"

namespace platform {

std::optional<std::time_t> LocalTimeToEpoch(const LocalTime& when) {
    std::tm tm{};
    tm.tm_year = when.year - 1900;
    tm.tm_mon = when.month - 1;
    tm.tm_mday = when.day;
    tm.tm_hour = when.hour;
    tm.tm_min = when.minute;
    tm.tm_sec = when.second;
    tm.tm_isdst = -1;
    errno = 0;
    const std::time_t t = std::mktime(&tm);
    if (t == std::time_t(-1) && errno != 0) return std::nullopt;
    return t;
}

int SetModifiedTime(const QString& path, std::time_t when) {
    if (const int injected = faults::Next(faults::Call::FileTimes)) return injected;
    // The file is opened for writing, as a change of its contents would be, so a read-only file
    // keeps its time. Only a regular file is opened at all (opening a device can act on it), and
    // O_NONBLOCK keeps a FIFO put in its place meanwhile from hanging the run.
    const QByteArray name = EncodeName(path);
    struct stat st;
    if (::stat(name.constData(), &st) != 0) return errno;
    if (!S_ISREG(st.st_mode)) return kNotRegularFile;
    const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno;
    int err = 0;
    if (::fstat(fd, &st) != 0) {
        err = errno;
    } else if (!S_ISREG(st.st_mode)) {
        err = kNotRegularFile;
    } else {
        const struct timespec times[2] = {{0, UTIME_OMIT}, {when, 0}};
        if (::futimens(fd, times) != 0) err = errno;
    }
    ::close(fd);
    return err;
}

Result<FileTime> ModifiedTimeAt(const Directory& dir, QStringView name) {
    if (!dir.isOpen()) return dir.failure();
    bool encoded = true;
    const QByteArray bytes = EncodeName(name.toString(), &encoded);
    if (!encoded) return Failure::OfErrno(EINVAL);
    struct stat st;
    if (::fstatat(dir.fd(), bytes.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return Failure::OfErrno(errno);
    return FileTime{st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

int SetCreatedTime(const QString& path, std::time_t when) {
    (void)path, (void)when;
    return kNoCreationTime;
}

}  // namespace platform
