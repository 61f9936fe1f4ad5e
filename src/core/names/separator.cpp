/*
 * Cuts the base around the first exact occurrence of the separator, leaving the separator itself
 * out.
 */
#include "core/names/separator.h"

std::optional<SeparatorSplit> SplitAtSeparator(const QString& base, const QString& separator) {
    const qsizetype at = base.indexOf(separator, 0, Qt::CaseSensitive);
    if (at < 0) return std::nullopt;
    return SeparatorSplit{base.left(at), base.mid(at + separator.size())};
}
