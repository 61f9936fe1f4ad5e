// Reading and writing files in place, for the code that works inside a file (the ID3v1 block at
// its end, a list of names given in a file). Every call returns its Failure (a whole file comes as
// a Result), worded where it is shown by Failure::Text.
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/failure.h"

namespace platform {

/// A file held open, closed when the object goes out of scope.
class OpenFile {
  public:
    enum class Access { Read, ReadWrite };

    OpenFile() = default;
    OpenFile(OpenFile&& other) noexcept;
    OpenFile& operator=(OpenFile&& other) noexcept;
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile();

    /// Opens the entry at `path` (symbolic links followed) and reads its status. A FIFO does not
    /// block the call and a terminal is never taken as the controlling one; nothing is created.
    Failure Open(const QString& path, Access access);

    /// From the status read by Open.
    bool isRegular() const { return regular_; }
    qint64 size() const { return size_; }

    /// Reads exactly `size` bytes at `offset`; EIO when the file ends first.
    Failure ReadAt(qint64 offset, char* data, qsizetype size) const;
    /// Writes all of `bytes` at `offset`.
    Failure WriteAt(qint64 offset, const QByteArray& bytes);
    /// Cuts the file to `length` bytes.
    Failure Truncate(qint64 length);

    void Close();

  private:
    int fd_ = -1;
    bool regular_ = false;
    qint64 size_ = 0;
};

/// The whole content of the file at `path`, or the error number it could not be read with.
Result<QByteArray> ReadWholeFile(const QString& path);

/// Reads `size` bytes at `offset` of the open file `fd` (a FileRead fault kind); a file that ends
/// before them fails with EIO.
Failure ReadFullyAt(int fd, qint64 offset, char* data, qsizetype size);

}  // namespace platform
