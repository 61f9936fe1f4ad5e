// The plan between a batch's pairs and its renames. Per directory, every new name is looked at as
// that directory's file system compares names (a case-insensitive one folds the letter case):
// an entry that is not there, a name that is no name, a second pair to one new name, or a new
// name held by an entry that does not move away makes its pair fail before anything is renamed,
// as does a failure the pair brings along (its operation could not name it). A pair whose new
// name is held by the entry of another pair waits until that entry has moved (a chain); a ring of
// such pairs (a cycle) opens by moving one entry to a hidden temporary name in the same directory
// first. Nothing is ever replaced, and the plan costs one listing per directory.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "core/run/front_end.h"
#include "platform/dir_listing.h"

enum class RenameOrder { Forward, Reverse };

/// Where a chain or a cycle runs among the other pairs when a pair's path passes through the
/// entry of another pair (directory mode with subdirectories). ChildrenFirst: every directory is
/// renamed after everything below it, so a chain runs where its last pair would have run.
/// ParentsFirst (an undo): a directory gets its name back before anything below it, so a chain
/// runs where its first pair would have run.
enum class Nesting { ChildrenFirst, ParentsFirst };

struct PlanStep {
    enum Kind : std::uint8_t {
        Rename,    // the pair's rename
        Fail,      // the pair will fail: its reason is in the plan's failures
        ToTemp,    // a cycle opens: the pair's entry moves to a temporary name
        FromTemp,  // the cycle closes: the entry moves from the temporary name to its new name
    };
    std::int32_t pair;
    Kind kind;
};

struct RenamePlan {
    /// Every pair once (a cycle's first pair twice: ToTemp, then FromTemp), in the order to run
    /// them. The steps between a ToTemp and its FromTemp are one cycle.
    std::vector<PlanStep> steps;
    std::vector<PairFailure> failures;  // by pair index
};

/// Plans the renames of `pairs`, whose paths are relative to `dirPath` (a full path ending in
/// "/"); `order` is the order in which the pairs would run one by one. A directory found in
/// `listed` (names listed right before, when the pairs were collected) is not listed again.
RenamePlan PlanRenames(const QString& dirPath, const std::vector<RenamePair>& pairs,
                       RenameOrder order, Nesting nesting,
                       const platform::ListedNames* listed = nullptr);

/// The reason a pair fails when the directory it is in, by the path it names, keeps its old
/// path `dirOldPath` (an undo gives a directory its name back before what is below it).
QString StayedReason(const QString& dirOldPath);

/// The reason the plan gives `pair`, or a null text when it will not fail.
QString FailureOf(const std::vector<PairFailure>& failures, qsizetype pair);
