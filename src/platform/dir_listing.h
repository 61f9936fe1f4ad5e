// Listing one directory: every entry but "." and "..", with whether it is a directory. A symbolic
// link is an entry like a file, whatever it points to, so a walk built on this never follows one.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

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

/// Lists the directory at `path` (a full path, with or without a trailing "/"). Returns nothing
/// when the directory cannot be opened or read; `err` (when given) then holds the error number.
/// `names` (when given) gets every name's bytes as ListedNames holds them.
std::optional<std::vector<DirEntry>> ListDirectory(const QString& path, int* err = nullptr,
                                                   QByteArray* names = nullptr);

/// Calls `visit` with every name of `names` (as ListedNames holds them).
void VisitListedNames(const QByteArray& names,
                      const std::function<void(QByteArrayView name)>& visit);

/// Calls `visit` with the exact bytes of every entry name of the directory at `path` but "." and
/// "..", in the order the system lists them: cheaper than ListDirectory where only the names are
/// looked at. Returns 0 or the error number.
int VisitNames(const QString& path, const std::function<void(QByteArrayView name)>& visit);

/// The longest name in bytes the file system of the directory at `path` takes (255 on the usual
/// ones, also when the system cannot tell).
long NameMax(const QString& path);

/// True when `path` names an existing directory (symbolic links to directories count).
bool IsDirectory(const QString& path);

/// True when `path` names an existing regular file (symbolic links to one count).
bool IsRegularFile(const QString& path);

/// True when an entry of that name exists (a dangling symbolic link counts).
bool EntryExists(const QString& path);

/// 0 when `path` is a directory this process can open, else the error number (ENOTDIR for a
/// file, EACCES for a closed one).
int OpenDirectoryError(const QString& path);

}  // namespace platform
