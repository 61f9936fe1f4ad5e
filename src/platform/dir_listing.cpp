#include "platform/dir_listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/file_names.h"

namespace platform {
namespace {

QString DecodeListedName(const char* name, qsizetype length) {
    for (qsizetype i = 0; i < length; ++i)
        if (static_cast<unsigned char>(name[i]) >= 0x80)
            return DecodeName(QByteArray(name, length));
    return QString::fromLatin1(name, length);  // plain ASCII: the common case
}

}  // namespace

std::optional<std::vector<DirEntry>> ListDirectory(const QString& path, int* err,
                                                   QByteArray* names) {
    const QByteArray bytes = EncodeName(path);
    const int fd = ::open(bytes.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        if (err) *err = errno;
        return std::nullopt;
    }
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        if (err) *err = errno;
        ::close(fd);
        return std::nullopt;
    }
    std::vector<DirEntry> entries;
    errno = 0;
    while (const dirent* e = ::readdir(dir)) {
        const char* name = e->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
        bool isDir = false;
        if (e->d_type == DT_DIR) {
            isDir = true;
        } else if (e->d_type == DT_UNKNOWN) {
            struct stat st;
            isDir = ::fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
        }
        const qsizetype length = qsizetype(std::strlen(name));
        entries.push_back(
            {DecodeListedName(name, length), isDir ? EntryType::Directory : EntryType::File});
        if (names) names->append(name, length + 1);
        errno = 0;
    }
    const int readErr = errno;
    ::closedir(dir);
    if (readErr != 0) {
        if (err) *err = readErr;
        return std::nullopt;
    }
    return entries;
}

int VisitNames(const QString& path, const std::function<void(QByteArrayView name)>& visit) {
    DIR* dir = ::opendir(EncodeName(path).constData());
    if (!dir) return errno;
    errno = 0;
    while (const dirent* e = ::readdir(dir)) {
        const char* name = e->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
        visit(QByteArrayView(name, qsizetype(std::strlen(name))));
        errno = 0;
    }
    const int err = errno;
    ::closedir(dir);
    return err;
}

void VisitListedNames(const QByteArray& names,
                      const std::function<void(QByteArrayView name)>& visit) {
    for (qsizetype at = 0; at < names.size();) {
        const qsizetype end = names.indexOf('\0', at);
        visit(QByteArrayView(names.constData() + at, end - at));
        at = end + 1;
    }
}

long NameMax(const QString& path) {
    const long max = ::pathconf(EncodeName(path).constData(), _PC_NAME_MAX);
    return max > 0 ? max : 255;
}

bool IsDirectory(const QString& path) {
    struct stat st;
    return ::stat(EncodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsRegularFile(const QString& path) {
    struct stat st;
    return ::stat(EncodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool EntryExists(const QString& path) {
    struct stat st;
    return ::lstat(EncodeName(path).constData(), &st) == 0;
}

int OpenDirectoryError(const QString& path) {
    const int fd = ::open(EncodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    ::close(fd);
    return 0;
}

}  // namespace platform
