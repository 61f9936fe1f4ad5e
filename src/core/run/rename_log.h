// The rename log: one plain-text file per user, UTF-8, lines ending in CR LF, appended to by every
// logged rename. A block is a header "<DIR> DATE TIME", one line "OLD >> NEW" per attempted
// rename (a failed one carries " *" and the failure text behind it) and an end line "|".
// Names are written as they stand unless they hold a character the format reserves ("%", "<",
// ">", "*", "|", CR, LF) or a byte that is not UTF-8; those are written as "%" and two hex digits,
// so every name reads back exactly and "<" only ever starts a header.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

/// $XDG_DATA_HOME/Quorvel/quorvel.log (default ~/.local/share/Quorvel/quorvel.log).
QString LogFilePath();

/// A name or path as the log writes it, and back.
QString EscapeLogName(const QString& name);
QString UnescapeLogName(const QString& text);

/// "<" + escaped dirPath + "> " + the locale's short date + " " + its long time.
QString BlockHeader(const QString& dirPath, const QDateTime& when);

/// The text between the first "<" and the first ">" after it; empty when there is none.
QString HeaderDirectory(const QString& header);

/// The header lines of the log in file order (every "<" up to the next CR LF). Nothing when the
/// log does not exist; `error` (when given) then stays empty, and holds the failure text when the
/// log exists but cannot be read.
std::optional<QStringList> LoadUndoList(const QString& logPath, QString* error = nullptr);

/// Empties the log: afterwards it holds one empty line. Returns the failure text, empty on success.
QString ClearLog(const QString& logPath);

/// Appends blocks to the log. Opening creates the file and its directory when missing.
class LogWriter {
public:
    /// Opens the log for appending; nothing, with `error` set, when it cannot be opened.
    static std::optional<LogWriter> Open(const QString& logPath, QString* error);

    LogWriter(LogWriter&& other) noexcept;
    LogWriter& operator=(LogWriter&& other) noexcept;
    ~LogWriter();

    void BeginBlock(const QString& dirPath, const QDateTime& when);
    /// One attempted rename; `failure` is empty when it succeeded.
    void AddPair(const QString& oldPath, const QString& newName, const QString& failure);
    /// Writes the block with its end line and closes the log. Returns the failure text, empty on
    /// success.
    QString EndBlock();

private:
    explicit LogWriter(int fd) : fd_(fd) {}
    int fd_ = -1;
    QByteArray block_;
};
