// The one rename the program uses: it never replaces an existing entry, and a rename that changes
// only the letter case of a name changes the stored case, also on a case-insensitive file system.
#pragma once

#include <QString>

namespace platform {

struct RenameResult {
    bool ok = false;
    int err = 0;    // errno of the failure
    QString error;  // the failure's text in lower case ("file exists"); empty on success
};

/// Renames the entry `from` to `to` (full paths). Fails with "file exists" when an entry named
/// `to` exists, unless it is `from` itself under another letter case.
RenameResult RenameNoReplace(const QString& from, const QString& to);

/// The same rename for many entries of one directory, which is resolved once: paths are
/// relative to it. A directory that cannot be opened makes every rename fail with its reason.
class RenameDirectory {
  public:
    explicit RenameDirectory(const QString& dirPath);  // a full path ending in "/"
    ~RenameDirectory();
    RenameDirectory(const RenameDirectory&) = delete;
    RenameDirectory& operator=(const RenameDirectory&) = delete;

    RenameResult Rename(const QString& fromRel, const QString& toRel) const;

  private:
    QString dirPath_;
    int fd_ = -1;
};

}  // namespace platform
