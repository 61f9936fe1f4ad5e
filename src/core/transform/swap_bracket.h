// Rearranging "artist - title" names around the separator the user typed: swap the two sides, or
// put one of them in parentheses. Only the base name is searched and rearranged; the extension
// (the last dot and what follows) is kept as it is. The first occurrence of the separator splits,
// compared exactly; a name without it comes back unchanged.
#pragma once

#include <QString>

#include "core/transform/name_transform.h"

enum class NameSide { Left, Right };

/// "a - b - c.mp3" gives "b - c - a.mp3". An empty separator gives the name unchanged.
QString SwapSides(const QString& name, const QString& separator);

/// "artist - title.mp3" gives "(artist) - title.mp3" for the left side and "artist - (title).mp3"
/// for the right one. An empty separator brackets the empty text in front of the base name (left)
/// or the whole base name (right).
QString BracketSide(const QString& name, const QString& separator, NameSide side);

/// SwapSides and BracketSide on each target's name part, for the run: a target is a pair when
/// its name changes.
NameTransform SwapTransform(const QString& separator);
NameTransform BracketTransform(const QString& separator, NameSide side);
