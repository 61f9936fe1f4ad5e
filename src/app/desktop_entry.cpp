/*
 * Keeps a per-user desktop entry that opens a directory with this program, unless an installed
 * entry already starts it. DesktopEntryExec builds the Exec= value with the specification's
 * quoting, and WriteDesktopEntry adds the string-level escaping on top of it, so a backslash in
 * the path is doubled twice in the file. InstalledEntryStarts reads the two levels back in reverse
 * order: ReadExec undoes the string escapes, ExecProgram the quoting, and Canonical makes both
 * paths comparable.
 */
#include "app/desktop_entry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "platform/file_names.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// True when the argument holds any reserved character, so it must go between double quotes; an
// empty argument needs none.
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

// The program of an Exec= value: its first argument, unquoted (a quoted argument keeps what
// follows a backslash). Empty when there is none.
QString ExecProgram(QString exec) {
    exec = exec.trimmed();
    // An unquoted value ends at its first space: "/usr/bin/q %f" gives "/usr/bin/q", and a value
    // without a space is the program whole.
    if (!exec.startsWith(QLatin1Char('"'))) return exec.section(QLatin1Char(' '), 0, 0);
    QString program;
    for (qsizetype i = 1; i < exec.size(); ++i) {
        if (exec[i] == QLatin1Char('"')) return program;
        // A backslash keeps the character after it, so an escaped quote inside the quotes does not
        // end the argument.
        if (exec[i] == QLatin1Char('\\') && i + 1 < exec.size()) ++i;
        program += exec[i];
    }
    return QString();  // no closing quote
}

// The Exec= value of the [Desktop Entry] group of a desktop file, with the string escapes
// ("\s" for a space, "\\" for a backslash, ...) undone.
QString ReadExec(const QString& path) {
    QFile file(path);
    // An entry that cannot be read gives the empty text, which the caller treats as no program.
    if (!file.open(QIODevice::ReadOnly)) return QString();
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Each group header switches the search on or off, so an Exec= key of any other group
            // is never taken.
            inEntry = line == "[Desktop Entry]"_L1;
        } else if (inEntry && line.startsWith("Exec"_L1)) {
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            // Keys that only begin with "Exec", such as "Exec[de]" or "ExecX", are skipped; spaces
            // around "=" are allowed.
            if (eq < 0 || line.left(eq).trimmed() != "Exec"_L1) continue;
            const QString raw = line.mid(eq + 1).trimmed();
            QString value;
            for (qsizetype i = 0; i < raw.size(); ++i) {
                // A lone backslash at the end of the value stays as it is.
                if (raw[i] != QLatin1Char('\\') || i + 1 == raw.size()) {
                    value += raw[i];
                    continue;
                }
                const QChar next = raw[++i];
                // Any other escaped character stands for itself, so "\\" gives one backslash and
                // "\;" a semicolon.
                value += next == QLatin1Char('s')   ? QChar(QLatin1Char(' '))
                         : next == QLatin1Char('t') ? QChar(QLatin1Char('\t'))
                         : next == QLatin1Char('n') ? QChar(QLatin1Char('\n'))
                         : next == QLatin1Char('r') ? QChar(QLatin1Char('\r'))
                                                    : next;
            }
            // Only the first Exec= key of the group counts.
            return value;
        }
    }
    return QString();
}

QString Canonical(const QString& path) {
    // canonicalFilePath resolves symbolic links and is empty for a path that does not exist; the
    // absolute path is then used so two missing paths can still compare.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical;
}

}  // namespace

QString DesktopEntryPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/applications/quorvel-open-directory.desktop");
}

QString DesktopEntryExec(const QString& programPath) {
    QString arg = programPath;
    arg.replace(QLatin1Char('%'), QLatin1String("%%"));  // "%" starts a field code
    // Example: "/opt/my apps/q" holds a space and becomes the quoted path followed by " %f", while
    // "/usr/bin/q" stays bare as "/usr/bin/q %f".
    if (NeedsQuotes(arg)) {
        QString quoted;
        for (const QChar c : arg) {
            // Within double quotes these four characters must each be preceded by a backslash to
            // be taken literally.
            if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
                c == QLatin1Char('\\'))
                quoted += QLatin1Char('\\');
            quoted += c;
        }
        arg = QLatin1Char('"') + quoted + QLatin1Char('"');
    }
    // %f hands the directory the file manager was given over as one argument.
    return arg + QLatin1String(" %f");
}

bool WriteDesktopEntry(const QString& programPath) {
    const QString path = DesktopEntryPath();
    // mkpath creates the applications directory and its parents, and also succeeds when they
    // already exist.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    // QSaveFile writes to a temporary file and replaces the entry only on commit, so a failed
    // write leaves the previous entry in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // The desktop's file format: the entry is written the same whatever the user's language.
    const QString text = QStringLiteral(
                             "[Desktop Entry]\n"                                          // notr
                             "Type=Application\n"                                         // notr
                             "Name=Quorvel\n"                                             // notr
                             "Comment=Rename the files of this directory in one batch\n"  // notr
                             "MimeType=inode/directory;\n"                                // notr
                             "Terminal=false\n"                                           // notr
                             "Exec=") +                                                   // notr
                         EscapeString(DesktopEntryExec(programPath)) +
                         QLatin1Char('\n');
    file.write(platform::EncodeName(text));
    // commit returns false when any write or the final replacement failed.
    return file.commit();
}

bool InstalledEntryStarts(const QString& programPath) {
    const QString entry =
        QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                               QStringLiteral("applications/" QUORVEL_APP_ID ".desktop"));
    // locate returns the first match through the data directories in order, and the empty text
    // when none holds the entry.
    if (entry.isEmpty()) return false;
    const QString program = Canonical(programPath);

    // <prefix>/bin/quorvel with <prefix>/share/applications/<id>.desktop, whatever $PATH says.
    for (const QString& path : {QFileInfo(programPath).absoluteFilePath(), program}) {
        const QDir bin = QFileInfo(path).absoluteDir();
        if (bin.dirName() != QLatin1String("bin")) continue;
        // Example: /usr/local/bin/quorvel has the bin directory /usr/local/bin and the prefix
        // /usr/local.
        const QString prefix = QFileInfo(bin.absolutePath()).absolutePath();
        if (Canonical(entry) ==
            Canonical(prefix + QStringLiteral("/share/applications/" QUORVEL_APP_ID ".desktop")))
            return true;
    }

    // Otherwise the entry counts only if its Exec= program resolves to this very file.
    QString exec = ExecProgram(ReadExec(entry));
    if (exec.isEmpty()) return false;
    // A bare name is looked up through $PATH; a name not found there gives the empty text and the
    // entry does not count.
    if (!exec.contains(QLatin1Char('/'))) exec = QStandardPaths::findExecutable(exec);
    return !exec.isEmpty() && Canonical(exec) == program;
}

void UpdateDesktopEntry(const QString& programPath) {
    // The result of the write is dropped.
    if (!InstalledEntryStarts(programPath)) WriteDesktopEntry(programPath);
}
