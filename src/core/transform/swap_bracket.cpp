/*
 * Rearranges a name part around the first occurrence of a separator, swapping or bracketing the
 * two sides with the extension kept in place. Each rearrangement is also wrapped as a
 * NameTransform that passes old and new name to ChangedName.
 */
#include "core/transform/swap_bracket.h"

#include "core/names/name_parts.h"
#include "core/names/separator.h"
#include "core/transform/changed_name.h"

QString SwapSides(const QString& name, const QString& separator) {
    // Worked: "a - b.mp3" with " - " splits the base "a - b" into "a" and "b", giving "b - a"
    // followed by ".mp3".
    const auto split = SplitAtSeparator(StripExtension(name), separator);
    // Without the separator in the base name the name is returned as it is.
    if (!split) return name;
    return split->right + separator + split->left + GetExtension(name);
}

QString BracketSide(const QString& name, const QString& separator, NameSide side) {
    const auto split = SplitAtSeparator(StripExtension(name), separator);
    if (!split) return name;
    const QString open = QStringLiteral("("), close = QStringLiteral(")");
    if (side == NameSide::Left)
        return open + split->left + close + separator + split->right + GetExtension(name);
    return split->left + separator + open + split->right + close + GetExtension(name);
}

NameTransform SwapTransform(const QString& separator) {
    return [separator](const QString& target) {
        const QString name = GetNamePart(target);
        return ChangedName(name, SwapSides(name, separator));
    };
}

NameTransform BracketTransform(const QString& separator, NameSide side) {
    return [separator, side](const QString& target) {
        const QString name = GetNamePart(target);
        return ChangedName(name, BracketSide(name, separator, side));
    };
}
