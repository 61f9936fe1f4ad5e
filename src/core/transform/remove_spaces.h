// Remove spaces: every space (code 32 only) goes, wherever it stands in the name, extension
// included; a name without one needs no rename.
#pragma once

#include <QString>
#include <optional>

std::optional<QString> RemoveSpaces(const QString& name);
