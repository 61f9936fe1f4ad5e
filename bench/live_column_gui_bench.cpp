// The column of new names beside a large file list: the time from the end of the typing pause to
// the column's first answer for the rows on screen (shown and painted) and to its whole answer, for
// a keystroke in "Replace", and RefreshLists with the column shown beside the list. With --photos,
// the naming for Apply of the photos of DIR by '{taken:%Y%m%d_%H%M%S}' (the worker, as the
// Pattern tab's button runs it), to compare with quorvel-cli pattern --dry-run on the same files
// (bench/apply_photos_bench.sh does both).
//
//   live_column_gui_bench [N]              N files (default 100000), best of several runs each
//   live_column_gui_bench --photos DIR     best of 3 namings of DIR's photos for Apply
//
// Half the files are "photo file K.txt", the other half "Photo file K.txt" with the same K, so
// that replacing "Photo" by "photo" (case sensitive) gives every second row a name that another
// listed entry holds: the worst case of the checks on screen.

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <functional>

#include "app/live_column.h"
#include "app/main_window.h"
#include "app/pattern_tab.h"
#include "app/window_front_end.h"
#include "core/browse/targets.h"

namespace {

void MakeFiles(const QByteArray& dir, int n) {
    const int dfd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY);
    char name[64];
    for (int i = 0; i < n; ++i) {
        snprintf(name, sizeof name, "%s file %07d.txt", i % 2 ? "Photo" : "photo", i / 2);
        const int fd = ::openat(dfd, name, O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd >= 0) ::close(fd);
    }
    ::close(dfd);
}

double Ms(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

// Runs the event loop until `done` holds.
void WaitFor(QApplication& app, const std::function<bool()>& done) {
    while (!done()) {
        app.processEvents(QEventLoop::AllEvents, 5);
        QThread::usleep(200);
    }
}

struct Answer {
    double first = 0;  // the pause's end to the first answer painted
    double whole = 0;  // to the whole answer
};

// A keystroke in `box`, the pause, then the time until the column shows its first answer and
// its whole answer.
Answer KeystrokeMs(QApplication& app, QLineEdit* box, LiveColumn* live, const QString& key) {
    if (key.isEmpty())
        box->backspace();
    else
        box->insert(key);
    app.processEvents();
    QThread::msleep(LiveColumn::kPauseMs + 20);  // the pause runs out
    const ColumnAnswer* before = live->model->Answer();
    QElapsedTimer timer;
    timer.start();
    Answer answer;
    WaitFor(app, [&] {
        const ColumnAnswer* now = live->model->Answer();
        return now && now != before;
    });
    live->list->repaint();
    answer.first = Ms(timer);
    WaitFor(app, [&] {
        const ColumnAnswer* now = live->model->Answer();
        return now && now->extent == ColumnAnswer::Extent::Whole && !live->Busy();
    });
    answer.whole = Ms(timer);
    return answer;
}

int ApplyPhotos(QApplication& app, const QString& dir) {
    const QString path = CurrentDirPath(dir);
    Main window;
    if (!window.Load(path)) return 1;
    window.SSTab->setCurrentWidget(window.patternTab);
    window.resize(1280, 800);
    window.show();
    window.patternTab->txtPattern->setText(QStringLiteral("{taken:%Y%m%d_%H%M%S}"));
    // The column names the photos first; Apply is timed once it is done.
    WaitFor(app, [&] {
        const ColumnAnswer* now = window.liveColumn->model->Answer();
        return now && now->extent == ColumnAnswer::Extent::Whole && !window.liveColumn->Busy();
    });
    double best = 1e300;
    qsizetype pairs = 0;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        // What the button does before the preview: the targets collected, named in the worker.
        CollectedTargets collected = CollectTargets(path, window.OperationQuery(), Listing::Keep);
        RenameJob job = MakeBatchJob(path, std::move(collected), *window.patternTab->Namer(),
                                     Logging::Off, window.OperationQuery(), window.Log());
        const std::optional<BatchPreview> preview = PreviewInWorker(&window, job);
        best = std::min(best, Ms(timer));
        if (!preview) return 2;
        pairs = qsizetype(preview->changes.pairs.size());
    }
    printf("%lld photos named for Apply in the window, %lld pairs (best of 3)  %8.1f ms\n",
           static_cast<long long>(window.lstFile[1]->model()->rowCount()),
           static_cast<long long>(pairs), best);
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    QApplication app(argc, argv);
    if (argc > 2 && QByteArray(argv[1]) == "--photos") return ApplyPhotos(app, argv[2]);
    const int n = argc > 1 ? atoi(argv[1]) : 100000;

    QTemporaryDir dir;
    MakeFiles(QFile::encodeName(dir.path()), n);
    const QString path = dir.path() + QLatin1Char('/');

    Main window;
    if (!window.Load(path)) return 1;
    window.SSTab->setCurrentIndex(1);
    window.resize(1920, 1080);
    window.show();
    app.processEvents();
    LiveColumn* live = window.liveColumn;
    QListView* column = live->list;
    auto* search = window.findChild<QLineEdit*>(QStringLiteral("txtReplace(0)"));
    auto* with = window.findChild<QLineEdit*>(QStringLiteral("txtReplace(1)"));

    const auto refreshMs = [&] {
        double best = 1e300;
        for (int run = 0; run < 5; ++run) {
            QElapsedTimer timer;
            timer.start();
            window.RefreshLists();
            best = std::min(best, Ms(timer));
        }
        return best;
    };
    const double refreshPlain = refreshMs();

    // Plain typing: "file" into "Replace", then "pic" into "With", key by key. The first key
    // brings the column up beside the list.
    const Answer appears = KeystrokeMs(app, search, live, QStringLiteral("f"));
    Answer typing;
    const auto worst = [](Answer& sofar, const Answer& next) {
        sofar.first = std::max(sofar.first, next.first);
        sofar.whole = std::max(sofar.whole, next.whole);
    };
    for (const QString& key : {QStringLiteral("i"), QStringLiteral("l"), QStringLiteral("e")})
        worst(typing, KeystrokeMs(app, search, live, key));
    for (const QString& key : {QStringLiteral("p"), QStringLiteral("i"), QStringLiteral("c")})
        worst(typing, KeystrokeMs(app, with, live, key));
    if (!column->isVisible()) return 2;
    const double refreshLive = refreshMs();

    // Every second row held by another listed entry, the first time after a new listing.
    search->clear();
    with->clear();
    window.findChild<QCheckBox*>(QStringLiteral("chkCaseSen"))->setChecked(true);
    search->insert(QStringLiteral("Phot"));
    with->insert(QStringLiteral("photo"));
    window.RefreshLists();
    const Answer firstClash = KeystrokeMs(app, search, live, QStringLiteral("o"));
    Answer clash;
    for (int run = 0; run < 3; ++run) {
        worst(clash, KeystrokeMs(app, search, live, QString()));
        worst(clash, KeystrokeMs(app, search, live, QStringLiteral("o")));
    }
    int refused = 0;
    for (int row = 0; row < 20; ++row)
        if (!column->model()->index(row, 0).data(LiveNameModel::RefusalRole).toString().isEmpty())
            ++refused;

    printf("%d files, window 1920x1080, %d rows on screen\n", n,
           column->viewport()->height() / std::max(1, column->sizeHintForRow(0)));
    printf("  pause end to: first answer painted / whole answer\n");
    printf("  first keystroke in Replace (the column comes up)    %8.1f ms %8.1f ms\n",
           appears.first, appears.whole);
    printf("  later keystrokes (worst of 6)                       %8.1f ms %8.1f ms\n",
           typing.first, typing.whole);
    printf("  every 2nd name held, first after a listing          %8.1f ms %8.1f ms\n",
           firstClash.first, firstClash.whole);
    printf("  every 2nd name held, later keys (worst of 6)        %8.1f ms %8.1f ms\n", clash.first,
           clash.whole);
    printf("    (refused among the first 20 rows: %d)\n", refused);
    printf("  RefreshLists, no column shown (best of 5)                     %8.1f ms\n",
           refreshPlain);
    printf("  RefreshLists, column shown (best of 5)                        %8.1f ms\n",
           refreshLive);
    return 0;
}
