// The file list of a large directory: RefreshLists (list, mask, sort, hand to the view) and the
// first paint of the window after it, beside the bare listing of the same directory.
//
//   refresh_lists_gui_bench [N]     N files (default 100000), best of five runs each

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>

#include "app/main_window.h"
#include "core/browse/targets.h"
#include "platform/dir_listing.h"

namespace {

void MakeFiles(const QByteArray& dir, int n) {
    const int dfd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY);
    char name[64];
    for (int i = 0; i < n; ++i) {
        // Mixed case, so the case-insensitive sort has work to do.
        snprintf(name, sizeof name, "%s file %07d.txt", i % 2 ? "Photo" : "photo", (i * 7919) % n);
        const int fd = ::openat(dfd, name, O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd >= 0) ::close(fd);
    }
    ::close(dfd);
}

double BestMs(const std::function<void()>& work) {
    double best = 1e300;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings and the desktop entry go to a throwaway home.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    QApplication app(argc, argv);
    const int n = argc > 1 ? atoi(argv[1]) : 100000;

    QTemporaryDir dir;
    MakeFiles(QFile::encodeName(dir.path()), n);
    const QString path = dir.path() + QLatin1Char('/');

    size_t listed = 0;
    const double bare = BestMs([&] { listed = platform::ListDirectory(path)->size(); });
    const double entries = BestMs([&] { ListEntries(path, TargetQuery{}); });

    Main window;
    if (!window.Load(path)) return 1;
    window.show();
    app.processEvents();
    const double refresh = BestMs([&] { window.RefreshLists(); });
    const double refreshAndPaint = BestMs([&] {
        window.RefreshLists();
        window.repaint();
        app.processEvents();
    });

    printf("%d files (%zu listed)\n", n, listed);
    printf("  bare listing (platform::ListDirectory)   %8.1f ms\n", bare);
    printf("  ListEntries (mask and sort)              %8.1f ms\n", entries);
    printf("  RefreshLists                             %8.1f ms\n", refresh);
    printf("  RefreshLists and the next paint          %8.1f ms\n", refreshAndPaint);
    return 0;
}
