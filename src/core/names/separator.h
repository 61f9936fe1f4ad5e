// Splitting an "artist - title" base name at the separator the user typed on the MP3 tab. The
// search is exact (letter case counts), takes the first occurrence, and trims nothing: spaces
// next to a separator that has none of its own stay with the sides.
#pragma once

#include <QString>
#include <optional>

struct SeparatorSplit {
    QString left;   // before the first occurrence
    QString right;  // after it; later occurrences stay inside
};

/// The two sides around the first occurrence of `separator` in `base`, or nothing when it does not
/// occur. An empty separator is found at the start: the left side is empty, the right side the
/// whole base.
std::optional<SeparatorSplit> SplitAtSeparator(const QString& base, const QString& separator);
