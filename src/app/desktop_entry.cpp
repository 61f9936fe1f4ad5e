#include "app/desktop_entry.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "platform/file_names.h"

namespace {

bool NeedsQuotes(const QString& arg) {
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    for (const QChar c : arg)
        if (reserved.contains(c)) return true;
    return false;
}

// A value of type string in a desktop file: backslash and control characters are escaped.
QString EscapeString(const QString& value) {
    QString out;
    for (const QChar c : value) {
        switch (c.unicode()) {
            case '\\':
                out += QLatin1String("\\\\");
                break;
            case '\n':
                out += QLatin1String("\\n");
                break;
            case '\t':
                out += QLatin1String("\\t");
                break;
            case '\r':
                out += QLatin1String("\\r");
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

QString DesktopEntryPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/applications/quorvel-open-directory.desktop");
}

QString DesktopEntryExec(const QString& programPath) {
    QString arg = programPath;
    arg.replace(QLatin1Char('%'), QLatin1String("%%"));  // "%" starts a field code
    if (NeedsQuotes(arg)) {
        QString quoted;
        for (const QChar c : arg) {
            if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
                c == QLatin1Char('\\'))
                quoted += QLatin1Char('\\');
            quoted += c;
        }
        arg = QLatin1Char('"') + quoted + QLatin1Char('"');
    }
    return arg + QLatin1String(" %f");
}

bool WriteDesktopEntry(const QString& programPath) {
    const QString path = DesktopEntryPath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const QString text = QStringLiteral(
                             "[Desktop Entry]\n"
                             "Type=Application\n"
                             "Name=Quorvel\n"
                             "Comment=Rename the files of this directory in one batch\n"
                             "MimeType=inode/directory;\n"
                             "Terminal=false\n"
                             "Exec=") +
                         EscapeString(DesktopEntryExec(programPath)) + QLatin1Char('\n');
    file.write(platform::EncodeName(text));
    return file.commit();
}
