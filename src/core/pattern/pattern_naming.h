// Names from a pattern for a whole batch at once. The targets of each directory are counted in
// one order (their names in natural order, or when they were taken, or last modified, to the
// fraction of a second); a target that gets no name takes no number. The first in that order keeps
// a name that several would get, the next get "-2", "-3", ... before the extension, stepping over
// names that entries outside the batch hold. A target whose value the pattern needs is missing,
// and has no stand-in text, gets no name but the reason ("no date taken", or why its file could
// not be read). Each target's file is read once, only for what the pattern and the order need.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/pattern/name_pattern.h"
#include "core/transform/name_transform.h"
#include "platform/dir_listing.h"

enum class PatternOrder { Name, Taken, Modified };

struct PatternName {
    std::optional<QString> newName;  // the whole new name part, extension included
    QString failure;                 // not empty: no name, for this reason
};

/// What was read for the namings of one listing's targets: the facts of each target (by its path)
/// and the names each directory holds. Made and owned by the caller, one for each listing of the
/// working directory (a new listing needs a new one), used by one thread at a time. A naming of
/// the same targets with it reads only the facts that no naming before has read, so a change of
/// the pattern that needs no new fact reads no file.
class PatternFactsCache {
  public:
    PatternFactsCache();
    ~PatternFactsCache();
    PatternFactsCache(const PatternFactsCache&) = delete;
    PatternFactsCache& operator=(const PatternFactsCache&) = delete;

    /// The targets whose facts are kept.
    qsizetype size() const;

    struct Held;  // the kept facts and names, as NameByPattern keeps them
    Held& held() { return *held_; }

  private:
    std::unique_ptr<Held> held_;
};

/// What a naming may be given besides its targets; each is optional.
struct PatternNamingAids {
    /// The names the targets' directories held when the targets were collected (see
    /// CollectedTargets); a directory not found here is listed.
    const platform::ListedNames* listed = nullptr;
    PatternFactsCache* cache = nullptr;
    const NamingControl* control = nullptr;
};

/// The names of `targets` (paths relative to `dirPath`, which ends in "/"), in target order; empty
/// when the control's progress said stop. `counted`, when given, gets the indices of the targets
/// in the order they were counted, directory by directory. A name that an entry of the directory
/// outside `targets` holds is never given (letter case aside where the file system ignores it);
/// a name a target holds is free, unless that target gets no name.
std::vector<PatternName> NameByPattern(const QString& dirPath, const QStringList& targets,
                                       const NamePattern& pattern, PatternOrder order,
                                       std::vector<qsizetype>* counted = nullptr,
                                       const PatternNamingAids& aids = {});

/// The indices of `targets` with their names in natural order, the order the pattern counts in
/// by name: a run of digits compared as its number ("p2" before "p10"), letters without regard
/// to case, and names equal so far by their exact text.
std::vector<qsizetype> NaturalOrder(const QStringList& targets);

/// NameByPattern for the batch run; with `cache` (which must outlive the namer, and which no
/// other thread uses while it names), what earlier namings read is not read again.
BatchNamer PatternNamer(const QString& dirPath, const NamePattern& pattern, PatternOrder order,
                        PatternFactsCache* cache = nullptr);
