#include "platform/sys_error.h"

#include <QCoreApplication>
#include <cstring>

namespace platform {

namespace {

class SystemErrorTexts {
    Q_DECLARE_TR_FUNCTIONS(SystemError)
};

}  // namespace

QString ErrorText(int err) {
    switch (err) {
        case kNotRegularFile:
            return SystemErrorTexts::tr("not a regular file");
        case kNoCreationTime:
            return SystemErrorTexts::tr("the creation time cannot be set on this system");
        case kLinkInPath:
            return SystemErrorTexts::tr("a directory of its path is a symbolic link");
        case kOutsideDirectory:
            return SystemErrorTexts::tr("path outside the directory refused");
        default:
            break;
    }
    // English words the system's text as a sentence ("File exists"); inside a message it reads
    // in lower case. A text in the user's language stays as the system words it: lowering
    // German nouns ("Datei oder Verzeichnis nicht gefunden") would be wrong.
    const QString text = SystemErrorText(err);
    const char* english = strerrordesc_np(err);
    return english && text == QLatin1String(english) ? text.toLower() : text;
}

QString SystemErrorText(int err) {
    char buffer[256];
    // GNU strerror_r returns the text, which may or may not live in the buffer.
    const char* text = strerror_r(err, buffer, sizeof buffer);
    return QString::fromLocal8Bit(text);
}

}  // namespace platform
