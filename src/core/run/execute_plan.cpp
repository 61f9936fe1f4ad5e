#include "core/run/execute_plan.h"

#include <unistd.h>

#include <QCoreApplication>
#include <algorithm>
#include <atomic>

#include "core/names/name_parts.h"
#include "platform/failure.h"
#include "platform/rename.h"

namespace {

class ExecutePlanTexts {
    Q_DECLARE_TR_FUNCTIONS(ExecutePlan)
};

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

// At most this many renames are written ahead of their attempts in one write.
constexpr size_t kAhead = 256;

// One step of a run, as the plan's units give them.
struct Step {
    enum Kind : std::uint8_t {
        Skip,    // a pair that fails in the plan: not attempted
        Rename,  // a pair's entry to its new name
        Open,    // a cycle's first entry to the cycle's temporary name
        Close,   // that entry from the temporary name to its new name
    };
    std::int32_t pair;
    std::uint32_t unit;
    Kind kind;
};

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
          notRenamed_(pairs.size(), 0) {
        if (!plan.through.empty()) fillOf_.assign(pairs.size(), 0);
        steps_.reserve(kAhead);
    }

    RunResult Run() {
        for (;;) {
            if (next_ == steps_.size() && cursorUnit_ == plan_.units.size()) break;
            // Stopped between renames, never inside a cycle or a group's run.
            if (!frontEnd_.ReportProgress(done_, total_) && !inRun_) {
                result_.status = RunStatus::Stopped;
                if (!DropAhead()) result_.status = RunStatus::LogFailed;
                break;
            }
            if (next_ == steps_.size()) {
                Fill();
                if (log_ && !log_->SendAhead()) {
                    result_.status = RunStatus::LogFailed;
                    break;
                }
            }
            const Step step = steps_[next_++];
            const Went went = RunStep(step);
            if (went == Went::LogFailed) result_.status = RunStatus::LogFailed;
            if (went != Went::On) break;
        }
        return result_;
    }

  private:
    const RenamePair& Pair(std::int32_t i) const { return pairs_[size_t(i)]; }
    const PlanUnit& Unit(std::uint32_t u) const { return plan_.units[u]; }
    qsizetype Members(std::uint32_t u) const { return qsizetype(plan_.end(u) - plan_.begin(u)); }
    // Steps of a unit: a cycle's first entry moves twice.
    qsizetype StepsOf(std::uint32_t u) const {
        return Members(u) + (Unit(u).kind == PlanUnit::Cycle ? 1 : 0);
    }

    const QString& TempOf(std::uint32_t unit) const {
        for (const auto& [u, temp] : temps_)
            if (u == unit) return temp;
        Q_UNREACHABLE();
    }
    // The rename a step makes: the path it moves and the name it gives.
    QString FromPath(const Step& step) const {
        return step.kind == Step::Close ? GetDirPart(Pair(step.pair).oldPath) + TempOf(step.unit)
                                        : Pair(step.pair).oldPath;
    }
    QString ToName(const Step& step) const {
        return step.kind == Step::Open ? TempOf(step.unit) : Pair(step.pair).newName;
    }

    // The next steps, from where the last ones ended, written ahead into the log when it is on.
    // A step waits for the next write when the path it moves would only be there after a step of
    // this one (a cycle's temporary name, a directory given its name back): whatever a program
    // killed inside a write has left, each rename of it was made or not as its old path shows.
    void Fill() {
        steps_.clear();
        next_ = 0;
        ++fill_;
        while (cursorUnit_ < plan_.units.size() && steps_.size() < kAhead) {
            const std::uint32_t u = cursorUnit_;
            const std::int32_t* first = plan_.begin(u);
            Step step{first[0], u, Step::Skip};
            switch (Unit(u).kind) {
                case PlanUnit::Fail:
                    break;
                case PlanUnit::Chain:
                    step = {first[cursorStep_], u, Step::Rename};
                    break;
                case PlanUnit::Cycle:
                    step.kind = cursorStep_ == 0            ? Step::Open
                                : cursorStep_ == Members(u) ? Step::Close
                                                            : Step::Rename;
                    if (step.kind == Step::Rename) step.pair = first[cursorStep_];
                    break;
            }
            if (!steps_.empty() && MustWait(step)) break;
            if (step.kind == Step::Open) {
                temps_.emplace_back(u, TempName(directory_, GetDirPart(Pair(step.pair).oldPath)));
                openFill_ = fill_;
            }
            if (!fillOf_.empty()) fillOf_[size_t(step.pair)] = fill_;
            steps_.push_back(step);
            if (log_) {
                if (step.kind == Step::Skip) {
                    const QString reason = FailureOf(plan_.failures, step.pair);
                    log_->AddAhead(
                        Pair(step.pair).oldPath, Pair(step.pair).newName,
                        platform::Failure::OfText(reason.isEmpty() ? NotRenamedText() : reason));
                } else {
                    log_->AddAhead(FromPath(step), ToName(step));
                }
            }
            if (++cursorStep_ == StepsOf(u)) {
                ++cursorUnit_;
                cursorStep_ = 0;
            }
        }
    }

    // The reason logged for a pair that fails in the plan without one of its own, translated once.
    const QString& NotRenamedText() {
        if (notRenamedText_.isNull()) notRenamedText_ = ExecutePlanTexts::tr("not renamed");
        return notRenamedText_;
    }

    bool MustWait(const Step& step) const {
        if (step.kind == Step::Close && openFill_ == fill_) return true;
        if (fillOf_.empty()) return false;
        for (const std::int32_t j : plan_.through[size_t(plan_.dirOf[size_t(step.pair)])])
            if (fillOf_[size_t(j)] == fill_) return true;
        return false;
    }

    // The steps written ahead that have not run are not attempted: so the log says, also of a
    // pair that was to fail. False when the log failed.
    bool DropAhead() {
        if (!log_) return true;
        const platform::Failure notAttempted =
            platform::Failure::OfText(ExecutePlanTexts::tr("not attempted"));
        for (size_t k = next_; k < steps_.size(); ++k)
            if (!Logged(steps_[k], notAttempted)) return false;
        return true;
    }

    // The steps written ahead are dropped; the next ones start at unit `u`.
    void ResumeAt(std::uint32_t u) {
        steps_.clear();
        next_ = 0;
        temps_.clear();
        cursorUnit_ = u;
        cursorStep_ = 0;
    }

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

    // The reason a pair below a directory that was not renamed cannot run, or a null text.
    QString Stayed(std::int32_t i) const {
        const std::int32_t stayed = StayedAbove(plan_, i, notRenamed_);
        return stayed < 0 ? QString() : StayedReason(Pair(stayed).oldPath);
    }

    // The outcome of a step written ahead; false when the log failed.
    bool Logged(const Step& step, const platform::Failure& failure) {
        if (!log_) return true;
        return failure ? log_->Outcome(FromPath(step), ToName(step), failure) : log_->Made();
    }

    Went RunStep(const Step& step) {
        if (step.kind == Step::Skip) {
            ++done_;
            NotRenamed(step.pair, FailureOf(plan_.failures, step.pair));
            return Went::On;
        }
        const PlanUnit& unit = Unit(step.unit);
        const bool firstOfUnit = step.kind == Step::Open || (unit.kind == PlanUnit::Chain &&
                                                             *plan_.begin(step.unit) == step.pair);
        if (firstOfUnit && (unit.run == PlanUnit::GroupStart ||
                            (unit.run == PlanUnit::Alone && unit.kind == PlanUnit::Cycle))) {
            BeginRun(step.unit);
            if (const auto [stayed, reason] = StayedInRun(); stayed >= 0)
                return SkipRun(step, stayed, reason);
        }
        if (!inRun_) return RunAlone(step);
        if (step.kind != Step::Open) ++done_;
        const QString from = FromPath(step);
        const QString to = ToName(step);
        const platform::Failure failure = directory_.RenameTo(from, to);
        if (!Logged(step, failure)) return Went::LogFailed;
        if (failure) return RollBack(step, failure.Text());
        made_.push_back({from, to});
        if (step.kind == Step::Close) {
            temps_.erase(std::find_if(temps_.begin(), temps_.end(),
                                      [&](const auto& t) { return t.first == step.unit; }));
        }
        const bool lastOfUnit = step.kind == Step::Close || (unit.kind == PlanUnit::Chain &&
                                                             plan_.end(step.unit)[-1] == step.pair);
        if (lastOfUnit && step.unit + 1 == runEnd_) {
            result_.renamed += runPairs_;
            inRun_ = false;
        }
        return Went::On;
    }

    // A pair of a chain on its own: renamed when the pair holding its new name has moved.
    Went RunAlone(const Step& step) {
        ++done_;
        const std::int32_t i = step.pair;
        const QString stayed = Stayed(i);
        if (!stayed.isNull()) {
            if (!Logged(step, platform::Failure::OfText(stayed))) return Went::LogFailed;
            NotRenamed(i, stayed);
            return Went::On;
        }
        const platform::Failure failure = directory_.RenameTo(Pair(i).oldPath, Pair(i).newName);
        if (failure) {
            NotRenamed(i, failure.Text());
        } else {
            ++result_.renamed;
        }
        return Logged(step, failure) ? Went::On : Went::LogFailed;
    }

    // A cycle, or a group's run: its units from `u` run as one.
    void BeginRun(std::uint32_t u) {
        inRun_ = true;
        runBegin_ = u;
        runEnd_ = u + 1;
        if (Unit(u).run == PlanUnit::GroupStart) {
            while (runEnd_ < plan_.units.size() && Unit(runEnd_).run == PlanUnit::GroupMore)
                ++runEnd_;
        }
        runPairs_ = 0;
        for (std::uint32_t v = runBegin_; v < runEnd_; ++v) runPairs_ += Members(v);
        doneBefore_ = done_;
        made_.clear();
    }

    // The first pair of the run that cannot run below a directory that was not renamed, with
    // why; -1 when there is none.
    std::pair<std::int32_t, QString> StayedInRun() const {
        if (plan_.through.empty()) return {-1, {}};
        for (std::uint32_t v = runBegin_; v < runEnd_; ++v) {
            for (const std::int32_t* p = plan_.begin(v); p != plan_.end(v); ++p) {
                QString reason = Stayed(*p);
                if (!reason.isNull()) return {*p, std::move(reason)};
            }
        }
        return {-1, {}};
    }

    bool IsGroupRun() const { return Unit(runBegin_).run == PlanUnit::GroupStart; }

    // None of the run's pairs runs: `stayed` cannot, for `reason`. Those written ahead are
    // logged as not made, with why.
    Went SkipRun(const Step& first, std::int32_t stayed, const QString& reason) {
        const std::uint32_t end = runEnd_;
        inRun_ = false;
        const auto reasonOf = [&](std::int32_t pair) {
            const QString own = Stayed(pair);
            return own.isNull() ? GroupFailureReason(Pair(stayed).oldPath, reason) : own;
        };
        if (!Logged(first, platform::Failure::OfText(reasonOf(first.pair)))) return Went::LogFailed;
        for (; next_ < steps_.size() && steps_[next_].unit < end; ++next_) {
            const Step& step = steps_[next_];
            if (!Logged(step, platform::Failure::OfText(reasonOf(step.pair))))
                return Went::LogFailed;
        }
        if (!DropAhead()) return Went::LogFailed;
        for (std::uint32_t v = runBegin_; v < end; ++v) {
            for (const std::int32_t* p = plan_.begin(v); p != plan_.end(v); ++p) {
                ++done_;
                NotRenamed(*p, reasonOf(*p));
            }
        }
        ResumeAt(end);
        return Went::On;
    }

    // The step failed: the renames the run made are moved back, last first, so that each entry
    // of the run keeps its old name, and the run's pairs are not renamed.
    Went RollBack(const Step& culprit, const QString& failure) {
        if (!DropAhead()) return Went::LogFailed;
        QStringList notBack;
        for (auto made = made_.rbegin(); made != made_.rend(); ++made) {
            const QString at = GetDirPart(made->first) + made->second;
            QString backFailure;
            const Moved moved = Move(at, GetNamePart(made->first), &backFailure);
            if (moved == Moved::LogFailed) return Went::LogFailed;
            if (moved == Moved::No)
                notBack << at + QLatin1String(" (") + backFailure + QLatin1Char(')');
        }
        const std::int32_t culpritPair = culprit.pair;
        const QString& culpritPath = Pair(culpritPair).oldPath;
        const QString rolledBack =
            (IsGroupRun()
                 ? ExecutePlanTexts::tr("not renamed: its group was rolled back because %1 failed")
                 : ExecutePlanTexts::tr("not renamed: its cycle was rolled back because %1 failed"))
                .arg(culpritPath);
        const std::uint32_t end = runEnd_;
        for (std::uint32_t v = runBegin_; v < end; ++v)
            for (const std::int32_t* p = plan_.begin(v); p != plan_.end(v); ++p)
                NotRenamed(*p, *p == culpritPair ? failure : rolledBack);
        // The mark " *" before the reason is the Errors lines' own, in any language.
        for (const QString& entry : notBack) {
            frontEnd_.AppendErrorLine(entry + QLatin1String(" *") +
                                      ExecutePlanTexts::tr("could not be rolled back"));
        }
        done_ = doneBefore_ + runPairs_;
        inRun_ = false;
        ResumeAt(end);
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
    QString notRenamedText_;                // null until first needed

    // The steps written ahead and the next to run; where the steps after them start.
    std::vector<Step> steps_;
    size_t next_ = 0;
    std::uint32_t cursorUnit_ = 0;
    qsizetype cursorStep_ = 0;
    std::uint32_t fill_ = 0;             // how many times steps were written ahead
    std::uint32_t openFill_ = 0;         // when the last cycle was opened
    std::vector<std::uint32_t> fillOf_;  // per pair: when its last step was written ahead
    std::vector<std::pair<std::uint32_t, QString>> temps_;  // per open cycle: its temporary name

    // The cycle or group's run going on: its units, pairs, the renames it made, and done_ before.
    bool inRun_ = false;
    std::uint32_t runBegin_ = 0;
    std::uint32_t runEnd_ = 0;
    qsizetype runPairs_ = 0;
    qsizetype doneBefore_ = 0;
    std::vector<std::pair<QString, QString>> made_;  // path moved, name given
};

}  // namespace

RunResult ExecutePlan(const QString& dirPath, const std::vector<RenamePair>& pairs,
                      const RenamePlan& plan, LogBlock* log, RunFrontEnd& frontEnd) {
    return Executor(dirPath, pairs, plan, log, frontEnd).Run();
}
