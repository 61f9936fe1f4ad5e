// Insert text: a text goes in front of a name or behind its base name, in front of the extension
// (the last dot and what follows). Every target gets a new name; an empty text gives its own name
// back, which the run leaves alone.
#pragma once

#include <QString>

#include "core/transform/name_transform.h"

enum class InsertAt { Begin, End };

/// "ab" at the end of "archive.tar.gz" gives "archive.tarab.gz"; at either end of ".profile"
/// (an empty base name) it gives "ab.profile".
QString InsertIntoName(const QString& name, const QString& text, InsertAt where);

/// InsertIntoName on each target's name part, for the run.
NameTransform InsertTransform(const QString& text, InsertAt where);
