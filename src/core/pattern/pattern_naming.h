// Names from a pattern for a whole batch at once. The targets of each directory are counted in
// one order (their names in natural order, or when they were taken, or last modified); the first
// in that order keeps a name that several would get, the next get "-2", "-3", ... before the
// extension. A target whose value the pattern needs is missing, and has no stand-in text, gets no
// name but the reason ("no date taken"). Each target's file is read once, only for what the
// pattern and the order need.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/pattern/name_pattern.h"
#include "core/transform/name_transform.h"

enum class PatternOrder { Name, Taken, Modified };

struct PatternName {
    std::optional<QString> newName;  // the whole new name part, extension included
    QString failure;                 // not empty: no name, for this reason
};

/// The names of `targets` (paths relative to `dirPath`, which ends in "/"), in target order.
/// `counted`, when given, gets the indices of the targets in the order they were counted,
/// directory by directory.
std::vector<PatternName> NameByPattern(const QString& dirPath, const QStringList& targets,
                                       const NamePattern& pattern, PatternOrder order,
                                       std::vector<qsizetype>* counted = nullptr);

/// The indices of `targets` with their names in natural order, the order the pattern counts in
/// by name: a run of digits compared as its number ("p2" before "p10"), letters without regard
/// to case, and names equal so far by their exact text.
std::vector<qsizetype> NaturalOrder(const QStringList& targets);

/// NameByPattern for the batch run.
BatchNamer PatternNamer(const QString& dirPath, const NamePattern& pattern, PatternOrder order);
