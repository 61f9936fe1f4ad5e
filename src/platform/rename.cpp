#include "platform/rename.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/faults.h"
#include "platform/file_names.h"

namespace platform {
namespace {

// Every step works on (directory descriptor, path) so that a batch resolves its directory once.

// True when the directory of `path` holds no entry of exactly that name.
bool NoEntryNamedExactly(int dfd, const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray name = path.mid(slash + 1);
    const int fd = ::openat(dfd, slash < 0 ? "." : path.left(slash + 1).constData(),
                            O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return false;
    }
    bool found = false;
    while (const dirent* e = ::readdir(dir)) {
        if (name == e->d_name) {
            found = true;
            break;
        }
    }
    ::closedir(dir);
    return !found;
}

// `b` reaches the entry `a` only through letter case: the same inode, or, where the file system
// numbers inodes per name (FUSE), no entry spelled exactly `b`.
bool SameEntry(int dfd, const QByteArray& a, const QByteArray& b) {
    struct stat sa, sb;
    if (::fstatat(dfd, a.constData(), &sa, AT_SYMLINK_NOFOLLOW) != 0 ||
        ::fstatat(dfd, b.constData(), &sb, AT_SYMLINK_NOFOLLOW) != 0) {
        return false;
    }
    if (sa.st_dev != sb.st_dev) return false;
    return sa.st_ino == sb.st_ino || NoEntryNamedExactly(dfd, b);
}

// For file systems without RENAME_NOREPLACE. A file is linked under its new name (link never
// replaces) and then unlinked; a directory, or a file system without hard links, can only be
// checked for a free target right before the rename.
int RenameWithoutNoReplace(int dfd, const QByteArray& from, const QByteArray& to) {
    struct stat st;
    if (::fstatat(dfd, from.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) return errno;
    if (!S_ISDIR(st.st_mode)) {
        if (::linkat(dfd, from.constData(), dfd, to.constData(), 0) == 0) {
            if (::unlinkat(dfd, from.constData(), 0) == 0) return 0;
            const int err = errno;
            ::unlinkat(dfd, to.constData(), 0);
            return err;
        }
        if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS) return errno;
    }
    if (::fstatat(dfd, to.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) return EEXIST;
    if (errno != ENOENT) return errno;
    return ::renameat(dfd, from.constData(), dfd, to.constData()) == 0 ? 0 : errno;
}

int RenameBytes(int dfd, const QByteArray& from, const QByteArray& to) {
    if (::renameat2(dfd, from.constData(), dfd, to.constData(), RENAME_NOREPLACE) == 0) return 0;
    if (errno == EINVAL || errno == ENOSYS) return RenameWithoutNoReplace(dfd, from, to);
    return errno;
}

// A case-insensitive file system reports "file exists" when the new name is the old one in
// another letter case, and a plain rename onto the same file does nothing. Going through a free
// temporary name stores the new case; each step still never replaces.
int RenameCaseOnly(int dfd, const QByteArray& from, const QByteArray& to) {
    const QByteArray dir = from.left(from.lastIndexOf('/') + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray temp = dir + ".quorvel-case-" + QByteArray::number(::getpid()) + "-" +
                                QByteArray::number(attempt);
        const int err = RenameBytes(dfd, from, temp);
        if (err == EEXIST) continue;
        if (err != 0) return err;
        const int second = RenameBytes(dfd, temp, to);
        if (second != 0) RenameBytes(dfd, temp, from);
        return second;
    }
    return EEXIST;
}

int RenameBytesAt(int dfd, const QByteArray& from, const QByteArray& to) {
    if (const int injected = faults::Next(faults::Call::Rename)) return injected;
    if (from == to) {
        // An entry keeps its own name: nothing to do, and no "file exists" about itself.
        struct stat st;
        return ::fstatat(dfd, from.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : errno;
    }
    int err = RenameBytes(dfd, from, to);
    if (err == EEXIST &&
        QString::compare(DecodeName(from), DecodeName(to), Qt::CaseInsensitive) == 0 &&
        SameEntry(dfd, from, to)) {
        err = RenameCaseOnly(dfd, from, to);
    }
    return err;
}

}  // namespace

RenameDirectory::RenameDirectory(const QString& dirPath) : root_(dirPath) {}

RenameDirectory::~RenameDirectory() {
    if (keptFd_ >= 0) ::close(keptFd_);
}

int RenameDirectory::ParentOf(const QByteArray& path, int* fd) const {
    if (!root_.isOpen()) return root_.failure().error();
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) {
        *fd = root_.fd();
        return 0;
    }
    const QByteArrayView part(path.constData(), slash + 1);
    if (keptFd_ < 0 || part != keptPart_) {
        const Result<int> opened = OpenDirectoryBelow(root_.fd(), part.chopped(1));
        if (!opened) return opened.failure().error();
        if (keptFd_ >= 0) ::close(keptFd_);
        keptFd_ = *opened;
        keptPart_ = part.toByteArray();
    }
    *fd = keptFd_;
    return 0;
}

void RenameDirectory::Renamed(QByteArrayView dirPart) const {
    if (keptFd_ >= 0 && keptPart_.size() > dirPart.size() && keptPart_.startsWith(dirPart)) {
        ::close(keptFd_);
        keptFd_ = -1;
    }
}

Failure RenameDirectory::Rename(const QString& fromRel, const QString& toRel) const {
    const qsizetype slash = toRel.lastIndexOf(QLatin1Char('/'));
    if (QStringView(fromRel).left(fromRel.lastIndexOf(QLatin1Char('/')) + 1) !=
        QStringView(toRel).left(slash + 1)) {
        return Failure::OfErrno(EXDEV);
    }
    return RenameTo(fromRel, QStringView(toRel).mid(slash + 1));
}

Failure RenameDirectory::RenameTo(const QString& fromRel, QStringView newName) const {
    // A batch renames thousands of entries: the two byte paths reuse their buffers.
    from_.resize(0);
    const bool okFrom = AppendEncodedName(from_, fromRel);
    to_.resize(0);
    const bool okTo = AppendEncodedName(to_, newName);
    if (!okFrom || !okTo) return Failure::OfErrno(EINVAL);
    int dfd = -1;
    if (const int err = ParentOf(from_, &dfd)) return Failure::OfErrno(err);
    // "/" is one byte that no other character's bytes hold.
    const qsizetype slash = from_.lastIndexOf('/');
    const int err = RenameBytesAt(dfd, from_.mid(slash + 1), to_);
    if (err == 0) Renamed(QByteArrayView(from_.constData(), slash + 1));
    return Failure::OfErrno(err);
}

bool RenameDirectory::EntryExists(const QString& rel) const {
    bool ok = true;
    const QByteArray path = EncodeName(rel, &ok);
    int dfd = -1;
    struct stat st;
    return ok && ParentOf(path, &dfd) == 0 &&
           ::fstatat(dfd, path.constData() + path.lastIndexOf('/') + 1, &st, AT_SYMLINK_NOFOLLOW) ==
               0;
}

}  // namespace platform
