// What a pattern and its order read of each target: when a photo or video was taken, its camera,
// its tags, when it was last modified. Each target is reached below the working directory as a
// rename reaches it (by descriptor, through no symbolic link, however long its path), its file
// opened once for whatever is read, and only the facts asked for are read.
#pragma once

#include <QString>
#include <QStringView>

#include "core/pattern/pattern_tokens.h"
#include "platform/entries_below.h"

/// Reads the facts `wanted` (TokenReads bits) of the target `rel` (a path below the working
/// directory of `entries`) into `facts`, leaving the others as they are.
void ReadTargetFacts(const platform::EntriesBelow& entries, const QString& rel, unsigned wanted,
                     TargetFacts* facts);

/// The extension of a name for the pattern: from its last dot, but a name whose only dot is its
/// first character (".bashrc") has none.
QString PatternExtension(QStringView name);
