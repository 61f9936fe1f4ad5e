#include "core/mp3/id3_tag.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QList>
#include <cerrno>

#include "core/mp3/separator.h"
#include "core/names/name_parts.h"
#include "platform/file_names.h"
#include "platform/sys_error.h"

namespace {

constexpr int kTagRun = 3 + 2 * kId3FieldWidth;  // "TAG", title, artist

QString ShortFileText() {
    return QStringLiteral("file is shorter than 128 bytes");
}
QString NotRegularText() {
    return QStringLiteral("not a regular file");
}
QString NoTagText() {
    return QStringLiteral("no ID3v1 tag");
}

// A file descriptor closed on every path out.
class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    bool ok() const { return fd_ >= 0; }

  private:
    int fd_;
};

// O_NONBLOCK: a FIFO among the targets must not hang the run; it is refused as not a regular file.
int OpenTagFile(const QString& path, int access) {
    return ::open(platform::EncodeName(path).constData(),
                  access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

bool ReadAt(int fd, char* data, qsizetype size, off_t offset) {
    qsizetype done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, data + done, size_t(size - done), offset + done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;  // the file shrank under us
            return false;
        }
        done += n;
    }
    return true;
}

bool WriteAt(int fd, const QByteArray& data, off_t offset) {
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n =
            ::pwrite(fd, data.constData() + done, size_t(data.size() - done), offset + done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        done += n;
    }
    return true;
}

// The file's length, or nothing with `error` set when it is not a regular file of 128 bytes or
// more.
std::optional<off_t> TagFileLength(int fd, QString* error) {
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        *error = platform::ErrorText(errno);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        *error = NotRegularText();
        return std::nullopt;
    }
    if (st.st_size < kId3BlockSize) {
        *error = ShortFileText();
        return std::nullopt;
    }
    return st.st_size;
}

}  // namespace

QString CutAtNull(const QString& text) {
    const qsizetype nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}

std::optional<ID3Tag> ReadID3Tag(const QString& path, QString* error) {
    QString failure;
    const Fd fd(OpenTagFile(path, O_RDONLY));
    std::optional<ID3Tag> tag;
    if (!fd.ok()) {
        failure = platform::ErrorText(errno);
    } else if (const auto length = TagFileLength(fd.get(), &failure)) {
        char run[kTagRun];
        if (!ReadAt(fd.get(), run, kTagRun, *length - kId3BlockSize)) {
            failure = platform::ErrorText(errno);
        } else if (QByteArray(run, 3) == "TAG") {
            tag = ID3Tag{CutAtNull(QString::fromLatin1(run + 3, kId3FieldWidth)),
                         CutAtNull(QString::fromLatin1(run + 3 + kId3FieldWidth, kId3FieldWidth))};
        }
    }
    if (error) *error = failure;
    return tag;
}

QString NameFromTag(const QString& path, TagOrder order, const QString& separator, QString* error) {
    const std::optional<ID3Tag> tag = ReadID3Tag(path, error);
    if (!tag || tag->Title.isEmpty() || tag->Artist.isEmpty()) return {};
    return order == TagOrder::TitleArtist ? tag->Title + separator + tag->Artist
                                          : tag->Artist + separator + tag->Title;
}

QString NewNameFromTag(const QString& path, TagOrder order, const QString& separator,
                       QString* error) {
    const QString name = GetNamePart(path);
    const QString fromTag = NameFromTag(path, order, separator, error);
    return fromTag.isEmpty() ? name : fromTag + GetExtension(name);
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

TagWriteResult WriteTagFromName(const QString& path, TagOrder order, const QString& separator) {
    const auto sides = SplitAtSeparator(StripExtension(GetNamePart(path)), separator);
    if (!sides) return {TagWriteStatus::NoSeparator, {}};

    const QString& title = order == TagOrder::TitleArtist ? sides->left : sides->right;
    const QString& artist = order == TagOrder::TitleArtist ? sides->right : sides->left;
    const QByteArray run = "TAG" + EncodeTagField(title) + EncodeTagField(artist);

    const Fd fd(OpenTagFile(path, O_RDWR));
    if (!fd.ok()) return {TagWriteStatus::Failed, platform::ErrorText(errno)};
    QString failure;
    const auto length = TagFileLength(fd.get(), &failure);
    if (!length) return {TagWriteStatus::Failed, failure};

    char identifier[3];
    if (!ReadAt(fd.get(), identifier, 3, *length - kId3BlockSize))
        return {TagWriteStatus::Failed, platform::ErrorText(errno)};
    if (QByteArray(identifier, 3) == "TAG") {
        if (!WriteAt(fd.get(), run, *length - kId3BlockSize))
            return {TagWriteStatus::Failed, platform::ErrorText(errno)};
        return {TagWriteStatus::Updated, {}};
    }

    // No tag: only an MP3 file gains one; appended to a text or a picture the block would corrupt
    // it. The new block goes after the last byte. Album, year and comment are left empty
    // (NUL-filled, as tag writers leave them) and the genre unset (255).
    if (GetExtension(GetNamePart(path)).compare(QLatin1String(".mp3"), Qt::CaseInsensitive) != 0)
        return {TagWriteStatus::Failed, NoTagText()};
    QByteArray block = run;
    block.append(kId3BlockSize - kTagRun - 1, '\0');
    block.append('\xFF');
    if (!WriteAt(fd.get(), block, *length)) {
        const int err = errno;
        // A part of the block may have been written; the file goes back to its old length.
        const int restored = ::ftruncate(fd.get(), *length);
        (void)restored;
        return {TagWriteStatus::Failed, platform::ErrorText(err)};
    }
    return {TagWriteStatus::Appended, {}};
}
