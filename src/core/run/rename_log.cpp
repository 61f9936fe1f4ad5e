/*
 * Implements the rename log's text format in both directions: escaping names and building headers
 * to write, and cutting a log read whole into blocks, lines and pairs to read. RenameLog reads the
 * file and opens a LogWriter, which appends one block under the file's lock: BeginBlock, then
 * pairs either one at a time or written ahead, then EndBlock. The writer holds back a successful
 * pair's line end so that it goes out with the next write. After its first failed write it writes
 * nothing more and returns that failure.
 */
#include "core/run/rename_log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <cerrno>
#include <utility>

#include "platform/file_io.h"
#include "platform/file_names.h"
#include "platform/sys_error.h"

namespace {

class RenameLogTexts {
    Q_DECLARE_TR_FUNCTIONS(RenameLog)
};

const QLatin1String kCrLf("\r\n");

// The characters the format gives a meaning of its own: '%' starts an escape, '<' and '>' frame a
// header, '*' marks a failure, '|' is the end line, CR and LF end a line.
bool IsReserved(QChar c) {
    switch (c.unicode()) {
        case '%':
        case '<':
        case '>':
        case '*':
        case '|':
        case '\r':
        case '\n':
            return true;
        default:
            return false;
    }
}

// The value of one hex digit of either case, or -1 when c is none, which UnescapeLogName takes as
// a literal '%'.
int HexValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    return -1;
}

// Free text in the log (dates, failure texts) never holds what the reader takes for a header,
// an end line or a line break.
QString WithoutHeaderMarks(QString text) {
    for (const char c : {'<', '>', '|', '\r', '\n'}) text.remove(QLatin1Char(c));
    return text;
}

}  // namespace

// The path sits under the system's writable generic data location; nothing is created here
// (RenameLog::Create makes the file and its directory).
QString LogFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Quorvel/quorvel.log");
}

QString EscapeLogName(const QString& name) {
    // A first pass finds whether anything needs escaping, so that a plain name is returned as it
    // is and no new string is built.
    bool plain = true;
    for (const QChar c : name) {
        if (IsReserved(c) || c.isSurrogate()) {
            plain = false;
            break;
        }
    }
    if (plain) return name;
    QString out;
    out.reserve(name.size() + 8);
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        // A surrogate with its partner is one character and is kept; only a surrogate standing
        // alone is escaped.
        if (c.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            out += c;
            out += name.at(++i);
        } else if (IsReserved(c) || c.isSurrogate()) {
            // A lone surrogate stands for a byte that is not UTF-8 (see file_names.h).
            const QByteArray bytes = c.isSurrogate() ? platform::EncodeName(QString(c))
                                                     : QByteArray(1, char(c.unicode()));
            // Each byte becomes '%' and two upper-case hex digits: '<' gives %3C and '%' gives
            // %25.
            for (const char b : bytes)
                out += QLatin1Char('%') + QString::asprintf("%02X", unsigned(uchar(b)));
        } else {
            out += c;
        }
    }
    return out;
}

QString UnescapeLogName(const QString& text) {
    // Without a '%', nothing was escaped.
    if (!text.contains(QLatin1Char('%'))) return text;
    QByteArray bytes;
    bytes.reserve(text.size());
    qsizetype runStart = 0;
    // The bound keeps both hex digits inside the text; a '%' among the last two characters stays
    // in the final run and stands for itself.
    for (qsizetype i = 0; i + 2 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('%')) continue;
        const int hi = HexValue(text.at(i + 1));
        const int lo = HexValue(text.at(i + 2));
        if (hi < 0 || lo < 0) continue;  // a lone "%" of a hand-edited log stands for itself
        // The plain text before the escape is encoded with EncodeName and the escaped byte is
        // added raw, so that all the bytes are decoded together once at the end.
        bytes += platform::EncodeName(text.mid(runStart, i - runStart));
        bytes += char(hi * 16 + lo);
        // Skips both digits; the next plain run starts after them. For "a%3Cb": run "a", byte
        // 0x3C, then the run "b" from index 4.
        i += 2;
        runStart = i + 1;
    }
    bytes += platform::EncodeName(text.mid(runStart));
    return platform::DecodeName(bytes);
}

std::optional<LogPairLine> ParsePairLine(QByteArrayView line) {
    // The marks are ASCII, and no byte of a longer UTF-8 sequence is: the line is cut where its
    // text would be.
    static const QByteArrayView mark(" >> ");
    // Names hold no '>' (it is escaped), so the first " >> " is the separator.
    const qsizetype at = line.indexOf(mark);
    if (at < 0) return std::nullopt;
    QByteArrayView to = line.sliced(at + mark.size());
    const qsizetype star = to.indexOf('*');
    // A '*' before the mark, as in a line that starts with kNotMadeMark, also counts as failed,
    // since no escaped name holds '*'.
    const bool failed = star >= 0 || line.first(at).contains('*');
    // The new name ends at the '*', less the space of " *": "a >> b *file exists" gives "b".
    if (star >= 0) to = to.first(star).chopped(to.first(star).endsWith(' ') ? 1 : 0);
    return LogPairLine{UnescapeLogName(QString::fromUtf8(line.first(at))),
                       UnescapeLogName(QString::fromUtf8(to)), failed};
}

QString BlockHeader(const QString& dirPath, const QDateTime& when) {
    const QLocale locale = QLocale::system();
    // The directory is escaped, so a '>' in its path cannot close the header early; the locale's
    // date and time are stripped of marks.
    return QLatin1Char('<') + EscapeLogName(dirPath) + QLatin1String("> ") +
           WithoutHeaderMarks(locale.toString(when.date(), QLocale::ShortFormat)) +
           QLatin1Char(' ') + WithoutHeaderMarks(locale.toString(when.time(), QLocale::LongFormat));
}

// The result is still escaped as the log writes it: "<a%3Cb> ..." gives "a%3Cb".
QString HeaderDirectory(const QString& header) {
    const qsizetype open = header.indexOf(QLatin1Char('<'));
    if (open < 0) return {};
    const qsizetype close = header.indexOf(QLatin1Char('>'), open + 1);
    if (close < 0) return {};
    return header.mid(open + 1, close - open - 1);
}

namespace {

// Where the line of `text` that holds position `from` ends: the index of its line end (LF, or the
// CR of CR LF), or -1 when no line end follows. `next` (when given) gets the start of the next
// line.
qsizetype LogLineEnd(QByteArrayView text, qsizetype from, qsizetype* next = nullptr) {
    const qsizetype lf = text.indexOf('\n', from);
    if (next) *next = lf < 0 ? text.size() : lf + 1;
    if (lf < 0) return -1;
    // For "ab\r\nc" from 0: lf is 3, next is 4 and the CR at 2 is returned. The check lf > from
    // keeps an LF at `from` from looking back before the line.
    return lf > from && text.at(lf - 1) == '\r' ? lf - 1 : lf;
}

}  // namespace

std::optional<QByteArrayView> LogLines::Next() {
    // Empty lines are skipped, such as the one line a cleared log holds, so no empty line is ever
    // returned.
    while (!rest_.isEmpty()) {
        const qsizetype lf = rest_.indexOf('\n');
        QByteArrayView line = lf < 0 ? rest_ : rest_.first(lf);
        rest_ = lf < 0 ? QByteArrayView() : rest_.sliced(lf + 1);
        if (line.endsWith('\r')) line.chop(1);
        if (!line.isEmpty()) return line;
    }
    return std::nullopt;
}

QString LoggedBlock::header() const {
    // Empty when the text stops inside the header line.
    return lineEnd_ < 0
               ? QString()
               : QString::fromUtf8(QByteArrayView(text_).sliced(start_, lineEnd_ - start_));
}

bool LoggedBlock::HeaderStartsWith(const QString& header) const {
    const qsizetype end = lineEnd_ < 0 ? text_.size() : lineEnd_;
    return QString::fromUtf8(QByteArrayView(text_).sliced(start_, end - start_))
        .startsWith(header, Qt::CaseInsensitive);
}

LogLines LoggedBlock::Lines() const {
    return LogLines(QByteArrayView(text_).sliced(bodyStart_, bodyEnd_ - bodyStart_));
}

std::vector<LoggedBlock> ParseLogBlocks(QByteArray text) {
    // Bytes that are not UTF-8 become U+FFFD here, once, so that any line or name cut from the
    // text reads as it would from the whole text read at once.
    if (!QByteArrayView(text).isValidUtf8()) text = QString::fromUtf8(text).toUtf8();
    std::vector<LoggedBlock> blocks;
    const QByteArrayView view(text);
    // Every '<' in the text starts a block: names escape it and free text has it removed, so the
    // log itself writes none other.
    for (qsizetype at = view.indexOf('<'); at >= 0; at = view.indexOf('<', at + 1)) {
        LoggedBlock block;
        // The QByteArray is implicitly shared, so every block refers to one buffer and the log is
        // in memory once.
        block.text_ = text;
        block.start_ = at;
        // bodyStart_ is set after the header line; with no line end it is the text size, and the
        // block's body is empty.
        block.lineEnd_ = LogLineEnd(view, at, &block.bodyStart_);
        const qsizetype nextHeader = view.indexOf('<', block.bodyStart_);
        const qsizetype limit = nextHeader < 0 ? view.size() : nextHeader;
        // The '|' is sought only up to the next header, so a block whose writer was killed is cut
        // at the next '<' and marked incomplete.
        const qsizetype bar = view.sliced(block.bodyStart_, limit - block.bodyStart_).indexOf('|');
        block.complete_ = bar >= 0;
        block.bodyEnd_ = bar >= 0 ? block.bodyStart_ + bar : limit;
        blocks.push_back(std::move(block));
    }
    return blocks;
}

const LoggedBlock* FindLoggedBlock(const std::vector<LoggedBlock>& blocks, qsizetype index,
                                   const QString& header) {
    // An empty header would match every block through startsWith, so it matches none.
    if (header.isEmpty()) return nullptr;
    // The block at the listed index is tried first; every block is searched, from the first, only
    // when that block's header no longer matches.
    if (index >= 0 && index < qsizetype(blocks.size()) &&
        blocks[size_t(index)].HeaderStartsWith(header))
        return &blocks[size_t(index)];
    for (const LoggedBlock& block : blocks)
        if (block.HeaderStartsWith(header)) return &block;
    return nullptr;
}

QStringList BlockHeaders(const std::vector<LoggedBlock>& blocks) {
    QStringList headers;
    headers.reserve(qsizetype(blocks.size()));
    for (const LoggedBlock& block : blocks) headers.append(block.header());
    return headers;
}

RenameLog::RenameLog() : path_(LogFilePath()) {}

RenameLog::RenameLog(QString path) : path_(std::move(path)) {}

platform::Result<std::optional<QByteArray>> RenameLog::Read() const {
    platform::Result<QByteArray> bytes = platform::ReadWholeFile(path_);
    if (bytes) return std::optional<QByteArray>(std::move(*bytes));
    // A missing log is no failure: it reads as nothing, unlike any other read error.
    if (bytes.failure().error() == ENOENT) return std::optional<QByteArray>();
    return bytes.failure();
}

platform::Result<std::optional<std::vector<LoggedBlock>>> RenameLog::ReadBlocks() const {
    platform::Result<std::optional<QByteArray>> bytes = Read();
    if (!bytes) return bytes.failure();
    if (!*bytes) return std::optional<std::vector<LoggedBlock>>();
    return std::optional<std::vector<LoggedBlock>>(ParseLogBlocks(std::move(**bytes)));
}

platform::Result<std::optional<QStringList>> RenameLog::ReadHeaders() const {
    const platform::Result<std::optional<std::vector<LoggedBlock>>> blocks = ReadBlocks();
    if (!blocks) return blocks.failure();
    if (!*blocks) return std::optional<QStringList>();
    return std::optional<QStringList>(BlockHeaders(**blocks));
}

QString RenameLog::UnreadableText(const platform::Failure& failure) const {
    return RenameLogTexts::tr("The rename log %1 cannot be read: %2.").arg(path_, failure.Text());
}

platform::Failure RenameLog::Create() const {
    const platform::Failure failure = platform::CreateIfMissing(path_);
    // Only the errno of the failure is kept, worded by SystemErrorText.
    return failure ? platform::Failure::OfText(platform::SystemErrorText(failure.error()))
                   : platform::Failure();
}

platform::Failure RenameLog::Clear(const std::function<bool()>& keepWaiting) const {
    // The file is rewritten under its lock to one CR LF, which ParseLogBlocks reads as no blocks.
    return platform::RewriteLocked(path_, "\r\n", keepWaiting);
}

platform::Result<LogWriter> RenameLog::OpenWriter(const std::function<bool()>& keepWaiting) const {
    LogWriter writer;
    // Only RenameLog may build a writer; it is returned only when the file opened.
    if (platform::Failure failure = writer.file_.Open(path_, keepWaiting)) return failure;
    return writer;
}

platform::Failure LogWriter::Write(const QByteArray& bytes) {
    // A pending line end from the last successful pair goes before the bytes, joined in line_, so
    // both leave in one write.
    if (!pendingLineEnd_) return Send(bytes);
    line_.resize(0);
    line_ += "\r\n";
    line_ += bytes;
    return Send(line_);
}

platform::Failure LogWriter::Send(const QByteArray& bytes) {
    // The first failure sticks: every later Send returns it without writing. Only a successful
    // write clears the pending line end.
    if (error_) return error_;
    if (platform::Failure failure = file_.Write(bytes)) {
        error_ = std::move(failure);
        return error_;
    }
    pendingLineEnd_ = false;
    return {};
}

platform::Failure LogWriter::BeginBlock(const QString& dirPath, const QDateTime& when) {
    QByteArray bytes;
    // A block cut short by a killed program may have left its last line unfinished.
    const QByteArray tail = file_.Tail(2);
    // Two bytes show whether the file ends in a line end; an empty file needs none. The header
    // always ends in CR LF, so the first pair starts a line of its own.
    if (!tail.isEmpty() && !tail.endsWith('\n')) bytes += "\r\n";
    bytes += (BlockHeader(dirPath, when) + kCrLf).toUtf8();
    return Write(bytes);
}

namespace {

// Appends `name` as the log writes it: plain ASCII as it is, anything else through EscapeLogName.
void AppendLogName(QByteArray& line, const QString& name) {
    // The name is copied byte for byte into space grown up front; at the first non-ASCII or
    // reserved character the copy is dropped and the whole name goes through EscapeLogName and
    // toUtf8 instead.
    const qsizetype at = line.size();
    line.resize(at + name.size());
    char* p = line.data() + at;
    for (const QChar c : name) {
        if (c.unicode() >= 0x80 || IsReserved(c)) {
            line.truncate(at);
            line += EscapeLogName(name).toUtf8();
            return;
        }
        *p++ = char(c.unicode());
    }
}

}  // namespace

void LogWriter::AppendPairLine(const QString& oldPath, const QString& newName) {
    AppendLogName(line_, oldPath);
    line_ += " >> ";
    AppendLogName(line_, newName);
}

platform::Failure LogWriter::BeginPair(const QString& oldPath, const QString& newName) {
    if (error_) return error_;
    // A pair's line reuses the buffer of the one before.
    line_.resize(0);
    // A pending line end of the pair before goes out in the same write as this line; this pair's
    // own line end waits for EndPair.
    if (pendingLineEnd_) line_ += "\r\n";
    AppendPairLine(oldPath, newName);
    // Clears a lone rename left from SendAhead, so that Outcome does not take this pair for it.
    sentOne_ = false;
    return Send(line_);
}

void LogWriter::AddAhead(const QString& oldPath, const QString& newName,
                         const platform::Failure& failure) {
    line_.resize(0);
    AppendPairLine(oldPath, newName);
    // A pair given a failure is written with its failure text and is not counted among the renames
    // to attempt; every line added is complete with its CR LF.
    if (failure) {
        line_ += (QLatin1String(" *") + WithoutHeaderMarks(failure.Text())).toUtf8();
    } else {
        ++aheadRenames_;
    }
    line_ += "\r\n";
    ahead_ += line_;
    ++aheadLines_;
}

platform::Failure LogWriter::SendAhead() {
    // One line that is a rename to attempt is sent without its CR LF, so its outcome is written by
    // EndPair on the same line: "a >> b", then " *file exists" when it fails.
    const bool one = aheadLines_ == 1 && aheadRenames_ == 1;
    // Counts and buffer are reset before any write, so a send that fails leaves nothing queued.
    aheadLines_ = aheadRenames_ = 0;
    sentOne_ = false;
    line_.resize(0);
    if (pendingLineEnd_) line_ += "\r\n";
    // A lone rename: its line as BeginPair writes it, its outcome as EndPair's.
    line_ += one ? QByteArrayView(ahead_).chopped(2) : QByteArrayView(ahead_);
    ahead_.resize(0);
    // After an earlier failure nothing is sent, yet the lines added are still dropped.
    if (error_) return error_;
    const platform::Failure error = Send(line_);
    // Only a lone rename that reached the file lets Outcome and Made finish its line.
    sentOne_ = one && !error;
    return error;
}

platform::Failure LogWriter::Outcome(const QString& oldPath, const QString& newName,
                                     const platform::Failure& failure) {
    if (sentOne_) return EndPair(failure);
    // A made rename written ahead needs no line; after a failed write every outcome returns that
    // failure.
    if (error_ || !failure) return error_;
    line_.resize(0);
    if (pendingLineEnd_) line_ += "\r\n";
    // A failed rename written ahead gets a line of its own: "* a >> b *file exists" followed by CR
    // LF.
    line_ += kNotMadeMark;
    AppendPairLine(oldPath, newName);
    line_ += (QLatin1String(" *") + WithoutHeaderMarks(failure.Text()) + kCrLf).toUtf8();
    return Send(line_);
}

platform::Failure LogWriter::EndPair(const platform::Failure& failure) {
    sentOne_ = false;
    if (error_) return error_;
    if (!failure) {
        pendingLineEnd_ = true;  // cheaper with the next line; a lone line end needs no hurry
        return {};
    }
    // The failure text follows on the pair's line as " *TEXT" and CR LF, its marks removed so it
    // can neither end the line nor open a header.
    return Write((QLatin1String(" *") + WithoutHeaderMarks(failure.Text()) + kCrLf).toUtf8());
}

platform::Failure LogWriter::EndBlock() {
    // The end line goes after any pending line end; a failure of it is kept in error_, which is
    // returned.
    Write("|\r\n");
    platform::Failure closed = file_.Close();
    // The file is closed even after a failed write, but a close failure is kept only when no write
    // failed before, so the first failure is the one returned.
    if (!error_ && closed) error_ = std::move(closed);
    return error_;
}
