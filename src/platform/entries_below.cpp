/*
 * Opens regular files below a working directory by descriptor. OpenFile splits the relative path
 * at its last slash, gets the directory from DirectoryOf, then checks and opens the last name
 * without following a link. DirectoryOf keeps one directory below root_ open and reuses it while
 * the same part is asked for. ReadOnlyFile holds the descriptor and size that result, and its
 * reads go through ReadFullyAt.
 */
#include "platform/entries_below.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/faults.h"
#include "platform/file_io.h"
#include "platform/file_names.h"
#include "platform/sys_error.h"

namespace platform {

ReadOnlyFile::ReadOnlyFile(ReadOnlyFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), size_(other.size_) {}

ReadOnlyFile& ReadOnlyFile::operator=(ReadOnlyFile&& other) noexcept {
    if (this != &other) {
        // The descriptor held before is closed first so it is not left open once the other's is
        // taken.
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        size_ = other.size_;
    }
    return *this;
}

ReadOnlyFile::~ReadOnlyFile() {
    if (fd_ >= 0) ::close(fd_);
}

QByteArray ReadOnlyFile::LibraryName() const {
    return "/proc/self/fd/" + QByteArray::number(fd_);
}

Failure ReadOnlyFile::LibraryNameFailure() const {
    const int fd = ::open(LibraryName().constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Failure::OfErrno(errno);
    ::close(fd);
    return {};
}

Failure ReadOnlyFile::ReadAt(qint64 offset, char* data, qsizetype size) const {
    return ReadFullyAt(fd_, offset, data, size);
}

EntriesBelow::EntriesBelow(const QString& dirPath) : root_(dirPath) {}

Result<const Directory*> EntriesBelow::DirectoryOf(QStringView dirPart) const {
    if (dirPart.isEmpty()) {
        if (!root_.isOpen()) return root_.failure();
        return &root_;
    }
    // Only one part is kept: asking for "a/", then "b/", then "a/" opens "a/" twice, while a run
    // of files in "a/" resolves it once. Emplacing replaces the previous Directory, so a pointer
    // returned for an earlier part now reaches the new one.
    if (!kept_ || keptPart_ != dirPart) {
        kept_.emplace(root_, dirPart);
        keptPart_ = dirPart.toString();
    }
    // A part that failed to open stays kept, so asking for it again returns the same failure
    // without another attempt.
    if (!kept_->isOpen()) return kept_->failure();
    return &*kept_;
}

Result<ReadOnlyFile> EntriesBelow::OpenFile(const QString& rel) const {
    // With no slash, slash is -1, so the directory part is empty (root_) and the name is all of
    // rel; for "a/b.mp3" slash is 1, the part is "a/" and the name "b.mp3".
    const qsizetype slash = rel.lastIndexOf(QLatin1Char('/'));
    const Result<const Directory*> dir = DirectoryOf(QStringView(rel).left(slash + 1));
    if (!dir) return dir.failure();
    if (const int injected = faults::Next(faults::Call::FileOpen))
        return Failure::OfErrno(injected);
    bool encoded = true;
    const QByteArray name = EncodeName(rel.mid(slash + 1), &encoded);
    // A character that EncodeName cannot turn back into its byte would become '?', naming another
    // entry, so the name is refused with EINVAL instead.
    if (!encoded) return Failure::OfErrno(EINVAL);
    // Only a regular file is opened at all (opening a device can act on it); O_NOFOLLOW and
    // O_NONBLOCK keep a link or a FIFO put in its place meanwhile from being read through or
    // hanging the reader.
    struct stat st;
    if (::fstatat((*dir)->fd(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return Failure::OfErrno(errno);
    if (!S_ISREG(st.st_mode)) return Failure::OfErrno(kNotRegularFile);
    const int fd = ::openat((*dir)->fd(), name.constData(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // ELOOP means the last name is a symbolic link by now (O_NOFOLLOW), so it is reported as not a
    // regular file.
    if (fd < 0) return Failure::OfErrno(errno == ELOOP ? kNotRegularFile : errno);
    ReadOnlyFile file;
    // The descriptor goes into file before fstat, so an early return below still closes it through
    // file's destructor.
    file.fd_ = fd;
    if (::fstat(fd, &st) != 0) return Failure::OfErrno(errno);
    // Checked again on the open descriptor, because the entry fstatat looked at may have been
    // replaced before openat.
    if (!S_ISREG(st.st_mode)) return Failure::OfErrno(kNotRegularFile);
    file.size_ = st.st_size;
    return file;
}

}  // namespace platform
