// Most operations rename a target only when its new name differs from the old one, compared
// exactly (letter case counts); this is that test in one place.
#pragma once

#include <QString>
#include <optional>

/// `newName`, or nothing when it equals `oldName` exactly.
inline std::optional<QString> ChangedName(const QString& oldName, QString newName) {
    if (newName == oldName) return std::nullopt;
    return newName;
}
