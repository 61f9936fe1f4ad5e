// The rename log: one plain-text file per user, UTF-8, lines ending in CR LF, appended to by every
// logged rename. A line that ends in LF alone (the log was saved by an editor) reads the same. A
// block is a header "<DIR> DATE TIME", one line "OLD >> NEW" per attempted rename (a failed one
// carries " *" and the failure text behind it) and an end line "|". Names are written as they stand
// unless they hold a character the format reserves ("%", "<",
// ">", "*", "|", CR, LF) or a byte that is not UTF-8; those are written as "%" and two hex digits,
// so every name reads back exactly and "<" only ever starts a header. `RenameLog` is the log as one
// object: every reader, writer and the clearing go through it.
//
// Renames written ahead: several pair lines may be written before any of them is attempted. Each
// was made unless a later line "* OLD >> NEW *FAILURE" says it was not (failed, or not attempted):
// such a line names the last pair line before it with those names that no such line has named.
// No pair line starts with "* " (a name's "*" is escaped); a reader that does not know these lines
// skips them as failed pairs. A block without an end line may end in renames that were logged but
// never attempted (see ReadUndoBlock in undo.h).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "platform/append_file.h"
#include "platform/failure.h"

/// $XDG_DATA_HOME/Quorvel/quorvel.log (default ~/.local/share/Quorvel/quorvel.log).
QString LogFilePath();

/// A name or path as the log writes it, and back.
QString EscapeLogName(const QString& name);
QString UnescapeLogName(const QString& text);

/// The start of a line that tells a rename written ahead was not made.
inline constexpr char kNotMadeMark[] = "* ";

/// A pair line of a block, its names unescaped: "FROM >> TO", with " *FAILURE" behind when the
/// rename failed (a name never holds "*": it is escaped).
struct LogPairLine {
    QString from;  // the path relative to the block's directory
    QString to;    // the new name part
    bool failed = false;
};

/// `line` as the log holds it (UTF-8). Nothing when the line holds no " >> ".
std::optional<LogPairLine> ParsePairLine(QByteArrayView line);

/// "<" + escaped dirPath + "> " + the locale's short date + " " + its long time.
QString BlockHeader(const QString& dirPath, const QDateTime& when);

/// The text between the first "<" and the first ">" after it; empty when there is none.
QString HeaderDirectory(const QString& header);

/// Writes one block to the log, holding the log's lock from RenameLog::OpenWriter to EndBlock so
/// that no other writer's lines come between. Each write goes to the system at once, and every
/// rename is in the log before it is attempted: one by one (BeginPair, then EndPair), or ahead of
/// a chunk of renames in one write (AddAhead, SendAhead, then Outcome for each), so a program
/// killed at any moment leaves a log from which every rename can be undone. A completed block is
/// byte for byte the header, the pair lines and "|", each ending in CR LF.
class LogWriter {
  public:
    /// Each returns what kept the write from being made, if anything; after a failed write the
    /// writer writes nothing more.
    platform::Failure BeginBlock(const QString& dirPath, const QDateTime& when);
    platform::Failure BeginPair(const QString& oldPath, const QString& newName);
    /// The outcome of the rename begun last: its failure, or none when it was made.
    platform::Failure EndPair(const platform::Failure& failure);

    /// Adds a rename to write ahead of its attempt; with a failure, a pair that is not attempted.
    void AddAhead(const QString& oldPath, const QString& newName,
                  const platform::Failure& failure = {});
    /// Writes the renames added since the last SendAhead, in one write; a lone rename as BeginPair
    /// does.
    platform::Failure SendAhead();
    /// The outcome of a rename written ahead: its failure (also when it was not attempted after
    /// all), or none when it was made. Only a failure is written.
    platform::Failure Outcome(const QString& oldPath, const QString& newName,
                              const platform::Failure& failure);
    /// Outcome for a rename that was made: nothing to write but a lone rename's line end.
    platform::Failure Made() { return sentOne_ ? EndPair({}) : error_; }

    /// Writes the end line, flushes the log to disk and closes it.
    platform::Failure EndBlock();

  private:
    friend class RenameLog;
    LogWriter() = default;
    platform::Failure Write(const QByteArray& bytes);  // `bytes` after a pending line end
    platform::Failure Send(const QByteArray& bytes);   // `bytes` as they are
    void AppendPairLine(const QString& oldPath, const QString& newName);  // to line_

    platform::AppendFile file_;
    bool pendingLineEnd_ = false;  // a successful pair's line end, sent with the next write
    QByteArray line_;
    QByteArray ahead_;            // the lines added ahead, each ending in CR LF
    qsizetype aheadLines_ = 0;    // lines in ahead_
    qsizetype aheadRenames_ = 0;  // renames to attempt among them
    bool sentOne_ = false;        // the last SendAhead wrote a lone rename, as BeginPair does
    platform::Failure error_;
};

/// The non-empty lines of a piece of the log, without their line ends (LF, or CR LF), one at a
/// time; the views share the text they are read from.
class LogLines {
  public:
    explicit LogLines(QByteArrayView text) : rest_(text) {}
    /// The next line; nothing after the last.
    std::optional<QByteArrayView> Next();
    /// No fewer than the lines left.
    qsizetype Bound() const { return rest_.count('\n') + 1; }

  private:
    QByteArrayView rest_;
};

/// One block of a log's text: its header line, and the lines after it up to its end line "|",
/// or, when the end line is missing (its writer was killed), up to the next header or the end of
/// the text. Every "<" starts a block. A block shares the text it was read from, held as the file
/// holds it (UTF-8), so that a log is in memory once and as small as on disk.
class LoggedBlock {
  public:
    /// The header line without its line end; empty when no line end follows its "<".
    QString header() const;
    /// Whether the header line starts with `header`, compared without regard to case.
    bool HeaderStartsWith(const QString& header) const;
    /// Whether the end line closes the block.
    bool complete() const { return complete_; }
    /// The block's lines between header and end. They live as long as the block.
    LogLines Lines() const;

  private:
    friend std::vector<LoggedBlock> ParseLogBlocks(QByteArray logText);

    QByteArray text_;          // UTF-8 throughout: bytes that are not are read as U+FFFD
    qsizetype start_ = 0;      // the "<"
    qsizetype lineEnd_ = -1;   // the header line's end (its LF, or the CR of CR LF); -1: none
    qsizetype bodyStart_ = 0;  // after the header line
    qsizetype bodyEnd_ = 0;    // the end line's "|", the next "<" or the end of the text
    bool complete_ = false;
};

/// The blocks of a log's text (as the file holds it), in file order.
std::vector<LoggedBlock> ParseLogBlocks(QByteArray logText);

/// The block of the `index`-th entry of the undo list, whose header was `header`. When that block
/// no longer has that header (the log changed), the first block whose header does, compared
/// without regard to case, is taken. Nothing when no block has it or `header` is empty.
const LoggedBlock* FindLoggedBlock(const std::vector<LoggedBlock>& blocks, qsizetype index,
                                   const QString& header);

/// The header lines of the blocks, in order: the undo list.
QStringList BlockHeaders(const std::vector<LoggedBlock>& blocks);

/// The rename log a run reads and writes: one file, its path fixed when the object is made.
class RenameLog {
  public:
    /// The per-user log, at LogFilePath().
    RenameLog();
    explicit RenameLog(QString path);

    const QString& path() const { return path_; }

    /// The whole file, in one read: nothing when it does not exist, the failure when it cannot
    /// be read (see UnreadableText).
    platform::Result<std::optional<QByteArray>> Read() const;
    /// The blocks of the log, from one read, as for Read.
    platform::Result<std::optional<std::vector<LoggedBlock>>> ReadBlocks() const;
    /// The header lines of the log in file order (the undo list), as for Read.
    platform::Result<std::optional<QStringList>> ReadHeaders() const;

    /// "The rename log LOG cannot be read: ERROR."
    QString UnreadableText(const platform::Failure& failure) const;

    /// Creates the log, empty, with its directory, when it does not exist; an existing log is
    /// left as it is. The failure is worded as the system words it ("Permission denied").
    platform::Failure Create() const;

    /// Empties the log: afterwards it holds one empty line. Waits for a writer of another program
    /// as OpenWriter does.
    platform::Failure Clear(const std::function<bool()>& keepWaiting = {}) const;

    /// Opens and locks the log for appending a block. While another program holds the lock,
    /// `keepWaiting` is called about ten times a second; false gives up ("operation canceled").
    platform::Result<LogWriter> OpenWriter(const std::function<bool()>& keepWaiting = {}) const;

  private:
    QString path_;
};
