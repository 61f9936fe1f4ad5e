// Temporary trees for tests, and a temporary home: every test process points HOME,
// XDG_CONFIG_HOME and XDG_DATA_HOME at directories of its own.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testing {

/// Points HOME and the XDG directories at a fresh temporary directory (call in initTestCase).
void UseTemporaryHome();

class TempTree {
  public:
    TempTree();
    ~TempTree();  // removes names Qt cannot address too (bytes that are not UTF-8)
    /// The root, ending in "/".
    QString path() const { return dir_.path() + QLatin1Char('/'); }
    /// Creates files (and their directories); a path ending in "/" creates a directory.
    void Create(const QStringList& relativePaths) const;
    /// Every entry below the root, relative, sorted byte-wise; directories end in "/".
    QStringList Entries() const;
    QByteArray bytesPath() const;
    /// Creates empty files whose names (relative paths) are exactly these bytes, also bytes that
    /// are not UTF-8 or are control characters; a file that cannot be made fails the test.
    void CreateRaw(const QList<QByteArray>& relativePaths) const;

    /// Makes `levels` nested directories of 200-character names below the root, each made
    /// relative to the one above it, so that the whole path may be longer than the system takes
    /// in one call; the files `files` go into the deepest, each holding `content`. Returns its
    /// relative path, ending in "/". Removed with the tree.
    QString CreateDeep(int levels, const QStringList& files, const QByteArray& content = {}) const;
    /// The names in the directory `rel` (as CreateDeep gives it), reached one name at a time,
    /// sorted; nothing when it cannot be reached.
    QStringList DeepNames(const QString& rel) const;

  private:
    QTemporaryDir dir_;
    mutable int deepLevels_ = 0;
};

/// The content of a file, or an empty array.
QByteArray ReadFile(const QString& path);

/// Writes `bytes` to a file, replacing it; a file that cannot be written fails the test.
void WriteFile(const QString& path, const QByteArray& bytes);

}  // namespace testing
