#include "core/run/undo.h"

#include <QHash>
#include <algorithm>

#include "core/names/name_parts.h"
#include "core/run/rename_log.h"
#include "platform/dir_listing.h"

namespace {

// Why a restored path must be refused: it would reach outside the block's directory.
QString PathProblem(const QString& restore, const QString& currentName) {
    if (restore.startsWith(QLatin1Char('/'))) return QStringLiteral("absolute path refused");
    const QStringList parts = restore.split(QLatin1Char('/'));
    for (const QString& part : parts) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return QStringLiteral("path outside the directory refused");
    }
    if (!InvalidNameReason(currentName).isEmpty()) return InvalidNameReason(currentName);
    return {};
}

}  // namespace

std::vector<RenamePair> UndoPairs(const std::vector<RenamePair>& steps) {
    struct Entry {
        QString original;  // the path before the block
        qsizetype last;    // the step that gave the entry its current path
    };
    QHash<QString, Entry> byCurrent;
    byCurrent.reserve(qsizetype(steps.size()));
    for (qsizetype i = 0; i < qsizetype(steps.size()); ++i) {
        const RenamePair& step = steps[size_t(i)];
        QString original = step.oldPath;
        if (const auto found = byCurrent.constFind(step.oldPath); found != byCurrent.constEnd()) {
            original = found->original;
            byCurrent.erase(found);
        }
        byCurrent.insert(GetDirPart(step.oldPath) + step.newName, {std::move(original), i});
    }
    std::vector<std::pair<qsizetype, RenamePair>> ordered;
    ordered.reserve(size_t(byCurrent.size()));
    for (auto it = byCurrent.cbegin(); it != byCurrent.cend(); ++it) {
        if (it.key() != it->original)
            ordered.push_back({it->last, {it.key(), GetNamePart(it->original)}});
    }
    std::sort(ordered.begin(), ordered.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<RenamePair> pairs;
    pairs.reserve(ordered.size());
    for (auto& [last, pair] : ordered) pairs.push_back(std::move(pair));
    return pairs;
}

UndoLookup ReadUndoBlock(const LoggedBlock& logged, UndoBlock* block) {
    // The block's paths are relative to its header's directory; without an absolute one they
    // would be taken relative to wherever the program runs.
    block->dirPath = UnescapeLogName(HeaderDirectory(logged.header()));
    block->steps.clear();
    block->pairs.clear();
    block->refusedLines.clear();
    block->lastPairUncertain = false;
    if (!block->dirPath.startsWith(QLatin1Char('/'))) return UndoLookup::HeaderNotFound;
    if (!block->dirPath.endsWith(QLatin1Char('/'))) block->dirPath += QLatin1Char('/');
    const QList<QStringView> lines = logged.Lines();
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QStringView rawLine = lines[n];
        const std::optional<LogPairLine> pair = ParsePairLine(rawLine);
        if (!pair || pair->failed) continue;
        const QString& restore = pair->from;
        const QString& currentName = pair->to;
        const QString problem = PathProblem(restore, currentName);
        if (!problem.isEmpty()) {
            block->refusedLines.append(rawLine.toString() + QLatin1String(" *") + problem);
            continue;
        }
        block->steps.push_back({restore, currentName});
        block->lastPairUncertain = !logged.complete() && n == lines.size() - 1;
    }
    block->pairs = UndoPairs(block->steps);
    if (block->pairs.empty()) return UndoLookup::NothingToUndo;
    return UndoLookup::Found;
}

qsizetype RenamedCount(const LoggedBlock& logged) {
    UndoBlock block;
    return ReadUndoBlock(logged, &block) == UndoLookup::Found ? qsizetype(block.pairs.size()) : 0;
}

namespace {

// Every entry of the block has the name it had before the block again: its old path is there,
// and its path after the block is not, or is the old path of another entry that has its old name
// again (a chain). The entries of a cycle cannot show it by their names, so a block that only
// turned names round is never taken as undone.
bool AlreadyUndone(const UndoBlock& block) {
    const qsizetype n = qsizetype(block.pairs.size());
    QHash<QString, qsizetype> byPathAfter;
    byPathAfter.reserve(n);
    for (qsizetype i = 0; i < n; ++i) byPathAfter.insert(block.pairs[size_t(i)].oldPath, i);
    const auto oldPath = [&block](qsizetype i) {
        const RenamePair& pair = block.pairs[size_t(i)];
        return GetDirPart(pair.oldPath) + pair.newName;
    };
    std::vector<char> back(size_t(n), 0);
    std::vector<qsizetype> newlyBack;
    for (qsizetype i = 0; i < n; ++i) {
        if (!platform::EntryExists(block.dirPath + oldPath(i))) return false;
        if (!platform::EntryExists(block.dirPath + block.pairs[size_t(i)].oldPath)) {
            back[size_t(i)] = 1;
            newlyBack.push_back(i);
        }
    }
    qsizetype backCount = qsizetype(newlyBack.size());
    while (!newlyBack.empty()) {
        const qsizetype j = newlyBack.back();
        newlyBack.pop_back();
        // The entry whose path after the block is j's old path.
        const qsizetype i = byPathAfter.value(oldPath(j), -1);
        if (i < 0 || back[size_t(i)]) continue;
        back[size_t(i)] = 1;
        newlyBack.push_back(i);
        ++backCount;
    }
    return backCount == n;
}

}  // namespace

RunResult RunUndo(const UndoRequest& request, RunFrontEnd& frontEnd) {
    QString error;
    const std::optional<std::vector<LoggedBlock>> blocks = request.log.ReadBlocks(&error);
    if (!blocks) {
        frontEnd.ShowMessage(
            MessageIcon::Exclamation,
            error.isEmpty()
                ? QStringLiteral("The rename log %1 does not exist.").arg(request.log.path())
                : request.log.UnreadableText(error));
        RunResult result;
        result.status = RunStatus::NothingToDo;
        return result;
    }
    const LoggedBlock* logged = FindLoggedBlock(*blocks, request.index, request.header);
    if (!logged) {
        frontEnd.ShowMessage(MessageIcon::Exclamation,
                             QStringLiteral("This operation is no longer in the rename log."));
        RunResult result;
        result.status = RunStatus::NothingToDo;
        return result;
    }
    return UndoLoggedBlock(*logged, request.log, request.logging, frontEnd);
}

RunResult UndoLoggedBlock(const LoggedBlock& logged, const RenameLog& log, Logging logging,
                          RunFrontEnd& frontEnd) {
    RunResult result;
    result.status = RunStatus::NothingToDo;
    UndoBlock block;
    UndoLookup found = ReadUndoBlock(logged, &block);
    if (found == UndoLookup::Found && block.lastPairUncertain &&
        !platform::EntryExistsBelow(
            platform::Directory(block.dirPath),
            GetDirPart(block.steps.back().oldPath) + block.steps.back().newName)) {
        block.steps.pop_back();  // killed before that rename: nothing to undo, nothing to say
        block.pairs = UndoPairs(block.steps);
        if (block.pairs.empty()) found = UndoLookup::NothingToUndo;
    }
    for (const QString& line : block.refusedLines) {
        frontEnd.AppendErrorLine(line);
        ++result.failed;
    }
    if (found == UndoLookup::HeaderNotFound) {
        frontEnd.ShowMessage(MessageIcon::Exclamation,
                             QStringLiteral("This operation is no longer in the rename log."));
        return result;
    }
    if (found == UndoLookup::NothingToUndo) {
        frontEnd.ShowMessage(MessageIcon::Information,
                             QStringLiteral("Nothing in this operation can be undone."));
        return result;
    }
    if (AlreadyUndone(block)) {
        frontEnd.ShowMessage(MessageIcon::Information,
                             QStringLiteral("This operation is already undone: its entries have "
                                            "their old names."));
        return result;
    }
    const qsizetype refused = result.failed;
    // Undone last first: the reverse of the order in which the renames were made, so that a
    // directory renamed after its subdirectories gets its old name back before they are reached
    // through it; the plan orders chains and cycles.
    RenameJob job;
    job.dirPath = block.dirPath;
    job.changes.pairs = std::move(block.pairs);
    block.steps = {};
    job.order = RenameOrder::Reverse;
    job.nesting = Nesting::ParentsFirst;
    job.logging = logging;
    job.log = log;
    job.previewCaption = QStringLiteral("Preview");
    job.previewLimit = PreviewLimit::All;
    result = RunRenames(job, frontEnd);
    result.failed += refused;
    return result;
}
