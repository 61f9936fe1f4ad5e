/*
 * Removes every space from a name part and gives nothing when there is none, so the target keeps
 * its name.
 */
#include "core/transform/remove_spaces.h"

#include "core/names/name_parts.h"

std::optional<QString> RemoveSpaces(const QString& name) {
    if (!name.contains(QLatin1Char(' '))) return std::nullopt;
    QString result = name;
    result.remove(QLatin1Char(' '));
    return result;
}

NameTransform RemoveSpacesTransform() {
    return [](const QString& target) { return RemoveSpaces(GetNamePart(target)); };
}
