#include "core/run/batch_run.h"

#include <unistd.h>

#include <QHash>
#include <atomic>

#include "core/names/name_parts.h"
#include "core/run/log_block.h"
#include "platform/dir_listing.h"
#include "platform/rename.h"
#include "platform/sys_error.h"

QString PreviewCaption(qsizetype count) {
    return QStringLiteral("Preview (%1 item(s) to rename)").arg(count);
}

namespace {

QString ErrorLine(const RenamePair& pair, const QString& reason) {
    return pair.oldPath + QLatin1String(" >> ") + pair.newName + QLatin1String(" *") + reason;
}

enum class Moved { Yes, No, LogFailed };

// One rename inside the working directory, logged before it is attempted and after.
Moved Move(const platform::RenameDirectory& directory, LogBlock* log, const QString& fromPath,
           const QString& toName, QString* failure) {
    if (log && !log->BeginPair(fromPath, toName)) return Moved::LogFailed;
    const int err = directory.RenameTo(fromPath, toName);
    *failure = err == 0 ? QString() : platform::ErrorText(err);
    if (log) log->EndPair(*failure);
    return err == 0 ? Moved::Yes : Moved::No;
}

// A hidden name that no entry of the directory `dirPart` has, unique to this program and this
// cycle.
QString TempName(const platform::RenameDirectory& directory, const QString& dirPart) {
    static std::atomic<unsigned> counter{0};
    for (;;) {
        const QString name = QStringLiteral(".quorvel-cycle-%1-%2").arg(::getpid()).arg(++counter);
        if (!directory.EntryExists(dirPart + name)) return name;
    }
}

class Executor {
  public:
    Executor(const ExecuteRequest& request, const RenamePlan& plan, LogBlock* log,
             RunFrontEnd& frontEnd)
        : request_(request),
          plan_(plan),
          log_(log),
          frontEnd_(frontEnd),
          directory_(request.dirPath) {}

    RunResult Run() {
        const std::vector<PlanStep>& steps = plan_.steps;
        const qsizetype total = qsizetype(request_.pairs.size());
        qsizetype done = 0;
        for (size_t s = 0; s < steps.size();) {
            if (!frontEnd_.ReportProgress(done, total)) {
                result_.status = RunStatus::Stopped;
                break;
            }
            const PlanStep step = steps[s];
            const RenamePair& pair = PairOf(step);
            const QString stayedAbove = StayedAbove(pair.oldPath);
            Moved moved = Moved::Yes;
            if (step.kind == PlanStep::Fail) {
                moved = LogFailure(pair, FailureOf(plan_.failures, step.pair));
                ++s, ++done;
            } else if (!stayedAbove.isNull()) {
                // A cycle's entries share their directory: none of them runs.
                size_t end = s + 1;
                if (step.kind == PlanStep::ToTemp)
                    while (steps[end - 1].kind != PlanStep::FromTemp) ++end;
                for (size_t m = s; m < end && moved != Moved::LogFailed; ++m) {
                    if (steps[m].kind == PlanStep::FromTemp) continue;
                    moved = LogFailure(PairOf(steps[m]), StayedReason(stayedAbove));
                    ++done;
                }
                s = end;
            } else if (step.kind == PlanStep::Rename) {
                QString failure;
                moved = Move(directory_, log_, pair.oldPath, pair.newName, &failure);
                if (moved == Moved::Yes) ++result_.renamed;
                if (moved == Moved::No) {
                    frontEnd_.AppendErrorLine(ErrorLine(pair, failure));
                    ++result_.failed;
                    NoteStayed(pair);
                }
                ++s, ++done;
            } else {
                size_t end = s + 1;
                while (steps[end].kind != PlanStep::FromTemp) ++end;
                moved = RunCycle(s, end, &done, total);
                s = end + 1;
            }
            if (moved == Moved::LogFailed) {
                result_.status = RunStatus::LogFailed;
                break;
            }
        }
        return result_;
    }

  private:
    const RenamePair& PairOf(PlanStep step) const { return request_.pairs[size_t(step.pair)]; }

    // When directories get their names back before what is below them (an undo), the pairs
    // that were not renamed, by their new paths: nothing below one of them runs, since under
    // that path is another entry, or none.
    void NoteStayed(const RenamePair& pair) {
        if (request_.nesting == Nesting::ParentsFirst)
            stayed_.insert(GetDirPart(pair.oldPath) + pair.newName, pair.oldPath);
    }
    // The old path of the pair not renamed whose new path holds `path`, or a null text.
    QString StayedAbove(const QString& path) const {
        if (stayed_.isEmpty()) return {};
        for (qsizetype slash = path.lastIndexOf(QLatin1Char('/')); slash > 0;
             slash = path.lastIndexOf(QLatin1Char('/'), slash - 1)) {
            const QString dirOldPath = stayed_.value(path.left(slash));
            if (!dirOldPath.isNull()) return dirOldPath;
        }
        return {};
    }

    Moved LogFailure(const RenamePair& pair, const QString& reason) {
        if (log_) {
            if (!log_->BeginPair(pair.oldPath, pair.newName)) return Moved::LogFailed;
            log_->EndPair(reason);
        }
        frontEnd_.AppendErrorLine(ErrorLine(pair, reason));
        ++result_.failed;
        NoteStayed(pair);
        return Moved::No;
    }

    // The steps from..to (a ToTemp, the cycle's renames, a FromTemp). When one fails, the renames
    // made are reversed, last first, so that every entry of the cycle keeps its old name. When
    // the log fails, nothing more is renamed: the log tells what was done, and its undo
    // restores it.
    Moved RunCycle(size_t from, size_t to, qsizetype* done, qsizetype total) {
        const std::vector<PlanStep>& steps = plan_.steps;
        const QString dirPart = GetDirPart(PairOf(steps[from]).oldPath);
        const QString temp = TempName(directory_, dirPart);
        // Step s moves the entry from From(s) to the name To(s) in the same directory.
        const auto fromPathOf = [&](size_t s) {
            return steps[s].kind == PlanStep::FromTemp ? dirPart + temp : PairOf(steps[s]).oldPath;
        };
        const auto toNameOf = [&](size_t s) {
            return steps[s].kind == PlanStep::ToTemp ? temp : PairOf(steps[s]).newName;
        };
        const qsizetype members = qsizetype(to - from);
        const qsizetype doneBefore = *done;
        QString failure;
        size_t failedAt = to + 1;
        for (size_t s = from; s <= to; ++s) {
            if (steps[s].kind != PlanStep::ToTemp) {
                frontEnd_.ReportProgress(*done, total);  // a cycle is not stopped half way
                ++*done;
            }
            const Moved moved = Move(directory_, log_, fromPathOf(s), toNameOf(s), &failure);
            if (moved == Moved::LogFailed) return moved;
            if (moved == Moved::No) {
                failedAt = s;
                break;
            }
        }
        *done = doneBefore + members;
        if (failedAt > to) {
            result_.renamed += members;
            return Moved::Yes;
        }
        // Back, last first: each entry from its new name to the name it had.
        QStringList notBack;
        for (size_t s = failedAt; s-- > from;) {
            const QString at = dirPart + toNameOf(s);
            QString backFailure;
            const Moved moved =
                Move(directory_, log_, at, GetNamePart(fromPathOf(s)), &backFailure);
            if (moved == Moved::LogFailed) return moved;
            if (moved == Moved::No)
                notBack << at + QLatin1String(" (") + backFailure + QLatin1Char(')');
        }
        const RenamePair& culprit = PairOf(steps[failedAt]);
        for (size_t s = from; s < to; ++s) {
            const RenamePair& pair = PairOf(steps[s]);
            NoteStayed(pair);
            if (&pair == &culprit) {
                frontEnd_.AppendErrorLine(ErrorLine(pair, failure));
            } else {
                frontEnd_.AppendErrorLine(ErrorLine(
                    pair, QStringLiteral("not renamed: its cycle was rolled back because %1 "
                                         "failed")
                              .arg(culprit.oldPath)));
            }
        }
        for (const QString& entry : notBack)
            frontEnd_.AppendErrorLine(QStringLiteral("%1 *could not be rolled back").arg(entry));
        result_.failed += members;
        return Moved::No;
    }

    const ExecuteRequest& request_;
    const RenamePlan& plan_;
    LogBlock* log_;
    RunFrontEnd& frontEnd_;
    const platform::RenameDirectory directory_;
    RunResult result_;
    QHash<QString, QString> stayed_;
};

}  // namespace

PairOutcome RenameLogged(const QString& dirPath, const RenamePair& pair, LogBlock* log,
                         RunFrontEnd& frontEnd) {
    if (log && !log->BeginPair(pair.oldPath, pair.newName)) return PairOutcome::LogFailed;
    QString failure = InvalidNameReason(pair.newName);
    if (failure.isEmpty()) {
        const int err = platform::RenameDirectory(dirPath).Rename(
            pair.oldPath, GetDirPart(pair.oldPath) + pair.newName);
        if (err != 0) failure = platform::ErrorText(err);
    }
    if (log) log->EndPair(failure);
    if (failure.isEmpty()) return PairOutcome::Renamed;
    frontEnd.AppendErrorLine(ErrorLine(pair, failure));
    return PairOutcome::Failed;
}

RenameOrder RenameOrderFor(const TargetQuery& query) {
    return query.kind == TargetKind::Directories && query.walk == SubdirWalk::IncludeSubdirs
               ? RenameOrder::Reverse
               : RenameOrder::Forward;
}

BatchRequest MakeBatchRequest(const QString& dirPath, CollectedTargets collected,
                              const BatchNamer& namer, Logging logging, const TargetQuery& query,
                              const RenameLog& log) {
    BatchRequest request;
    request.dirPath = dirPath;
    request.targets = std::move(collected.targets);
    request.listed = std::move(collected.listed);
    BatchNaming naming = namer(request.targets);
    request.transform = std::move(naming.transform);
    request.failure = std::move(naming.failure);
    request.logging = logging;
    request.order = RenameOrderFor(query);
    request.log = log;
    return request;
}

std::vector<RenamePair> BuildPairs(const QStringList& targets, const NameTransform& transform,
                                   const NameFailure& failure) {
    std::vector<RenamePair> pairs;
    for (const QString& target : targets) {
        std::optional<QString> newName = transform(target);
        if (newName) {
            if (*newName != GetNamePart(target)) pairs.push_back({target, std::move(*newName)});
        } else if (failure) {
            if (QString reason = failure(target); !reason.isNull())
                pairs.push_back({target, GetNamePart(target), std::move(reason)});
        }
    }
    return pairs;
}

RunResult RunBatch(const BatchRequest& request, RunFrontEnd& frontEnd) {
    RunResult result;
    if (request.targets.isEmpty()) {
        frontEnd.ShowMessage(MessageIcon::Information, QStringLiteral("No file to rename."));
        result.status = RunStatus::NoTargets;
        return result;
    }
    const std::vector<RenamePair> pairs =
        BuildPairs(request.targets, request.transform, request.failure);
    if (pairs.empty()) {
        frontEnd.ShowMessage(MessageIcon::Information,
                             QStringLiteral("None of the file(s) required rename."));
        result.status = RunStatus::NothingToDo;
        return result;
    }
    const ExecuteRequest execute{request.dirPath, pairs,          request.logging,
                                 request.order,   request.log,    Nesting::ChildrenFirst,
                                 nullptr,         &request.listed};
    result = PreviewAndExecute(execute, PreviewCaption(qsizetype(pairs.size())),
                               PreviewLimit::FirstHundred, frontEnd);
    frontEnd.RefreshRequested();
    return result;
}

RunResult PreviewAndExecute(const ExecuteRequest& request, const QString& caption,
                            PreviewLimit limit, RunFrontEnd& frontEnd) {
    const RenamePlan plan =
        PlanRenames(request.dirPath, request.pairs, request.order, request.nesting, request.listed);
    if (!frontEnd.ConfirmPreview({caption, request.pairs, limit, plan.failures})) {
        RunResult result;
        result.status = RunStatus::Cancelled;
        return result;
    }
    ExecuteRequest planned = request;
    planned.plan = &plan;
    return ExecutePairs(planned, frontEnd);
}

RunResult ExecutePairs(const ExecuteRequest& request, RunFrontEnd& frontEnd) {
    std::optional<RenamePlan> ownPlan;
    if (!request.plan)
        ownPlan = PlanRenames(request.dirPath, request.pairs, request.order, request.nesting,
                              request.listed);
    const RenamePlan& plan = request.plan ? *request.plan : *ownPlan;

    LogBlock log(request.log, frontEnd);
    // A rename that cannot be logged could not be undone, so none is made.
    if (request.logging == Logging::On && !log.Begin(request.dirPath)) {
        RunResult result;
        result.status = RunStatus::LogFailed;
        result.logError = log.error();
        return result;
    }
    RunResult result =
        Executor(request, plan, request.logging == Logging::On ? &log : nullptr, frontEnd).Run();
    log.End();
    result.logError = log.error();
    if (!result.logError.isEmpty() && result.status == RunStatus::Done)
        result.status = RunStatus::LogFailed;
    return result;
}
