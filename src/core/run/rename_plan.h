// The plan between a batch's pairs and its renames, made from snapshots of their directories
// (dir_snapshot.h) without reading anything. Per directory, every new name is looked at as that
// directory's file system compares names (one that folds case compares folded names): an entry
// that is not there, a name that is no name, a second pair to one new name, or a new name held by
// an entry that does not move away makes its pair fail before anything is renamed, as does a
// failure the pair brings along (its operation could not name it). A pair whose new name is held
// by the entry of another pair waits until that entry has moved (a chain); a ring of such pairs
// (a cycle) opens by moving one entry to a hidden temporary name in the same directory first.
// Pairs given as a group are renamed whole or not at all: a member that fails makes every other
// member fail, and the group runs as one, after the pairs holding its new names have moved.
// Nothing is ever replaced.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "core/run/dir_snapshot.h"
#include "core/run/front_end.h"

/// Pairs renamed whole or not at all: the pairs `first` to `first + count - 1`.
struct PairGroup {
    std::int32_t first;
    std::int32_t count;
};

/// What runs as one: a pair that fails, a chain, or a cycle.
struct PlanUnit {
    enum Kind : std::uint8_t {
        Fail,   // the pair will fail: its reason is in the plan's failures
        Chain,  // its pairs one after the other, each after the one holding its new name
        Cycle,  // the first pair's entry moves to a temporary name, the others run as a chain,
                // and the first pair's entry moves from the temporary name to its new name
    };
    /// How the unit runs among the others. A group's run is its units from a GroupStart to the
    /// last GroupMore after it: when one of their renames fails, the renames made in the run are
    /// moved back, last first, so that all of them keep their names.
    enum Run : std::uint8_t {
        Alone,       // by itself: a chain goes on past a failed rename, a cycle is moved back
        GroupStart,  // the first unit of a group's run
        GroupMore,   // a further unit of the run begun before it
    };
    std::uint32_t end;  // its pairs are the plan's members from the previous unit's end to here
    Kind kind;
    Run run = Alone;
};

struct RenamePlan {
    std::vector<PlanUnit> units;        // in the order to run them
    std::vector<std::int32_t> members;  // the units' pairs, in the order each unit runs them
    std::vector<PairFailure> failures;  // by pair index
    /// Per pair, its directory; per directory, the pairs that give it its path (see
    /// DirSnapshot::through), for StayedAbove. Both empty when no directory has such pairs.
    std::vector<std::int32_t> dirOf;
    std::vector<std::vector<std::int32_t>> through;

    /// The pairs of unit `u`.
    const std::int32_t* begin(size_t u) const {
        return members.data() + (u == 0 ? 0 : units[u - 1].end);
    }
    const std::int32_t* end(size_t u) const { return members.data() + units[u].end; }
};

/// Plans the renames of `pairs` (paths relative to the working directory) over `snapshots` of
/// their directories. `known` holds the pairs the operation could not name, with why (sorted by
/// pair). `order` is the order in which the pairs would run one by one. `groups` (sorted, none
/// overlapping another) name the pairs renamed whole or not at all; a pair in none is alone.
/// Groups that wait for each other's names (two groups swapping names) run as one. Reads nothing.
RenamePlan PlanRenames(const std::vector<RenamePair>& pairs, const std::vector<PairFailure>& known,
                       const Snapshots& snapshots, RenameOrder order, Nesting nesting,
                       const std::vector<PairGroup>& groups = {});

/// The pair that gives the directory of `pair` its path (see DirSnapshot::through) and is not
/// renamed by `notRenamed` (one flag per pair), or -1. Such a pair keeps its old path, so under
/// the path `pair` names is another entry, or none: `pair` cannot run (see StayedReason).
std::int32_t StayedAbove(const RenamePlan& plan, std::int32_t pair,
                         const std::vector<std::uint8_t>& notRenamed);

/// The reason a pair fails below the directory whose pair (of old path `dirOldPath`) was not
/// renamed.
QString StayedReason(const QString& dirOldPath);

/// The reason a member of a group fails when another member, of old path `failedPath`, fails with
/// `reason`.
QString GroupFailureReason(const QString& failedPath, const QString& reason);

/// The reason the plan gives `pair`, or a null text when it will not fail.
QString FailureOf(const std::vector<PairFailure>& failures, qsizetype pair);
