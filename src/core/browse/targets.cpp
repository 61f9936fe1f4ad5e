#include "core/browse/targets.h"

#include <algorithm>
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

namespace {

bool IsAscii(const QString& s) {
    for (const QChar c : s)
        if (c.unicode() >= 0x80) return false;
    return true;
}

char16_t AsciiUpper(char16_t c) {
    return c >= 'a' && c <= 'z' ? char16_t(c - 32) : c;
}

// Names compared by their upper-case form. Plain ASCII names, by far the most common, are
// compared in place; others are upper-cased whole, since one character may become several.
struct UpperCaseLess {
    const std::vector<bool>& ascii;
    bool operator()(const std::pair<QString, qsizetype>& a,
                    const std::pair<QString, qsizetype>& b) const {
        if (ascii[size_t(a.second)] && ascii[size_t(b.second)]) {
            const QChar* pa = a.first.constData();
            const QChar* pb = b.first.constData();
            const qsizetype n = std::min(a.first.size(), b.first.size());
            for (qsizetype i = 0; i < n; ++i) {
                const char16_t ca = AsciiUpper(pa[i].unicode()), cb = AsciiUpper(pb[i].unicode());
                if (ca != cb) return ca < cb;
            }
            return a.first.size() < b.first.size();
        }
        return a.first.toUpper() < b.first.toUpper();
    }
};

}  // namespace

void SortNames(QStringList& names) {
    if (names.size() < 2) return;
    std::vector<std::pair<QString, qsizetype>> items;
    std::vector<bool> ascii(size_t(names.size()));
    items.reserve(size_t(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i) {
        ascii[size_t(i)] = IsAscii(names[i]);
        items.emplace_back(std::move(names[i]), i);
    }
    std::stable_sort(items.begin(), items.end(), UpperCaseLess{ascii});
    for (qsizetype i = 0; i < names.size(); ++i) names[i] = std::move(items[size_t(i)].first);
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
