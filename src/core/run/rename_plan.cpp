#include "core/run/rename_plan.h"

#include <QHash>
#include <QStringView>
#include <algorithm>
#include <cerrno>
#include <optional>

#include "core/names/name_parts.h"
#include "core/run/name_key.h"
#include "platform/dir_listing.h"
#include "platform/file_names.h"
#include "platform/sys_error.h"

namespace {

// Names are keyed as name_key.h says. A key found is always checked against the names themselves,
// or against the disk for a listed name.
using name_key::Feed;
using name_key::HashedName;
using name_key::HashName;
using name_key::kFnvOffset;

// Spreads a key over the slots of a table.
std::uint64_t Mix(std::uint64_t k) {
    k ^= k >> 33;
    k *= 0xff51afd7ed558ccdull;
    k ^= k >> 33;
    return k;
}

// The listed names of every planned directory, as keys; grows as directories are listed.
class KeySet {
  public:
    void Insert(std::uint64_t key) {
        if (key == 0) key = 1;
        if ((count_ + 1) * 2 > slots_.size()) Grow();
        if (Place(slots_, key)) ++count_;
    }
    bool Contains(std::uint64_t key) const {
        if (key == 0) key = 1;
        if (slots_.empty()) return false;
        const size_t mask = slots_.size() - 1;
        for (size_t i = Mix(key) & mask;; i = (i + 1) & mask) {
            if (slots_[i] == key) return true;
            if (slots_[i] == 0) return false;
        }
    }

  private:
    static bool Place(std::vector<std::uint64_t>& table, std::uint64_t key) {
        const size_t mask = table.size() - 1;
        for (size_t i = Mix(key) & mask;; i = (i + 1) & mask) {
            if (table[i] == key) return false;
            if (table[i] == 0) {
                table[i] = key;
                return true;
            }
        }
    }
    void Grow() {
        std::vector<std::uint64_t> bigger(std::max<size_t>(1024, slots_.size() * 2), 0);
        for (const std::uint64_t key : slots_)
            if (key != 0) Place(bigger, key);
        slots_.swap(bigger);
    }

    std::vector<std::uint64_t> slots_;
    size_t count_ = 0;
};

// Pair indices by key, for a fixed number of pairs; a lookup walks every index with that key.
class IndexTable {
  public:
    explicit IndexTable(size_t n) {
        size_t size = 1024;
        while (size < n * 2) size *= 2;
        slots_.assign(size, -1);
    }
    void Insert(std::uint64_t key, std::int32_t index) {
        const size_t mask = slots_.size() - 1;
        size_t i = Mix(key) & mask;
        while (slots_[i] >= 0) i = (i + 1) & mask;
        slots_[i] = index;
    }
    /// The first index with that key for which `match` holds, or -1.
    template <typename Keys, typename Match>
    std::int32_t Find(std::uint64_t key, const Keys& keys, Match match) const {
        const size_t mask = slots_.size() - 1;
        for (size_t i = Mix(key) & mask; slots_[i] >= 0; i = (i + 1) & mask) {
            const std::int32_t index = slots_[i];
            if (keys[size_t(index)] == key && match(index)) return index;
        }
        return -1;
    }

  private:
    std::vector<std::int32_t> slots_;
};

struct PlanDir {
    QString path;  // relative, ending in "/" (empty for the working directory)
    // Where the directory is while the plan is made. In an undo, a path below a directory that
    // gets its name back first names that directory by the name it gets back.
    QString physical;
    std::vector<std::int32_t> through;  // the pairs that give the directory its path first
    std::uint64_t seed = kFnvOffset;
    bool foldCase = false;
    long nameMax = 255;
    int error = 0;  // the directory cannot be reached below the working directory
};

QString SwapCase(QStringView name) {
    QString swapped = name.toString();
    for (QChar& c : swapped) c = c.isUpper() ? c.toLower() : c.toUpper();
    return swapped;
}

// Lists the directory into `listed` and finds out whether it compares names without regard to
// case: an entry found under the swapped case of a listed name that is not itself listed.
void ListDir(const platform::Directory& at, PlanDir& dir, const QByteArray* names, KeySet& listed) {
    dir.nameMax = at.NameMax();
    const auto visitNames = [&](const std::function<void(QByteArrayView)>& visit) {
        if (names) {
            platform::VisitListedNames(*names, visit);
        } else {
            at.VisitNames(visit);
        }
    };
    QByteArray sample;  // a name with a letter, to ask the file system about case
    visitNames([&](QByteArrayView name) {
        const std::uint64_t key = Feed(dir.seed, name);
        listed.Insert(key);
        if (sample.isEmpty()) {
            for (const char c : name) {
                if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
                    sample = name.toByteArray();
                    break;
                }
            }
        }
    });
    if (sample.isEmpty()) return;
    const QString swapped = SwapCase(platform::DecodeName(sample));
    if (listed.Contains(HashName(dir.seed, swapped).hash) || !at.EntryExists(swapped)) {
        return;
    }
    dir.foldCase = true;
    visitNames([&](QByteArrayView name) {
        listed.Insert(
            HashName(dir.seed, platform::DecodeName(name.toByteArray()).toCaseFolded()).hash);
    });
}

bool SameName(QStringView a, QStringView b, bool foldCase) {
    if (a.size() == b.size() && a == b) return true;
    return foldCase && a.toString().toCaseFolded() == b.toString().toCaseFolded();
}

class Planner {
  public:
    Planner(const QString& dirPath, const std::vector<RenamePair>& pairs, RenameOrder order,
            Nesting nesting, const platform::ListedNames* listedNames)
        : root_(dirPath),
          pairs_(pairs),
          n_(std::int32_t(pairs.size())),
          reverse_(order == RenameOrder::Reverse),
          nesting_(nesting),
          listedNames_(listedNames) {}

    RenamePlan Run() {
        KeyPairs();
        LinkHolders();
        PropagateFailures();
        FailBelowDirectoriesThatStay();
        BuildSteps();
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
    const PlanDir& DirOf(std::int32_t i) const { return dirs_[size_t(dirOf_[size_t(i)])]; }

    void Fail(std::int32_t i, QString reason) {
        failing_[size_t(i)] = 1;
        plan_.failures.push_back({i, std::move(reason)});
    }

    // Every pair's directory (listed once), the key of its old name and of its new name, the
    // entries that are not there (an undo of a block undone before), and the new names that are
    // no names.
    void KeyPairs() {
        dirOf_.resize(size_t(n_));
        oldKey_.resize(size_t(n_));
        newKey_.assign(size_t(n_), 0);
        failing_.assign(size_t(n_), 0);
        missing_.assign(size_t(n_), 0);
        QHash<QString, std::int32_t> dirIndex;
        QStringView lastDir;
        std::int32_t lastIndex = -1;
        for (std::int32_t i = 0; i < n_; ++i) {
            const RenamePair& pair = pairs_[size_t(i)];
            const QStringView dirPart =
                QStringView(pair.oldPath).left(pair.oldPath.lastIndexOf(QLatin1Char('/')) + 1);
            if (lastIndex < 0 || dirPart != lastDir) {
                const QString key = dirPart.toString();
                auto found = dirIndex.constFind(key);
                if (found == dirIndex.constEnd()) {
                    found = dirIndex.insert(key, std::int32_t(dirs_.size()));
                    dirs_.push_back(MakeDir(key));
                }
                lastIndex = *found;
                lastDir = dirPart;
            }
            dirOf_[size_t(i)] = lastIndex;
            const PlanDir& dir = dirs_[size_t(lastIndex)];
            oldKey_[size_t(i)] = Key(dir, NameOf(i));
            if (dir.error != 0) {
                Fail(i, platform::ErrorText(dir.error));
                continue;
            }
            if (!pair.failure.isEmpty()) {
                Fail(i, pair.failure);
                continue;
            }
            if (!listed_.Contains(oldKey_[size_t(i)]) &&
                !platform::EntryExistsBelow(root_, dir.physical + NameOf(i).toString())) {
                missing_[size_t(i)] = 1;
                Fail(i, platform::ErrorText(ENOENT));
                continue;
            }
            const QString invalid = InvalidNameReason(pair.newName);
            if (!invalid.isEmpty()) {
                Fail(i, invalid);
                continue;
            }
            const HashedName hashed =
                HashName(dir.seed, dir.foldCase ? pair.newName.toCaseFolded() : pair.newName);
            if (!hashed.storable) {
                Fail(i, QStringLiteral("invalid name"));
            } else if (hashed.bytes > dir.nameMax) {
                Fail(i, QStringLiteral("file name too long"));
            } else {
                newKey_[size_t(i)] = hashed.hash;
            }
        }
    }

    // The directory `relPath`, listed where it is now.
    PlanDir MakeDir(const QString& relPath) {
        PlanDir dir;
        dir.path = relPath;
        dir.physical = nesting_ == Nesting::ParentsFirst ? PathNow(relPath, &dir.through) : relPath;
        dir.seed = HashName(kFnvOffset, dir.path).hash;
        // Reached as the renames reach it: below the working directory, through no link.
        const platform::Directory at(root_, dir.physical);
        if (!at.isOpen()) {
            dir.error = at.error();
            return dir;
        }
        const QByteArray* names = nullptr;
        if (listedNames_) {
            const auto it = listedNames_->constFind(dir.physical);
            if (it != listedNames_->constEnd()) names = &*it;
        }
        ListDir(at, dir, names, listed_);
        return dir;
    }

    // Where the directory `relPath` ("" or ending in "/") is before any pair runs, when the
    // pairs give their directories their names before what is below them: the longest leading
    // part that is the new path of a pair stands for that pair's old path. `through` gets every
    // such pair, the nearest first.
    QString PathNow(const QString& relPath, std::vector<std::int32_t>* through) {
        if (relPath.isEmpty()) return relPath;
        if (!byNewPathMade_) {
            byNewPathMade_ = true;
            for (std::int32_t k = 0; k < n_; ++k) {
                const RenamePair& pair = pairs_[size_t(At(k))];
                const QString newPath = GetDirPart(pair.oldPath) + pair.newName;
                // The first pair in run order keeps a new name that two pairs take.
                if (!byNewPath_.contains(newPath)) byNewPath_.insert(newPath, At(k));
            }
        }
        for (qsizetype end = relPath.size() - 1; end > 0;
             end = relPath.lastIndexOf(QLatin1Char('/'), end - 1)) {
            const std::int32_t pair = byNewPath_.value(relPath.left(end), -1);
            if (pair < 0) continue;
            through->push_back(pair);
            const QString& oldPath = pairs_[size_t(pair)].oldPath;
            return PathNow(GetDirPart(oldPath), through) + GetNamePart(oldPath) + relPath.mid(end);
        }
        return relPath;
    }

    std::uint64_t Key(const PlanDir& dir, QStringView name) const {
        return HashName(dir.seed, dir.foldCase ? name.toString().toCaseFolded() : name).hash;
    }

    // For each pair, the pair whose entry holds its new name (next_) and back (prev_); a second
    // pair to one new name, and a new name held by an entry outside the batch, fail. A pair whose
    // entry is not there holds no name.
    void LinkHolders() {
        IndexTable byOld(static_cast<size_t>(n_));
        for (std::int32_t i = 0; i < n_; ++i)
            if (!missing_[size_t(i)]) byOld.Insert(oldKey_[size_t(i)], i);
        IndexTable byNew(static_cast<size_t>(n_));
        next_.assign(size_t(n_), -1);
        prev_.assign(size_t(n_), -1);
        for (std::int32_t k = 0; k < n_; ++k) {
            const std::int32_t i = At(k);
            if (failing_[size_t(i)]) continue;
            const std::uint64_t key = newKey_[size_t(i)];
            const QString& newName = pairs_[size_t(i)].newName;
            const bool fold = DirOf(i).foldCase;
            const std::int32_t first = byNew.Find(key, newKey_, [&](std::int32_t j) {
                return dirOf_[size_t(j)] == dirOf_[size_t(i)] &&
                       SameName(pairs_[size_t(j)].newName, newName, fold);
            });
            if (first >= 0) {
                Fail(i, QStringLiteral("same new name as %1").arg(pairs_[size_t(first)].oldPath));
                continue;
            }
            byNew.Insert(key, i);
            const std::int32_t holder = byOld.Find(key, oldKey_, [&](std::int32_t j) {
                return dirOf_[size_t(j)] == dirOf_[size_t(i)] && SameName(NameOf(j), newName, fold);
            });
            if (holder == i) continue;  // its own entry: a case-only change, or no change at all
            if (holder >= 0) {
                next_[size_t(i)] = holder;
                prev_[size_t(holder)] = i;
            } else if (listed_.Contains(key) &&
                       platform::EntryExistsBelow(root_, DirOf(i).physical + newName)) {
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

    // In an undo, a pair below a directory that keeps its name cannot run: under that name is
    // another entry, or none.
    void FailBelowDirectoriesThatStay() {
        for (bool changed = true; changed;) {
            changed = false;
            for (std::int32_t i = 0; i < n_; ++i) {
                if (failing_[size_t(i)]) continue;
                for (const std::int32_t j : DirOf(i).through) {
                    if (!failing_[size_t(j)]) continue;
                    Fail(i, StayedReason(pairs_[size_t(j)].oldPath));
                    changed = true;
                    break;
                }
            }
            if (changed) PropagateFailures();
        }
    }

    void BuildSteps() {
        // A unit (a failed pair, a chain or a cycle) per run position it is anchored at.
        enum : std::uint8_t { kNone, kFail, kChain, kCycle };
        std::vector<std::int32_t> unitPair(size_t(n_), -1);
        std::vector<std::uint8_t> unitKind(size_t(n_), kNone);
        std::vector<std::uint8_t> seen(size_t(n_), 0);
        for (std::int32_t k = 0; k < n_; ++k) {
            const std::int32_t i = At(k);
            if (failing_[size_t(i)]) {
                unitPair[size_t(k)] = i, unitKind[size_t(k)] = kFail;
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
            unitKind[size_t(anchor)] = cycle ? kCycle : kChain;
        }
        plan_.steps.reserve(size_t(n_) + 2);
        for (std::int32_t k = 0; k < n_; ++k) {
            const std::int32_t start = unitPair[size_t(k)];
            switch (unitKind[size_t(k)]) {
                case kNone:
                    break;
                case kFail:
                    plan_.steps.push_back({start, PlanStep::Fail});
                    break;
                case kChain:
                    for (std::int32_t t = start; t >= 0; t = prev_[size_t(t)])
                        plan_.steps.push_back({t, PlanStep::Rename});
                    break;
                case kCycle:
                    plan_.steps.push_back({start, PlanStep::ToTemp});
                    for (std::int32_t t = prev_[size_t(start)]; t != start; t = prev_[size_t(t)])
                        plan_.steps.push_back({t, PlanStep::Rename});
                    plan_.steps.push_back({start, PlanStep::FromTemp});
                    break;
            }
        }
    }

    const platform::Directory root_;
    const std::vector<RenamePair>& pairs_;
    const std::int32_t n_;
    const bool reverse_;
    const Nesting nesting_;
    const platform::ListedNames* listedNames_;
    QHash<QString, std::int32_t> byNewPath_;  // PathNow's: the pairs by their new paths
    bool byNewPathMade_ = false;
    KeySet listed_;
    std::vector<PlanDir> dirs_;
    std::vector<std::int32_t> dirOf_;
    std::vector<std::uint64_t> oldKey_;
    std::vector<std::uint64_t> newKey_;
    std::vector<std::uint8_t> failing_;
    std::vector<std::uint8_t> missing_;  // the pair's entry is not there
    std::vector<std::int32_t> next_;
    std::vector<std::int32_t> prev_;
    RenamePlan plan_;
};

}  // namespace

RenamePlan PlanRenames(const QString& dirPath, const std::vector<RenamePair>& pairs,
                       RenameOrder order, Nesting nesting, const platform::ListedNames* listed) {
    return Planner(dirPath, pairs, order, nesting, listed).Run();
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
