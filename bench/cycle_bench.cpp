// A cycle through the engine: every file takes the next one's name, the last the first one's, so
// the plan moves one file to a temporary name and runs the rest as a chain. Against the floor: a
// bare C loop of readdir + renameat2 renaming as many files to free names.
//
//   cycle_bench [N...]          time both for each N (default 10000 100000)

#include <dirent.h>
#include <stdio.h>

#include <QCoreApplication>
#include <cstring>

#include "bench_support.h"
#include "core/names/name_parts.h"

namespace {

void MakeFiles(const QByteArray& dir, int n) {
    bench::MakeFiles(dir, n,
                     [](int i, char* name, size_t size) { snprintf(name, size, "f%06d", i); });
}

double Engine(const QString& dir, const QString& logPath, int n, Logging logging) {
    TargetQuery query;
    query.mask = QStringLiteral("*");
    const NameTransform nextName = [n](const QString& target) -> std::optional<QString> {
        const int next = (GetNamePart(target).mid(1).toInt() + 1) % n;
        return QStringLiteral("f%1").arg(next, 6, 10, QLatin1Char('0'));
    };
    double seconds = 0;
    const RunResult result = bench::TimedBatch(dir, query, nextName, logPath, logging, &seconds);
    if (result.failed != 0 || result.renamed != n)
        fprintf(stderr, "engine: %lld renamed, %lld failed\n", qlonglong(result.renamed),
                qlonglong(result.failed));
    return seconds;
}

double Floor(const QByteArray& dir) {
    QElapsedTimer timer;
    timer.start();
    DIR* d = ::opendir(dir.constData());
    const int dfd = ::dirfd(d);
    char target[256];
    while (const dirent* e = ::readdir(d)) {
        if (e->d_name[0] != 'f') continue;
        snprintf(target, sizeof target, "g%s", e->d_name + 1);
        if (::renameat2(dfd, e->d_name, dfd, target, RENAME_NOREPLACE) != 0) perror("renameat2");
    }
    ::closedir(d);
    return bench::SecondsOf(timer);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    bench::CompareWithFloor(app.arguments().mid(1), MakeFiles, Engine, Floor);
    return 0;
}
