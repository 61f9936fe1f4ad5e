// Remove spaces end to end through the engine (collect, transform, rename, log) against the
// floor: a bare C loop of readdir + renameat2 over the same files.
//
//   remove_spaces_bench [N...]          time both for each N (default 10000 100000), the
//                                       engine with and without the rename log
//   remove_spaces_bench --memory N      peak memory of the engine over N files

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <vector>

#include "core/browse/targets.h"
#include "core/names/name_parts.h"
#include "core/run/batch_run.h"
#include "core/transform/remove_spaces.h"

namespace {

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

void MakeFiles(const QByteArray& dir, int n) {
    const int dfd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY);
    char name[32];
    for (int i = 1; i <= n; ++i) {
        snprintf(name, sizeof name, "f %06d.txt", i);
        const int fd = ::openat(dfd, name, O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd >= 0) ::close(fd);
    }
    ::close(dfd);
}

double Engine(const QString& dir, const QString& logPath, Logging logging = Logging::On) {
    QElapsedTimer timer;
    timer.start();
    SilentFrontEnd ui;
    BatchRequest request;
    request.dirPath = CurrentDirPath(dir);
    request.targets = CollectTargets(request.dirPath, {});
    request.transform = [](const QString& target) { return RemoveSpaces(GetNamePart(target)); };
    request.logPath = logPath;
    request.logging = logging;
    const RunResult result = RunBatch(request, ui);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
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
    return double(timer.nsecsElapsed()) / 1e9;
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
        ::mkdir(dir.toUtf8().constData(), 0755);
        MakeFiles(dir.toUtf8(), n);
        const long before = PeakKilobytes();
        const double seconds = Engine(dir, tmp.path() + QStringLiteral("/quorvel.log"));
        printf("engine over %d files: %.2f s, peak memory %.0f MB (%.0f MB before the run)\n", n,
               seconds, double(PeakKilobytes()) / 1024.0, double(before) / 1024.0);
        return 0;
    }
    if (args.isEmpty()) args = {QStringLiteral("10000"), QStringLiteral("100000")};
    const int rounds = 3;
    printf("%10s %10s %10s %10s %8s %8s   (best of %d)\n", "files", "logged s", "unlogged s",
           "floor s", "logged", "unlogged", rounds);
    for (const QString& arg : args) {
        const int n = arg.toInt();
        double bestLogged = 1e9, bestUnlogged = 1e9, bestFloor = 1e9;
        for (int round = 0; round < rounds; ++round) {
            QTemporaryDir a, b, c;
            const QString loggedDir = a.path() + QStringLiteral("/files");
            const QString unloggedDir = c.path() + QStringLiteral("/files");
            const QString floorDir = b.path() + QStringLiteral("/files");
            for (const QString& dir : {loggedDir, unloggedDir, floorDir}) {
                ::mkdir(dir.toUtf8().constData(), 0755);
                MakeFiles(dir.toUtf8(), n);
            }
            ::sync();
            // The order changes from round to round, so that none is always first.
            for (int k = 0; k < 3; ++k) {
                switch ((round + k) % 3) {
                    case 0:
                        bestLogged = std::min(bestLogged, Engine(loggedDir, a.path() + "/q.log"));
                        break;
                    case 1:
                        bestUnlogged = std::min(
                            bestUnlogged, Engine(unloggedDir, c.path() + "/q.log", Logging::Off));
                        break;
                    case 2:
                        bestFloor = std::min(bestFloor, Floor(floorDir.toUtf8()));
                        break;
                }
            }
        }
        printf("%10d %10.3f %10.3f %10.3f %8.2f %8.2f\n", n, bestLogged, bestUnlogged, bestFloor,
               bestLogged / bestFloor, bestUnlogged / bestFloor);
    }
    return 0;
}
