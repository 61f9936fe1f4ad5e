#include "platform/attributes.h"

#include <sys/stat.h>
#include <sys/xattr.h>

#include <QFile>
#include <cerrno>

#include "platform/faults.h"
#include "platform/file_names.h"

namespace platform {
namespace {

constexpr char kDosAttrib[] = "user.DOSATTRIB";
constexpr unsigned kDosBits = kAttrHidden | kAttrSystem | kAttrArchive;

bool Unsupported(int err) {
    return err == ENOTSUP || err == EOPNOTSUPP;
}

// The process's umask, read without changing it where the kernel tells it (Linux 4.7 on).
mode_t CurrentUmask() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (!line.startsWith("Umask:")) continue;  // notr
            bool ok = false;
            const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
            if (ok) return mode_t(mask & 0777);
        }
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

int SetAttributesErrno(const QString& path, unsigned bits) {
    if (const int injected = faults::Next(faults::Call::Attributes)) return injected;
    const QByteArray name = EncodeName(path);
    struct stat st;
    if (::stat(name.constData(), &st) != 0) return errno;
    const mode_t before = st.st_mode & 07777;
    const mode_t writable = (((before & 0444) >> 1) & ~CurrentUmask()) | S_IWUSR;
    const mode_t wanted = (bits & kAttrReadOnly) ? before & ~mode_t(0222) : before | writable;

    // Writing a user extended attribute needs write permission, so a read-only entry is made
    // writable for its owner first and takes its final permissions last.
    mode_t now = before;
    if (!(now & S_IWUSR)) {
        if (::chmod(name.constData(), now | S_IWUSR) != 0) return errno;
        now |= S_IWUSR;
    }
    const QByteArray value = "0x" + QByteArray::number(bits & kDosBits, 16);
    if (::setxattr(name.constData(), kDosAttrib, value.constData(), size_t(value.size()), 0) != 0) {
        const int err = errno;
        // Without extended attributes no entry is hidden, system or archive: clearing all three
        // asks for nothing the file system lacks.
        if (!(Unsupported(err) && (bits & kDosBits) == 0)) {
            if (now != before) ::chmod(name.constData(), before);
            return err;
        }
    }
    if (now != wanted && ::chmod(name.constData(), wanted) != 0) return errno;
    return 0;
}

}  // namespace

Failure SetAttributes(const QString& path, unsigned bits) {
    return Failure::OfErrno(SetAttributesErrno(path, bits));
}

}  // namespace platform
