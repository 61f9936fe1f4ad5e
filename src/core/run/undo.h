// The undo of one logged operation: the renames of its block (failed pairs, marked "*", are
// skipped) are put together per entry, from the name it had before the block to the name it has
// after it, and every entry is renamed back in the directory the header names, last first, after
// a preview of every pair. The undo goes through the same plan as any batch, so a cycle the block
// ran through a temporary name is run back through one, and a name taken since is told in the
// preview. The undo writes a block of its own, which can be undone in turn.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "core/run/batch_run.h"

struct UndoBlock {
    QString dirPath;                // from the header, ending in "/"
    std::vector<RenamePair> steps;  // the renames made, in log order: path >> new name
    std::vector<RenamePair> pairs;  // per entry: current relative path >> the name to give back
    QStringList refusedLines;       // pair lines that would leave the directory, with the reason
    // The block has no end line (its writer was killed) and its last rename may never have been
    // made: it is undone only when its entry exists under the new name.
    bool lastPairUncertain = false;
};

/// Puts the renames of a block together per entry: an entry renamed more than once (through a
/// temporary name) gives one pair. The pairs come in the order of each entry's last rename, and
/// an entry back under its own name gives none.
std::vector<RenamePair> UndoPairs(const std::vector<RenamePair>& steps);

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

/// How many entries each block of the undo list of `logText` renamed (its pairs), in the order of
/// UndoHeaders.
QList<qsizetype> RenamedCounts(const QString& logText);

/// Runs the undo. Messages go through the front end when the log cannot be read, the header is
/// gone, nothing is left to undo, or every entry has its old name again (the operation was
/// undone before); then nothing is renamed and no block is written.
RunResult RunUndo(const UndoRequest& request, RunFrontEnd& frontEnd);
