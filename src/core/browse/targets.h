// Which entries an operation applies to, and in which order. Targets are paths relative to the
// working directory: "a.txt", "sub/deeper/x.txt". Each directory level is sorted case-insensitively
// and the walk is depth-first, pre-order, so in directory mode a directory always stands before
// its descendants.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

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

/// A directory a walk could not list: its path relative to the working directory ("" for
/// itself, "sub/" below it) and why.
struct UnreadDirectory {
    QString path;
    platform::Failure failure;
};

/// The entries of `dirPath` as the file list shows them: the files matching the mask (or, in
/// directory mode, the subdirectories), sorted by SortNames; the failure of a directory that
/// cannot be read.
platform::Result<QStringList> ListEntries(const QString& dirPath, const TargetQuery& query);

/// Targets together with the listing they were collected with.
struct CollectedTargets {
    QStringList targets;
    /// The names of every directory listed for the targets, for a rename plan made right after
    /// (the plan lists any directory not found here); empty for targets chosen one by one.
    platform::ListedNames listed;
};

/// Whether collecting keeps the names of the directories it lists (a rename) or drops them.
enum class Listing { Drop, Keep };

/// The targets below `dirPath` (a full path ending in "/"): the matches of the directory itself,
/// sorted, then those of each subdirectory in turn when the walk includes them. Subdirectories are
/// taken in SortNames' order of their names with a trailing "/"; symbolic links are never walked,
/// and each directory is reached from the one above it by descriptor, so no path is too long.
/// A directory that cannot be listed yields nothing, goes into `unread` (when given), and the
/// walk goes on. The names of the directories listed are kept when `listing` says so.
CollectedTargets CollectTargets(const QString& dirPath, const TargetQuery& query, Listing listing,
                                std::vector<UnreadDirectory>* unread = nullptr);

/// How a front end tells of a directory the walk could not list: the working directory
/// (`dirPath`) in a message ...
QString UnreadDirectoryMessage(const QString& dirPath, const platform::Failure& failure);
/// ... a subdirectory in an Errors line.
QString UnreadDirectoryLine(const UnreadDirectory& unread);
