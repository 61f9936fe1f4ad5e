#include "core/browse/targets.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/browse/mask.h"

namespace {

class TargetsTexts {
    Q_DECLARE_TR_FUNCTIONS(Targets)
};

bool IsMatch(const platform::DirEntry& entry, TargetKind kind, const FileMask& mask) {
    if (kind == TargetKind::Directories) return entry.type == platform::EntryType::Directory;
    return entry.type != platform::EntryType::Directory && mask.Matches(entry.name);
}

}  // namespace

QString CurrentDirPath(const QString& directory) {
    return directory.endsWith(QLatin1Char('/')) ? directory : directory + QLatin1Char('/');
}

namespace {

char16_t AsciiUpper(char16_t c) {
    return c >= 'a' && c <= 'z' ? char16_t(c - 32) : c;
}

// A name to sort. Plain ASCII names, by far the most common, carry their first eight upper-case
// characters packed in `key` (a shorter name padded with zero bytes, which no name holds), so
// that most comparisons never touch the names: keys that differ order their names.
struct SortItem {
    std::uint64_t key = 0;
    qsizetype index = 0;
    bool ascii = true;
};

SortItem MakeSortItem(const QString& name, qsizetype index) {
    SortItem item;
    item.index = index;
    for (const QChar c : name) {
        if (c.unicode() >= 0x80) {
            item.ascii = false;
            break;
        }
    }
    if (!item.ascii) return item;
    const qsizetype n = std::min<qsizetype>(name.size(), 8);
    for (qsizetype i = 0; i < 8; ++i)
        item.key = (item.key << 8) | (i < n ? AsciiUpper(name.at(i).unicode()) : 0);
    return item;
}

// Names compared by their upper-case form, character code by character code. Plain ASCII names
// are compared in place; others are upper-cased whole, since one character may become several.
struct UpperCaseLess {
    const QStringList& names;
    bool operator()(const SortItem& a, const SortItem& b) const {
        const QString& na = names[a.index];
        const QString& nb = names[b.index];
        if (a.ascii && b.ascii) {
            if (a.key != b.key) return a.key < b.key;
            const QChar* pa = na.constData();
            const QChar* pb = nb.constData();
            const qsizetype n = std::min(na.size(), nb.size());
            for (qsizetype i = 8; i < n; ++i) {
                const char16_t ca = AsciiUpper(pa[i].unicode()), cb = AsciiUpper(pb[i].unicode());
                if (ca != cb) return ca < cb;
            }
            return na.size() < nb.size();
        }
        return na.toUpper() < nb.toUpper();
    }
};

}  // namespace

void SortNames(QStringList& names) {
    if (names.size() < 2) return;
    std::vector<SortItem> items;
    items.reserve(size_t(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i) items.push_back(MakeSortItem(names[i], i));
    std::stable_sort(items.begin(), items.end(), UpperCaseLess{names});
    QStringList sorted;
    sorted.reserve(names.size());
    for (const SortItem& item : items) sorted.append(std::move(names[item.index]));
    names = std::move(sorted);
}

platform::Result<QStringList> ListEntries(const QString& dirPath, const TargetQuery& query) {
    const auto entries = platform::ListDirectory(dirPath);
    if (!entries) return entries.failure();
    QStringList names;
    const FileMask mask(query.mask);
    names.reserve(qsizetype(entries->size()));
    for (const auto& entry : *entries)
        if (IsMatch(entry, query.kind, mask)) names.append(entry.name);
    SortNames(names);
    return names;
}

namespace {

// The walk of CollectTargets; `listed` (when given) gets the names of every directory listed.
QStringList Walk(const QString& dirPath, const TargetQuery& query, platform::ListedNames* listed,
                 std::vector<UnreadDirectory>* unread) {
    const FileMask mask(query.mask);
    QStringList targets;
    const platform::Directory root(dirPath);
    // The directory listed last: the walk goes down from it by one name at a time.
    QString lastRel;
    platform::Directory last(root, QString());
    // Pending subdirectories (relative paths ending in "/"), the next one to walk on top. An
    // explicit stack rather than recursion: a tree thousands of levels deep must not overflow.
    std::vector<QString> pending{QString()};
    while (!pending.empty()) {
        const QString rel = std::move(pending.back());
        pending.pop_back();
        if (rel != lastRel) {
            const bool child = rel.startsWith(lastRel) &&
                               rel.indexOf(QLatin1Char('/'), lastRel.size()) == rel.size() - 1;
            platform::Directory next =
                child ? platform::Directory(last, QStringView(rel).mid(lastRel.size()))
                      : platform::Directory(root, rel);
            last = std::move(next);
            lastRel = rel;
        }
        QStringList matches;
        QStringList subdirs;
        {
            QByteArray names;
            const auto entries = last.List(listed ? &names : nullptr);
            if (!entries) {
                if (unread) unread->push_back({rel, entries.failure()});
                continue;
            }
            if (listed) listed->insert(rel, std::move(names));
            for (const auto& entry : *entries) {
                if (IsMatch(entry, query.kind, mask)) matches.append(entry.name);
                if (query.walk == SubdirWalk::IncludeSubdirs &&
                    entry.type == platform::EntryType::Directory) {
                    subdirs.append(entry.name + QLatin1Char('/'));
                }
            }
        }  // the listing goes before the targets grow
        SortNames(matches);
        targets.reserve(targets.size() + matches.size());
        for (const QString& name : matches) targets.append(rel.isEmpty() ? name : rel + name);

        SortNames(subdirs);
        for (auto it = subdirs.crbegin(); it != subdirs.crend(); ++it) pending.push_back(rel + *it);
    }
    return targets;
}

}  // namespace

CollectedTargets CollectTargets(const QString& dirPath, const TargetQuery& query, Listing listing,
                                std::vector<UnreadDirectory>* unread) {
    CollectedTargets collected;
    collected.targets =
        Walk(dirPath, query, listing == Listing::Keep ? &collected.listed : nullptr, unread);
    return collected;
}

QString UnreadDirectoryMessage(const QString& dirPath, const platform::Failure& failure) {
    return TargetsTexts::tr("The directory %1 cannot be read: %2.").arg(dirPath, failure.Text());
}

QString UnreadDirectoryLine(const UnreadDirectory& unread) {
    // The mark " *" before the reason is the Errors lines' own, in any language.
    return unread.path + QLatin1String(" *") +
           TargetsTexts::tr("cannot be read: %1").arg(unread.failure.Text());
}
