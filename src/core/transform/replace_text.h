// Replace text: every occurrence of a search text in a name, extension included, gives way to a
// replacement. Matches are found from left to right and never overlap; the inserted text is never
// searched again. Without regard to case, the characters outside the matches keep their case and
// the replacement goes in exactly as given.
#pragma once

#include <QString>
#include <optional>

#include "core/run/batch_run.h"

/// The name with every occurrence of `search` replaced, or nothing when `search` does not occur
/// (an empty search text never occurs). A name that holds the search text is always renamed, even
/// when the replacement gives the same name back.
std::optional<QString> ReplaceText(const QString& name, const QString& search,
                                   const QString& replacement, Qt::CaseSensitivity caseMode);

/// ReplaceText on each target's name part, for the run.
NameTransform ReplaceTransform(const QString& search, const QString& replacement,
                               Qt::CaseSensitivity caseMode);
