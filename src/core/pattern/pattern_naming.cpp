#include "core/pattern/pattern_naming.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <ctime>
#include <deque>
#include <functional>
#include <memory>

#include "core/names/name_parts.h"
#include "core/pattern/target_facts.h"
#include "platform/file_names.h"

namespace {

// The facts the pattern and the order need (TargetFact bits).
unsigned NeedsOf(const NamePattern& pattern, PatternOrder order) {
    unsigned needs = 0;
    if (pattern.Uses(PatternPiece::Taken) || order == PatternOrder::Taken)
        needs |= unsigned(TargetFact::Taken);
    if (pattern.Uses(PatternPiece::Make) || pattern.Uses(PatternPiece::Model))
        needs |= unsigned(TargetFact::Camera);
    if (pattern.Uses(PatternPiece::Modified) || order == PatternOrder::Modified)
        needs |= unsigned(TargetFact::Modified);
    for (const auto kind : {PatternPiece::Title, PatternPiece::Artist, PatternPiece::Album,
                            PatternPiece::Year, PatternPiece::Track}) {
        if (pattern.Uses(kind)) needs |= unsigned(TargetFact::Tags);
    }
    return needs;
}

// Why a value is missing: why the file could not be read, else what it lacks.
QString MissingText(const platform::Failure& failure, const char* lacks) {
    return failure ? failure.Text() : QString::fromLatin1(lacks);
}

QString Padded(qint64 number, int width) {
    return QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0'));
}

// The directory a target is in, by name: its last part, or the working directory's.
QString DirName(const QString& dirPath, const QString& target) {
    const QString dirPart = GetDirPart(target);
    const QString full = dirPart.isEmpty() ? dirPath : dirPart;
    return GetNamePart(full.chopped(full.endsWith(QLatin1Char('/')) ? 1 : 0));
}

// The value of a token piece for one target; empty when it is missing, with `missing` set.
QString ValueOf(const PatternPiece& piece, const QString& dirPath, const QString& target,
                qint64 number, const TargetFacts& facts, QString* missing) {
    const auto tagText = [&](auto field, const char* none) {
        if (!facts.tags) {
            *missing = QString::fromLatin1(none);
            return QString();
        }
        return field(*facts.tags);
    };
    QString value;
    switch (piece.kind) {
        case PatternPiece::Text:
            return piece.text;
        case PatternPiece::Name:
            value = GetNamePart(target);
            value.chop(PatternExtension(value).size());
            *missing = QStringLiteral("no name");
            break;
        case PatternPiece::Dir:
            value = DirName(dirPath, target);
            *missing = QStringLiteral("no directory name");
            break;
        case PatternPiece::Counter:
            return Padded(number, piece.width);
        case PatternPiece::Taken:
            if (facts.media.taken) value = FormatDateTime(*facts.media.taken, piece.text);
            *missing = MissingText(facts.mediaFailure, "no date taken");
            break;
        case PatternPiece::Modified:
            if (facts.modified) {
                value = FormatDateTime(
                    QDateTime::fromSecsSinceEpoch(qint64(facts.modified->seconds)), piece.text);
            }
            *missing = QStringLiteral("no modified time: %1").arg(facts.modifiedFailure.Text());
            break;
        case PatternPiece::Make:
            value = facts.media.make;
            *missing = MissingText(facts.mediaFailure, "no camera make");
            break;
        case PatternPiece::Model:
            value = facts.media.model;
            *missing = MissingText(facts.mediaFailure, "no camera model");
            break;
        case PatternPiece::Title:
            value = tagText([](const AudioTags& t) { return t.title; }, "no title");
            *missing = MissingText(facts.tagsFailure, "no title");
            break;
        case PatternPiece::Artist:
            value = tagText([](const AudioTags& t) { return t.artist; }, "no artist");
            *missing = MissingText(facts.tagsFailure, "no artist");
            break;
        case PatternPiece::Album:
            value = tagText([](const AudioTags& t) { return t.album; }, "no album");
            *missing = MissingText(facts.tagsFailure, "no album");
            break;
        case PatternPiece::Year:
            value = tagText(
                [](const AudioTags& t) { return t.year ? QString::number(t.year) : QString(); },
                "no year");
            *missing = MissingText(facts.tagsFailure, "no year");
            break;
        case PatternPiece::Track:
            value = tagText(
                [&](const AudioTags& t) {
                    return t.track ? Padded(t.track, piece.width) : QString();
                },
                "no track");
            *missing = MissingText(facts.tagsFailure, "no track");
            break;
    }
    return NameValue(value);
}

// The base name for one target, or nothing with `failure` set.
std::optional<QString> BaseName(const NamePattern& pattern, const QString& dirPath,
                                const QString& target, qint64 position, const TargetFacts& facts,
                                QString* failure) {
    QString base;
    for (const PatternPiece& piece : pattern.pieces) {
        const qint64 number =
            piece.kind == PatternPiece::Counter ? piece.start + position * piece.step : 0;
        QString missing;
        const QString value = ValueOf(piece, dirPath, target, number, facts, &missing);
        if (!value.isEmpty() || piece.kind == PatternPiece::Text) {
            base += value;
        } else if (piece.fallback) {
            base += *piece.fallback;
        } else {
            *failure = missing;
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

// What was read of one target, and which facts that was (TargetFact bits).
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
            }) != 0)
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
    return Moment{qint64(facts.modified->seconds), int(facts.modified->nanoseconds)};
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
            bases[k] = BaseName(pattern, dirPath, targets[i], position, *facts[size_t(i)],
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

namespace {

// The names of one batch, asked for target by target: in the order of the targets, as the run
// asks, each is found where the last one was; any other target through a table made then.
class NamedTargets {
  public:
    NamedTargets(const QStringList& targets, std::vector<PatternName> names)
        : targets_(targets), names_(std::move(names)) {}

    const PatternName* Find(const QString& target) {
        for (const qsizetype at : {last_, last_ + 1}) {
            if (at >= 0 && at < targets_.size() && targets_[at] == target) {
                last_ = at;
                return &names_[size_t(at)];
            }
        }
        if (byTarget_.isEmpty()) {
            byTarget_.reserve(targets_.size());
            for (qsizetype i = 0; i < targets_.size(); ++i) byTarget_.insert(targets_[i], i);
        }
        const auto it = byTarget_.constFind(target);
        if (it == byTarget_.constEnd()) return nullptr;
        last_ = *it;
        return &names_[size_t(*it)];
    }

  private:
    const QStringList targets_;
    const std::vector<PatternName> names_;
    QHash<QString, qsizetype> byTarget_;
    qsizetype last_ = -1;
};

}  // namespace

BatchNamer PatternNamer(const QString& dirPath, const NamePattern& pattern, PatternOrder order) {
    return [dirPath, pattern, order](const QStringList& targets) {
        auto named = std::make_shared<NamedTargets>(
            targets, NameByPattern(dirPath, targets, pattern, order));
        BatchNaming naming;
        naming.transform = [named](const QString& target) -> std::optional<QString> {
            const PatternName* name = named->Find(target);
            if (!name || !name->newName || *name->newName == GetNamePart(target))
                return std::nullopt;
            return name->newName;
        };
        naming.failure = [named](const QString& target) {
            const PatternName* name = named->Find(target);
            return !name || name->failure.isEmpty() ? QString() : name->failure;
        };
        return naming;
    };
}
