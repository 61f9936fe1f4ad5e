/*
 * Builds and tears down test trees, mostly through file descriptors relative to the root, so that
 * directory chains deeper than one path call allows can be made, listed and removed. CreateDeep
 * records the chain's depth in deepLevels_, and the destructor uses it to cut the chain into
 * reachable pieces before removing everything. Entries lists through the platform directory
 * listing and sorts by encoded bytes.
 */
#include "support/temp_tree.h"

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <algorithm>
#include <cstring>

#include "platform/dir_listing.h"
#include "platform/file_names.h"

namespace testing {

// The static directory lives until the process exits, so repeated calls point at the same home.
// The config and data subdirectories are not created here.
void UseTemporaryHome() {
    static QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
}

TempTree::TempTree() = default;

namespace {

// Each name is 200 bytes: 199 'd' plus the level's last digit, e.g. level 13 gives "ddd…d3".
QByteArray DeepName(int level) {
    return QByteArray(199, 'd') + QByteArray::number(level % 10);
}

// The directory `rel` below `dfd`, one name at a time, never through a link; -1 when not there.
int OpenByNames(int dfd, const QByteArray& rel) {
    // Duplicating first lets each step close its descriptor without closing the caller's. Empty
    // components from leading, trailing or doubled slashes are skipped. After a failed openat, fd
    // stays -1 and is returned.
    int fd = ::dup(dfd);
    for (const QByteArray& name : rel.split('/')) {
        if (name.isEmpty() || fd < 0) continue;
        const int next = ::openat(fd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
        ::close(fd);
        fd = next;
    }
    return fd;
}

}  // namespace

TempTree::~TempTree() {
    const QByteArray root = platform::EncodeName(dir_.path());
    // A deep chain is cut into pieces that the removal below can reach by path: every tenth
    // level moves up to the root.
    for (int cut = 0; deepLevels_ > 10; ++cut, deepLevels_ -= 10) {
        // Trace for 25 levels: cut 0 moves level 9 to root/cut0 (holding levels 10–24); cut 1
        // opens cut0/ plus levels 10–18 and moves level 19 to root/cut1; deepLevels_ is now 5 and
        // the loop stops.
        const int rootFd = ::open(root.constData(), O_RDONLY | O_DIRECTORY);
        QByteArray rel = cut == 0 ? QByteArray() : "cut" + QByteArray::number(cut - 1) + "/";
        for (int level = 0; level < 9; ++level) rel += DeepName(cut * 10 + level) + "/";
        const int fd = OpenByNames(rootFd, rel);
        const QByteArray cutName = "cut" + QByteArray::number(cut);
        if (fd >= 0)
            ::renameat(fd, DeepName(cut * 10 + 9).constData(), rootFd, cutName.constData());
        if (fd >= 0) ::close(fd);
        ::close(rootFd);
    }
    ::nftw(
        root.constData(),
        [](const char* path, const struct stat*, int, FTW*) { return ::remove(path) == 0 ? 0 : 0; },
        64, FTW_DEPTH | FTW_PHYS);
}

// Each file holds its own relative path as UTF-8, which lets tests tell files apart after renames.
// A file that cannot be opened is skipped without a failure.
void TempTree::Create(const QStringList& relativePaths) const {
    for (const QString& rel : relativePaths) {
        const QString full = path() + rel;
        if (rel.endsWith(QLatin1Char('/'))) {
            QDir().mkpath(full);
            continue;
        }
        QDir().mkpath(full.left(full.lastIndexOf(QLatin1Char('/'))));
        QFile file(full);
        if (file.open(QIODevice::WriteOnly)) file.write(rel.toUtf8());
    }
}

// A stack walk: an unreadable directory is skipped. Sorting by encoded bytes gives byte-wise order
// rather than QString order.
QStringList TempTree::Entries() const {
    QStringList out;
    std::vector<QString> pending{QString()};
    while (!pending.empty()) {
        const QString rel = pending.back();
        pending.pop_back();
        const auto entries = platform::ListDirectory(path() + rel);
        if (!entries) continue;
        for (const auto& e : *entries) {
            if (e.type == platform::EntryType::Directory) {
                out.append(rel + e.name + QLatin1Char('/'));
                pending.push_back(rel + e.name + QLatin1Char('/'));
            } else {
                out.append(rel + e.name);
            }
        }
    }
    std::sort(out.begin(), out.end(), [](const QString& a, const QString& b) {
        return platform::EncodeName(a) < platform::EncodeName(b);
    });
    return out;
}

QString TempTree::CreateDeep(int levels, const QStringList& files,
                             const QByteArray& content) const {
    // mkdirat's result is ignored, so an existing directory is reused. Once an open fails, fd is
    // -1: the loop stops and every file openat fails and is skipped. With levels 0 the files go
    // into the root and the result is empty.
    int fd = ::open(bytesPath().constData(), O_RDONLY | O_DIRECTORY);
    QByteArray rel;
    for (int level = 0; level < levels && fd >= 0; ++level) {
        const QByteArray name = DeepName(level);
        ::mkdirat(fd, name.constData(), 0755);
        const int next = ::openat(fd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
        ::close(fd);
        fd = next;
        rel += name + '/';
    }
    for (const QString& file : files) {
        const int f =
            ::openat(fd, platform::EncodeName(file).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (f < 0) continue;
        // A short write fails the test, but the remaining files are still written.
        if (::write(f, content.constData(), size_t(content.size())) != content.size())
            QTest::qFail("a deep file could not be written", __FILE__, __LINE__);
        ::close(f);
    }
    if (fd >= 0) ::close(fd);
    // Only the last call's depth is kept, and it is set even if the chain broke off.
    deepLevels_ = levels;
    return platform::DecodeName(rel);
}

QStringList TempTree::DeepNames(const QString& rel) const {
    const int root = ::open(bytesPath().constData(), O_RDONLY | O_DIRECTORY);
    const int fd = OpenByNames(root, platform::EncodeName(rel));
    ::close(root);
    QStringList names;
    // fdopendir takes over fd; closedir closes it. Names sort in QString order, unlike Entries.
    DIR* dir = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (!dir) return names;
    while (const dirent* e = ::readdir(dir)) {
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
            names.append(platform::DecodeName(e->d_name));
    }
    ::closedir(dir);
    names.sort();
    return names;
}

QByteArray TempTree::bytesPath() const {
    return platform::EncodeName(path());
}

void TempTree::CreateRaw(const QList<QByteArray>& relativePaths) const {
    for (const QByteArray& name : relativePaths) {
        // The bytes are appended to the root unchanged and no directory is made, so a name's
        // directory must already exist. creat truncates an existing file.
        const int fd = ::creat((bytesPath() + name).constData(), 0644);
        QVERIFY2(fd >= 0, name.constData());
        ::close(fd);
    }
}

// A missing file and an empty file both give an empty array.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

}  // namespace testing
