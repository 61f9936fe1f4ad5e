// A file that is only ever appended to, held under an exclusive lock so that two programs never
// interleave their writes. Every write goes straight to the system (no buffer in the process),
// so what was written survives the process being killed.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

#include "platform/failure.h"

namespace platform {

class AppendFile {
  public:
    AppendFile() = default;
    AppendFile(AppendFile&& other) noexcept;
    AppendFile& operator=(AppendFile&& other) noexcept;
    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;
    ~AppendFile();

    /// Opens (creating it and its directory when missing) and locks the file. While another
    /// program holds the lock, `keepWaiting` is called about ten times a second; when it returns
    /// false the open gives up with ECANCELED. Without it the lock is simply waited for.
    Failure Open(const QString& path, const std::function<bool()>& keepWaiting = {});

    /// Appends all of `bytes`.
    Failure Write(const QByteArray& bytes);

    /// The last `n` bytes of the file (fewer when it is shorter).
    QByteArray Tail(int n) const;

    /// Flushes to the disk, unlocks and closes; the first failure.
    Failure Close();

  private:
    int fd_ = -1;
};

/// Replaces the content of the file with `bytes` under the same lock.
Failure RewriteLocked(const QString& path, const QByteArray& bytes,
                      const std::function<bool()>& keepWaiting = {});

/// Creates the file, empty, and its directory when the file does not exist; an existing file is
/// left as it is. Fails as AppendFile::Open does.
Failure CreateIfMissing(const QString& path);

}  // namespace platform
