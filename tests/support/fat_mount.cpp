/*
 * Makes a small FAT image in a temporary directory with mkfs.fat, mounts it read-write at path()
 * through fusefat, and waits until /proc/self/mounts lists that directory. Mount returns an empty
 * string on success or a reason for skipping. Only a successful Mount sets mounted_, so the
 * destructor runs fusermount only for a mount that actually appeared.
 */
#include "support/fat_mount.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

namespace testing {

namespace {

// Output is discarded. A tool still running after 30 s is killed, and that counts as -1, like a
// crash; otherwise the exit code is returned.
int RunTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(program, args);
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// The second space-separated field of each mounts line is the mount point, compared with the
// cleaned path, so path()'s trailing "/" does not matter.
bool IsMountPoint(const QString& path) {
    QFile mounts(QStringLiteral("/proc/self/mounts"));
    if (!mounts.open(QIODevice::ReadOnly)) return false;
    const QByteArray wanted = QFile::encodeName(QDir::cleanPath(path));
    for (const QByteArray& line : mounts.readAll().split('\n')) {
        if (line.split(' ').value(1) == wanted) return true;
    }
    return false;
}

}  // namespace

QString FatMount::Mount() {
    // On each early return mounted_ stays false, so the destructor does nothing.
    if (::access("/dev/fuse", R_OK | W_OK) != 0) return QStringLiteral("/dev/fuse is not usable");
    const QString fusefat = QStandardPaths::findExecutable(QStringLiteral("fusefat"));
    const QStringList sbin{QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"),
                           QStringLiteral("/usr/bin")};
    QString mkfs = QStandardPaths::findExecutable(QStringLiteral("mkfs.fat"));
    // mkfs.fat is often outside a normal user's PATH, so these directories are also searched.
    if (mkfs.isEmpty()) mkfs = QStandardPaths::findExecutable(QStringLiteral("mkfs.fat"), sbin);
    fusermount_ = QStandardPaths::findExecutable(QStringLiteral("fusermount3"));
    if (fusermount_.isEmpty())
        fusermount_ = QStandardPaths::findExecutable(QStringLiteral("fusermount"));
    if (fusefat.isEmpty() || mkfs.isEmpty() || fusermount_.isEmpty())
        return QStringLiteral("fusefat, mkfs.fat or fusermount is missing");
    const QString image = dir_.path() + QStringLiteral("/fat.img");
    QDir().mkpath(path());
    if (RunTool(mkfs, {QStringLiteral("-C"), image, QStringLiteral("2048")}) != 0)
        return QStringLiteral("mkfs.fat failed");
    if (RunTool(fusefat, {QStringLiteral("-o"), QStringLiteral("rw+"), image, path()}) != 0)
        return QStringLiteral("fusefat could not mount the image");
    // fusefat can return before the mount is visible; this polls for up to 50 × 100 ms = 5 s.
    for (int i = 0; i < 50 && !IsMountPoint(path()); ++i) QThread::msleep(100);
    if (!IsMountPoint(path())) return QStringLiteral("the mount did not appear");
    mounted_ = true;
    return {};
}

FatMount::~FatMount() {
    // A failed unmount is retried up to 20 times, 100 ms apart.
    for (int i = 0; mounted_ && i < 20; ++i) {
        if (RunTool(fusermount_, {QStringLiteral("-u"), path()}) == 0) break;
        QThread::msleep(100);
    }
}

}  // namespace testing
