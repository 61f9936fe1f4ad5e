// Which entries an operation applies to, and in which order. Targets are paths relative to the
// working directory: "a.txt", "sub/deeper/x.txt". Each directory level is sorted case-insensitively
// and the walk is depth-first, pre-order, so in directory mode a directory always stands before
// its descendants.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/dir_listing.h"

enum class TargetKind { Files, Directories };
enum class SubdirWalk { CurrentOnly, IncludeSubdirs };

struct TargetQuery {
    QString mask = QStringLiteral("*.*");  // files only; directory mode lists every directory
    TargetKind kind = TargetKind::Files;
    SubdirWalk walk = SubdirWalk::CurrentOnly;
};

/// The directory's path with a "/" appended when it does not end in one.
QString CurrentDirPath(const QString& directory);

/// Sorts names in place: ascending by their upper-case form, character code by character code,
/// so digits come before letters and "_" after them. Names equal but for case keep their order.
void SortNames(QStringList& names);

/// The entries of `dirPath` as the file list shows them: the files matching the mask (or, in
/// directory mode, the subdirectories), sorted by SortNames. An unreadable directory gives none.
QStringList ListEntries(const QString& dirPath, const TargetQuery& query);

/// The targets below `dirPath` (a full path ending in "/"): the matches of the directory itself,
/// sorted, then those of each subdirectory in turn when the walk includes them. Subdirectories are
/// taken in SortNames' order of their names with a trailing "/"; symbolic links are never walked;
/// an unreadable subdirectory yields nothing and the walk goes on. `listed` (when given) gets the
/// names of every directory listed, for a rename plan made right after.
QStringList CollectTargets(const QString& dirPath, const TargetQuery& query,
                           platform::ListedNames* listed = nullptr);
