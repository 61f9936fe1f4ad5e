// A cycle through the engine: every file takes the next one's name, the last the first one's, so
// the plan moves one file to a temporary name and runs the rest as a chain. Against the floor: a
// bare C loop of readdir + renameat2 renaming as many files to free names.
//
//   cycle_bench [N...]          time both for each N (default 10000 100000)

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>

#include "core/browse/targets.h"
#include "core/names/name_parts.h"
#include "core/run/batch_run.h"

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
    for (int i = 0; i < n; ++i) {
        snprintf(name, sizeof name, "f%06d", i);
        const int fd = ::openat(dfd, name, O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd >= 0) ::close(fd);
    }
    ::close(dfd);
}

double Engine(const QString& dir, const QString& logPath, int n, Logging logging) {
    QElapsedTimer timer;
    timer.start();
    SilentFrontEnd ui;
    BatchRequest request;
    request.dirPath = CurrentDirPath(dir);
    TargetQuery query;
    query.mask = QStringLiteral("*");
    request.targets = CollectTargets(request.dirPath, query);
    request.transform = [n](const QString& target) -> std::optional<QString> {
        const int next = (GetNamePart(target).mid(1).toInt() + 1) % n;
        return QStringLiteral("f%1").arg(next, 6, 10, QLatin1Char('0'));
    };
    request.logPath = logPath;
    request.logging = logging;
    const RunResult result = RunBatch(request, ui);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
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
    return double(timer.nsecsElapsed()) / 1e9;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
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
            for (int k = 0; k < 3; ++k) {
                switch ((round + k) % 3) {
                    case 0:
                        bestLogged = std::min(
                            bestLogged, Engine(loggedDir, a.path() + "/q.log", n, Logging::On));
                        break;
                    case 1:
                        bestUnlogged =
                            std::min(bestUnlogged,
                                     Engine(unloggedDir, c.path() + "/q.log", n, Logging::Off));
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
