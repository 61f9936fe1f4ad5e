#include "core/browse/targets.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "core/browse/mask.h"

namespace {

bool IsMatch(const platform::DirEntry& entry, TargetKind kind, const FileMask& mask) {
    if (kind == TargetKind::Directories) return entry.type == platform::EntryType::Directory;
    return entry.type != platform::EntryType::Directory && mask.Matches(entry.name);
}

}  // namespace

QString CurrentDirPath(const QString& directory) {
    return directory.endsWith(QLatin1Char('/')) ? directory : directory + QLatin1Char('/');
}

void SortNames(QStringList& names) {
    if (names.size() < 2) return;
    QStringList keys;
    keys.reserve(names.size());
    for (const QString& name : names) keys.append(name.toUpper());
    std::vector<qsizetype> order(size_t(names.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&keys](qsizetype a, qsizetype b) { return keys[a] < keys[b]; });
    keys.clear();
    QStringList sorted;
    sorted.reserve(names.size());
    for (const qsizetype i : order) sorted.append(std::move(names[i]));
    names = std::move(sorted);
}

QStringList ListEntries(const QString& dirPath, const TargetQuery& query) {
    QStringList names;
    const auto entries = platform::ListDirectory(dirPath);
    if (!entries) return names;
    const FileMask mask(query.mask);
    names.reserve(qsizetype(entries->size()));
    for (const auto& entry : *entries)
        if (IsMatch(entry, query.kind, mask)) names.append(entry.name);
    SortNames(names);
    return names;
}

QStringList CollectTargets(const QString& dirPath, const TargetQuery& query) {
    const FileMask mask(query.mask);
    QStringList targets;
    // Pending subdirectories (relative paths ending in "/"), the next one to walk on top. An
    // explicit stack rather than recursion: a tree thousands of levels deep must not overflow.
    std::vector<QString> pending{QString()};
    while (!pending.empty()) {
        const QString rel = std::move(pending.back());
        pending.pop_back();
        auto entries = platform::ListDirectory(dirPath + rel);
        if (!entries) continue;

        QStringList matches;
        QStringList subdirs;
        for (auto& entry : *entries) {
            if (IsMatch(entry, query.kind, mask)) matches.append(entry.name);
            if (query.walk == SubdirWalk::IncludeSubdirs &&
                entry.type == platform::EntryType::Directory) {
                subdirs.append(entry.name + QLatin1Char('/'));
            }
        }
        entries.reset();
        SortNames(matches);
        targets.reserve(targets.size() + matches.size());
        for (const QString& name : matches) targets.append(rel.isEmpty() ? name : rel + name);

        SortNames(subdirs);
        for (auto it = subdirs.crbegin(); it != subdirs.crend(); ++it) pending.push_back(rel + *it);
    }
    return targets;
}
