/*
 * Opens, locks, appends to, reads the end of and closes a file through a raw descriptor, with
 * helpers that create it or rewrite it under the same exclusive flock. OpenLocked creates the
 * directory, opens with mode 0600 and takes the lock before handing out the descriptor. Close
 * syncs, unlocks and closes in that order. AppendFile owns one descriptor and can be moved but not
 * copied.
 */
#include "platform/append_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <ctime>
#include <utility>

#include "platform/faults.h"
#include "platform/file_names.h"

namespace platform {
namespace {

// Without keepWaiting this is a blocking flock retried on EINTR. With it, a non-blocking try runs
// every 100 ms, asking keepWaiting between tries and returning ECANCELED when it says stop.
int LockExclusive(int fd, const std::function<bool()>& keepWaiting) {
    if (!keepWaiting) {
        while (::flock(fd, LOCK_EX) != 0) {
            if (errno != EINTR) return errno;
        }
        return 0;
    }
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
        if (errno != EWOULDBLOCK && errno != EINTR) return errno;
        if (!keepWaiting()) return ECANCELED;
        const timespec pause{0, 100'000'000};
        ::nanosleep(&pause, nullptr);
    }
}

int OpenLocked(const QString& path, int flags, const std::function<bool()>& waiting, int* fdOut) {
    // A fault handed out for LogOpen is returned before anything touches the disk.
    if (const int injected = faults::Next(faults::Call::LogOpen)) return injected;
    QDir().mkpath(QFileInfo(path).absolutePath());
    const int fd = ::open(EncodeName(path).constData(), flags | O_CLOEXEC, 0600);
    if (fd < 0) return errno;
    // When the lock is not taken the descriptor is closed, so a failure never leaves it open.
    if (const int err = LockExclusive(fd, waiting)) {
        ::close(fd);
        return err;
    }
    *fdOut = fd;
    return 0;
}

int WriteAll(int fd, const QByteArray& bytes) {
    if (const int injected = faults::Next(faults::Call::LogWrite)) return injected;
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    // write may take fewer bytes than asked, so the loop goes on from where it stopped and retries
    // on EINTR.
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        p += n;
        left -= n;
    }
    return 0;
}

}  // namespace

AppendFile::AppendFile(AppendFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

AppendFile& AppendFile::operator=(AppendFile&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

AppendFile::~AppendFile() {
    Close();
}

Failure AppendFile::Open(const QString& path, const std::function<bool()>& waiting) {
    Close();
    // Read and write: Tail() reads the end of the file to mend a line cut short by a kill.
    return Failure::OfErrno(OpenLocked(path, O_RDWR | O_APPEND | O_CREAT, waiting, &fd_));
}

Failure AppendFile::Write(const QByteArray& bytes) {
    if (fd_ < 0) return Failure::OfErrno(EBADF);
    return Failure::OfErrno(WriteAll(fd_, bytes));
}

QByteArray AppendFile::Tail(int n) const {
    struct stat st;
    if (fd_ < 0 || ::fstat(fd_, &st) != 0 || st.st_size == 0) return {};
    // Example: a 1000-byte file with n = 64 is read from offset 936; a 10-byte file is read whole
    // from 0.
    const off_t from = st.st_size > n ? st.st_size - n : 0;
    QByteArray bytes(qsizetype(st.st_size - from), '\0');
    const ssize_t got = ::pread(fd_, bytes.data(), size_t(bytes.size()), from);
    // A failed read gives an empty array; a short one is cut to what was read.
    bytes.resize(got < 0 ? 0 : qsizetype(got));
    return bytes;
}

Failure AppendFile::Close() {
    if (fd_ < 0) return {};
    int err = 0;
    // EINVAL and EROFS from fsync are not failures; an fsync error wins over a later one from
    // close.
    if (::fsync(fd_) != 0 && errno != EINVAL && errno != EROFS) err = errno;
    ::flock(fd_, LOCK_UN);
    if (::close(fd_) != 0 && err == 0) err = errno;
    fd_ = -1;
    return Failure::OfErrno(err);
}

Failure RewriteLocked(const QString& path, const QByteArray& bytes,
                      const std::function<bool()>& waiting) {
    // Truncate only once the lock is held, so a writer in the middle of a block is not cut.
    int fd = -1;
    if (const int err = OpenLocked(path, O_WRONLY | O_CREAT, waiting, &fd))
        return Failure::OfErrno(err);
    int err = ::ftruncate(fd, 0) == 0 ? 0 : errno;
    if (err == 0) err = WriteAll(fd, bytes);
    // An error at any step skips the later steps, but the lock is released and the descriptor
    // closed in every case.
    if (err == 0 && ::fsync(fd) != 0 && errno != EINVAL) err = errno;
    ::flock(fd, LOCK_UN);
    ::close(fd);
    return Failure::OfErrno(err);
}

Failure CreateIfMissing(const QString& path) {
    struct stat st;
    // An existing entry of any kind counts as present and is not opened.
    if (::stat(EncodeName(path).constData(), &st) == 0) return {};
    if (const int injected = faults::Next(faults::Call::LogOpen)) return Failure::OfErrno(injected);
    QDir().mkpath(QFileInfo(path).absolutePath());
    const int fd = ::open(EncodeName(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return Failure::OfErrno(errno);
    ::close(fd);
    return {};
}

}  // namespace platform
