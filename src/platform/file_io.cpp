/*
 * Reads and writes open files by offset and reads whole files, with an error number returned for
 * each failing step. OpenFile keeps the descriptor together with whether it is regular and its
 * size from fstat, and keeps size_ in step with its own writes and truncation. ReadFullyAt and
 * WriteAt loop until every byte is moved, so a short transfer by the system is continued rather
 * than returned. Each kind of call first asks faults::Next, so a test can make it fail at a chosen
 * count.
 */
#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/faults.h"
#include "platform/file_names.h"

namespace platform {

OpenFile::OpenFile(OpenFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), regular_(other.regular_), size_(other.size_) {}

OpenFile& OpenFile::operator=(OpenFile&& other) noexcept {
    if (this != &other) {
        // Close releases the descriptor held; it also resets regular_ and size_, which are then
        // overwritten from other.
        Close();
        fd_ = std::exchange(other.fd_, -1);
        regular_ = other.regular_;
        size_ = other.size_;
    }
    return *this;
}

OpenFile::~OpenFile() {
    Close();
}

Failure OpenFile::Open(const QString& path, Access access) {
    // Whatever was held before is closed first, so a failed Open leaves the object closed rather
    // than on the old file.
    Close();
    if (const int injected = faults::Next(faults::Call::FileOpen))
        return Failure::OfErrno(injected);
    const int flags =
        (access == Access::ReadWrite ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const int fd = ::open(EncodeName(path).constData(), flags);
    if (fd < 0) return Failure::OfErrno(errno);
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        // errno is saved before close, which may change it.
        const int err = errno;
        ::close(fd);
        return Failure::OfErrno(err);
    }
    fd_ = fd;
    regular_ = S_ISREG(st.st_mode);
    size_ = st.st_size;
    return {};
}

Failure ReadFullyAt(int fd, qint64 offset, char* data, qsizetype size) {
    if (fd < 0) return Failure::OfErrno(EBADF);
    if (const int injected = faults::Next(faults::Call::FileRead))
        return Failure::OfErrno(injected);
    qsizetype done = 0;
    while (done < size) {
        // pread may move fewer bytes than asked: for 128 bytes at offset 1000, a first return of
        // 100 makes the next call read 28 bytes at 1100 into data + 100.
        const ssize_t n = ::pread(fd, data + done, size_t(size - done), off_t(offset + done));
        // An interrupted call is retried; any other error ends the read with its number.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Failure::OfErrno(errno);
        if (n == 0) return Failure::OfErrno(EIO);  // the file shrank under us
        done += n;
    }
    return {};
}

Failure OpenFile::ReadAt(qint64 offset, char* data, qsizetype size) const {
    return ReadFullyAt(fd_, offset, data, size);
}

Failure OpenFile::WriteAt(qint64 offset, const QByteArray& bytes) {
    if (fd_ < 0) return Failure::OfErrno(EBADF);
    if (const int injected = faults::Next(faults::Call::FileWrite))
        return Failure::OfErrno(injected);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd_, bytes.constData() + done, size_t(bytes.size() - done),
                                   off_t(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Failure::OfErrno(errno);
        if (n == 0) return Failure::OfErrno(EIO);
        done += n;
    }
    // size_ only grows when the write reaches past it: 10 bytes at offset 95 of a 100-byte file
    // make it 105, while a write inside the file leaves it.
    if (offset + bytes.size() > size_) size_ = offset + bytes.size();
    return {};
}

Failure OpenFile::Truncate(qint64 length) {
    if (fd_ < 0) return Failure::OfErrno(EBADF);
    if (::ftruncate(fd_, off_t(length)) != 0) return Failure::OfErrno(errno);
    // size_ follows only a successful ftruncate, also when it lengthens the file.
    size_ = length;
    return {};
}

void OpenFile::Close() {
    // Can be called on a closed object; resetting the fields makes isRegular and size report
    // nothing held.
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    regular_ = false;
    size_ = 0;
}

Result<QByteArray> ReadWholeFile(const QString& path) {
    if (const int injected = faults::Next(faults::Call::FileOpen))
        return Failure::OfErrno(injected);
    // Unlike OpenFile::Open there is no O_NONBLOCK here, so a FIFO at path blocks until written
    // to.
    const int fd = ::open(EncodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Failure::OfErrno(errno);
    QByteArray bytes;
    // The FileRead fault is asked for once, before the loop: when it is set, no read is made and
    // the descriptor is still closed before its error returns.
    int err = faults::Next(faults::Call::FileRead);
    char buffer[65536];
    while (err == 0) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            // EINTR leaves err at 0, so the loop reads again; any other error ends it.
            if (errno != EINTR) err = errno;
            continue;
        }
        bytes.append(buffer, qsizetype(n));
    }
    ::close(fd);
    if (err != 0) return Failure::OfErrno(err);
    return bytes;
}

}  // namespace platform
