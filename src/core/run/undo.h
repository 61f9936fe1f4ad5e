// The undo of one logged operation: its block's pair lines are renamed back, last first, in the
// directory its header names, after a preview of every pair. Failed pairs (marked "*") are
// skipped; the undo writes a block of its own, which can be undone in turn.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "core/run/batch_run.h"

struct UndoBlock {
    QString dirPath;                // from the header, ending in "/"
    std::vector<RenamePair> pairs;  // current relative path >> the name to give back
    QStringList refusedLines;       // pair lines that would leave the directory, with the reason
    // The block has no end line (its writer was killed) and its last pair may never have been
    // renamed: it is undone only when its entry exists under the new name.
    bool lastPairUncertain = false;
};

enum class UndoLookup { Found, HeaderNotFound, NothingToUndo };

/// Finds the block of the `index`-th header of the undo list in `logText`. When that header is no
/// longer the `index`-th (the log changed), the first block with the header's text, compared
/// without regard to case, is taken. A block without its end line runs to the next header or the
/// end of the text.
UndoLookup FindUndoBlock(const QString& logText, qsizetype index, const QString& header,
                         UndoBlock* block);

struct UndoRequest {
    qsizetype index = 0;  // position in the undo list, from 0
    QString header;       // its text
    Logging logging = Logging::On;
    QString logPath;  // empty: LogFilePath()
};

/// Runs the undo. Messages go through the front end when the log cannot be read, the header is
/// gone, or nothing is left to undo; then nothing is renamed.
RunResult RunUndo(const UndoRequest& request, RunFrontEnd& frontEnd);
