#include "core/pattern/pattern_naming.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <deque>
#include <functional>
#include <memory>

#include "core/names/name_parts.h"
#include "core/pattern/target_facts.h"
#include "platform/file_names.h"

namespace {

// The facts the pattern and the order need (TokenReads bits).
unsigned NeedsOf(const NamePattern& pattern, PatternOrder order) {
    unsigned needs = pattern.Reads();
    if (order == PatternOrder::Taken) needs |= unsigned(TokenReads::Taken);
    if (order == PatternOrder::Modified) needs |= unsigned(TokenReads::Modified);
    return needs;
}

// The failures of a batch's naming, in the user's language, translated once for the batch.
struct NamingTexts {
    TokenTexts tokens;
    QString emptyName =
        QCoreApplication::translate("NamePattern", "the pattern gives an empty name");
};

// The base name for one target, or nothing with `failure` set.
std::optional<QString> BaseName(const NamePattern& pattern, const QString& dirPath,
                                const QString& target, qint64 position, const TargetFacts& facts,
                                const NamingTexts& texts, QString* failure) {
    QString base;
    for (const PatternPiece& piece : pattern.pieces) {
        if (!piece.token) {
            base += piece.text;
            continue;
        }
        const platform::Result<QString> value =
            PieceValue({piece, dirPath, target, position, facts, texts.tokens});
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
        *failure = texts.emptyName;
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

// What was read of one target, and which facts that was (TokenReads bits).
struct PatternFactsCache::Held {
    struct Kept {
        TargetFacts facts;
        unsigned read = 0;
    };
    // The names a directory holds, as the counting asks about them.
    struct DirNames {
        bool listed = false;     // `names` holds every name; else each name is asked about
        bool reachable = false;  // the directory could be opened to ask
        bool foldCase = false;   // the file system takes "A" and "a" for one name
        QSet<QString> names;     // case folded where foldCase
    };

    QHash<QString, qsizetype> byTarget;  // into `kept`
    std::deque<Kept> kept;               // an entry stays where it is as more are added
    QHash<QString, DirNames> dirs;       // by the directory's part of a target path
};

PatternFactsCache::PatternFactsCache() : held_(std::make_unique<Held>()) {}
PatternFactsCache::~PatternFactsCache() = default;

qsizetype PatternFactsCache::size() const {
    return qsizetype(held_->kept.size());
}

namespace {

using DirNames = PatternFactsCache::Held::DirNames;

QString SwapCase(const QString& name) {
    QString swapped = name;
    for (QChar& c : swapped) c = c.isUpper() ? c.toLower() : c.toUpper();
    return swapped;
}

bool HasAsciiLetter(const QString& name) {
    return std::any_of(name.begin(), name.end(), [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
               (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    });
}

// The names of the directory `dirPart`: from `listed` when it holds them, else listed now; a
// directory that cannot be listed is asked name by name. `own` are names it holds (its targets),
// to ask the file system about letter case when there is no listing.
DirNames ReadDirNames(const platform::EntriesBelow& entries, const QString& dirPart,
                      const platform::ListedNames* listed, const QStringList& own) {
    DirNames names;
    const platform::Result<const platform::Directory*> dir = entries.DirectoryOf(dirPart);
    names.reachable = dir.ok();
    QByteArray bytes;
    if (listed) {
        if (const auto it = listed->constFind(dirPart); it != listed->constEnd()) bytes = *it;
    }
    if (bytes.isNull() && dir) {
        bytes = QByteArray("");  // not null: listed, maybe empty
        if ((*dir)->VisitNames([&bytes](QByteArrayView name) {
                bytes += name;
                bytes += '\0';
            }))
            bytes = QByteArray();
    }
    names.listed = !bytes.isNull();
    if (names.listed) {
        platform::VisitListedNames(bytes, [&names](QByteArrayView name) {
            names.names.insert(platform::DecodeName(name.toByteArray()));
        });
    }
    if (!dir) return names;
    // The file system ignores case when it finds an entry under the swapped case of a name it
    // holds, and that form is no name of its own.
    const auto withLetter = [](const auto& list) {
        const auto it = std::find_if(list.begin(), list.end(), HasAsciiLetter);
        return it == list.end() ? QString() : *it;
    };
    const QString sample = names.listed ? withLetter(names.names) : withLetter(own);
    if (sample.isEmpty()) return names;
    const QString swapped = SwapCase(sample);
    const bool held = names.listed ? names.names.contains(swapped) : own.contains(swapped);
    names.foldCase = !held && (*dir)->EntryExists(swapped);
    if (names.foldCase && names.listed) {
        QSet<QString> folded;
        folded.reserve(names.names.size());
        for (const QString& name : std::as_const(names.names)) folded.insert(name.toCaseFolded());
        names.names = std::move(folded);
    }
    return names;
}

// A point in time to order targets by; the wall clock of a photo is taken as it is written.
struct Moment {
    qint64 seconds = 0;
    int nanoseconds = 0;
    friend bool operator<(const Moment& a, const Moment& b) {
        return a.seconds != b.seconds ? a.seconds < b.seconds : a.nanoseconds < b.nanoseconds;
    }
    friend bool operator!=(const Moment& a, const Moment& b) { return a < b || b < a; }
};

std::optional<Moment> MomentOf(const TargetFacts& facts, PatternOrder order) {
    if (order == PatternOrder::Taken) {
        if (!facts.media.taken) return std::nullopt;
        const QDateTime& taken = *facts.media.taken;
        return Moment{
            taken.date().toJulianDay() * 86400 + taken.time().msecsSinceStartOfDay() / 1000,
            facts.media.takenNanoseconds};
    }
    if (!facts.modified) return std::nullopt;
    return Moment{facts.modified->toSecsSinceEpoch(), facts.modifiedNanoseconds};
}

// How often a naming tells its progress while it reads.
constexpr qsizetype kProgressEvery = 32;

}  // namespace

std::vector<PatternName> NameByPattern(const QString& dirPath, const QStringList& targets,
                                       const NamePattern& pattern, PatternOrder order,
                                       std::vector<qsizetype>* counted,
                                       const PatternNamingAids& aids) {
    const qsizetype total = targets.size();
    const auto progress = [&aids, total](qsizetype done) {
        return !aids.control || !aids.control->progress || aids.control->progress(done, total);
    };
    PatternFactsCache ownCache;
    PatternFactsCache::Held& held = (aids.cache ? *aids.cache : ownCache).held();
    const platform::EntriesBelow entries(dirPath);

    // The facts, the first asked for first.
    static const TargetFacts kNoFacts;
    std::vector<const TargetFacts*> facts(size_t(total), &kNoFacts);
    const unsigned needs = NeedsOf(pattern, order);
    if (needs != 0) {
        std::vector<std::uint8_t> read(size_t(total), 0);
        qsizetype done = 0;
        const auto readOne = [&](qsizetype i) {
            if (i < 0 || i >= total || read[size_t(i)]) return true;
            read[size_t(i)] = 1;
            const QString& target = targets[i];
            auto found = held.byTarget.constFind(target);
            if (found == held.byTarget.constEnd()) {
                found = held.byTarget.insert(target, qsizetype(held.kept.size()));
                held.kept.emplace_back();
            }
            PatternFactsCache::Held::Kept& kept = held.kept[size_t(*found)];
            if (const unsigned missing = needs & ~kept.read) {
                ReadTargetFacts(entries, target, missing, &kept.facts);
                kept.read |= missing;
            }
            facts[size_t(i)] = &kept.facts;
            return ++done % kProgressEvery != 0 || progress(done);
        };
        if (aids.control) {
            for (const qsizetype i : aids.control->first)
                if (!readOne(i)) return {};
        }
        for (qsizetype i = 0; i < total; ++i)
            if (!readOne(i)) return {};
    }
    // The end is told once: a reading of a multiple of the step told it already.
    if ((needs == 0 || total % kProgressEvery != 0) && !progress(total)) return {};

    // The targets by directory, each directory in the order of its first target.
    QHash<QString, qsizetype> dirIndex;
    std::vector<QString> dirParts;
    std::vector<std::vector<qsizetype>> dirs;
    for (qsizetype i = 0; i < total; ++i) {
        const QString dirPart = GetDirPart(targets[i]);
        auto it = dirIndex.constFind(dirPart);
        if (it == dirIndex.constEnd()) {
            it = dirIndex.insert(dirPart, qsizetype(dirs.size()));
            dirParts.push_back(dirPart);
            dirs.emplace_back();
        }
        dirs[size_t(*it)].push_back(i);
    }

    std::vector<PatternName> names(static_cast<size_t>(total));
    const NamingTexts texts;
    const NaturalLess byName(targets);
    std::vector<std::optional<Moment>> moments;
    if (order != PatternOrder::Name) {
        moments.reserve(size_t(total));
        for (qsizetype i = 0; i < total; ++i) moments.push_back(MomentOf(*facts[size_t(i)], order));
    }
    for (size_t d = 0; d < dirs.size(); ++d) {
        std::vector<qsizetype>& members = dirs[d];
        if (order == PatternOrder::Name) {
            // Listed names are mostly in natural order already.
            if (!std::is_sorted(members.begin(), members.end(), std::cref(byName)))
                std::sort(members.begin(), members.end(), std::cref(byName));
        } else {
            // Those without a date after the others; equal times by name.
            std::sort(members.begin(), members.end(), [&](qsizetype a, qsizetype b) {
                const std::optional<Moment>& whenA = moments[size_t(a)];
                const std::optional<Moment>& whenB = moments[size_t(b)];
                if (whenA.has_value() != whenB.has_value()) return whenA.has_value();
                if (whenA && *whenA != *whenB) return *whenA < *whenB;
                return byName(a, b);
            });
        }
        if (counted) counted->insert(counted->end(), members.begin(), members.end());

        // The base names; a target that gets none takes no number.
        std::vector<std::optional<QString>> bases(members.size());
        qint64 position = 0;
        for (size_t k = 0; k < members.size(); ++k) {
            const qsizetype i = members[k];
            bases[k] = BaseName(pattern, dirPath, targets[i], position, *facts[size_t(i)], texts,
                                &names[size_t(i)].failure);
            if (bases[k]) ++position;
        }

        // The new names, each told apart from those given before it and from those held by
        // entries that keep them: entries outside the batch, and targets that get no name.
        const QString& dirPart = dirParts[d];
        const DirNames* dirNames = nullptr;
        const auto namesOfDir = [&]() -> const DirNames& {
            if (!dirNames) {
                auto it = held.dirs.constFind(dirPart);
                if (it == held.dirs.constEnd()) {
                    QStringList own;
                    for (const qsizetype i : members) own.append(GetNamePart(targets[i]));
                    it =
                        held.dirs.insert(dirPart, ReadDirNames(entries, dirPart, aids.listed, own));
                }
                dirNames = &*it;
            }
            return *dirNames;
        };
        std::optional<QSet<QString>> named;  // the names of the targets that get one
        QSet<QString> given;
        given.reserve(qsizetype(members.size()));
        const auto heldElsewhere = [&](const QString& name, const QString& key) {
            const DirNames& dir = namesOfDir();
            if (dir.listed) {
                if (!dir.names.contains(key)) return false;
            } else {
                const platform::Result<const platform::Directory*> at =
                    entries.DirectoryOf(dirPart);
                if (!at || !(*at)->EntryExists(name)) return false;
            }
            if (!named) {
                named.emplace();
                for (size_t k = 0; k < members.size(); ++k) {
                    if (!bases[k]) continue;
                    const QString own = GetNamePart(targets[members[k]]);
                    named->insert(dir.foldCase ? own.toCaseFolded() : own);
                }
            }
            return !named->contains(key);
        };
        for (size_t k = 0; k < members.size(); ++k) {
            if (!bases[k]) continue;
            const qsizetype i = members[k];
            const QString oldName = GetNamePart(targets[i]);
            const QString extension = PatternExtension(oldName);
            const bool foldCase = namesOfDir().foldCase;
            QString newName = *bases[k] + extension;
            for (int copy = 2;; ++copy) {
                const QString key = foldCase ? newName.toCaseFolded() : newName;
                // The target's own name is held by no other entry.
                const bool own = foldCase ? key == oldName.toCaseFolded() : key == oldName;
                if (!given.contains(key) && (own || !heldElsewhere(newName, key))) {
                    given.insert(key);
                    break;
                }
                newName = *bases[k] + QLatin1Char('-') + QString::number(copy) + extension;
            }
            names[size_t(i)].newName = newName;
        }
    }
    return names;
}

BatchNamer PatternNamer(const QString& dirPath, const NamePattern& pattern, PatternOrder order,
                        PatternFactsCache* cache) {
    return [dirPath, pattern, order, cache](const NamingInput& input) {
        std::vector<PatternName> named =
            NameByPattern(dirPath, input.targets, pattern, order, nullptr,
                          PatternNamingAids{input.listed, cache, input.control});
        if (named.size() != size_t(input.targets.size())) return std::vector<TargetName>();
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
