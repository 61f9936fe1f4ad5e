// The undo of one logged operation: the renames of its block (failed pairs, marked "*", are
// skipped) are put together per entry, from the name it had before the block to the name it has
// after it, and every entry is renamed back in the directory the header names, last first, after
// a preview of every pair. The undo goes through the same plan as any batch, so a cycle the block
// ran through a temporary name is run back through one, and a name taken since is told in the
// preview. The undo writes a block of its own, which can be undone in turn.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "core/run/batch_run.h"
#include "core/run/rename_log.h"

struct UndoBlock {
    QString dirPath;                // from the header, ending in "/"
    std::vector<RenamePair> pairs;  // per entry: current relative path >> the name to give back
    QStringList refusedLines;       // pair lines that would leave the directory, with the reason
};

/// Puts the renames of a block (in log order: path >> new name) together per entry: an entry
/// renamed more than once (through a temporary name) gives one pair. The pairs come in the order
/// of each entry's last rename, and an entry back under its own name gives none. The pairs take
/// the place of the renames, so that the names are held once.
std::vector<RenamePair> UndoPairs(std::vector<RenamePair> steps);

enum class UndoLookup { Found, HeaderNotFound, NothingToUndo };

/// Whether a rename of a block (in log order: path >> new name, relative to the block's
/// directory) was made, as the disk shows it.
using MadeCheck = std::function<bool(const RenamePair& rename)>;

/// Reads the renames of a block for its undo. HeaderNotFound when its header names no absolute
/// directory (or has no line end); NothingToUndo when no rename of it is left to undo. A block
/// without an end line (its writer was killed) may end in renames logged but never attempted
/// (those written ahead last). The renames ran in log order, so they are looked at from the last
/// back: the first that `made` says was made was the last made, and those after it are dropped.
/// Without `made`, all of them count as made.
UndoLookup ReadUndoBlock(const LoggedBlock& logged, UndoBlock* block, const MadeCheck& made = {});

/// How many entries the block renamed: the pairs of its undo.
qsizetype RenamedCount(const LoggedBlock& logged);

/// Undoes a block read from `log`; the undo's own block goes into `log` too. Messages go through
/// the front end when the header names no directory, nothing is left to undo, or every entry has
/// its old name again (the operation was undone before); then nothing is renamed and no block is
/// written. The block is let go once read: when no other block shares its text, the log's text is
/// not held while the renames are made.
RunResult UndoLoggedBlock(LoggedBlock logged, const RenameLog& log, Logging logging,
                          RunFrontEnd& frontEnd);

struct UndoRequest {
    qsizetype index = 0;  // position in the undo list, from 0
    QString header;       // its text
    Logging logging = Logging::On;
    RenameLog log;
};

/// Reads the log and undoes the block of the request's entry of the undo list (see
/// FindLoggedBlock). A message goes through the front end when the log does not exist or cannot
/// be read, or the header is gone; then nothing is renamed.
RunResult RunUndo(const UndoRequest& request, RunFrontEnd& frontEnd);
