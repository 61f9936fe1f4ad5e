// The rename log: one plain-text file per user, UTF-8, lines ending in CR LF, appended to by every
// logged rename. A line that ends in LF alone (the log was saved by an editor) reads the same. A
// block is a header "<DIR> DATE TIME", one line "OLD >> NEW" per attempted rename (a failed one
// carries " *" and the failure text behind it) and an end line "|". Names are written as they stand
// unless they hold a character the format reserves ("%", "<",
// ">", "*", "|", CR, LF) or a byte that is not UTF-8; those are written as "%" and two hex digits,
// so every name reads back exactly and "<" only ever starts a header.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "platform/append_file.h"

/// $XDG_DATA_HOME/Quorvel/quorvel.log (default ~/.local/share/Quorvel/quorvel.log).
QString LogFilePath();

/// A name or path as the log writes it, and back.
QString EscapeLogName(const QString& name);
QString UnescapeLogName(const QString& text);

/// A pair line of a block, its names unescaped: "FROM >> TO", with " *FAILURE" behind when the
/// rename failed (a name never holds "*": it is escaped).
struct LogPairLine {
    QString from;  // the path relative to the block's directory
    QString to;    // the new name part
    bool failed = false;
};

/// Nothing when the line holds no " >> ".
std::optional<LogPairLine> ParsePairLine(QStringView line);

/// "<" + escaped dirPath + "> " + the locale's short date + " " + its long time.
QString BlockHeader(const QString& dirPath, const QDateTime& when);

/// The text between the first "<" and the first ">" after it; empty when there is none.
QString HeaderDirectory(const QString& header);

/// Where the line of a log's text that holds position `from` ends: the index of its line end (LF,
/// or the CR of CR LF), or -1 when no line end follows. `next` (when given) gets the start of the
/// next line.
qsizetype LogLineEnd(QStringView logText, qsizetype from, qsizetype* next = nullptr);

/// The header lines of a log's text, in order: every "<" up to the next line end (an empty entry
/// when none follows).
QStringList UndoHeaders(const QString& logText);

/// The whole log, read by every reader of it. Nothing when the log does not exist (`error` then
/// stays empty) or cannot be read (`error` holds why, see LogUnreadableText).
std::optional<QByteArray> ReadLog(const QString& logPath, QString* error);

/// "The rename log LOG cannot be read: ERROR."
QString LogUnreadableText(const QString& logPath, const QString& error);

/// The header lines of the log in file order (every "<" up to the next line end). Nothing when the
/// log does not exist; `error` (when given) then stays empty, and holds the failure text when the
/// log exists but cannot be read.
std::optional<QStringList> LoadUndoList(const QString& logPath, QString* error = nullptr);

/// Empties the log: afterwards it holds one empty line. Returns the failure text, empty on success.
/// Waits for a writer of another program as LogWriter::Open does.
QString ClearLog(const QString& logPath, const std::function<bool()>& keepWaiting = {});

/// Writes one block to the log, holding the log's lock from Open to EndBlock so that no other
/// writer's lines come between. Each line goes to the system as it is written: a pair is in the
/// log before its rename is attempted (BeginPair), and its outcome after (EndPair), so a program
/// killed at any moment leaves a log from which every rename can be undone. A completed block is
/// byte for byte the header, the pair lines and "|", each ending in CR LF.
class LogWriter {
  public:
    /// Opens and locks the log for appending. While another program holds the lock,
    /// `keepWaiting` is called about ten times a second; false gives up ("operation canceled").
    /// Nothing, with `error` set, when the log cannot be opened.
    static std::optional<LogWriter> Open(const QString& logPath, QString* error,
                                         const std::function<bool()>& keepWaiting = {});

    /// Each returns the failure text of the write, empty on success; after a failed write the
    /// writer writes nothing more.
    QString BeginBlock(const QString& dirPath, const QDateTime& when);
    QString BeginPair(const QString& oldPath, const QString& newName);
    QString EndPair(const QString& failure);  // `failure` empty: the rename succeeded
    /// Writes the end line, flushes the log to disk and closes it.
    QString EndBlock();

  private:
    LogWriter() = default;
    QString Write(const QByteArray& bytes);  // `bytes` after a pending line end
    QString Send(const QByteArray& bytes);   // `bytes` as they are

    platform::AppendFile file_;
    bool pendingLineEnd_ = false;  // a successful pair's line end, sent with the next write
    QByteArray line_;
    QString error_;
};
