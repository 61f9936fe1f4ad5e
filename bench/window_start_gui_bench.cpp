// Starting the window: building it, loading the settings and the first directory, and showing it
// until its first paint is done, on a directory of a few hundred files. The first window of the
// process pays for the fonts and the style as well; it is timed on its own, then the best and the
// median of the windows after it. Beside the time on the clock, the processor time of the
// program's thread, which other programs on a busy machine do not stretch.
//
//   window_start_gui_bench [RUNS]     RUNS windows (default 15), each built and closed in turn

#include <fcntl.h>
#include <stdio.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "app/main_window.h"
#include "platform/translations.h"

namespace {

struct StartTimes {
    double build = 0;  // the constructor
    double load = 0;   // Load: settings, the directory, the lists
    double shown = 0;  // show() to the first paint done
    double cpu = 0;    // the processor time of the three
    double Total() const { return build + load + shown; }
};

double Ms(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

StartTimes StartOnce(QApplication& app, const QString& dir) {
    StartTimes times;
    const double cpuStart = ThreadCpuMs();
    QElapsedTimer timer;
    timer.start();
    auto window = std::make_unique<Main>();
    times.build = Ms(timer);
    timer.restart();
    if (!window->Load(dir)) exit(1);
    times.load = Ms(timer);
    timer.restart();
    window->show();
    // On the offscreen platform the window is exposed at once; elsewhere the loop waits for it.
    while (!window->windowHandle()->isExposed()) app.processEvents(QEventLoop::WaitForMoreEvents);
    window->repaint();
    app.processEvents();
    times.shown = Ms(timer);
    times.cpu = ThreadCpuMs() - cpuStart;
    window->close();
    return times;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings and the desktop entry go to a throwaway home.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    QApplication app(argc, argv);
    // The catalogs of the user's language, as the window loads them (LANGUAGE=de for German),
    // from the build tree's programs beside this one.
    QElapsedTimer catalogTimer;
    catalogTimer.start();
    const QString language = platform::InstallTranslations(
        {QStringLiteral("quorvel_core"), QStringLiteral("quorvel_app")}, platform::UserLanguages(),
        {QCoreApplication::applicationDirPath() + QLatin1String("/../src/translations")});
    const double catalogMs = double(catalogTimer.nsecsElapsed()) / 1e6;
    const int runs = argc > 1 ? std::max(2, atoi(argv[1])) : 15;

    QTemporaryDir dir;
    const int dfd = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY);
    char name[64];
    for (int i = 0; i < 300; ++i) {
        snprintf(name, sizeof name, "IMG_2024%04d_%06d.JPG", i % 1231, i * 37);
        const int fd = ::openat(dfd, name, O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd >= 0) ::close(fd);
    }
    ::close(dfd);
    const QString path = dir.path() + QLatin1Char('/');

    const StartTimes first = StartOnce(app, path);
    std::vector<StartTimes> later;
    for (int run = 1; run < runs; ++run) later.push_back(StartOnce(app, path));
    // Ordered by processor time, the steadier of the two on a busy machine.
    std::sort(later.begin(), later.end(),
              [](const StartTimes& a, const StartTimes& b) { return a.cpu < b.cpu; });
    const StartTimes& best = later.front();
    const StartTimes& median = later[later.size() / 2];

    printf("window start, 300 files, %s platform, language %s (catalogs loaded in %.1f ms)\n",
           qPrintable(QGuiApplication::platformName()),
           language.isEmpty() ? "as written" : qPrintable(language), catalogMs);
    printf("                      build      load   to paint     total   processor\n");
    const auto row = [](const char* what, const StartTimes& t) {
        printf("  %-14s %9.1f %9.1f %10.1f %9.1f %11.1f ms\n", what, t.build, t.load, t.shown,
               t.Total(), t.cpu);
    };
    row("first window", first);
    row("later, best", best);
    row("later, median", median);
    return 0;
}
