#include "core/tags/id3_tag.h"

#include <QCoreApplication>
#include <QList>
#include <cstdint>

#include "platform/file_io.h"
#include "platform/sys_error.h"

namespace {

using platform::Failure;
using platform::OpenFile;

class TagsTexts {
    Q_DECLARE_TR_FUNCTIONS(Tags)
};

constexpr int kTagRun = 3 + 2 * kId3FieldWidth;  // "TAG", title, artist

Failure ShortFile() {
    return Failure::OfText(TagsTexts::tr("file is shorter than 128 bytes"));
}
Failure NoTag() {
    return Failure::OfText(TagsTexts::tr("no ID3v1 tag"));
}

// Opens the file and checks that it is a regular file of 128 bytes or more; the failure otherwise.
// A FIFO among the targets does not hang the run: it is refused as not a regular file.
Failure OpenTagFile(const QString& path, OpenFile::Access access, OpenFile* file) {
    if (Failure failure = file->Open(path, access)) return failure;
    if (!file->isRegular()) return Failure::OfErrno(platform::kNotRegularFile);
    if (file->size() < kId3BlockSize) return ShortFile();
    return {};
}

}  // namespace

QString CutAtNull(const QString& text) {
    const qsizetype nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}

QString Id3FieldText(const QString& field) {
    QString text = CutAtNull(field);
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' ')) --end;
    text.truncate(end);
    return text;
}

platform::Result<std::optional<ID3Tag>> ReadID3Tag(const QString& path) {
    OpenFile file;
    if (Failure failure = OpenTagFile(path, OpenFile::Access::Read, &file)) return failure;
    char run[kId3BlockSize];
    if (Failure failure = file.ReadAt(file.size() - kId3BlockSize, run, kId3BlockSize))
        return failure;
    if (QByteArray(run, 3) != "TAG") return std::optional<ID3Tag>();
    return std::optional<ID3Tag>(
        ID3Tag{Id3FieldText(QString::fromLatin1(run + 3, kId3FieldWidth)),
               Id3FieldText(QString::fromLatin1(run + 3 + kId3FieldWidth, kId3FieldWidth)),
               Id3FieldText(QString::fromLatin1(run + 63, kId3FieldWidth)),
               Id3FieldText(QString::fromLatin1(run + 93, 4)),
               run[125] == 0 ? std::uint8_t(run[126]) : 0});
}

QByteArray EncodeTagField(const QString& text) {
    QByteArray field;
    field.reserve(kId3FieldWidth);
    for (qsizetype i = 0; i < text.size() && field.size() < kId3FieldWidth; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c <= 0xFF) {
            field.append(char(c));
        } else if (c >= 0xDC80 && c <= 0xDCFF) {
            // A byte of a name that is not UTF-8 (see platform/file_names.h): every byte has its
            // place in ISO-8859-1, so it is written as it stands in the name.
            field.append(char(c - 0xDC00));
        } else {
            // One "?" for a character of two UTF-16 units as for one of one.
            if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                ++i;
            field.append('?');
        }
    }
    return field.leftJustified(kId3FieldWidth, ' ');
}

TagWriteResult WriteID3v1(const QString& path, const QString& title, const QString& artist,
                          NewBlock newBlock) {
    const QByteArray run = "TAG" + EncodeTagField(title) + EncodeTagField(artist);
    OpenFile file;
    if (Failure failure = OpenTagFile(path, OpenFile::Access::ReadWrite, &file))
        return {TagWriteStatus::Failed, failure};
    const qint64 length = file.size();

    char identifier[3];
    if (Failure failure = file.ReadAt(length - kId3BlockSize, identifier, 3))
        return {TagWriteStatus::Failed, failure};
    if (QByteArray(identifier, 3) == "TAG") {
        if (Failure failure = file.WriteAt(length - kId3BlockSize, run))
            return {TagWriteStatus::Failed, failure};
        return {TagWriteStatus::Updated, {}};
    }

    // No tag: the new block goes after the last byte. Album, year and comment are left empty
    // (NUL-filled, as tag writers leave them) and the genre unset (255).
    if (newBlock == NewBlock::Refuse) return {TagWriteStatus::Failed, NoTag()};
    QByteArray block = run;
    block.append(kId3BlockSize - kTagRun - 1, '\0');
    block.append('\xFF');
    if (Failure failure = file.WriteAt(length, block)) {
        // A part of the block may have been written; the file goes back to its old length.
        file.Truncate(length);
        return {TagWriteStatus::Failed, failure};
    }
    return {TagWriteStatus::Appended, {}};
}
