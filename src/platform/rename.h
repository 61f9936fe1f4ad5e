// The one rename the program uses: it never replaces an existing entry, and a rename that changes
// only the letter case of a name changes the stored case, also on a case-insensitive file system.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

/// Renames the entry `from` to `to` (full paths). Returns 0 or the error number: EEXIST when an
/// entry named `to` exists, unless it is `from` itself under another letter case; EINVAL for a
/// name that holds a character no byte stands for (see file_names.h).
int RenameNoReplace(const QString& from, const QString& to);

/// The same rename for many entries of one directory, which is resolved once: paths are
/// relative to it. A directory that cannot be opened makes every rename fail with its reason.
class RenameDirectory {
  public:
    explicit RenameDirectory(const QString& dirPath);  // a full path ending in "/"
    ~RenameDirectory();
    RenameDirectory(const RenameDirectory&) = delete;
    RenameDirectory& operator=(const RenameDirectory&) = delete;

    int Rename(const QString& fromRel, const QString& toRel) const;
    /// Renames `fromRel` to `newName` in the same directory.
    int RenameTo(const QString& fromRel, QStringView newName) const;

  private:
    QString dirPath_;
    int fd_ = -1;
    mutable QByteArray from_, to_;
};

}  // namespace platform
