// The one rename the program uses: it never replaces an existing entry, and a rename that changes
// only the letter case of a name changes the stored case, also on a case-insensitive file system.
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/dir_listing.h"

namespace platform {

/// Renames entries below one directory, which is resolved once: paths are relative to it, and the
/// directory part of each is resolved below it without following a symbolic link (see Directory),
/// so a rename never lands outside it. A directory that cannot be opened makes every rename fail
/// with its reason. A rename fails with EEXIST when an entry of the new name exists, unless it is
/// the entry itself under another letter case, and with EINVAL for a name that holds a character
/// no byte stands for (see file_names.h).
class RenameDirectory {
  public:
    explicit RenameDirectory(const QString& dirPath);  // a full path ending in "/"
    ~RenameDirectory();
    RenameDirectory(const RenameDirectory&) = delete;
    RenameDirectory& operator=(const RenameDirectory&) = delete;

    /// Renames `fromRel` to `toRel`, which is in the same directory (else EXDEV).
    Failure Rename(const QString& fromRel, const QString& toRel) const;
    /// Renames `fromRel` to `newName` in the same directory.
    Failure RenameTo(const QString& fromRel, QStringView newName) const;
    /// True when the entry `rel` exists (a dangling link counts), reached as a rename reaches it.
    bool EntryExists(const QString& rel) const;

  private:
    // The directory holding `path` (bytes, relative) into `*fd`; 0 or the error number. The
    // last one resolved is kept for the next entry in it.
    int ParentOf(const QByteArray& path, int* fd) const;
    // After a rename in the directory `dirPart`, a kept directory below it may have moved.
    void Renamed(QByteArrayView dirPart) const;

    Directory root_;
    mutable QByteArray from_, to_;
    mutable QByteArray keptPart_;  // the kept directory's part of a path, ending in "/"
    mutable int keptFd_ = -1;
};

}  // namespace platform
