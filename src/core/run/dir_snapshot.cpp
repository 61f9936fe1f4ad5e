#include "core/run/dir_snapshot.h"

#include <QHash>
#include <cstring>
#include <optional>

#include "core/names/name_parts.h"
#include "core/run/name_key.h"
#include "platform/file_names.h"

namespace {

// The slot of a table of `size` where a name of hash `hash` is looked for first.
size_t SlotOf(std::uint64_t hash, size_t size) {
    return size_t((std::uint64_t(std::uint32_t(hash)) * size) >> 32);
}

// True when the NUL-ended bytes at `stored` are the bytes of `name`.
bool SameBytes(const char* stored, QStringView name, QByteArray& scratch) {
    if (name_key::IsAscii(name)) {
        for (const QChar c : name)
            if (*stored++ != char(c.unicode())) return false;
        return *stored == '\0';
    }
    scratch.resize(0);
    if (!platform::AppendEncodedName(scratch, name)) return false;
    return std::strlen(stored) == size_t(scratch.size()) &&
           std::memcmp(stored, scratch.constData(), size_t(scratch.size())) == 0;
}

// The names of `names` (as ListedNames holds them) in their folded form, held the same way.
QByteArray FoldedNames(const QByteArray& names) {
    QByteArray folded;
    folded.reserve(names.size());
    platform::VisitListedNames(names, [&folded](QByteArrayView name) {
        platform::AppendEncodedName(folded,
                                    platform::DecodeName(name.toByteArray()).toCaseFolded());
        folded += '\0';
    });
    return folded;
}

// True when `names` (as ListedNames holds them) holds `name`.
bool Holds(const QByteArray& names, const QByteArray& name) {
    bool found = false;
    platform::VisitListedNames(names, [&](QByteArrayView listed) {
        if (!found && listed == QByteArrayView(name)) found = true;
    });
    return found;
}

QString SwapCase(QStringView name) {
    QString swapped = name.toString();
    for (QChar& c : swapped) c = c.isUpper() ? c.toLower() : c.toUpper();
    return swapped;
}

// A name of `names` with an ASCII letter, to ask the file system about case; empty when none.
QByteArray CaseSample(const QByteArray& names) {
    QByteArray sample;
    platform::VisitListedNames(names, [&sample](QByteArrayView name) {
        if (!sample.isEmpty()) return;
        for (const char c : name) {
            if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
                sample = name.toByteArray();
                return;
            }
        }
    });
    return sample;
}

// True when the directory compares names without regard to case: an entry is found under the
// swapped case of a listed name that is not itself listed.
bool FoldsCase(const platform::Directory& at, const QByteArray& names) {
    const QByteArray sample = CaseSample(names);
    if (sample.isEmpty()) return false;
    const QString swapped = SwapCase(platform::DecodeName(sample));
    return at.EntryExists(swapped) && !Holds(names, platform::EncodeName(swapped));
}

QStringView NamePart(const QString& path) {
    return QStringView(path).mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// Works out where the pairs' directories are before any pair runs, when the pairs give their
// directories their names before what is below them.
class PathsNow {
  public:
    PathsNow(const std::vector<RenamePair>& pairs, RenameOrder order) : pairs_(&pairs) {
        const std::int32_t n = std::int32_t(pairs.size());
        for (std::int32_t k = 0; k < n; ++k) {
            const std::int32_t i = order == RenameOrder::Reverse ? n - 1 - k : k;
            const RenamePair& pair = pairs[size_t(i)];
            // The first pair in run order keeps a new name that two pairs take.
            const QString newPath = GetDirPart(pair.oldPath) + pair.newName;
            if (!byNewPath_.contains(newPath)) byNewPath_.insert(newPath, i);
        }
    }

    // Where the directory `relPath` ("" or ending in "/") is: the longest leading part that is
    // the new path of a pair stands for that pair's old path. `through` gets every such pair, the
    // nearest first.
    QString Of(const QString& relPath, std::vector<std::int32_t>* through) const {
        if (relPath.isEmpty()) return relPath;
        for (qsizetype end = relPath.size() - 1; end > 0;
             end = relPath.lastIndexOf(QLatin1Char('/'), end - 1)) {
            const std::int32_t pair = byNewPath_.value(relPath.left(end), -1);
            if (pair < 0) continue;
            through->push_back(pair);
            const QString& oldPath = (*pairs_)[size_t(pair)].oldPath;
            return Of(GetDirPart(oldPath), through) + GetNamePart(oldPath) + relPath.mid(end);
        }
        return relPath;
    }

  private:
    QHash<QString, std::int32_t> byNewPath_;
    const std::vector<RenamePair>* pairs_;
};

}  // namespace

void NameIndex::SetNames(std::int32_t dir, QByteArray names, bool foldCase) {
    if (foldCase) names = FoldedNames(names);
    if (dirs_.size() <= size_t(dir)) dirs_.resize(size_t(dir) + 1);
    DirNames& held = dirs_[size_t(dir)];
    held.bytes = std::move(names);
    const qsizetype count = held.bytes.count('\0');
    count_ += count;
    held.table.assign(count == 0 ? 0 : size_t(count) * 3 / 2 + 1, Slot());
    for (qsizetype at = 0; at < held.bytes.size();) {
        const qsizetype end = held.bytes.indexOf('\0', at);
        const std::uint64_t hash = name_key::Mix(name_key::Feed(
            name_key::kFnvOffset, QByteArrayView(held.bytes.constData() + at, end - at)));
        size_t i = SlotOf(hash, held.table.size());
        while (held.table[i].at != kEmpty) i = i + 1 == held.table.size() ? 0 : i + 1;
        held.table[i] = {std::uint32_t(at), std::uint32_t(hash >> 32)};
        at = end + 1;
    }
}

bool NameIndex::Contains(std::int32_t dir, QStringView name) const {
    if (size_t(dir) >= dirs_.size()) return false;
    const DirNames& held = dirs_[size_t(dir)];
    if (held.table.empty()) return false;
    const name_key::HashedName hashed = name_key::HashName(name_key::kFnvOffset, name);
    if (!hashed.storable) return false;
    static thread_local QByteArray scratch;
    const std::uint64_t hash = name_key::Mix(hashed.hash);
    const std::uint32_t tag = std::uint32_t(hash >> 32);
    const size_t size = held.table.size();
    for (size_t i = SlotOf(hash, size); held.table[i].at != kEmpty; i = i + 1 == size ? 0 : i + 1) {
        const Slot& slot = held.table[i];
        if (slot.tag == tag && SameBytes(held.bytes.constData() + slot.at, name, scratch))
            return true;
    }
    return false;
}

Snapshots DirsOfPairs(const std::vector<RenamePair>& pairs, RenameOrder order, Nesting nesting) {
    Snapshots snapshots;
    snapshots.dirOf.resize(pairs.size());
    std::optional<PathsNow> pathsNow;  // made when a directory below the working one needs it
    QHash<QString, std::int32_t> dirIndex;
    QStringView lastDir;
    std::int32_t lastIndex = -1;
    for (size_t i = 0; i < pairs.size(); ++i) {
        const QString& oldPath = pairs[i].oldPath;
        const QStringView dirPart =
            QStringView(oldPath).left(oldPath.lastIndexOf(QLatin1Char('/')) + 1);
        if (lastIndex < 0 || dirPart != lastDir) {
            const QString key = dirPart.toString();
            auto found = dirIndex.constFind(key);
            if (found == dirIndex.constEnd()) {
                found = dirIndex.insert(key, std::int32_t(snapshots.dirs.size()));
                DirSnapshot dir;
                dir.path = key;
                dir.physical = key;
                if (nesting == Nesting::ParentsFirst && !key.isEmpty()) {
                    if (!pathsNow) pathsNow.emplace(pairs, order);
                    dir.physical = pathsNow->Of(key, &dir.through);
                }
                snapshots.dirs.push_back(std::move(dir));
            }
            lastIndex = *found;
            lastDir = dirPart;
        }
        snapshots.dirOf[i] = lastIndex;
    }
    return snapshots;
}

Snapshots TakeSnapshots(const QString& dirPath, const std::vector<RenamePair>& pairs,
                        RenameOrder order, Nesting nesting, const platform::ListedNames* listed) {
    Snapshots snapshots = DirsOfPairs(pairs, order, nesting);
    const platform::Directory root(dirPath);
    std::vector<std::int32_t> unlisted;
    for (size_t d = 0; d < snapshots.dirs.size(); ++d) {
        DirSnapshot& dir = snapshots.dirs[d];
        // Reached as the renames reach it: below the working directory, through no link.
        const platform::Directory at(root, dir.physical);
        if (!at.isOpen()) {
            dir.unreachable = at.failure();
            continue;
        }
        dir.nameMax = at.NameMax();
        QByteArray names;
        if (listed) {
            if (const auto it = listed->constFind(dir.physical); it != listed->constEnd())
                names = *it;
        }
        if (names.isNull()) {
            names = QByteArray("");  // not null: listed, maybe empty
            const platform::Failure failure = at.VisitNames([&names](QByteArrayView name) {
                names += name;
                names += '\0';
            });
            if (failure) {
                unlisted.push_back(std::int32_t(d));
                continue;
            }
        }
        dir.foldCase = FoldsCase(at, names);
        snapshots.names.SetNames(std::int32_t(d), std::move(names), dir.foldCase);
    }
    if (unlisted.empty()) return snapshots;
    // A directory that cannot be listed (search permission only) is asked about the entries of
    // its pairs; the names they take are found out as they are renamed.
    std::vector<QByteArray> found(snapshots.dirs.size());
    std::vector<std::uint8_t> isUnlisted(snapshots.dirs.size(), 0);
    for (const std::int32_t d : unlisted) isUnlisted[size_t(d)] = 1;
    for (size_t i = 0; i < pairs.size(); ++i) {
        const std::int32_t d = snapshots.dirOf[i];
        if (!isUnlisted[size_t(d)]) continue;
        const QStringView name = NamePart(pairs[i].oldPath);
        if (platform::EntryExistsBelow(root,
                                       snapshots.dirs[size_t(d)].physical + name.toString())) {
            platform::AppendEncodedName(found[size_t(d)], name);
            found[size_t(d)] += '\0';
        }
    }
    for (const std::int32_t d : unlisted)
        snapshots.names.SetNames(d, std::move(found[size_t(d)]), false);
    return snapshots;
}
