// What the engine benchmarks share: a front end that confirms every preview, a directory of empty
// files made with bare system calls, and the rounds that time the engine with and without the
// rename log against a floor of bare system calls, printed as one table.
#pragma once

#include <fcntl.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>

#include "core/browse/targets.h"
#include "core/run/batch_run.h"

namespace bench {

class SilentFrontEnd : public RunFrontEnd {
  public:
    bool ConfirmPreview(const PreviewRequest&) override { return true; }
    void ShowMessage(MessageIcon, const QString& text) override {
        fprintf(stderr, "%s\n", qPrintable(text));
    }
    void AppendErrorLine(const QString& line) override {
        fprintf(stderr, "%s\n", qPrintable(line));
    }
};

/// Makes the directory `dir` holding `n` empty files, the i-th (from 0) named by
/// `nameOf(i, buffer, size)`.
template <typename NameOf>
void MakeFiles(const QByteArray& dir, int n, NameOf nameOf) {
    ::mkdir(dir.constData(), 0755);
    const int dfd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY);
    char name[64];
    for (int i = 0; i < n; ++i) {
        nameOf(i, name, sizeof name);
        const int fd = ::openat(dfd, name, O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd >= 0) ::close(fd);
    }
    ::close(dfd);
}

inline double SecondsOf(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e9;
}

/// One batch through the engine as the front ends run it (the targets collected, their listing
/// handed to the plan, every preview confirmed), timed from the collecting to the end.
inline RunResult TimedBatch(const QString& dir, const TargetQuery& query,
                            const NameTransform& transform, const QString& logPath, Logging logging,
                            double* seconds) {
    QElapsedTimer timer;
    timer.start();
    SilentFrontEnd ui;
    const QString dirPath = CurrentDirPath(dir);
    RenameJob job = MakeBatchJob(dirPath, CollectTargets(dirPath, query, Listing::Keep),
                                 NamerOf(transform), logging, query, RenameLog(logPath));
    const RunResult result = RunBatch(std::move(job), ui);
    *seconds = SecondsOf(timer);
    return result;
}

/// Seconds the engine takes over the directory `dir` of `n` files, writing its log to `logPath`.
using EngineRun =
    std::function<double(const QString& dir, const QString& logPath, int n, Logging logging)>;
/// Seconds the floor takes over the directory `dir`.
using FloorRun = std::function<double(const QByteArray& dir)>;
/// Makes the directory `dir` of `n` files.
using Maker = std::function<void(const QByteArray& dir, int n)>;

/// Processor seconds (user and system) this process has used so far.
inline double CpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

/// For each file count in `args` (default 10,000 and 100,000): the best of three rounds of the
/// engine logged, unlogged and the floor, each on its own fresh directory, and their ratios; a
/// second line gives the same for the processor time each used (user and system), which a busy
/// machine disturbs less than the time on the clock.
inline void CompareWithFloor(QStringList args, const Maker& make, const EngineRun& engine,
                             const FloorRun& floor) {
    if (args.isEmpty()) args = {QStringLiteral("10000"), QStringLiteral("100000")};
    const int rounds = 3;
    printf("%10s %10s %10s %10s %8s %8s   (best of %d)\n", "files", "logged s", "unlogged s",
           "floor s", "logged", "unlogged", rounds);
    for (const QString& arg : args) {
        const int n = arg.toInt();
        double best[3] = {1e9, 1e9, 1e9};  // logged, unlogged, floor: the clock
        double cpu[3] = {1e9, 1e9, 1e9};   // the same: processor time
        for (int round = 0; round < rounds; ++round) {
            QTemporaryDir logged, unlogged, bare;
            const QString files = QStringLiteral("/files");
            for (const QTemporaryDir* dir : {&logged, &unlogged, &bare})
                make((dir->path() + files).toUtf8(), n);
            ::sync();
            // The order changes from round to round, so that none is always first.
            for (int k = 0; k < 3; ++k) {
                const int which = (round + k) % 3;
                const double cpuBefore = CpuSeconds();
                double seconds = 0;
                switch (which) {
                    case 0:
                        seconds =
                            engine(logged.path() + files, logged.path() + "/q.log", n, Logging::On);
                        break;
                    case 1:
                        seconds = engine(unlogged.path() + files, unlogged.path() + "/q.log", n,
                                         Logging::Off);
                        break;
                    case 2:
                        seconds = floor((bare.path() + files).toUtf8());
                        break;
                }
                best[which] = std::min(best[which], seconds);
                cpu[which] = std::min(cpu[which], CpuSeconds() - cpuBefore);
            }
        }
        printf("%10d %10.3f %10.3f %10.3f %8.2f %8.2f\n", n, best[0], best[1], best[2],
               best[0] / best[2], best[1] / best[2]);
        printf("%10s %10.3f %10.3f %10.3f %8.2f %8.2f   (processor seconds)\n", "", cpu[0], cpu[1],
               cpu[2], cpu[0] / cpu[2], cpu[1] / cpu[2]);
    }
}

}  // namespace bench
