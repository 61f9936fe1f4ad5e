#include "core/pattern/pattern_naming.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <ctime>
#include <functional>
#include <memory>

#include "core/names/name_parts.h"
#include "core/pattern/media_facts.h"
#include "core/tags/audio_tags.h"
#include "platform/file_times.h"

namespace {

struct Needs {
    unsigned media = 0;  // MediaFact bits
    bool modified = false;
    bool tags = false;
};

Needs NeedsOf(const NamePattern& pattern, PatternOrder order) {
    const unsigned reads = pattern.Reads();
    const auto has = [reads](TokenReads what) { return (reads & unsigned(what)) != 0; };
    Needs needs;
    if (has(TokenReads::Taken) || order == PatternOrder::Taken)
        needs.media |= unsigned(MediaFact::Taken);
    if (has(TokenReads::Camera)) needs.media |= unsigned(MediaFact::Camera);
    needs.modified = has(TokenReads::Modified) || order == PatternOrder::Modified;
    needs.tags = has(TokenReads::Tags);
    return needs;
}

TargetFacts ReadFacts(const QString& path, const Needs& needs) {
    TargetFacts facts;
    if (needs.media != 0) facts.media = ReadMediaFacts(path, needs.media);
    if (needs.modified) {
        const platform::Result<std::time_t> when = platform::ModifiedTime(path);
        if (when)
            facts.modified = QDateTime::fromSecsSinceEpoch(qint64(*when));
        else
            facts.modifiedFailure = when.failure();
    }
    if (needs.tags) {
        if (platform::Result<AudioTags> tags = ReadAudioTags(path)) facts.tags = std::move(*tags);
    }
    return facts;
}

// The base name for one target, or nothing with `failure` set.
std::optional<QString> BaseName(const NamePattern& pattern, const QString& dirPath,
                                const QString& target, qint64 position, const TargetFacts& facts,
                                QString* failure) {
    QString base;
    for (const PatternPiece& piece : pattern.pieces) {
        if (!piece.token) {
            base += piece.text;
            continue;
        }
        const platform::Result<QString> value =
            PieceValue({piece, dirPath, target, position, facts});
        if (value) {
            base += *value;
        } else if (piece.fallback) {
            base += *piece.fallback;  // as it is written
        } else {
            *failure = value.failure().Text();
            return std::nullopt;
        }
    }
    if (base.isEmpty()) {
        *failure = QStringLiteral("the pattern gives an empty name");
        return std::nullopt;
    }
    return base;
}

bool IsDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

char32_t Folded(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80) return u >= 'A' && u <= 'Z' ? char32_t(u + ('a' - 'A')) : char32_t(u);
    return QChar::toCaseFolded(char32_t(u));
}

// Names as a person reads them: a run of digits by its number, other characters by their case
// folded form; -1, 0 or 1.
int NaturalCompare(QStringView a, QStringView b) {
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            while (i < a.size() && a[i] == QLatin1Char('0')) ++i;
            while (j < b.size() && b[j] == QLatin1Char('0')) ++j;
            qsizetype endA = i, endB = j;
            while (endA < a.size() && IsDigit(a[endA])) ++endA;
            while (endB < b.size() && IsDigit(b[endB])) ++endB;
            if (endA - i != endB - j) return endA - i < endB - j ? -1 : 1;
            for (; i < endA; ++i, ++j)
                if (a[i] != b[j]) return a[i] < b[j] ? -1 : 1;
            j = endB;
            continue;
        }
        const char32_t ca = Folded(a[i]);
        const char32_t cb = Folded(b[j]);
        if (ca != cb) return ca < cb ? -1 : 1;
        ++i, ++j;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

class NaturalLess {
  public:
    explicit NaturalLess(const QStringList& targets) {
        names_.reserve(size_t(targets.size()));
        for (const QString& target : targets)
            names_.push_back(QStringView(target).mid(target.lastIndexOf(QLatin1Char('/')) + 1));
    }
    bool operator()(qsizetype a, qsizetype b) const {
        const QStringView nameA = names_[size_t(a)];
        const QStringView nameB = names_[size_t(b)];
        const int natural = NaturalCompare(nameA, nameB);
        if (natural != 0) return natural < 0;
        return nameA < nameB;
    }

  private:
    std::vector<QStringView> names_;  // into the targets, which outlive the comparison
};

}  // namespace

std::vector<qsizetype> NaturalOrder(const QStringList& targets) {
    std::vector<qsizetype> order(size_t(targets.size()));
    for (qsizetype i = 0; i < targets.size(); ++i) order[size_t(i)] = i;
    const NaturalLess byName(targets);
    // The comparison holds every name: it is handed on by reference, not copied.
    std::sort(order.begin(), order.end(), std::cref(byName));
    return order;
}

std::vector<PatternName> NameByPattern(const QString& dirPath, const QStringList& targets,
                                       const NamePattern& pattern, PatternOrder order,
                                       std::vector<qsizetype>* counted) {
    std::vector<PatternName> names(size_t(targets.size()));
    const Needs needs = NeedsOf(pattern, order);
    std::vector<TargetFacts> facts;
    facts.reserve(size_t(targets.size()));
    for (const QString& target : targets) facts.push_back(ReadFacts(dirPath + target, needs));

    // The targets by directory, each directory in the order of its first target.
    QHash<QString, qsizetype> dirIndex;
    std::vector<std::vector<qsizetype>> dirs;
    for (qsizetype i = 0; i < targets.size(); ++i) {
        const QString dirPart = GetDirPart(targets[i]);
        auto it = dirIndex.constFind(dirPart);
        if (it == dirIndex.constEnd()) {
            it = dirIndex.insert(dirPart, qsizetype(dirs.size()));
            dirs.emplace_back();
        }
        dirs[size_t(*it)].push_back(i);
    }

    const NaturalLess byName(targets);
    const auto dateOf = [&](qsizetype i) -> const std::optional<QDateTime>& {
        return order == PatternOrder::Taken ? facts[size_t(i)].media.taken
                                            : facts[size_t(i)].modified;
    };
    for (std::vector<qsizetype>& members : dirs) {
        if (order == PatternOrder::Name) {
            // Listed names are mostly in natural order already.
            if (!std::is_sorted(members.begin(), members.end(), std::cref(byName)))
                std::sort(members.begin(), members.end(), std::cref(byName));
        } else {
            // Those without a date after the others, by name.
            std::sort(members.begin(), members.end(), [&](qsizetype a, qsizetype b) {
                const std::optional<QDateTime>& dateA = dateOf(a);
                const std::optional<QDateTime>& dateB = dateOf(b);
                if (dateA.has_value() != dateB.has_value()) return dateA.has_value();
                if (dateA && *dateA != *dateB) return *dateA < *dateB;
                return byName(a, b);
            });
        }
        if (counted) counted->insert(counted->end(), members.begin(), members.end());
        QSet<QString> given;
        given.reserve(qsizetype(members.size()));
        for (size_t position = 0; position < members.size(); ++position) {
            const qsizetype i = members[position];
            const QString& target = targets[i];
            PatternName& name = names[size_t(i)];
            const std::optional<QString> base = BaseName(pattern, dirPath, target, qint64(position),
                                                         facts[size_t(i)], &name.failure);
            if (!base) continue;
            const QString extension = GetExtension(GetNamePart(target));
            QString newName = *base + extension;
            for (int copy = 2; given.contains(newName); ++copy)
                newName = *base + QLatin1Char('-') + QString::number(copy) + extension;
            given.insert(newName);
            name.newName = newName;
        }
    }
    return names;
}

BatchNamer PatternNamer(const QString& dirPath, const NamePattern& pattern, PatternOrder order) {
    return [dirPath, pattern, order](const NamingInput& input) {
        std::vector<PatternName> named = NameByPattern(dirPath, input.targets, pattern, order);
        std::vector<TargetName> names;
        names.reserve(named.size());
        for (qsizetype i = 0; i < input.targets.size(); ++i) {
            PatternName& name = named[size_t(i)];
            if (name.newName)
                names.emplace_back(std::move(*name.newName));
            else if (!name.failure.isEmpty())
                names.emplace_back(platform::Failure::OfText(std::move(name.failure)));
            else
                names.emplace_back(GetNamePart(input.targets[i]));
        }
        return names;
    };
}
