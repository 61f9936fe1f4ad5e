#include "platform/rename.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_names.h"
#include "platform/sys_error.h"

namespace platform {
namespace {

RenameResult Failure(int err) { return {false, err, ErrorText(err)}; }

// True when the directory of `path` holds no entry of exactly that name.
bool NoEntryNamedExactly(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray name = path.mid(slash + 1);
    DIR* dir = ::opendir(slash < 0 ? "." : path.left(slash + 1).constData());
    if (!dir) return false;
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
bool SameEntry(const QByteArray& a, const QByteArray& b) {
    struct stat sa, sb;
    if (::lstat(a.constData(), &sa) != 0 || ::lstat(b.constData(), &sb) != 0) return false;
    if (sa.st_dev != sb.st_dev) return false;
    return sa.st_ino == sb.st_ino || NoEntryNamedExactly(b);
}

// For file systems without RENAME_NOREPLACE. A file is linked under its new name (link never
// replaces) and then unlinked; a directory, or a file system without hard links, can only be
// checked for a free target right before the rename.
int RenameWithoutNoReplace(const QByteArray& from, const QByteArray& to) {
    struct stat st;
    if (::lstat(from.constData(), &st) != 0) return errno;
    if (!S_ISDIR(st.st_mode)) {
        if (::link(from.constData(), to.constData()) == 0) {
            if (::unlink(from.constData()) == 0) return 0;
            const int err = errno;
            ::unlink(to.constData());
            return err;
        }
        if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS) return errno;
    }
    if (::lstat(to.constData(), &st) == 0) return EEXIST;
    if (errno != ENOENT) return errno;
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

int RenameBytes(const QByteArray& from, const QByteArray& to) {
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno == EINVAL || errno == ENOSYS) return RenameWithoutNoReplace(from, to);
    return errno;
}

// A case-insensitive file system reports "file exists" when the new name is the old one in
// another letter case, and a plain rename onto the same file does nothing. Going through a free
// temporary name stores the new case; each step still never replaces.
int RenameCaseOnly(const QByteArray& from, const QByteArray& to) {
    const qsizetype slash = from.lastIndexOf('/');
    const QByteArray dir = from.left(slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray temp =
            dir + ".quorvel-case-" + QByteArray::number(::getpid()) + "-" + QByteArray::number(attempt);
        const int err = RenameBytes(from, temp);
        if (err == EEXIST) continue;
        if (err != 0) return err;
        const int second = RenameBytes(temp, to);
        if (second != 0) RenameBytes(temp, from);
        return second;
    }
    return EEXIST;
}

}  // namespace

RenameResult RenameNoReplace(const QString& from, const QString& to) {
    bool okFrom = true, okTo = true;
    const QByteArray fromBytes = EncodeName(from, &okFrom);
    const QByteArray toBytes = EncodeName(to, &okTo);
    if (!okFrom || !okTo) return {false, EINVAL, QStringLiteral("invalid name")};
    int err = RenameBytes(fromBytes, toBytes);
    if (err == EEXIST && fromBytes != toBytes &&
        QString::compare(from, to, Qt::CaseInsensitive) == 0 && SameEntry(fromBytes, toBytes)) {
        err = RenameCaseOnly(fromBytes, toBytes);
    }
    if (err != 0) return Failure(err);
    return {true, 0, {}};
}

}  // namespace platform
