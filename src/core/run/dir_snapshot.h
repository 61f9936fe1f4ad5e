// What a rename plan knows of the disk: for every directory a batch's pairs are in, the names it
// holds (their exact bytes, held once), whether it compares names without regard to letter case,
// the longest name it takes, or why it cannot be reached. The lister here does all the reading;
// the plan made from the snapshots (rename_plan.h) reads nothing, so it can be made from
// snapshots written by hand.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

#include "core/run/front_end.h"
#include "platform/dir_listing.h"
#include "platform/failure.h"

enum class RenameOrder { Forward, Reverse };

/// Where a chain or a cycle runs among the other pairs when a pair's path passes through the
/// entry of another pair (directory mode with subdirectories). ChildrenFirst: every directory is
/// renamed after everything below it, so a chain runs where its last pair would have run.
/// ParentsFirst (an undo): a directory gets its name back before anything below it, so a chain
/// runs where its first pair would have run, and a directory is found where it is before the
/// batch runs.
enum class Nesting { ChildrenFirst, ParentsFirst };

struct DirSnapshot {
    QString path;  // relative to the working directory: "" or ending in "/"
    /// Where the directory is before any pair runs: its path, but in ParentsFirst a leading part
    /// that is the new path of a pair stands for that pair's old path.
    QString physical;
    /// Those pairs, the nearest first: when one of them is not renamed, the directory is not at
    /// `path` and no pair in it can run (see StayedAbove).
    std::vector<std::int32_t> through;
    bool foldCase = false;          // the file system takes "A" and "a" for one name
    long nameMax = 255;             // in bytes
    platform::Failure unreachable;  // why every pair in it fails: the directory cannot be reached
};

/// The names of every directory of the snapshots, as bytes, each kept once (a listing's buffer
/// is shared, not copied); in a directory that folds case, they are found by their folded form.
class NameIndex {
  public:
    /// Sets the names of directory `dir`: each name's bytes followed by a NUL byte (as
    /// platform::ListedNames holds them). `foldCase`: found without regard to case.
    void SetNames(std::int32_t dir, QByteArray names, bool foldCase);
    /// True when directory `dir` holds `name` (in its folded form in a directory that folds case).
    bool Contains(std::int32_t dir, QStringView name) const;
    qsizetype size() const { return count_; }

  private:
    // A name's place in its directory's buffer, with bits of its hash that tell most other names
    // apart without reading the buffer.
    struct Slot {
        std::uint32_t at = kEmpty;
        std::uint32_t tag = 0;
    };
    struct DirNames {
        QByteArray bytes;
        std::vector<Slot> table;  // two thirds full at most
    };
    static constexpr std::uint32_t kEmpty = 0xffffffffu;

    std::vector<DirNames> dirs_;
    qsizetype count_ = 0;
};

struct Snapshots {
    std::vector<DirSnapshot> dirs;
    std::vector<std::int32_t> dirOf;  // per pair: its directory in `dirs`
    NameIndex names;
};

/// The directories of `pairs` (their paths relative to the working directory), each once, in
/// the order the pairs first name them, with `physical` and `through` worked out; nothing is
/// read. `order` is the order the pairs would run in one by one.
Snapshots DirsOfPairs(const std::vector<RenamePair>& pairs, RenameOrder order, Nesting nesting);

/// DirsOfPairs, and every directory read where it is now, below `dirPath` (a full path ending in
/// "/") through no symbolic link: its names, case folding, longest name, or why it cannot be
/// reached. A directory found in `listed` (listed when the targets were collected) is not listed
/// again; one that cannot be listed is asked about the names of its pairs one by one.
Snapshots TakeSnapshots(const QString& dirPath, const std::vector<RenamePair>& pairs,
                        RenameOrder order, Nesting nesting,
                        const platform::ListedNames* listed = nullptr);
