// What a pattern and its order read of each target: when a photo or video was taken, its camera,
// its tags, when it was last modified. Each target is reached below the working directory as a
// rename reaches it (by descriptor, through no symbolic link, however long its path), its file
// opened once for whatever is read, and only the facts asked for are read.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "core/pattern/media_facts.h"
#include "core/tags/audio_tags.h"
#include "platform/entries_below.h"
#include "platform/failure.h"
#include "platform/file_times.h"

/// Which facts of a target are read.
enum class TargetFact : unsigned {
    Taken = 1,     // MediaFacts::taken
    Camera = 2,    // MediaFacts::make and model
    Modified = 4,  // the last-modified time
    Tags = 8,      // the audio tags
};

struct TargetFacts {
    MediaFacts media;
    /// Why the photo or video could not be read ("permission denied"); a file read without the
    /// fact has none.
    platform::Failure mediaFailure;
    std::optional<platform::FileTime> modified;
    platform::Failure modifiedFailure;
    std::optional<AudioTags> tags;  // none: the file holds no tags that could be read
    /// Why the file could not be read for its tags ("permission denied"), as mediaFailure; a file
    /// that was read but is not audio of its kind has no failure and no tags.
    platform::Failure tagsFailure;
};

/// Reads the facts `wanted` (TargetFact bits) of the target `rel` (a path below the working
/// directory of `entries`) into `facts`, leaving the others as they are.
void ReadTargetFacts(const platform::EntriesBelow& entries, const QString& rel, unsigned wanted,
                     TargetFacts* facts);

/// The extension of a name for the pattern: from its last dot, but a name whose only dot is its
/// first character (".bashrc") has none.
QString PatternExtension(QStringView name);
