#include "core/run/rename_plan.h"

#include <QCoreApplication>
#include <QStringView>
#include <algorithm>
#include <cerrno>
#include <numeric>
#include <queue>

#include "core/names/name_parts.h"
#include "core/run/key_index.h"
#include "core/run/name_key.h"
#include "platform/failure.h"
#include "platform/file_names.h"

namespace {

class RenamePlanTexts {
    Q_DECLARE_TR_FUNCTIONS(RenamePlan)
};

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
            const Snapshots& snapshots, RenameOrder order, Nesting nesting,
            const std::vector<PairGroup>& groups)
        : pairs_(pairs),
          known_(known),
          snapshots_(snapshots),
          n_(std::int32_t(pairs.size())),
          reverse_(order == RenameOrder::Reverse),
          nesting_(nesting),
          fileExists_(RenamePlanTexts::tr("file exists")),
          sameNewName_(RenamePlanTexts::tr("same new name as %1")) {
        for (const PairGroup& group : groups) {
            if (group.count < 2 || group.first < 0 || group.first + group.count > n_) continue;
            if (groupOf_.empty()) groupOf_.assign(size_t(n_), -1);  // only a batch with groups
            for (std::int32_t i = group.first; i < group.first + group.count; ++i)
                groupOf_[size_t(i)] = std::int32_t(groups_.size());
            groups_.push_back(group);
        }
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
        if (!groupOf_.empty()) failureAt_[size_t(i)] = std::int32_t(plan_.failures.size());
        plan_.failures.push_back({i, std::move(reason)});
    }

    std::int32_t GroupOf(std::int32_t i) const {
        return groupOf_.empty() ? -1 : groupOf_[size_t(i)];
    }

    // The key of every pair's old name and new name, the entries that are not there (an undo of
    // a block undone before), and the new names that are no names.
    void KeyPairs() {
        oldKey_.resize(size_t(n_));
        newKey_.assign(size_t(n_), 0);
        failing_.assign(size_t(n_), 0);
        missing_.assign(size_t(n_), 0);
        if (!groupOf_.empty()) {
            failureAt_.assign(size_t(n_), -1);
            groupFailed_.assign(groups_.size(), 0);
        }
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
                Fail(i, RenamePlanTexts::tr("invalid name"));
            } else if (hashed.bytes > dir.nameMax) {
                Fail(i, RenamePlanTexts::tr("file name too long"));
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
                Fail(i, sameNewName_.arg(pairs_[size_t(first)].oldPath));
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
                Fail(i, fileExists_);
            }
        }
    }

    // A pair waiting for an entry that stays cannot run either, nor can the other members of a
    // failing pair's group.
    void PropagateFailures() {
        std::vector<std::int32_t> queue;
        queue.reserve(plan_.failures.size());
        for (const PairFailure& f : plan_.failures) queue.push_back(std::int32_t(f.pair));
        // First come first: a group is failed by its first member found failing on its own.
        for (size_t head = 0; head < queue.size(); ++head) {
            const std::int32_t held = queue[head];
            const std::int32_t group = GroupOf(held);
            if (group >= 0 && !groupFailed_[size_t(group)]) {
                groupFailed_[size_t(group)] = 1;
                const QString reason =
                    GroupFailureReason(pairs_[size_t(held)].oldPath,
                                       plan_.failures[size_t(failureAt_[size_t(held)])].reason);
                const PairGroup& members = groups_[size_t(group)];
                for (std::int32_t m = members.first; m < members.first + members.count; ++m) {
                    if (failing_[size_t(m)]) continue;
                    Fail(m, reason);
                    queue.push_back(m);
                }
            }
            const std::int32_t waiting = prev_[size_t(held)];
            if (waiting < 0 || failing_[size_t(waiting)]) continue;
            Fail(waiting, fileExists_);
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

    std::int32_t Later(std::int32_t a, std::int32_t b) const {
        // Where a unit of pairs at run positions a and b runs: ChildrenFirst where its last pair
        // would have run, ParentsFirst where its first would have.
        return nesting_ == Nesting::ChildrenFirst ? std::max(a, b) : std::min(a, b);
    }

    void BuildUnits() {
        // A unit (a failed pair, a chain or a cycle) per run position it is anchored at; with
        // groups, the units of a component that holds one (kGrouped, by its index).
        constexpr std::uint8_t kNone = 0xff;
        constexpr std::uint8_t kGrouped = 0xfe;
        std::vector<std::int32_t> unitPair(size_t(n_), -1);
        std::vector<std::uint8_t> unitKind(size_t(n_), kNone);
        std::vector<std::uint8_t> seen(size_t(n_), 0);
        std::vector<std::int32_t> componentOf;  // per pair, its component with a group, or -1
        std::vector<std::vector<std::int32_t>> components;
        if (!groups_.empty()) FindGroupedComponents(&componentOf, &components);
        for (std::int32_t k = 0; k < n_; ++k) {
            const std::int32_t i = At(k);
            if (failing_[size_t(i)]) {
                unitPair[size_t(k)] = i, unitKind[size_t(k)] = PlanUnit::Fail;
                continue;
            }
            if (seen[size_t(i)]) continue;
            if (!componentOf.empty() && componentOf[size_t(i)] >= 0) {
                const std::int32_t c = componentOf[size_t(i)];
                std::int32_t anchor = k;
                for (const std::int32_t m : components[size_t(c)]) {
                    seen[size_t(m)] = 1;
                    anchor = Later(anchor, RunPos(m));
                }
                unitPair[size_t(anchor)] = c, unitKind[size_t(anchor)] = kGrouped;
                continue;
            }
            std::int32_t tail = i;
            while (next_[size_t(tail)] >= 0 && next_[size_t(tail)] != i) tail = next_[size_t(tail)];
            const bool cycle = next_[size_t(tail)] == i;
            const std::int32_t start = cycle ? i : tail;
            std::int32_t anchor = RunPos(start);
            std::int32_t t = start;
            do {
                seen[size_t(t)] = 1;
                anchor = Later(anchor, RunPos(t));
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
            if (kind == kGrouped) {
                EmitGroupedComponent(components[size_t(start)]);
                continue;
            }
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

    // The pairs that run together when groups are given: a pair, the pair holding its new name,
    // and the members of its group are in one component. Only the components that hold a group
    // are listed; the others are chains and cycles as without groups.
    void FindGroupedComponents(std::vector<std::int32_t>* componentOf,
                               std::vector<std::vector<std::int32_t>>* components) {
        std::vector<std::int32_t> parent(static_cast<size_t>(n_));
        std::iota(parent.begin(), parent.end(), 0);
        const auto find = [&parent](std::int32_t x) {
            while (parent[size_t(x)] != x)
                x = parent[size_t(x)] = parent[size_t(parent[size_t(x)])];
            return x;
        };
        const auto unite = [&](std::int32_t a, std::int32_t b) {
            parent[size_t(find(a))] = find(b);
        };
        for (std::int32_t i = 0; i < n_; ++i) {
            if (failing_[size_t(i)]) continue;
            if (next_[size_t(i)] >= 0) unite(i, next_[size_t(i)]);
            const std::int32_t g = GroupOf(i);
            if (g >= 0 && i > groups_[size_t(g)].first) unite(i, i - 1);
        }
        componentOf->assign(size_t(n_), -1);
        emitted_.assign(size_t(n_), 0);
        std::vector<std::int32_t> index(size_t(n_), -1);  // per root, its component
        for (std::int32_t i = 0; i < n_; ++i) {
            if (failing_[size_t(i)] || GroupOf(i) < 0) continue;
            const std::int32_t r = find(i);
            if (index[size_t(r)] < 0) {
                index[size_t(r)] = std::int32_t(components->size());
                components->emplace_back();
            }
        }
        for (std::int32_t i = 0; i < n_; ++i) {
            if (failing_[size_t(i)]) continue;
            const std::int32_t c = index[size_t(find(i))];
            if (c < 0) continue;
            (*componentOf)[size_t(i)] = c;
            (*components)[size_t(c)].push_back(i);
        }
    }

    // The units of a component with a group. Its nodes are its groups and its pairs in none; a
    // node waits for the nodes holding its pairs' new names. Nodes that wait for each other (two
    // groups swapping names, a group in a cycle) are one set; the sets run each after those it
    // waits for, and a set with a group runs as one group's run.
    void EmitGroupedComponent(const std::vector<std::int32_t>& pairs) {
        // Nodes, numbered here: per pair its node; a group's pairs share one.
        std::vector<std::int32_t> nodeOf(pairs.size());
        std::vector<std::int32_t> nodeAnchor;
        std::vector<std::uint8_t> nodeIsGroup;
        for (size_t m = 0; m < pairs.size(); ++m) {
            const std::int32_t g = GroupOf(pairs[m]);
            // A group's pairs are consecutive: its node is that of the pair before, if any.
            std::int32_t node = g >= 0 && m > 0 && GroupOf(pairs[m - 1]) == g ? nodeOf[m - 1] : -1;
            if (node < 0) {
                node = std::int32_t(nodeAnchor.size());
                nodeAnchor.push_back(RunPos(pairs[m]));
                nodeIsGroup.push_back(g >= 0);
            }
            nodeOf[m] = node;
            nodeAnchor[size_t(node)] = Later(nodeAnchor[size_t(node)], RunPos(pairs[m]));
        }
        const auto local = [&pairs](std::int32_t pair) {
            return std::int32_t(std::lower_bound(pairs.begin(), pairs.end(), pair) - pairs.begin());
        };
        const size_t nodes = nodeAnchor.size();
        // The edges: a node to the node it waits for.
        std::vector<std::vector<std::int32_t>> waitsFor(nodes);
        for (size_t m = 0; m < pairs.size(); ++m) {
            const std::int32_t holder = next_[size_t(pairs[m])];
            if (holder < 0) continue;
            const std::int32_t to = nodeOf[size_t(local(holder))];
            if (to != nodeOf[m]) waitsFor[size_t(nodeOf[m])].push_back(to);
        }
        const std::vector<std::int32_t> setOf = StronglyConnected(waitsFor);
        const std::int32_t sets =
            setOf.empty() ? 0 : *std::max_element(setOf.begin(), setOf.end()) + 1;
        std::vector<std::int32_t> setAnchor(size_t(sets), -1);
        std::vector<std::uint8_t> setHasGroup(size_t(sets), 0);
        for (size_t v = 0; v < nodes; ++v) {
            const std::int32_t s = setOf[v];
            setAnchor[size_t(s)] = setAnchor[size_t(s)] < 0
                                       ? nodeAnchor[v]
                                       : Later(setAnchor[size_t(s)], nodeAnchor[v]);
            setHasGroup[size_t(s)] |= nodeIsGroup[v];
        }
        // Each set after the sets it waits for, the one anchored first among those free to go.
        std::vector<std::int32_t> waiting(size_t(sets), 0);
        std::vector<std::vector<std::int32_t>> waitedBy(static_cast<size_t>(sets));
        for (size_t v = 0; v < nodes; ++v) {
            for (const std::int32_t to : waitsFor[v]) {
                if (setOf[v] == setOf[size_t(to)]) continue;
                ++waiting[size_t(setOf[v])];
                waitedBy[size_t(setOf[size_t(to)])].push_back(setOf[v]);
            }
        }
        using Ready = std::pair<std::int32_t, std::int32_t>;  // anchor, set
        std::priority_queue<Ready, std::vector<Ready>, std::greater<Ready>> ready;
        for (std::int32_t s = 0; s < sets; ++s)
            if (waiting[size_t(s)] == 0) ready.push({setAnchor[size_t(s)], s});
        std::vector<std::vector<std::int32_t>> pairsOf(static_cast<size_t>(sets));
        for (size_t m = 0; m < pairs.size(); ++m)
            pairsOf[size_t(setOf[size_t(nodeOf[m])])].push_back(pairs[m]);
        while (!ready.empty()) {
            const std::int32_t s = ready.top().second;
            ready.pop();
            EmitSet(pairsOf[size_t(s)], setHasGroup[size_t(s)] != 0);
            for (const std::int32_t w : waitedBy[size_t(s)])
                if (--waiting[size_t(w)] == 0) ready.push({setAnchor[size_t(w)], w});
        }
    }

    // Per node, its strongly connected set (Tarjan's, without recursion).
    static std::vector<std::int32_t> StronglyConnected(
        const std::vector<std::vector<std::int32_t>>& edges) {
        const size_t n = edges.size();
        std::vector<std::int32_t> order(n, -1), low(n, 0), setOf(n, -1), stack;
        std::vector<std::pair<std::int32_t, size_t>> calls;  // node, next edge
        std::int32_t counter = 0, sets = 0;
        for (size_t root = 0; root < n; ++root) {
            if (order[root] >= 0) continue;
            calls.push_back({std::int32_t(root), 0});
            while (!calls.empty()) {
                auto& [v, e] = calls.back();
                if (e == 0 && order[size_t(v)] < 0) {
                    order[size_t(v)] = low[size_t(v)] = counter++;
                    stack.push_back(v);
                }
                if (e < edges[size_t(v)].size()) {
                    const std::int32_t w = edges[size_t(v)][e++];
                    if (order[size_t(w)] < 0) {
                        calls.push_back({w, 0});
                    } else if (setOf[size_t(w)] < 0) {
                        low[size_t(v)] = std::min(low[size_t(v)], order[size_t(w)]);
                    }
                    continue;
                }
                if (low[size_t(v)] == order[size_t(v)]) {
                    std::int32_t w;
                    do {
                        w = stack.back();
                        stack.pop_back();
                        setOf[size_t(w)] = sets;
                    } while (w != v);
                    ++sets;
                }
                const std::int32_t done = v;
                calls.pop_back();
                if (!calls.empty()) {
                    const std::int32_t parent = calls.back().first;
                    low[size_t(parent)] = std::min(low[size_t(parent)], low[size_t(done)]);
                }
            }
        }
        return setOf;
    }

    // The units of one set: its chains and cycles, each where it is anchored; with a group, as
    // one group's run. A pair alone joins the chain before it when that chain ends at its holder.
    void EmitSet(const std::vector<std::int32_t>& pairs, bool group) {
        if (!group && pairs.size() == 1) {
            const std::int32_t pair = pairs.front();
            if (!plan_.units.empty() && plan_.units.back().kind == PlanUnit::Chain &&
                plan_.units.back().run == PlanUnit::Alone &&
                plan_.members.back() == next_[size_t(pair)]) {
                plan_.members.push_back(pair);
                plan_.units.back().end = std::uint32_t(plan_.members.size());
                return;
            }
        }
        const auto inSet = [&pairs](std::int32_t pair) {
            return pair >= 0 && std::binary_search(pairs.begin(), pairs.end(), pair);
        };
        struct Piece {
            std::int32_t anchor;
            std::int32_t start;
            bool cycle;
        };
        std::vector<Piece> pieces;
        for (const std::int32_t i : pairs) {
            if (emitted_[size_t(i)]) continue;
            std::int32_t tail = i;
            while (inSet(next_[size_t(tail)]) && next_[size_t(tail)] != i)
                tail = next_[size_t(tail)];
            const bool cycle = next_[size_t(tail)] == i;
            const std::int32_t start = cycle ? i : tail;
            std::int32_t anchor = RunPos(start);
            std::int32_t t = start;
            do {
                emitted_[size_t(t)] = 1;
                anchor = Later(anchor, RunPos(t));
                t = prev_[size_t(t)];
            } while (inSet(t) && t != start);
            pieces.push_back({anchor, start, cycle});
        }
        std::sort(pieces.begin(), pieces.end(),
                  [](const Piece& a, const Piece& b) { return a.anchor < b.anchor; });
        for (size_t p = 0; p < pieces.size(); ++p) {
            const std::int32_t start = pieces[p].start;
            plan_.members.push_back(start);
            for (std::int32_t t = prev_[size_t(start)]; inSet(t) && t != start;
                 t = prev_[size_t(t)])
                plan_.members.push_back(t);
            const PlanUnit::Run run = !group   ? PlanUnit::Alone
                                      : p == 0 ? PlanUnit::GroupStart
                                               : PlanUnit::GroupMore;
            plan_.units.push_back({std::uint32_t(plan_.members.size()),
                                   pieces[p].cycle ? PlanUnit::Cycle : PlanUnit::Chain, run});
        }
    }

    const std::vector<RenamePair>& pairs_;
    const std::vector<PairFailure>& known_;
    const Snapshots& snapshots_;
    const std::int32_t n_;
    const bool reverse_;
    const Nesting nesting_;
    // The reasons many pairs of a batch may share, translated once.
    const QString fileExists_;
    const QString sameNewName_;
    std::vector<std::uint64_t> seeds_;  // per directory
    std::vector<std::uint32_t> oldKey_;
    std::vector<std::uint32_t> newKey_;
    std::vector<std::uint8_t> failing_;
    std::vector<std::uint8_t> missing_;  // the pair's entry is not there
    std::vector<std::int32_t> next_;
    std::vector<std::int32_t> prev_;
    // With groups only: per pair its group or -1, the groups, per pair the index of its failure,
    // and per group whether it fails.
    std::vector<std::int32_t> groupOf_;
    std::vector<PairGroup> groups_;
    std::vector<std::int32_t> failureAt_;
    std::vector<std::uint8_t> groupFailed_;
    std::vector<std::uint8_t> emitted_;  // per pair: put into a unit of a component with a group
    RenamePlan plan_;
};

}  // namespace

RenamePlan PlanRenames(const std::vector<RenamePair>& pairs, const std::vector<PairFailure>& known,
                       const Snapshots& snapshots, RenameOrder order, Nesting nesting,
                       const std::vector<PairGroup>& groups) {
    return Planner(pairs, known, snapshots, order, nesting, groups).Run();
}

std::int32_t StayedAbove(const RenamePlan& plan, std::int32_t pair,
                         const std::vector<std::uint8_t>& notRenamed) {
    if (plan.through.empty()) return -1;
    for (const std::int32_t j : plan.through[size_t(plan.dirOf[size_t(pair)])])
        if (notRenamed[size_t(j)]) return j;
    return -1;
}

QString StayedReason(const QString& dirOldPath) {
    return RenamePlanTexts::tr("not renamed: its directory %1 was not renamed").arg(dirOldPath);
}

QString GroupFailureReason(const QString& failedPath, const QString& reason) {
    return RenamePlanTexts::tr("goes with %1, which fails: %2").arg(failedPath, reason);
}

QString FailureOf(const std::vector<PairFailure>& failures, qsizetype pair) {
    const auto it =
        std::lower_bound(failures.begin(), failures.end(), pair,
                         [](const PairFailure& f, qsizetype index) { return f.pair < index; });
    return it != failures.end() && it->pair == pair ? it->reason : QString();
}
