#include "core/run/undo.h"

#include <QCoreApplication>
#include <cstdint>
#include <optional>
#include <utility>

#include "core/names/name_parts.h"
#include "core/run/key_index.h"
#include "core/run/name_key.h"
#include "core/run/rename_log.h"
#include "platform/dir_listing.h"
#include "platform/file_names.h"
#include "platform/rename.h"

namespace {

class UndoTexts {
    Q_DECLARE_TR_FUNCTIONS(Undo)
};

// Why a restored path must be refused: it would reach outside the block's directory.
QString PathProblem(const QString& restore, const QString& currentName) {
    if (restore.startsWith(QLatin1Char('/'))) return UndoTexts::tr("absolute path refused");
    for (const QStringView part : QStringView(restore).split(QLatin1Char('/'))) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return UndoTexts::tr("path outside the directory refused");
    }
    if (!InvalidNameReason(currentName).isEmpty()) return InvalidNameReason(currentName);
    return {};
}

// The directory part of a relative path, up to its last "/" included; empty when it has none.
QStringView DirOf(QStringView path) {
    return path.first(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// Whether `dir1` + `name1` and `dir2` + `name2` are one path, without joining them.
bool SamePath(QStringView dir1, QStringView name1, QStringView dir2, QStringView name2) {
    if (dir1.size() + name1.size() != dir2.size() + name2.size()) return false;
    if (dir1.size() > dir2.size()) {
        std::swap(dir1, dir2);
        std::swap(name1, name2);
    }
    // dir2 = dir1 + between, so name1 must be between + name2.
    const qsizetype between = dir2.size() - dir1.size();
    return dir2.first(dir1.size()) == dir1 && name1.first(between) == dir2.sliced(dir1.size()) &&
           name1.sliced(between) == name2;
}

// A 64-bit key of `dir` + `name` (FNV-1a over its UTF-16 units): equal paths, however cut, have
// equal keys.
std::uint64_t PathKey(QStringView dir, QStringView name) {
    std::uint64_t h = name_key::kFnvOffset;
    for (const QStringView part : {dir, name})
        for (const QChar c : part) h = (h ^ c.unicode()) * name_key::kFnvPrime;
    return h;
}

}  // namespace

std::vector<RenamePair> UndoPairs(std::vector<RenamePair> steps) {
    const qsizetype n = qsizetype(steps.size());
    // Each entry is known by the rename that gave it its current path, its last; `first[i]` is
    // the rename that moved the entry of rename i from the path it had before the block.
    std::vector<std::uint32_t> first(size_t(n), 0);
    std::vector<char> last(size_t(n), 0);
    {
        std::vector<std::uint64_t> keys(static_cast<size_t>(n));  // of each rename's new path
        KeyIndex byCurrent(static_cast<size_t>(n));
        for (qsizetype i = 0; i < n; ++i) {
            const RenamePair& step = steps[size_t(i)];
            const QStringView dir = DirOf(step.oldPath);
            const auto currentIs = [&steps](qsizetype k, QStringView dir2, QStringView name2) {
                const RenamePair& other = steps[size_t(k)];
                return SamePath(DirOf(other.oldPath), other.newName, dir2, name2);
            };
            first[size_t(i)] = std::uint32_t(i);
            const std::int64_t found =
                byCurrent.FindSlot(PathKey({}, step.oldPath), keys,
                                   [&](qsizetype k) { return currentIs(k, {}, step.oldPath); });
            if (found >= 0) {
                first[size_t(i)] = first[size_t(byCurrent.ItemAt(found))];
                byCurrent.Erase(found);
            }
            // A later rename to a path another entry has takes that entry's place.
            keys[size_t(i)] = PathKey(dir, step.newName);
            const std::int64_t same = byCurrent.FindSlot(keys[size_t(i)], keys, [&](qsizetype k) {
                return currentIs(k, dir, step.newName);
            });
            if (same >= 0) {
                byCurrent.Replace(same, std::int32_t(i));
            } else {
                byCurrent.Insert(keys[size_t(i)], std::int32_t(i));
            }
        }
        byCurrent.ForEach([&last](qsizetype item) { last[size_t(item)] = 1; });
    }
    // Each entry's pair goes where its last rename was. The first rename of an entry renamed
    // more than once is no entry's last, so no pair has taken its place when it is read.
    for (qsizetype i = 0; i < n; ++i) {
        if (!last[size_t(i)]) continue;
        RenamePair& step = steps[size_t(i)];
        const QString& original = steps[first[size_t(i)]].oldPath;
        const QStringView dir = DirOf(step.oldPath);
        if (SamePath(dir, step.newName, {}, original)) {
            last[size_t(i)] = 0;  // back under its own path
            continue;
        }
        QString restore = GetNamePart(original);
        QString current =
            dir.isEmpty() ? std::move(step.newName) : step.oldPath.left(dir.size()) + step.newName;
        step.oldPath = std::move(current);
        step.newName = std::move(restore);
    }
    qsizetype pairs = 0;
    for (qsizetype i = 0; i < n; ++i)
        if (last[size_t(i)]) steps[size_t(pairs++)] = std::move(steps[size_t(i)]);
    steps.erase(steps.begin() + pairs, steps.end());
    return steps;
}

namespace {

// The renames a block's lines tell, in log order: every pair line that does not carry a failure,
// less those a later "* " line says were not made.
class BlockLines {
  public:
    BlockLines(UndoBlock* block, qsizetype bound) : block_(block) {
        steps_.reserve(size_t(bound));
        notMade_.reserve(size_t(bound));
    }

    void Read(QByteArrayView line) {
        const bool notMadeLine = line.startsWith(QByteArrayView(kNotMadeMark));
        if (notMadeLine) line = line.sliced(qsizetype(sizeof kNotMadeMark) - 1);
        std::optional<LogPairLine> pair = ParsePairLine(line);
        if (!pair) return;
        if (notMadeLine) {
            NotMade(*pair);
            return;
        }
        if (pair->failed) return;
        const QString problem = PathProblem(pair->from, pair->to);
        if (!problem.isEmpty()) {
            block_->refusedLines.append(QString::fromUtf8(line) + QLatin1String(" *") + problem);
            return;
        }
        steps_.push_back({std::move(pair->from), std::move(pair->to)});
        notMade_.push_back(0);
    }

    /// The renames made, once every line is read. `complete`: the block has its end line; else its
    /// last renames may not have been attempted, and are looked at as ReadUndoBlock says.
    std::vector<RenamePair> Renames(bool complete, const MadeCheck& made) {
        size_t kept = 0;
        for (size_t k = 0; k < steps_.size(); ++k) {
            if (notMade_[k]) continue;
            if (kept != k) steps_[kept] = std::move(steps_[k]);
            ++kept;
        }
        steps_.resize(kept);
        notMade_ = {};
        if (!complete && made) {
            while (!steps_.empty() && !made(steps_.back())) steps_.pop_back();
        }
        return std::move(steps_);
    }

  private:
    // The rename a "* " line names: the last one before it with those names not named yet. It
    // was written ahead with those after it up to the line, so it is among the last few.
    void NotMade(const LogPairLine& pair) {
        constexpr size_t kReach = 4096;
        const size_t stop = steps_.size() > kReach ? steps_.size() - kReach : 0;
        for (size_t k = steps_.size(); k-- > stop;) {
            if (!notMade_[k] && steps_[k].oldPath == pair.from && steps_[k].newName == pair.to) {
                notMade_[k] = 1;
                return;
            }
        }
    }

    UndoBlock* block_;
    std::vector<RenamePair> steps_;
    std::vector<std::uint8_t> notMade_;  // per step
};

}  // namespace

UndoLookup ReadUndoBlock(const LoggedBlock& logged, UndoBlock* block, const MadeCheck& made) {
    *block = UndoBlock();
    // The block's paths are relative to its header's directory; without an absolute one they
    // would be taken relative to wherever the program runs.
    block->dirPath = UnescapeLogName(HeaderDirectory(logged.header()));
    if (!block->dirPath.startsWith(QLatin1Char('/'))) return UndoLookup::HeaderNotFound;
    if (!block->dirPath.endsWith(QLatin1Char('/'))) block->dirPath += QLatin1Char('/');
    LogLines lines = logged.Lines();
    BlockLines read(block, lines.Bound());
    while (const std::optional<QByteArrayView> line = lines.Next()) read.Read(*line);
    block->pairs = UndoPairs(read.Renames(logged.complete(), made));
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
// turned names round is never taken as undone. Entries are reached as the renames reach them:
// below the block's directory, through no symbolic link, however long the path.
bool AlreadyUndone(const UndoBlock& block) {
    const platform::RenameDirectory directory(block.dirPath);
    const qsizetype n = qsizetype(block.pairs.size());
    const auto oldPath = [&block](qsizetype i) {
        const RenamePair& pair = block.pairs[size_t(i)];
        return GetDirPart(pair.oldPath) + pair.newName;
    };
    std::vector<char> back(size_t(n), 0);
    std::vector<qsizetype> newlyBack;
    for (qsizetype i = 0; i < n; ++i) {
        if (!directory.EntryExists(oldPath(i))) return false;
        if (!directory.EntryExists(block.pairs[size_t(i)].oldPath)) {
            back[size_t(i)] = 1;
            newlyBack.push_back(i);
        }
    }
    // Each entry's path after the block is its own: one item per path.
    std::vector<std::uint64_t> keys(static_cast<size_t>(n));
    KeyIndex byPathAfter(static_cast<size_t>(n));
    for (qsizetype i = 0; i < n; ++i) {
        keys[size_t(i)] = PathKey({}, block.pairs[size_t(i)].oldPath);
        byPathAfter.Insert(keys[size_t(i)], std::int32_t(i));
    }
    qsizetype backCount = qsizetype(newlyBack.size());
    while (!newlyBack.empty()) {
        const qsizetype j = newlyBack.back();
        newlyBack.pop_back();
        // The entry whose path after the block is j's old path.
        const RenamePair& pair = block.pairs[size_t(j)];
        const QStringView dir = DirOf(pair.oldPath);
        const qsizetype i = byPathAfter.Find(PathKey(dir, pair.newName), keys, [&](qsizetype k) {
            return SamePath({}, block.pairs[size_t(k)].oldPath, dir, pair.newName);
        });
        if (i < 0 || back[size_t(i)]) continue;
        back[size_t(i)] = 1;
        newlyBack.push_back(i);
        ++backCount;
    }
    return backCount == n;
}

}  // namespace

RunResult RunUndo(const UndoRequest& request, RunFrontEnd& frontEnd) {
    platform::Result<std::optional<std::vector<LoggedBlock>>> read = request.log.ReadBlocks();
    if (!read || !*read) {
        frontEnd.ShowMessage(
            MessageIcon::Exclamation,
            read ? UndoTexts::tr("The rename log %1 does not exist.").arg(request.log.path())
                 : request.log.UnreadableText(read.failure()));
        RunResult result;
        result.status = RunStatus::NothingToDo;
        return result;
    }
    std::optional<std::vector<LoggedBlock>>& blocks = *read;
    const LoggedBlock* logged = FindLoggedBlock(*blocks, request.index, request.header);
    if (!logged) {
        frontEnd.ShowMessage(MessageIcon::Exclamation,
                             UndoTexts::tr("This operation is no longer in the rename log."));
        RunResult result;
        result.status = RunStatus::NothingToDo;
        return result;
    }
    LoggedBlock block = std::move((*blocks)[size_t(logged - blocks->data())]);
    blocks.reset();  // the undo holds its own block only
    return UndoLoggedBlock(std::move(block), request.log, request.logging, frontEnd);
}

RunResult UndoLoggedBlock(LoggedBlock logged, const RenameLog& log, Logging logging,
                          RunFrontEnd& frontEnd) {
    RunResult result;
    result.status = RunStatus::NothingToDo;
    UndoBlock block;
    // A rename not known to have run was made when its entry has left its old path. On a file
    // system that folds case, a change of case only is seen in the directory's listing.
    std::optional<platform::Directory> root;
    const MadeCheck made = [&](const RenamePair& rename) {
        if (!root) root.emplace(block.dirPath);
        if (!platform::EntryExistsBelow(*root, rename.oldPath)) return true;
        const QString name = GetNamePart(rename.oldPath);
        if (name == rename.newName || name.toCaseFolded() != rename.newName.toCaseFolded())
            return false;
        const QByteArray bytes = platform::EncodeName(name);
        bool listed = false;
        platform::Directory(*root, GetDirPart(rename.oldPath))
            .VisitNames(
                [&](QByteArrayView entry) { listed = listed || entry == QByteArrayView(bytes); });
        return !listed;
    };
    // Killed before a rename logged ahead: that rename is not undone, and nothing is said.
    const UndoLookup found = ReadUndoBlock(logged, &block, made);
    logged = LoggedBlock();  // the renames are read: the log's text is not needed any more
    for (const QString& line : block.refusedLines) {
        frontEnd.AppendErrorLine(line);
        ++result.failed;
    }
    if (found == UndoLookup::HeaderNotFound) {
        frontEnd.ShowMessage(MessageIcon::Exclamation,
                             UndoTexts::tr("This operation is no longer in the rename log."));
        return result;
    }
    if (found == UndoLookup::NothingToUndo) {
        frontEnd.ShowMessage(MessageIcon::Information,
                             UndoTexts::tr("Nothing in this operation can be undone."));
        return result;
    }
    if (AlreadyUndone(block)) {
        frontEnd.ShowMessage(MessageIcon::Information,
                             UndoTexts::tr("This operation is already undone: its entries have "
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
    job.order = RenameOrder::Reverse;
    job.nesting = Nesting::ParentsFirst;
    job.logging = logging;
    job.log = log;
    job.previewCaption = UndoTexts::tr("Preview");
    job.previewLimit = PreviewLimit::All;
    result = RunRenames(job, frontEnd);
    result.failed += refused;
    return result;
}
