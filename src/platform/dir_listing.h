// Listing one directory: every entry but "." and "..", with whether it is a directory. A symbolic
// link is an entry like a file, whatever it points to, so a walk built on this never follows one.
// A Directory is held by descriptor; a path below it is resolved inside it, part by part, never
// through a symbolic link and never above it, however long the whole path is.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <functional>
#include <vector>

#include "platform/failure.h"

namespace platform {

enum class EntryType { File, Directory };

struct DirEntry {
    QString name;  // decoded without loss, see file_names.h
    EntryType type = EntryType::File;
};

/// The names directories held when they were listed, by path relative to a working directory
/// ("" for itself, "sub/" below it): each name's exact bytes followed by a NUL byte, which no
/// name holds.
using ListedNames = QHash<QString, QByteArray>;

/// A directory held open. It needs no read permission of its own: renames in it work with search
/// permission alone, and List() asks for reading only then.
class Directory {
  public:
    /// The directory at the full path `path` (with or without a trailing "/"). Symbolic links in
    /// it are followed: it is the directory the user chose to work in.
    explicit Directory(const QString& path);
    /// The directory `rel` below `base` ("" for `base` itself; a trailing "/" is fine). No part
    /// of `rel` may be a symbolic link ("a directory of its path is a symbolic link",
    /// kLinkInPath) or lead above `base` (kOutsideDirectory).
    Directory(const Directory& base, QStringView rel);
    Directory(Directory&& other) noexcept;
    Directory& operator=(Directory&& other) noexcept;
    ~Directory();

    bool isOpen() const { return fd_ >= 0; }
    /// No failure when open, else why it could not be opened.
    Failure failure() const { return Failure::OfErrno(err_); }
    /// The descriptor (-1 when not open), for the platform layer's own calls.
    int fd() const { return fd_; }

    /// Lists the directory as ListDirectory does; a directory that is not open fails with error().
    Result<std::vector<DirEntry>> List(QByteArray* names = nullptr) const;
    /// Calls `visit` with the exact bytes of every entry name but "." and "..", in the order the
    /// system lists them: cheaper than List() where only the names are looked at.
    Failure VisitNames(const std::function<void(QByteArrayView name)>& visit) const;
    /// NameMax of this directory.
    long NameMax() const;
    /// True when the directory holds an entry `name` (a single name; a dangling link counts).
    bool EntryExists(const QString& name) const;

  private:
    int fd_ = -1;
    int err_ = 0;
};

/// Opens the directory `rel` (bytes, relative, no trailing "/") below the directory `dirFd` as
/// Directory(base, rel) does, with `O_PATH`: the new descriptor, which the caller closes.
Result<int> OpenDirectoryBelow(int dirFd, QByteArrayView rel);

/// True when the entry `rel` exists below `root`, reached without a symbolic link in a directory
/// part (the entry itself may be a link, also a dangling one).
bool EntryExistsBelow(const Directory& root, const QString& rel);

/// Lists the directory at `path` (a full path, with or without a trailing "/"); fails with the
/// error number when the directory cannot be opened or read. `names` (when given) gets every
/// name's bytes as ListedNames holds them.
Result<std::vector<DirEntry>> ListDirectory(const QString& path, QByteArray* names = nullptr);

/// Calls `visit` with every name of `names` (as ListedNames holds them).
void VisitListedNames(const QByteArray& names,
                      const std::function<void(QByteArrayView name)>& visit);

/// The longest name in bytes the file system of the directory at `path` takes (255 on the usual
/// ones, also when the system cannot tell).
long NameMax(const QString& path);

/// True when `path` names an existing directory (symbolic links to directories count).
bool IsDirectory(const QString& path);

/// True when `path` names an existing regular file (symbolic links to one count).
bool IsRegularFile(const QString& path);

/// True when an entry of that name exists (a dangling symbolic link counts).
bool EntryExists(const QString& path);

/// No failure when `path` is a directory this process can open, else why not (ENOTDIR for a
/// file, EACCES for a closed one).
Failure OpenDirectoryError(const QString& path);

}  // namespace platform
