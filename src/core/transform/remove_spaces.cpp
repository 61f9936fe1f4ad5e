#include "core/transform/remove_spaces.h"

std::optional<QString> RemoveSpaces(const QString& name) {
    if (!name.contains(QLatin1Char(' '))) return std::nullopt;
    QString result = name;
    result.remove(QLatin1Char(' '));
    return result;
}
