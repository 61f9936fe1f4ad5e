#include "core/run/rename_plan.h"

#include <QStringView>
#include <algorithm>
#include <cerrno>

#include "core/names/name_parts.h"
#include "core/run/key_index.h"
#include "core/run/name_key.h"
#include "platform/failure.h"
#include "platform/file_names.h"

namespace {

// Names are keyed as name_key.h says. A key found is always checked against the names themselves.
using name_key::HashedName;
using name_key::HashName;
using name_key::kFnvOffset;

// A pair's name as a 32-bit key: enough to tell most names apart, and small. A key found is
// always checked against the names.
std::uint32_t Key32(std::uint64_t hash) {
    return std::uint32_t(name_key::Mix(hash) >> 32);
}

bool SameName(QStringView a, QStringView b, bool foldCase) {
    if (a.size() == b.size() && a == b) return true;
    return foldCase && a.toString().toCaseFolded() == b.toString().toCaseFolded();
}

class Planner {
  public:
    Planner(const std::vector<RenamePair>& pairs, const std::vector<PairFailure>& known,
            const Snapshots& snapshots, RenameOrder order, Nesting nesting)
        : pairs_(pairs),
          known_(known),
          snapshots_(snapshots),
          n_(std::int32_t(pairs.size())),
          reverse_(order == RenameOrder::Reverse),
          nesting_(nesting) {
        seeds_.reserve(snapshots.dirs.size());
        bool through = false;
        for (const DirSnapshot& dir : snapshots.dirs) {
            seeds_.push_back(HashName(kFnvOffset, dir.path).hash);
            through = through || !dir.through.empty();
        }
        if (through) {  // else no pair can be kept from running by a directory
            plan_.dirOf = snapshots.dirOf;
            plan_.through.reserve(snapshots.dirs.size());
            for (const DirSnapshot& dir : snapshots.dirs) plan_.through.push_back(dir.through);
        }
    }

    RenamePlan Run() {
        KeyPairs();
        LinkHolders();
        oldKey_ = {}, newKey_ = {}, missing_ = {};  // held no longer than needed
        PropagateFailures();
        FailBelowDirectoriesThatStay();
        BuildUnits();
        std::sort(plan_.failures.begin(), plan_.failures.end(),
                  [](const PairFailure& a, const PairFailure& b) { return a.pair < b.pair; });
        return std::move(plan_);
    }

  private:
    std::int32_t At(std::int32_t runPos) const { return reverse_ ? n_ - 1 - runPos : runPos; }
    std::int32_t RunPos(std::int32_t pair) const { return reverse_ ? n_ - 1 - pair : pair; }
    QStringView NameOf(std::int32_t i) const {
        const QString& path = pairs_[size_t(i)].oldPath;
        return QStringView(path).mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    }
    std::int32_t DirIndexOf(std::int32_t i) const { return snapshots_.dirOf[size_t(i)]; }
    const DirSnapshot& DirOf(std::int32_t i) const {
        return snapshots_.dirs[size_t(DirIndexOf(i))];
    }

    void Fail(std::int32_t i, QString reason) {
        failing_[size_t(i)] = 1;
        plan_.failures.push_back({i, std::move(reason)});
    }

    // The key of every pair's old name and new name, the entries that are not there (an undo of
    // a block undone before), and the new names that are no names.
    void KeyPairs() {
        oldKey_.resize(size_t(n_));
        newKey_.assign(size_t(n_), 0);
        failing_.assign(size_t(n_), 0);
        missing_.assign(size_t(n_), 0);
        auto known = known_.begin();
        for (std::int32_t i = 0; i < n_; ++i) {
            const RenamePair& pair = pairs_[size_t(i)];
            const DirSnapshot& dir = DirOf(i);
            const std::int32_t d = DirIndexOf(i);
            oldKey_[size_t(i)] = Key(d, NameOf(i));
            while (known != known_.end() && known->pair < i) ++known;
            if (dir.unreachable) {
                Fail(i, dir.unreachable.Text());
                continue;
            }
            if (known != known_.end() && known->pair == i) {
                Fail(i, known->reason);
                continue;
            }
            if (!HasName(d, dir, NameOf(i))) {
                missing_[size_t(i)] = 1;
                Fail(i, platform::Failure::OfErrno(ENOENT).Text());
                continue;
            }
            const QString invalid = InvalidNameReason(pair.newName);
            if (!invalid.isEmpty()) {
                Fail(i, invalid);
                continue;
            }
            const HashedName hashed = HashName(
                seeds_[size_t(d)], dir.foldCase ? pair.newName.toCaseFolded() : pair.newName);
            if (!hashed.storable) {
                Fail(i, QStringLiteral("invalid name"));
            } else if (hashed.bytes > dir.nameMax) {
                Fail(i, QStringLiteral("file name too long"));
            } else {
                newKey_[size_t(i)] = Key32(hashed.hash);
            }
        }
    }

    bool HasName(std::int32_t d, const DirSnapshot& dir, QStringView name) const {
        if (!dir.foldCase) return snapshots_.names.Contains(d, name);
        return snapshots_.names.Contains(d, name.toString().toCaseFolded());
    }

    // Keys differ from directory to directory, so that a name found in many directories does
    // not crowd one slot of the tables.
    std::uint32_t Key(std::int32_t d, QStringView name) const {
        const bool fold = snapshots_.dirs[size_t(d)].foldCase;
        return Key32(
            HashName(seeds_[size_t(d)], fold ? name.toString().toCaseFolded() : name).hash);
    }

    // For each pair, the pair whose entry holds its new name (next_) and back (prev_); a second
    // pair to one new name, and a new name held by an entry outside the batch, fail. A pair whose
    // entry is not there holds no name.
    void LinkHolders() {
        KeyIndex byOld(static_cast<size_t>(n_));
        for (std::int32_t i = 0; i < n_; ++i)
            if (!missing_[size_t(i)]) byOld.Insert(oldKey_[size_t(i)], i);
        KeyIndex byNew(static_cast<size_t>(n_));
        next_.assign(size_t(n_), -1);
        prev_.assign(size_t(n_), -1);
        for (std::int32_t k = 0; k < n_; ++k) {
            const std::int32_t i = At(k);
            if (failing_[size_t(i)]) continue;
            const std::uint32_t key = newKey_[size_t(i)];
            const QString& newName = pairs_[size_t(i)].newName;
            const std::int32_t d = DirIndexOf(i);
            const bool fold = DirOf(i).foldCase;
            const std::int32_t first = byNew.Find(key, newKey_, [&](std::int32_t j) {
                return DirIndexOf(j) == d && SameName(pairs_[size_t(j)].newName, newName, fold);
            });
            if (first >= 0) {
                Fail(i, QStringLiteral("same new name as %1").arg(pairs_[size_t(first)].oldPath));
                continue;
            }
            byNew.Insert(key, i);
            const std::int32_t holder = byOld.Find(key, oldKey_, [&](std::int32_t j) {
                return DirIndexOf(j) == d && SameName(NameOf(j), newName, fold);
            });
            if (holder == i) continue;  // its own entry: a case-only change, or no change at all
            if (holder >= 0) {
                next_[size_t(i)] = holder;
                prev_[size_t(holder)] = i;
            } else if (HasName(d, DirOf(i), newName)) {
                Fail(i, QStringLiteral("file exists"));
            }
        }
    }

    // A pair waiting for an entry that stays cannot run either.
    void PropagateFailures() {
        std::vector<std::int32_t> queue;
        queue.reserve(plan_.failures.size());
        for (const PairFailure& f : plan_.failures) queue.push_back(std::int32_t(f.pair));
        while (!queue.empty()) {
            const std::int32_t held = queue.back();
            queue.pop_back();
            const std::int32_t waiting = prev_[size_t(held)];
            if (waiting < 0 || failing_[size_t(waiting)]) continue;
            Fail(waiting, QStringLiteral("file exists"));
            queue.push_back(waiting);
        }
    }

    // A pair below a directory that keeps its name cannot run: under that name is another entry,
    // or none.
    void FailBelowDirectoriesThatStay() {
        if (nesting_ != Nesting::ParentsFirst) return;
        for (bool changed = true; changed;) {
            changed = false;
            for (std::int32_t i = 0; i < n_; ++i) {
                if (failing_[size_t(i)]) continue;
                const std::int32_t stayed = StayedAbove(plan_, i, failing_);
                if (stayed < 0) continue;
                Fail(i, StayedReason(pairs_[size_t(stayed)].oldPath));
                changed = true;
            }
            if (changed) PropagateFailures();
        }
    }

    void BuildUnits() {
        // A unit (a failed pair, a chain or a cycle) per run position it is anchored at.
        constexpr std::uint8_t kNone = 0xff;
        std::vector<std::int32_t> unitPair(size_t(n_), -1);
        std::vector<std::uint8_t> unitKind(size_t(n_), kNone);
        std::vector<std::uint8_t> seen(size_t(n_), 0);
        for (std::int32_t k = 0; k < n_; ++k) {
            const std::int32_t i = At(k);
            if (failing_[size_t(i)]) {
                unitPair[size_t(k)] = i, unitKind[size_t(k)] = PlanUnit::Fail;
                continue;
            }
            if (seen[size_t(i)]) continue;
            std::int32_t tail = i;
            while (next_[size_t(tail)] >= 0 && next_[size_t(tail)] != i) tail = next_[size_t(tail)];
            const bool cycle = next_[size_t(tail)] == i;
            const std::int32_t start = cycle ? i : tail;
            std::int32_t anchor = RunPos(start);
            std::int32_t t = start;
            do {
                seen[size_t(t)] = 1;
                anchor = nesting_ == Nesting::ChildrenFirst ? std::max(anchor, RunPos(t))
                                                            : std::min(anchor, RunPos(t));
                t = prev_[size_t(t)];
            } while (t >= 0 && t != start);
            unitPair[size_t(anchor)] = start;
            unitKind[size_t(anchor)] = cycle ? PlanUnit::Cycle : PlanUnit::Chain;
        }
        plan_.members.reserve(size_t(n_));
        plan_.units.reserve(size_t(n_));
        for (std::int32_t k = 0; k < n_; ++k) {
            const std::int32_t start = unitPair[size_t(k)];
            const std::uint8_t kind = unitKind[size_t(k)];
            if (kind == kNone) continue;
            plan_.members.push_back(start);
            // A chain runs from the pair whose new name is free back to its first pair; a cycle
            // from the pair that opens it round to the pair before it.
            if (kind != PlanUnit::Fail) {
                for (std::int32_t t = prev_[size_t(start)]; t >= 0 && t != start;
                     t = prev_[size_t(t)])
                    plan_.members.push_back(t);
            }
            plan_.units.push_back({std::uint32_t(plan_.members.size()), PlanUnit::Kind(kind)});
        }
    }

    const std::vector<RenamePair>& pairs_;
    const std::vector<PairFailure>& known_;
    const Snapshots& snapshots_;
    const std::int32_t n_;
    const bool reverse_;
    const Nesting nesting_;
    std::vector<std::uint64_t> seeds_;  // per directory
    std::vector<std::uint32_t> oldKey_;
    std::vector<std::uint32_t> newKey_;
    std::vector<std::uint8_t> failing_;
    std::vector<std::uint8_t> missing_;  // the pair's entry is not there
    std::vector<std::int32_t> next_;
    std::vector<std::int32_t> prev_;
    RenamePlan plan_;
};

}  // namespace

RenamePlan PlanRenames(const std::vector<RenamePair>& pairs, const std::vector<PairFailure>& known,
                       const Snapshots& snapshots, RenameOrder order, Nesting nesting) {
    return Planner(pairs, known, snapshots, order, nesting).Run();
}

std::int32_t StayedAbove(const RenamePlan& plan, std::int32_t pair,
                         const std::vector<std::uint8_t>& notRenamed) {
    if (plan.through.empty()) return -1;
    for (const std::int32_t j : plan.through[size_t(plan.dirOf[size_t(pair)])])
        if (notRenamed[size_t(j)]) return j;
    return -1;
}

QString StayedReason(const QString& dirOldPath) {
    return QStringLiteral("not renamed: its directory %1 was not renamed").arg(dirOldPath);
}

QString FailureOf(const std::vector<PairFailure>& failures, qsizetype pair) {
    const auto it =
        std::lower_bound(failures.begin(), failures.end(), pair,
                         [](const PairFailure& f, qsizetype index) { return f.pair < index; });
    return it != failures.end() && it->pair == pair ? it->reason : QString();
}
