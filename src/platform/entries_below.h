// Reading entries below a working directory as the renames reach them: each directory of a
// relative path is opened below the one above it by descriptor, never through a symbolic link and
// however long the whole path is, and the entry itself is opened without following a link.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>

#include "platform/dir_listing.h"
#include "platform/failure.h"

namespace platform {

/// A regular file open for reading, closed with the object.
class ReadOnlyFile {
  public:
    ReadOnlyFile() = default;
    ReadOnlyFile(ReadOnlyFile&& other) noexcept;
    ReadOnlyFile& operator=(ReadOnlyFile&& other) noexcept;
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    ~ReadOnlyFile();

    bool isOpen() const { return fd_ >= 0; }
    qint64 size() const { return size_; }
    /// A name that opens this very file while the object lives ("/proc/self/fd/N"), for a library
    /// that takes a name: it reaches the file held, not whatever a path names by then.
    QByteArray LibraryName() const;
    /// Why LibraryName() does not open (no /proc mounted), or no failure.
    Failure LibraryNameFailure() const;
    /// Reads exactly `size` bytes at `offset`; fails with EIO when the file ends first.
    Failure ReadAt(qint64 offset, char* data, qsizetype size) const;

  private:
    friend class EntriesBelow;
    int fd_ = -1;
    qint64 size_ = 0;
};

/// The entries below one directory, reached by descriptor. The directory of the last entry asked
/// for is kept open for the next one, so a batch in one directory resolves it once.
class EntriesBelow {
  public:
    /// Below the directory at the full path `dirPath` (symbolic links in it followed: it is the
    /// directory the user chose to work in).
    explicit EntriesBelow(const QString& dirPath);
    EntriesBelow(const EntriesBelow&) = delete;
    EntriesBelow& operator=(const EntriesBelow&) = delete;

    /// The directory `dirPart` ("" for the working directory itself, else ending in "/"), reached
    /// through no symbolic link; its failure (kLinkInPath for a link on the way) when it cannot
    /// be opened. Valid until the next call.
    Result<const Directory*> DirectoryOf(QStringView dirPart) const;

    /// The regular file `rel`, opened for reading: the failure of its directory (see
    /// DirectoryOf), the system's (e.g. permission denied), or kNotRegularFile for anything else,
    /// a symbolic link included. Opening never blocks, on a FIFO neither.
    Result<ReadOnlyFile> OpenFile(const QString& rel) const;

  private:
    Directory root_;
    mutable std::optional<Directory> kept_;  // the directory of keptPart_, below root_
    mutable QString keptPart_;
};

}  // namespace platform
