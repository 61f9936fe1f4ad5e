#include "support/temp_tree.h"

#include <ftw.h>
#include <stdio.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <algorithm>

#include "platform/dir_listing.h"
#include "platform/file_names.h"

namespace testing {

void UseTemporaryHome() {
    static QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
}

TempTree::TempTree() = default;

TempTree::~TempTree() {
    const QByteArray root = platform::EncodeName(dir_.path());
    ::nftw(
        root.constData(),
        [](const char* path, const struct stat*, int, FTW*) { return ::remove(path) == 0 ? 0 : 0; },
        64, FTW_DEPTH | FTW_PHYS);
}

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

QByteArray TempTree::bytesPath() const {
    return platform::EncodeName(path());
}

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
