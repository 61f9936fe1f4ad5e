// Companion files: the entries of a target's directory that go with it because they share its
// stem, such as a photo's RAW and its sidecar beside it: the same name with another extension
// (IMG_1.CR2, IMG_1.xmp beside IMG_1.JPG) and a sidecar named after the whole name
// (IMG_1.JPG.xmp). A target and its companions form a group that is named once, takes one new
// stem, and is renamed whole or not at all (see PreviewBatch).
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

enum class Companions { Off, On };

struct CompanionGroup {
    /// Indices into the targets, in the order they are tried for the group's new stem: photos and
    /// videos first, then the others, each kind in name order.
    std::vector<qsizetype> members;
    /// Per member, the part of its name after the stem the group shares (".CR2", ".JPG.xmp").
    QStringList tails;
};

/// Finds the companions of the file targets (paths relative to `dirPath`, a full path ending in
/// "/") among all entries of their directories, appends those that are not targets to `targets`,
/// and returns the groups of more than one entry. A companion that is itself a target is in its
/// group once. Directories are never companions. A directory that cannot be listed adds nothing.
std::vector<CompanionGroup> AddCompanions(const QString& dirPath, QStringList& targets);
