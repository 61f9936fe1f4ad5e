// Remove spaces end to end through the engine (collect, transform, rename, log) against the
// floor: a bare C loop of readdir + renameat2 over the same files.
//
//   remove_spaces_bench [N...]          time both for each N (default 10000 100000), the
//                                       engine with and without the rename log
//   remove_spaces_bench --memory N      peak memory of the engine over N files

#include <dirent.h>
#include <stdio.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <cstring>

#include "bench_support.h"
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

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("--memory")) {
        const int n = args.value(1, QStringLiteral("1000000")).toInt();
        QTemporaryDir tmp;
        const QString dir = tmp.path() + QStringLiteral("/files");
        MakeFiles(dir.toUtf8(), n);
        const long before = PeakKilobytes();
        const double seconds =
            Engine(dir, tmp.path() + QStringLiteral("/quorvel.log"), n, Logging::On);
        printf("engine over %d files: %.2f s, peak memory %.0f MB (%.0f MB before the run)\n", n,
               seconds, double(PeakKilobytes()) / 1024.0, double(before) / 1024.0);
        return 0;
    }
    bench::CompareWithFloor(args, MakeFiles, Engine, Floor);
    return 0;
}
