// Reading the tags of many small MP3 files for a rename from the tag: the targets are collected
// and each one's new name is read from its richest tag, as the rename does before its preview.
//
//   tag_read_bench [N]     N files (default 10000), best of five runs
//
// A quarter of the files carry ID3v2.4 (UTF-8) and ID3v1, a quarter ID3v2.3 (UTF-16) alone, a
// quarter ID3v1 alone and a quarter no tag; each holds two frames of silent MPEG audio.

#include <stdio.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

#include "core/browse/targets.h"
#include "core/tags/tag_operations.h"

namespace {

QByteArray SyncSafe(qsizetype n) {
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i) b[i] = char((n >> (7 * (3 - i))) & 0x7F);
    return b;
}

QByteArray Id3v2(char version, char encoding, const QByteArray& title, const QByteArray& artist) {
    QByteArray body;
    for (const auto& [id, text] : {std::pair{QByteArray("TIT2"), title}, {"TPE1", artist}}) {
        const QByteArray data = encoding + text;
        const QByteArray size =
            version == 4 ? SyncSafe(data.size()) : QByteArray(3, '\0') + char(data.size());
        body += id + size + QByteArray(2, '\0') + data;
    }
    return "ID3" + QByteArray(1, char(version)) + QByteArray(2, '\0') + SyncSafe(body.size()) +
           body;
}

QByteArray Utf16(const QString& text) {
    QByteArray bytes("\xFF\xFE");
    for (const QChar c : text)
        bytes += QByteArray(1, char(c.unicode() & 0xFF)) + char(c.unicode() >> 8);
    return bytes;
}

QByteArray Id3v1(const QByteArray& title, const QByteArray& artist) {
    return "TAG" + title.leftJustified(30, '\0') + artist.leftJustified(30, '\0') +
           QByteArray(64, '\0') + '\xFF';
}

void MakeFiles(const QString& dir, int n) {
    const QByteArray frames =
        (QByteArray("\xFF\xFB\x10\xC0", 4) + QByteArray(100, '\0')).repeated(2);
    for (int i = 0; i < n; ++i) {
        const QByteArray number = QByteArray::number(i);
        QByteArray content;
        switch (i % 4) {
            case 0:
                content = Id3v2(4, 3, "Song " + number, QString::fromUtf8("Кино").toUtf8()) +
                          frames + Id3v1("Old", "Older");
                break;
            case 1:
                content =
                    Id3v2(3, 1, Utf16("Song " + number), Utf16(QString::fromUtf8("東京"))) + frames;
                break;
            case 2:
                content = frames + Id3v1("Song " + number, "Band");
                break;
            default:
                content = frames;
        }
        QFile file(dir + QStringLiteral("track%1.mp3").arg(i, 5, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
            fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            exit(1);
        }
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    const int n = argc > 1 ? atoi(argv[1]) : 10000;
    QTemporaryDir dir;
    const QString path = dir.path() + QLatin1Char('/');
    MakeFiles(path, n);

    double best = 1e300;
    qsizetype named = 0;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        const QStringList targets =
            CollectTargets(path, {"*.mp3", TargetKind::Files, SubdirWalk::CurrentOnly},
                           Listing::Drop)
                .targets;
        const TargetNamer namer =
            TagRenameNamer(path, TagOrder::TitleArtist, QStringLiteral(" - "));
        named = 0;
        for (const QString& target : targets) {
            const TargetName name = namer(target);
            if (name && *name != target) ++named;
        }
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
    }
    printf("%d files, %lld with a new name: %.0f ms (best of 5)\n", n,
           static_cast<long long>(named), best);
    return 0;
}
