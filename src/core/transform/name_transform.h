// What an operation gives the run: for a batch of targets, each target's new name part or why it
// cannot have one, in one answer aligned with the targets. An operation that names each target on
// its own is a `NameTransform`, made into a namer by NamerOf.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "platform/dir_listing.h"
#include "platform/failure.h"

/// Given a target's relative path, the new name part, or nothing when it needs no rename.
using NameTransform = std::function<std::optional<QString>(const QString& target)>;

/// What a namer gives one target: its new name part (the target's own name part when it keeps
/// it), or why it cannot be named ("no date taken").
using TargetName = platform::Result<QString>;

/// How a long naming is watched and stopped, and which targets it reads first.
struct NamingControl {
    /// Called now and then with how many targets have been read; false stops the naming, whose
    /// answer is then thrown away. May be empty.
    std::function<bool(qsizetype done, qsizetype total)> progress;
    /// Indices of targets to read before the others (the rows a user sees); may be empty.
    std::vector<qsizetype> first;
};

/// What a namer names: the targets (paths relative to `dirPath`, which ends in "/"), with the
/// listing they were collected with when there is one.
struct NamingInput {
    QString dirPath;
    const QStringList& targets;
    const platform::ListedNames* listed = nullptr;  // may be null: the namer lists what it needs
    NamingControl* control = nullptr;               // may be null
};

/// An operation that names the targets of a batch as a whole (counting them in an order of its
/// own, telling equal names apart): one TargetName per target, in target order. A namer that was
/// stopped (NamingControl::progress) returns an empty vector.
using BatchNamer = std::function<std::vector<TargetName>(const NamingInput& input)>;

/// Given a target's relative path, its new name part or why it cannot have one.
using TargetNamer = std::function<TargetName(const QString& target)>;

/// The namer of an operation that names each target on its own: a target the transform gives
/// nothing keeps its name.
BatchNamer NamerOf(NameTransform transform);
/// The same for an operation that can fail to name a target.
BatchNamer NamerOfEach(TargetNamer namer);
