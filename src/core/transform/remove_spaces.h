// Remove spaces: every space (code 32 only) goes, wherever it stands in the name, extension
// included; a name without one needs no rename.
#pragma once

#include <QString>
#include <optional>

#include "core/transform/name_transform.h"

std::optional<QString> RemoveSpaces(const QString& name);

/// RemoveSpaces on each target's name part, for the run.
NameTransform RemoveSpacesTransform();
