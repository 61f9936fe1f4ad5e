// Changing a file without ever leaving it half-written: the change is made on a copy next to the
// file, under a hidden name, and the copy then takes the file's place in one rename. Killed at any
// moment, the file is either as it was or completely changed; what is left behind is a copy that
// the next change in that directory removes.
#pragma once

#include <QString>

#include "platform/failure.h"

namespace platform {

class ReplacementFile {
  public:
    ReplacementFile() = default;
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;
    ~ReplacementFile();  // removes the copy unless it was committed

    /// Copies the regular file at `path` (a symbolic link is followed: its target is changed) to a
    /// new file in the same directory named ".quorvel-tag-" and six letters or digits. The copy
    /// is locked for as long as this object holds it.
    Failure Create(const QString& path);

    /// The copy, for the code that changes it.
    QString path() const { return copyPath_; }

    /// Flushes the copy to the disk, gives it the owner, permissions and extended attributes of
    /// the original, and renames it over the original. On failure the original is untouched and
    /// the copy is removed.
    Failure Commit();

  private:
    void Discard();

    QString targetPath_;  // the original, symbolic links resolved
    QString copyPath_;
    int copyFd_ = -1;
};

/// Whether a name is one ReplacementFile gives its copies.
bool IsReplacementName(const QString& name);

/// Removes the copies that interrupted changes left in the directory: entries of exactly that name
/// pattern that are regular files no running change holds. The number removed.
int RemoveLeftoverReplacements(const QString& dirPath);

}  // namespace platform
