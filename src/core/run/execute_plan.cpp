#include "core/run/execute_plan.h"

#include <unistd.h>

#include <atomic>

#include "core/names/name_parts.h"
#include "platform/failure.h"
#include "platform/rename.h"

namespace {

QString ErrorLine(const RenamePair& pair, const QString& reason) {
    return pair.oldPath + QLatin1String(" >> ") + pair.newName + QLatin1String(" *") + reason;
}

enum class Moved { Yes, No, LogFailed };
enum class Went { On, Stopped, LogFailed };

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
    Executor(const QString& dirPath, const std::vector<RenamePair>& pairs, const RenamePlan& plan,
             LogBlock* log, RunFrontEnd& frontEnd)
        : pairs_(pairs),
          plan_(plan),
          log_(log),
          frontEnd_(frontEnd),
          directory_(dirPath),
          total_(qsizetype(pairs.size())),
          notRenamed_(pairs.size(), 0) {}

    RunResult Run() {
        for (size_t u = 0; u < plan_.units.size(); ++u) {
            if (!frontEnd_.ReportProgress(done_, total_)) {
                result_.status = RunStatus::Stopped;
                break;
            }
            const std::int32_t* first = plan_.begin(u);
            const std::int32_t* last = plan_.end(u);
            Went went = Went::On;
            switch (plan_.units[u].kind) {
                case PlanUnit::Fail:
                    went = RunFail(*first);
                    break;
                case PlanUnit::Chain:
                    went = RunChain(first, last);
                    break;
                case PlanUnit::Cycle:
                    went = RunCycle(first, last);
                    break;
            }
            if (went == Went::Stopped) result_.status = RunStatus::Stopped;
            if (went == Went::LogFailed) result_.status = RunStatus::LogFailed;
            if (went != Went::On) break;
        }
        return result_;
    }

  private:
    const RenamePair& Pair(std::int32_t i) const { return pairs_[size_t(i)]; }

    // One rename inside the working directory, logged before it is attempted and after.
    Moved Move(const QString& fromPath, const QString& toName, QString* failure) {
        if (log_ && !log_->BeginPair(fromPath, toName)) return Moved::LogFailed;
        const platform::Failure renamed = directory_.RenameTo(fromPath, toName);
        *failure = renamed.Text();
        if (log_) log_->EndPair(renamed);
        return renamed ? Moved::No : Moved::Yes;
    }

    // The pair was not renamed: an Errors line (its rename, if attempted, is in the log).
    void NotRenamed(std::int32_t i, const QString& reason) {
        frontEnd_.AppendErrorLine(ErrorLine(Pair(i), reason));
        ++result_.failed;
        notRenamed_[size_t(i)] = 1;
    }

    // The pair is not attempted: it goes into the log marked as failed, and NotRenamed.
    Went Skipped(std::int32_t i, const QString& reason) {
        if (log_) {
            const RenamePair& pair = Pair(i);
            if (!log_->BeginPair(pair.oldPath, pair.newName)) return Went::LogFailed;
            // A pair that is not renamed is marked so, also when its reason has no words.
            log_->EndPair(platform::Failure::OfText(reason.isEmpty() ? QStringLiteral("not renamed")
                                                                     : reason));
        }
        NotRenamed(i, reason);
        return Went::On;
    }

    // The reason a pair below a directory that was not renamed cannot run, or a null text.
    QString Stayed(std::int32_t i) const {
        const std::int32_t stayed = StayedAbove(plan_, i, notRenamed_);
        return stayed < 0 ? QString() : StayedReason(Pair(stayed).oldPath);
    }

    Went RunFail(std::int32_t i) {
        ++done_;
        return Skipped(i, FailureOf(plan_.failures, i));
    }

    // Each pair after the one holding its new name has moved away.
    Went RunChain(const std::int32_t* first, const std::int32_t* last) {
        for (const std::int32_t* p = first; p != last; ++p) {
            if (p != first && !frontEnd_.ReportProgress(done_, total_)) return Went::Stopped;
            ++done_;
            const QString stayed = Stayed(*p);
            if (!stayed.isNull()) {
                if (Skipped(*p, stayed) == Went::LogFailed) return Went::LogFailed;
                continue;
            }
            QString failure;
            const Moved moved = Move(Pair(*p).oldPath, Pair(*p).newName, &failure);
            if (moved == Moved::LogFailed) return Went::LogFailed;
            if (moved == Moved::Yes) {
                ++result_.renamed;
            } else {
                NotRenamed(*p, failure);
            }
        }
        return Went::On;
    }

    // The first pair's entry to a temporary name, the others as a chain, the first from the
    // temporary name to its new name. When one fails, the renames made are reversed, last
    // first, so that every entry of the cycle keeps its old name. A cycle is not stopped half
    // way.
    Went RunCycle(const std::int32_t* first, const std::int32_t* last) {
        const qsizetype members = qsizetype(last - first);
        const QString stayed = Stayed(*first);
        if (!stayed.isNull()) {
            // A cycle's entries share their directory: none of them runs.
            for (const std::int32_t* p = first; p != last; ++p) {
                ++done_;
                if (Skipped(*p, stayed) == Went::LogFailed) return Went::LogFailed;
            }
            return Went::On;
        }
        const QString dirPart = GetDirPart(Pair(*first).oldPath);
        const QString temp = TempName(directory_, dirPart);
        // Step s (0 to members) moves an entry from FromPath(s) to ToName(s) in the directory:
        // step 0 opens the cycle, step `members` closes it.
        const auto pairOf = [&](qsizetype s) { return first[s == members ? 0 : s]; };
        const auto fromPath = [&](qsizetype s) {
            return s == members ? dirPart + temp : Pair(pairOf(s)).oldPath;
        };
        const auto toName = [&](qsizetype s) { return s == 0 ? temp : Pair(pairOf(s)).newName; };
        const qsizetype doneBefore = done_;
        QString failure;
        qsizetype failedAt = -1;
        for (qsizetype s = 0; s <= members; ++s) {
            if (s > 0) {
                frontEnd_.ReportProgress(done_, total_);
                ++done_;
            }
            const Moved moved = Move(fromPath(s), toName(s), &failure);
            if (moved == Moved::LogFailed) return Went::LogFailed;
            if (moved == Moved::No) {
                failedAt = s;
                break;
            }
        }
        done_ = doneBefore + members;
        if (failedAt < 0) {
            result_.renamed += members;
            return Went::On;
        }
        // Back, last first: each entry from its new name to the name it had.
        QStringList notBack;
        for (qsizetype s = failedAt; s-- > 0;) {
            const QString at = dirPart + toName(s);
            QString backFailure;
            const Moved moved = Move(at, GetNamePart(fromPath(s)), &backFailure);
            if (moved == Moved::LogFailed) return Went::LogFailed;
            if (moved == Moved::No)
                notBack << at + QLatin1String(" (") + backFailure + QLatin1Char(')');
        }
        const std::int32_t culprit = pairOf(failedAt);
        for (const std::int32_t* p = first; p != last; ++p) {
            NotRenamed(*p, *p == culprit ? failure
                                         : QStringLiteral("not renamed: its cycle was rolled back "
                                                          "because %1 failed")
                                               .arg(Pair(culprit).oldPath));
        }
        for (const QString& entry : notBack)
            frontEnd_.AppendErrorLine(QStringLiteral("%1 *could not be rolled back").arg(entry));
        return Went::On;
    }

    const std::vector<RenamePair>& pairs_;
    const RenamePlan& plan_;
    LogBlock* log_;
    RunFrontEnd& frontEnd_;
    const platform::RenameDirectory directory_;
    const qsizetype total_;
    qsizetype done_ = 0;
    RunResult result_;
    std::vector<std::uint8_t> notRenamed_;  // per pair
};

}  // namespace

RunResult ExecutePlan(const QString& dirPath, const std::vector<RenamePair>& pairs,
                      const RenamePlan& plan, LogBlock* log, RunFrontEnd& frontEnd) {
    return Executor(dirPath, pairs, plan, log, frontEnd).Run();
}
