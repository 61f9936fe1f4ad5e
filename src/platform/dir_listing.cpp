/*
 * Lists and opens directories through descriptors. A Directory holds an O_PATH descriptor or the
 * errno from opening it, and each listing reopens it with openat("."). Opening below a directory
 * uses openat2 confined beneath it with no links followed, and switches for good to a part-by-part
 * walk once the kernel answers ENOSYS. Paths of PATH_MAX bytes or more are cut at slashes and
 * opened piece by piece. Listings skip "." and "..", decode non-ASCII names, and can also return
 * the raw names joined by NULs for VisitListedNames.
 */
#include "platform/dir_listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "platform/faults.h"
#include "platform/file_names.h"
#include "platform/sys_error.h"

namespace platform {
namespace {

// Only a name with a byte of 0x80 or above goes through DecodeName; ASCII bytes map to the same
// Latin-1 characters.
QString DecodeListedName(const char* name, qsizetype length) {
    for (qsizetype i = 0; i < length; ++i)
        if (static_cast<unsigned char>(name[i]) >= 0x80)
            return DecodeName(QByteArray(name, length));
    return QString::fromLatin1(name, length);  // plain ASCII: the common case
}

// Lists the directory open for reading as `fd`, which it takes over.
Result<std::vector<DirEntry>> ListOpenDirectory(int fd, QByteArray* names) {
    // The listing owns fd, so every early return closes it; after fdopendir succeeds, closedir
    // does.
    if (const int injected = faults::Next(faults::Call::ListDirectory)) {
        ::close(fd);
        return Failure::OfErrno(injected);
    }
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        const int err = errno;
        ::close(fd);
        return Failure::OfErrno(err);
    }
    std::vector<DirEntry> entries;
    // readdir returns null both at the end and on error, so errno is cleared before each call and
    // only a nonzero errno afterwards means failure.
    errno = 0;
    while (const dirent* e = ::readdir(dir)) {
        const char* name = e->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
        bool isDir = false;
        if (e->d_type == DT_DIR) {
            isDir = true;
        } else if (e->d_type == DT_UNKNOWN) {
            struct stat st;
            isDir = ::fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
        }
        const qsizetype length = qsizetype(std::strlen(name));
        entries.push_back(
            {DecodeListedName(name, length), isDir ? EntryType::Directory : EntryType::File});
        // Each raw name goes in with its terminating NUL, the separator VisitListedNames splits
        // on.
        if (names) names->append(name, length + 1);
        errno = 0;
    }
    const int readErr = errno;
    ::closedir(dir);
    if (readErr != 0) return Failure::OfErrno(readErr);
    return entries;
}

// Directory::VisitNames on the directory open for reading as `fd`, which it takes over.
int VisitOpenDirectory(int fd, const std::function<void(QByteArrayView name)>& visit) {
    if (const int injected = faults::Next(faults::Call::ListDirectory)) {
        ::close(fd);
        return injected;
    }
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        const int err = errno;
        ::close(fd);
        return err;
    }
    errno = 0;
    while (const dirent* e = ::readdir(dir)) {
        const char* name = e->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
        visit(QByteArrayView(name, qsizetype(std::strlen(name))));
        errno = 0;
    }
    const int err = errno;
    ::closedir(dir);
    return err;
}

// Set once openat2 answers ENOSYS; every later open below walks the path part by part.
std::atomic<bool> noOpenat2{false};

// One step of OpenDirectoryBelow: `path` shorter than PATH_MAX.
int OpenPathBelow(int dirFd, const char* path, bool walk, int* out) {
    if (!walk) {
        open_how how{};
        how.flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
        // The kernel refuses any step that leaves dirFd with EXDEV and any link on the way with
        // ELOOP.
        how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS;
        for (;;) {
            const long fd = ::syscall(SYS_openat2, dirFd, path, &how, sizeof how);
            if (fd >= 0) {
                *out = int(fd);
                return 0;
            }
            if (errno == EAGAIN || errno == EINTR) continue;  // a rename raced the lookup
            if (errno == ELOOP) return kLinkInPath;
            if (errno == EXDEV) return kOutsideDirectory;
            if (errno == ENOTDIR) {
                // The last part is not followed either: a link there is taken as itself.
                struct stat st;
                if (::fstatat(dirFd, path, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
                    return kLinkInPath;
                return ENOTDIR;
            }
            // Other errors are returned as they are; only ENOSYS falls through to the walk.
            if (errno != ENOSYS) return errno;
            noOpenat2 = true;
            break;
        }
    }
    // Without openat2: one part at a time, none of them followed when it is a link.
    int fd = dirFd;
    // Closes the descriptor of the part reached so far, but never dirFd, which belongs to the
    // caller.
    const auto leave = [&fd, dirFd](int err) {
        if (fd != dirFd) ::close(fd);
        return err;
    };
    for (const char* part = path; *part;) {
        const char* end = std::strchr(part, '/');
        const QByteArray name(part, end ? end - part : qsizetype(std::strlen(part)));
        part = end ? end + 1 : part + name.size();
        // Empty parts from doubled or trailing slashes and "." parts are skipped; ".." is refused
        // outright.
        if (name.isEmpty() || name == ".") continue;
        if (name == "..") return leave(kOutsideDirectory);
        const int next =
            ::openat(fd, name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0) {
            const int err = errno;
            struct stat st;
            // A link opened with O_NOFOLLOW and O_DIRECTORY fails with ELOOP or ENOTDIR; fstatat
            // tells a link from a plain non-directory.
            if ((err == ENOTDIR || err == ELOOP) &&
                ::fstatat(fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISLNK(st.st_mode)) {
                return leave(kLinkInPath);
            }
            return leave(err);
        }
        leave(0);
        fd = next;
    }
    // A path made only of "." and slashes opened nothing, so dirFd is duplicated to give the
    // caller a descriptor of its own.
    if (fd == dirFd) {
        fd = ::fcntl(dirFd, F_DUPFD_CLOEXEC, 0);
        if (fd < 0) return errno;
    }
    *out = fd;
    return 0;
}

// OpenDirectoryBelow into `*out`: 0 or the error number.
int OpenDirectoryBelowErrno(int dirFd, QByteArrayView rel, int* out) {
    bool walk = noOpenat2;
    if (const int injected = faults::Next(faults::Call::OpenBelow)) {
        if (injected != ENOSYS) return injected;
        walk = true;
    }
    // An empty path opens dirFd itself.
    if (rel.isEmpty()) rel = ".";
    // A path the system takes in one call is shorter than PATH_MAX; a longer one is opened
    // piece by piece, each piece below the last.
    int fd = dirFd;
    for (qsizetype at = 0; at < rel.size();) {
        qsizetype end = rel.size();
        // Example: with PATH_MAX 4096 and 5000 bytes left, the last slash within the next 4095
        // bytes ends the piece; with no slash there, or only one at the very start, ENAMETOOLONG
        // is returned.
        if (end - at >= PATH_MAX) {
            end = QByteArrayView(rel.data() + at, PATH_MAX - 1).lastIndexOf('/');
            if (end <= 0) {
                if (fd != dirFd) ::close(fd);
                return ENAMETOOLONG;
            }
            end += at;
        }
        const QByteArray piece(rel.data() + at, end - at);
        int next = -1;
        const int err = OpenPathBelow(fd, piece.constData(), walk, &next);
        // Each piece is opened below the previous piece's descriptor, which is closed right after,
        // so only the last one reaches the caller.
        if (fd != dirFd) ::close(fd);
        if (err != 0) return err;
        fd = next;
        at = end + 1;
    }
    *out = fd;
    return 0;
}

}  // namespace

Result<int> OpenDirectoryBelow(int dirFd, QByteArrayView rel) {
    int fd = -1;
    if (const int err = OpenDirectoryBelowErrno(dirFd, rel, &fd)) return Failure::OfErrno(err);
    return fd;
}

// On failure fd_ is negative and err_ keeps errno for List and VisitNames to report.
Directory::Directory(const QString& path)
    : fd_(::open(EncodeName(path).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC)),
      err_(fd_ < 0 ? errno : 0) {}

// A failed base passes its error on, one trailing slash is dropped, and a path that cannot be
// encoded gives EINVAL.
Directory::Directory(const Directory& base, QStringView rel) {
    if (!base.isOpen()) {
        err_ = base.err_;
        return;
    }
    if (rel.endsWith(QLatin1Char('/'))) rel.chop(1);
    bool ok = true;
    const QByteArray bytes = EncodeName(rel.toString(), &ok);
    if (!ok) {
        err_ = EINVAL;
        return;
    }
    err_ = OpenDirectoryBelowErrno(base.fd_, bytes, &fd_);
}

Directory::Directory(Directory&& other) noexcept : fd_(other.fd_), err_(other.err_) {
    other.fd_ = -1;
    other.err_ = EBADF;
}

Directory& Directory::operator=(Directory&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        err_ = other.err_;
        other.fd_ = -1;
        other.err_ = EBADF;
    }
    return *this;
}

Directory::~Directory() {
    if (fd_ >= 0) ::close(fd_);
}

Result<std::vector<DirEntry>> Directory::List(QByteArray* names) const {
    const int fd = fd_ < 0 ? -1 : ::openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // An unopened Directory reports the error it was built with; a failing reopen reports errno.
    if (fd < 0) return Failure::OfErrno(fd_ < 0 ? err_ : errno);
    return ListOpenDirectory(fd, names);
}

Failure Directory::VisitNames(const std::function<void(QByteArrayView name)>& visit) const {
    if (fd_ < 0) return Failure::OfErrno(err_);
    const int fd = ::openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return Failure::OfErrno(fd < 0 ? errno : VisitOpenDirectory(fd, visit));
}

long Directory::NameMax() const {
    const long max = fd_ < 0 ? -1 : ::fpathconf(fd_, _PC_NAME_MAX);
    return max > 0 ? max : 255;
}

bool Directory::EntryExists(const QString& name) const {
    struct stat st;
    // Looked up without following a link, so a dangling link exists.
    return fd_ >= 0 && ::fstatat(fd_, EncodeName(name).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

bool EntryExistsBelow(const Directory& root, const QString& rel) {
    const qsizetype slash = rel.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) return root.EntryExists(rel);
    // The parent path is opened below root by the same rules, so a link or ".." in it makes the
    // entry not found.
    return Directory(root, QStringView(rel).left(slash)).EntryExists(rel.mid(slash + 1));
}

Result<std::vector<DirEntry>> ListDirectory(const QString& path, QByteArray* names) {
    const int fd = ::open(EncodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Failure::OfErrno(errno);
    return ListOpenDirectory(fd, names);
}

void VisitListedNames(const QByteArray& names,
                      const std::function<void(QByteArrayView name)>& visit) {
    // Each name runs up to the next NUL, as List appends them.
    for (qsizetype at = 0; at < names.size();) {
        const qsizetype end = names.indexOf('\0', at);
        visit(QByteArrayView(names.constData() + at, end - at));
        at = end + 1;
    }
}

long NameMax(const QString& path) {
    const long max = ::pathconf(EncodeName(path).constData(), _PC_NAME_MAX);
    return max > 0 ? max : 255;
}

bool IsDirectory(const QString& path) {
    struct stat st;
    return ::stat(EncodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsRegularFile(const QString& path) {
    struct stat st;
    return ::stat(EncodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool EntryExists(const QString& path) {
    struct stat st;
    // lstat, unlike IsDirectory and IsRegularFile, does not follow a link.
    return ::lstat(EncodeName(path).constData(), &st) == 0;
}

Failure OpenDirectoryError(const QString& path) {
    // Opened for reading and closed again only to learn whether listing would fail, and with which
    // errno.
    const int fd = ::open(EncodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Failure::OfErrno(errno);
    ::close(fd);
    return {};
}

}  // namespace platform
