#include "platform/replace_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QByteArray>
#include <QList>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/faults.h"
#include "platform/file_names.h"

namespace platform {
namespace {

constexpr char kCopyPrefix[] = ".quorvel-tag-";
constexpr int kCopyPrefixLength = sizeof kCopyPrefix - 1;
constexpr int kCopyRandomLength = 6;  // what mkstemp puts in place of XXXXXX

QByteArray DirectoryOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

int WriteAll(int fd, const char* data, qsizetype size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data += n;
        size -= n;
    }
    return 0;
}

int CopyContent(int from, int to) {
    if (const int injected = faults::Next(faults::Call::FileWrite)) return injected;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(from, buffer, sizeof buffer);
        if (n == 0) return 0;
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (const int err = WriteAll(to, buffer, n)) return err;
    }
}

// The extended attributes of `from` given to `to`. A user attribute (user.DOSATTRIB holds the DOS
// attributes) that cannot be copied fails the copy; the system's own namespaces (security,
// trusted, ACLs) are copied where allowed and otherwise left to the system's defaults.
int CopyExtendedAttributes(int from, int to) {
    const ssize_t listSize = ::flistxattr(from, nullptr, 0);
    if (listSize < 0) return (errno == ENOTSUP || errno == EOPNOTSUPP) ? 0 : errno;
    QByteArray names(qsizetype(listSize), '\0');
    const ssize_t got = ::flistxattr(from, names.data(), size_t(names.size()));
    if (got < 0) return errno;
    names.truncate(qsizetype(got));
    for (const QByteArray& name : names.split('\0')) {
        if (name.isEmpty()) continue;
        const bool user = name.startsWith("user.");
        const ssize_t valueSize = ::fgetxattr(from, name.constData(), nullptr, 0);
        if (valueSize < 0) {
            if (user) return errno;
            continue;
        }
        QByteArray value(qsizetype(valueSize), '\0');
        const ssize_t valueGot =
            ::fgetxattr(from, name.constData(), value.data(), size_t(value.size()));
        if (valueGot < 0) {
            if (user) return errno;
            continue;
        }
        if (::fsetxattr(to, name.constData(), value.constData(), size_t(valueGot), 0) != 0 && user)
            return errno;
    }
    return 0;
}

}  // namespace

ReplacementFile::~ReplacementFile() {
    Discard();
}

void ReplacementFile::Discard() {
    if (copyFd_ < 0) return;
    ::unlink(EncodeName(copyPath_).constData());
    ::close(copyFd_);  // closing drops the lock, once the name is gone
    copyFd_ = -1;
    copyPath_.clear();
}

Failure ReplacementFile::Create(const QString& path) {
    Discard();
    char resolved[PATH_MAX];
    if (!::realpath(EncodeName(path).constData(), resolved)) return Failure::OfErrno(errno);
    const QByteArray target(resolved);

    const int original = ::open(target.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (original < 0) return Failure::OfErrno(errno);
    QByteArray copy = DirectoryOf(target) + '/' + kCopyPrefix + QByteArray(kCopyRandomLength, 'X');
    const int fd = ::mkostemp(copy.data(), O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        ::close(original);
        return Failure::OfErrno(err);
    }
    // Held until the copy is renamed or removed, so that a change running in parallel does not
    // take it for a leftover.
    ::flock(fd, LOCK_EX | LOCK_NB);
    targetPath_ = DecodeName(target);
    copyPath_ = DecodeName(copy);
    copyFd_ = fd;
    const int err = CopyContent(original, fd);
    ::close(original);
    if (err) Discard();
    return Failure::OfErrno(err);
}

Failure ReplacementFile::Commit() {
    if (copyFd_ < 0) return Failure::OfErrno(EBADF);
    const QByteArray target = EncodeName(targetPath_);
    const QByteArray copy = EncodeName(copyPath_);
    int err = 0;
    struct stat st;
    const int original = ::open(target.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (original < 0 || ::fstat(original, &st) != 0) {
        err = errno;
    } else {
        // The owner first: changing it may clear the set-user-ID and set-group-ID bits, which the
        // permissions then put back. A user may not give a file away; the copy is then theirs.
        if (::fchown(copyFd_, st.st_uid, st.st_gid) != 0 && errno != EPERM) err = errno;
        if (!err && ::fchmod(copyFd_, st.st_mode & 07777) != 0) err = errno;
        if (!err) err = CopyExtendedAttributes(original, copyFd_);
    }
    if (original >= 0) ::close(original);
    if (!err && ::fsync(copyFd_) != 0) err = errno;
    if (!err) err = faults::Next(faults::Call::FileReplace);
    if (!err && ::rename(copy.constData(), target.constData()) != 0) err = errno;
    if (err) {
        Discard();
        return Failure::OfErrno(err);
    }
    // The rename itself reaches the disk with the directory.
    const int dir = ::open(DirectoryOf(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    ::close(copyFd_);
    copyFd_ = -1;
    copyPath_.clear();
    return {};
}

bool IsReplacementName(const QString& name) {
    if (name.size() != kCopyPrefixLength + kCopyRandomLength ||
        !name.startsWith(QLatin1String(kCopyPrefix)))
        return false;
    for (qsizetype i = kCopyPrefixLength; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        const bool alnum =
            (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
        if (!alnum) return false;
    }
    return true;
}

int RemoveLeftoverReplacements(const QString& dirPath) {
    const int dir = ::open(EncodeName(dirPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return 0;
    DIR* stream = ::fdopendir(dir);
    if (!stream) {
        ::close(dir);
        return 0;
    }
    QList<QByteArray> leftovers;
    while (const dirent* entry = ::readdir(stream)) {
        if (IsReplacementName(DecodeName(entry->d_name))) leftovers.append(entry->d_name);
    }
    int removed = 0;
    for (const QByteArray& name : leftovers) {
        const int fd = ::openat(dir, name.constData(),
                                O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st;
        // A copy that a running change holds is locked; it is left to that change.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::unlinkat(dir, name.constData(), 0) == 0)
            ++removed;
        ::close(fd);
    }
    ::closedir(stream);
    return removed;
}

}  // namespace platform
