// Remove spaces end to end through the engine (collect, transform, rename, log) against the
// floor: a bare C loop of readdir + renameat2 over the same files.
//
//   remove_spaces_bench [N...]          time both for each N (default 10000 100000), the
//                                       engine with and without the rename log
//   remove_spaces_bench --memory N      peak memory of the engine over N files, logged, and then
//                                       of the undo of that run; each runs in a process of its
//                                       own, so that each peak is of that step alone

#include <dirent.h>
#include <stdio.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QProcess>
#include <cstring>

#include "bench_support.h"
#include "core/run/undo.h"
#include "core/transform/remove_spaces.h"

namespace {

void MakeFiles(const QByteArray& dir, int n) {
    bench::MakeFiles(
        dir, n, [](int i, char* name, size_t size) { snprintf(name, size, "f %06d.txt", i + 1); });
}

double Engine(const QString& dir, const QString& logPath, int /*n*/, Logging logging) {
    double seconds = 0;
    const RunResult result =
        bench::TimedBatch(dir, {}, RemoveSpacesTransform(), logPath, logging, &seconds);
    if (result.failed != 0) fprintf(stderr, "engine: %lld failed\n", qlonglong(result.failed));
    return seconds;
}

double Floor(const QByteArray& dir) {
    QElapsedTimer timer;
    timer.start();
    DIR* d = ::opendir(dir.constData());
    const int dfd = ::dirfd(d);
    char target[256];
    while (const dirent* e = ::readdir(d)) {
        if (!std::strchr(e->d_name, ' ')) continue;
        char* out = target;
        for (const char* p = e->d_name; *p; ++p)
            if (*p != ' ') *out++ = *p;
        *out = '\0';
        if (::renameat2(dfd, e->d_name, dfd, target, RENAME_NOREPLACE) != 0) perror("renameat2");
    }
    ::closedir(d);
    return bench::SecondsOf(timer);
}

long PeakKilobytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The run of `--memory`, in a process of its own: remove spaces over the `n` files of `dir`,
// logged to `logPath`.
int MemoryOfRun(const QString& dir, const QString& logPath, int n) {
    const long before = PeakKilobytes();
    const double seconds = Engine(dir, logPath, n, Logging::On);
    printf("engine over %d files: %.2f s, peak memory %.0f MB (%.0f MB before the run)\n", n,
           seconds, double(PeakKilobytes()) / 1024.0, double(before) / 1024.0);
    return 0;
}

// The undo of `--memory`, in a process of its own: undoes the first block of `logPath` (the run's
// one) as the window's Log tab does, logged, every preview confirmed. Its header is read from the
// first line, so that the peak is of the undo alone.
int MemoryOfUndo(const QString& logPath) {
    const long before = PeakKilobytes();
    UndoRequest request;
    request.log = RenameLog(logPath);
    QFile file(logPath);
    if (!file.open(QIODevice::ReadOnly)) {
        fprintf(stderr, "undo: cannot read %s\n", qPrintable(logPath));
        return 1;
    }
    request.header = QString::fromUtf8(file.readLine()).trimmed();
    file.close();
    QElapsedTimer timer;
    timer.start();
    bench::SilentFrontEnd ui;
    const RunResult result = RunUndo(request, ui);
    const double seconds = bench::SecondsOf(timer);
    if (result.failed != 0) fprintf(stderr, "undo: %lld failed\n", qlonglong(result.failed));
    printf("undo of that run: %.2f s, peak memory %.0f MB (%.0f MB before the undo)\n", seconds,
           double(PeakKilobytes()) / 1024.0, double(before) / 1024.0);
    return result.status == RunStatus::Done ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("--memory-run"))
        return MemoryOfRun(args.value(1), args.value(2), args.value(3).toInt());
    if (args.value(0) == QLatin1String("--memory-undo")) return MemoryOfUndo(args.value(1));
    if (args.value(0) == QLatin1String("--memory")) {
        const int n = args.value(1, QStringLiteral("1000000")).toInt();
        QTemporaryDir tmp;
        const QString dir = tmp.path() + QStringLiteral("/files");
        const QString logPath = tmp.path() + QStringLiteral("/quorvel.log");
        MakeFiles(dir.toUtf8(), n);
        // Each step in a fresh process: a peak counts only what that step used.
        const QString self = QCoreApplication::applicationFilePath();
        if (QProcess::execute(
                self, {QStringLiteral("--memory-run"), dir, logPath, QString::number(n)}) != 0)
            return 1;
        return QProcess::execute(self, {QStringLiteral("--memory-undo"), logPath}) == 0 ? 0 : 1;
    }
    bench::CompareWithFloor(args, MakeFiles, Engine, Floor);
    return 0;
}
