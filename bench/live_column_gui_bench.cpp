// The column of new names beside a large file list: the time from the end of the typing pause to
// the rows on screen shown with their new names (worked out and painted), for a keystroke in
// "Replace", and RefreshLists with the column shown beside the list.
//
//   live_column_gui_bench [N]     N files (default 100000), best of several runs each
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

// A keystroke in `box`, the pause, then the time until the column shows the rows on screen.
double KeystrokeMs(QApplication& app, QLineEdit* box, QWidget* column, const QString& key) {
    if (key.isEmpty())
        box->backspace();
    else
        box->insert(key);
    app.processEvents();
    QThread::msleep(LiveColumn::kPauseMs + 20);  // the pause runs out
    QElapsedTimer timer;
    timer.start();
    app.processEvents();  // the pause's end: the rows on screen are worked out
    column->repaint();    // and painted
    return Ms(timer);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    QApplication app(argc, argv);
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
    QListView* column = window.liveColumn->list;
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
    const double appears = KeystrokeMs(app, search, column, QStringLiteral("f"));
    double typing = 0;
    for (const QString& key : {QStringLiteral("i"), QStringLiteral("l"), QStringLiteral("e")})
        typing = std::max(typing, KeystrokeMs(app, search, column, key));
    for (const QString& key : {QStringLiteral("p"), QStringLiteral("i"), QStringLiteral("c")})
        typing = std::max(typing, KeystrokeMs(app, with, column, key));
    if (!column->isVisible()) return 2;
    const double refreshLive = refreshMs();

    // Every second row held by another listed entry, the first time after a new listing.
    search->clear();
    with->clear();
    window.findChild<QCheckBox*>(QStringLiteral("chkCaseSen"))->setChecked(true);
    search->insert(QStringLiteral("Phot"));
    with->insert(QStringLiteral("photo"));
    window.RefreshLists();
    const double firstClash = KeystrokeMs(app, search, column, QStringLiteral("o"));
    double clash = 0;
    for (int run = 0; run < 3; ++run) {
        clash = std::max(clash, KeystrokeMs(app, search, column, QString()));
        clash = std::max(clash, KeystrokeMs(app, search, column, QStringLiteral("o")));
    }
    int refused = 0;
    for (int row = 0; row < 20; ++row)
        if (!column->model()->index(row, 0).data(LiveNameModel::RefusalRole).toString().isEmpty())
            ++refused;

    printf("%d files, window 1920x1080, %d rows on screen\n", n,
           column->viewport()->height() / std::max(1, column->sizeHintForRow(0)));
    printf("  first keystroke in Replace: pause end to the column shown     %8.1f ms\n", appears);
    printf("  later keystrokes, pause end to rows painted (worst of 6)      %8.1f ms\n", typing);
    printf("  the same, every 2nd name held, first after a listing          %8.1f ms\n",
           firstClash);
    printf("  the same, every 2nd name held, later keys (worst of 6)        %8.1f ms\n", clash);
    printf("    (refused among the first 20 rows: %d)\n", refused);
    printf("  RefreshLists, no column shown (best of 5)                     %8.1f ms\n",
           refreshPlain);
    printf("  RefreshLists, column shown (best of 5)                        %8.1f ms\n",
           refreshLive);
    return 0;
}
