// A case-insensitive file system for tests: a FAT image mounted through FUSE (fusefat), where the
// machine allows it.
#pragma once

#include <QString>
#include <QTemporaryDir>

namespace testing {

/// A FAT image mounted for as long as the object lives.
class FatMount {
  public:
    FatMount() = default;
    FatMount(const FatMount&) = delete;
    FatMount& operator=(const FatMount&) = delete;
    ~FatMount();

    /// Empty when it is mounted; otherwise why not (for QSKIP).
    QString Mount();
    /// The mounted directory, ending in "/".
    QString path() const { return dir_.path() + QStringLiteral("/mnt/"); }

  private:
    QTemporaryDir dir_;
    QString fusermount_;
    bool mounted_ = false;
};

}  // namespace testing
