// The two operations of the MP3 tab that read or write tags over a list of targets: rename
// from the tag (a transformation for the batch run) and set the tag from the name (an action of
// the per-file run, core/run/per_file_run.h, with no log). Neither applies in directory mode; the
// caller does nothing then. A file that cannot be read or written is an Errors line and the run
// goes on.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "core/run/batch_run.h"
#include "core/run/per_file_run.h"
#include "core/tags/audio_tags.h"

/// The naming of "Rename to: Title - Artist" / "Rename to: Artist - Title" for RunBatch: the name
/// the target's tag gives with the current extension, or why the target cannot have one (a file
/// that cannot be read, no usable tag).
TargetNamer TagRenameNamer(const QString& dirPath, TagOrder order, const QString& separator);

struct TagSetRequest {
    QString dirPath;  // ending in "/"
    QStringList targets;
    TagOrder order = TagOrder::TitleArtist;
    QString separator;
};

struct TagSetResult {
    qsizetype written = 0;  // existing tags rewritten and new tags appended
    qsizetype skipped = 0;  // no separator in the base name: neither shown nor asked about
    qsizetype failed = 0;
    PerFileStatus status = PerFileStatus::Done;
};

/// "Set: Title - Artist" / "Set: Artist - Title": writes each target's tags from its name, the
/// change of each shown as `title "T", artist "A"`. With no targets it shows "No file to set ID3v1
/// tags."; a failure is an Errors line (the target, " *" and the failure text); nothing else is
/// reported and the file list is not reloaded. Before the first write in a directory, the copies
/// that interrupted writes left there are removed.
TagSetResult SetTagsFromNames(const TagSetRequest& request, RunFrontEnd& frontEnd);
