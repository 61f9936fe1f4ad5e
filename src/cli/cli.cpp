/*
 * Runs the command-line program. It parses the arguments, resolves the directory and any selection
 * into a Context, and hands that Context to the named command, whose batch goes through RunBatch
 * with TerminalFrontEnd in place of the window. All output is built as bytes in OutputLines, with
 * control characters escaped as %XX by ShownText, and then written by WriteBytes. Preview pairs
 * and changes go to standard output; questions, errors and messages go to standard error. StatusOf
 * turns a run's outcome and the front end's record of confirmation into the exit status, and
 * Report prints a CommandError and returns its status.
 */
#include "cli/cli.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <iostream>
#include <string>

#include "cli/command_line.h"
#include "platform/dir_listing.h"
#include "platform/file_names.h"

namespace cli {

using namespace Qt::Literals::StringLiterals;

namespace {

// The first part of the program's help. PrintHelp and PrintCommandHelp translate it through Tr at
// the time of printing, so QT_TRANSLATE_NOOP only marks it for translation here.
const char kUsageHead[] = QT_TRANSLATE_NOOP(
    "cli",
    "Usage: quorvel-cli [OPTIONS] COMMAND [ARGUMENTS]\n"
    "\n"
    "Renames the files (or directories) of a directory in one batch. Every batch shows its\n"
    "preview first (OLD >> NEW, one pair a line), renames nothing that exists already, and is\n"
    "written to the rename log, from which it can be undone ('quorvel-cli undo list').\n"
    "\n");

// The run options, which every command takes.
const char kRunOptions[] = QT_TRANSLATE_NOOP(
    "cli",
    "Which entries:\n"
    "  -C, --dir DIR       work in DIR (default: the current directory)\n"
    "  -m, --mask MASK     only files matching MASK; * is any run of characters, ? one\n"
    "                      character, case is ignored (default: *.*, every file)\n"
    "  -r, --subdirs       include the entries of every subdirectory\n"
    "  -D, --dir-mode      rename directories instead of files\n"
    "  -s, --select NAME   only the entry NAME of DIR; repeat for more (no subdirectories)\n"
    "      --companions    with each file, the files beside it that share its stem (IMG_1.CR2,\n"
    "                      IMG_1.xmp and IMG_1.JPG.xmp with IMG_1.JPG): named once with it and\n"
    "                      renamed with it, whole or not at all\n"
    "\n"
    "How:\n"
    "  -n, --dry-run       print the preview and change nothing\n"
    "  -y, --yes           rename (or change) without asking\n"
    "      --no-log        write nothing to the rename log (the batch cannot be undone)\n"
    "      --separator SEP the separator of artist and title (default: \" - \")\n"
    "  -h, --help          show this help\n"
    "      --version       show the version\n"
    "\n"
    "Without --yes or --dry-run the preview is printed and \"Continue? [y/N]\" is asked on a\n"
    "terminal; without a terminal nothing is renamed. So it is for tag-write, attributes and\n"
    "set-time, which print each entry's change as \"ENTRY: CHANGE\" (and cannot be undone).\n");

// Printed at the end of both the program's help and each command's help.
const char kExitStatus[] = QT_TRANSLATE_NOOP(
    "cli",
    "Exit status: 0 done (also when nothing needed doing), 1 done but some entries failed or\n"
    "a directory could not be read, 2 a usage or input error (nothing changed), 3 not confirmed\n"
    "(nothing changed).\n");

const char kExamples[] =
    QT_TRANSLATE_NOOP("cli",
                      "Examples:\n"
                      "  quorvel-cli -C ~/Music -m '*.mp3' --dry-run remove-spaces\n"
                      "  quorvel-cli -C ~/Music -m '*.mp3' --yes remove-spaces\n"
                      "  quorvel-cli undo list\n"
                      "  quorvel-cli undo 3\n");

// Concatenates the command families in this fixed order. Each family function is called once and
// its commands are moved out. The help lists commands in this same order.
std::vector<Command> AllCommands() {
    std::vector<Command> all;
    for (auto family : {RenameCommands, TransformCommands, ManualCommands, CsvCommands, Mp3Commands,
                        PatternCommands, PresetCommands, FilePropsCommands, LogCommands}) {
        for (auto& c : family()) all.push_back(std::move(c));
    }
    return all;
}

// A command's synopsis as the help shows it: a translation may break a long one into lines, the
// lines after the first indented under it.
QString SynopsisLines(const QString& synopsis) {
    // Indents every line after the first by four spaces, so that "a\nb" becomes "a\n    b" and the
    // later lines sit under the two-space synopsis line of PrintHelp.
    return QString(synopsis).replace(QLatin1Char('\n'), QLatin1String("\n    "));
}

// The help of the whole program: what it does, the run options, every command, the exit status.
void PrintHelp(const std::vector<Command>& commands) {
    // Each command gets two lines: its synopsis indented by two spaces, then its summary indented
    // by six.
    QString text =
        Tr(kUsageHead) + Tr(kRunOptions) + QLatin1Char('\n') + Tr("Commands:") + QLatin1Char('\n');
    for (const Command& c : commands) {
        text += QLatin1String("  ") + SynopsisLines(c.synopsis) + QLatin1Char('\n');
        text += QLatin1String("      ") + c.summary + QLatin1Char('\n');
    }
    text += QLatin1Char('\n') + Tr(kExitStatus) + QLatin1Char('\n') + Tr(kExamples);
    OutputLines().Text(text, TextForm::Own).ToOut();
}

// The help of one command ("quorvel-cli pattern --help"): its line and summary as the program's
// help gives them, the run options it takes, the exit status.
void PrintCommandHelp(const Command& command) {
    const QString text =
        Tr("Usage: quorvel-cli [OPTIONS] %1").arg(SynopsisLines(command.synopsis)) +
        QLatin1String("\n      ") + command.summary + QLatin1String("\n\n") + Tr(kRunOptions) +
        QLatin1Char('\n') + Tr(kExitStatus);
    OutputLines().Text(text, TextForm::Own).ToOut();
}

// Flushes after every write, so that standard output and standard error appear on a shared
// terminal in the order they were written.
void WriteBytes(FILE* stream, const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

// C0 controls and DEL: one byte each, escaped as that byte.
bool IsControl(char16_t c) {
    // Covers 0x00 to 0x1F and 0x7F. A newline, 0x0A, is one of them and shows as "%0A".
    return c < 0x20 || c == 0x7F;
}

// C1 controls (U+0080 to U+009F; U+009B starts a terminal's escape sequence as ESC "[" does):
// escaped as their two bytes in UTF-8, 0xC2 and the character's own code.
bool IsC1Control(char16_t c) {
    return c >= 0x80 && c <= 0x9F;
}

bool IsHexDigit(char16_t c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// "%" and the two hexadecimal digits of the byte `c` (a control character's code below 0x100).
template <typename Text, typename Char>
void AppendEscaped(Text& out, char16_t c) {
    // Example: the byte 0x9B gives the high digit (0x9B >> 4) & 0xF = 9 and the low digit 0xB, so
    // it is written as "%9B".
    static const char kDigits[] = "0123456789ABCDEF";
    out += Char('%');
    out += Char(kDigits[(c >> 4) & 0xF]);
    out += Char(kDigits[c & 0xF]);
}

}  // namespace

QString ShownText(const QString& text, TextForm form) {
    const bool plain = form == TextForm::Plain;
    // In the Plain form a literal "%" is also escaped when two hex digits follow it. Otherwise a
    // text such as "%41" would read as an escape. It becomes "%2541": the "%" turns into "%25" and
    // the "41" is copied unchanged.
    const auto needsEscape = [&text, plain](qsizetype i) {
        const char16_t c = text.at(i).unicode();
        return IsControl(c) || IsC1Control(c) ||
               (plain && c == '%' && i + 2 < text.size() && IsHexDigit(text.at(i + 1).unicode()) &&
                IsHexDigit(text.at(i + 2).unicode()));
    };
    qsizetype first = 0;
    while (first < text.size() && !needsEscape(first)) ++first;
    if (first == text.size()) return text;
    QString out = text.left(first);
    out.reserve(text.size() + 8);
    for (qsizetype i = first; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        // A C1 control takes two escapes, matching its two UTF-8 bytes. U+009B becomes "%C2%9B",
        // the same form PrintLogBytes gives that sequence found in raw bytes.
        if (IsC1Control(c)) {
            AppendEscaped<QString, QLatin1Char>(out, 0xC2);
            AppendEscaped<QString, QLatin1Char>(out, c);
        } else if (needsEscape(i)) {
            AppendEscaped<QString, QLatin1Char>(out, c);
        } else {
            out += text.at(i);
        }
    }
    return out;
}

OutputLines& OutputLines::Line(const QString& text) {
    platform::AppendEncodedName(bytes_, ShownText(text));
    bytes_ += '\n';
    return *this;
}

OutputLines& OutputLines::PairLine(const QString& oldPath, const QString& newName) {
    // As Line(oldPath + " >> " + newName): no escape reaches across the " >> ".
    platform::AppendEncodedName(bytes_, ShownText(oldPath));
    bytes_ += " >> ";
    platform::AppendEncodedName(bytes_, ShownText(newName));
    bytes_ += '\n';
    return *this;
}

void OutputLines::FlushOutPart() {
    // Writes only once at least 1 MiB (1 << 20 bytes) has built up. ConfirmPreview calls this
    // after each pair, so a huge preview does not sit whole in memory. Whatever is left is written
    // by ToOut.
    if (bytes_.size() < (1 << 20)) return;
    WriteBytes(stdout, bytes_);
    bytes_.resize(0);
}

OutputLines& OutputLines::Row(const QStringList& columns, TextForm form) {
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (i > 0) bytes_ += '\t';
        // Columns are joined by tabs. A tab inside a column is a control character and is escaped
        // to "%09", so the column boundaries stay unambiguous.
        bytes_ += platform::EncodeName(ShownText(columns[i], form));
    }
    bytes_ += '\n';
    return *this;
}

OutputLines& OutputLines::Text(const QString& text, TextForm form) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    // A trailing newline does not add an empty last line. "a\nb\n" splits into three parts but
    // prints two lines, while an empty text prints one empty line.
    const qsizetype count = text.endsWith(QLatin1Char('\n')) ? lines.size() - 1 : lines.size();
    for (qsizetype i = 0; i < count; ++i) {
        platform::AppendEncodedName(bytes_, ShownText(lines[i], form));
        bytes_ += '\n';
    }
    return *this;
}

// Writes no newline, so the answer typed to AskToContinue's question follows on the same line.
OutputLines& OutputLines::Unended(const QString& text) {
    bytes_ += platform::EncodeName(ShownText(text));
    return *this;
}

void OutputLines::ToOut() const {
    WriteBytes(stdout, bytes_);
}

void OutputLines::ToError() const {
    WriteBytes(stderr, bytes_);
}

void PrintError(const QString& line) {
    OutputLines().Line(line).ToError();
}
void PrintMessage(const QString& text) {
    OutputLines().Text(text).ToError();
}

// Bytes from the rename log are written without decoding. Newlines and "\r\n" pairs are kept as
// they are. A lone "\r", a tab and the other C0 controls become %XX, and a 0xC2 byte followed by a
// C1 code becomes two escapes. All other bytes, including the rest of UTF-8, pass through
// unchanged.
void PrintLogBytes(const QByteArray& bytes) {
    QByteArray out;
    out.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char16_t c = uchar(bytes[i]);
        const bool lineEnd =
            c == '\n' || (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n');
        const bool c1 =
            c == 0xC2 && i + 1 < bytes.size() && IsC1Control(char16_t(uchar(bytes[i + 1])));
        if (c1) {
            AppendEscaped<QByteArray, char>(out, c);
            // The ++i consumes the C1 code byte, so the loop does not see it a second time.
            AppendEscaped<QByteArray, char>(out, uchar(bytes[++i]));
        } else if (IsControl(c) && !lineEnd) {
            AppendEscaped<QByteArray, char>(out, c);
        } else {
            out += char(c);
        }
    }
    WriteBytes(stdout, out);
}

Answer AskToContinue(const QString& question) {
    // Without a terminal on standard input nothing is read, and the caller decides what to say.
    if (!::isatty(STDIN_FILENO)) return Answer::NoTerminal;
    OutputLines().Unended(Tr("%1 Continue? [y/N] ").arg(question)).ToError();
    std::string answer;
    std::getline(std::cin, answer);
    // The reply is trimmed and lower-cased, so "Y" and " yes " are accepted. An empty reply,
    // meaning plain Enter, is No, matching the capital N in "[y/N]".
    const QString reply = QString::fromStdString(answer).trimmed().toLower();
    QStringList yes{QStringLiteral("y"), QStringLiteral("yes")};
    // English y and yes are always accepted. The translated words are added to them and split on
    // spaces, with empty pieces dropped.
    yes += Tr("y yes",
              "the answers that mean yes to \"Continue? [y/N]\", in lower case, separated "
              "by spaces; y and yes are taken in every language")
               .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return yes.contains(reply) ? Answer::Yes : Answer::No;
}

QString Tr(const char* text, const char* disambiguation, qsizetype n) {
    return QCoreApplication::translate("cli", text, disambiguation, int(n));
}

CommandError UsageError(const QString& text) {
    return {platform::Failure::OfText(text), kUsage};
}

CommandError CommandFailure(const QString& text) {
    return {platform::Failure::OfText(text), kFailed};
}

// A usage error is printed with the program's name in front and a hint toward --help after it. Any
// other error is printed as its text alone. Both go to standard error, and the error's own status
// is returned unchanged.
int Report(const CommandError& error) {
    OutputLines lines;
    if (error.status == kUsage) {
        lines.Line(u"quorvel-cli: %1"_s.arg(error.failure.Text()))
            .Line(Tr("Try 'quorvel-cli --help' for more."));
    } else {
        lines.Line(error.failure.Text());
    }
    lines.ToError();
    return error.status;
}

bool TerminalFrontEnd::ConfirmPreview(const PreviewRequest& request) {
    // Every pair, no cap: a script reads the whole plan from standard output.
    OutputLines pairs;
    // Each pair goes to standard output as it is formatted, flushing each full megabyte. The list
    // is not shortened, even for a large batch.
    for (const RenamePair& pair : request.pairs)
        pairs.PairLine(pair.oldPath, pair.newName).FlushOutPart();
    pairs.ToOut();
    // The targets that get no pair and the pairs the plan knows will fail, before the question
    // (with --yes the run lists them as it goes).
    if (confirm_ != Confirm::Yes) {
        OutputLines failing;
        for (const UnnamedTarget& target : request.unnamed)
            failing.Line(target.target + QLatin1String(" *") + target.reason);
        for (const PairFailure& failure : request.failures) {
            const RenamePair& pair = request.pairs[size_t(failure.pair)];
            failing.Line(pair.oldPath + QLatin1String(" >> ") + pair.newName + QLatin1String(" *") +
                         failure.reason);
        }
        failing.ToError();
    }
    // Unnamed targets count as failures. For example, 10 pairs, 2 unnamed targets and 3 failing
    // pairs give failing = 5 and renamed = 10 + 2 - 5 = 7, so the caption reads "7 will be
    // renamed, 5 will fail". willFail_ lets a dry run's exit status report the failures too.
    const qsizetype failing = qsizetype(request.failures.size() + request.unnamed.size());
    willFail_ = failing > 0;
    QString question = request.caption;
    if (failing > 0) {
        const qsizetype renamed =
            qsizetype(request.pairs.size() + request.unnamed.size()) - failing;
        question += cli::Tr(": %1, %2", "the question's counts: N will be renamed, N will fail")
                        .arg(cli::Tr("%n will be renamed", nullptr, renamed),
                             cli::Tr("%n will fail", nullptr, failing));
    }
    return Confirmed(question, cli::Tr("Not confirmed: standard input is not a terminal (use --yes "
                                       "to rename, --dry-run to only look)."));
}

bool TerminalFrontEnd::ConfirmChanges(const ChangesRequest& request) {
    // Every change, as the preview gives every pair.
    OutputLines lines;
    for (const TargetChange& change : request.changes)
        lines.Line(change.target + QLatin1String(": ") + change.change);
    lines.ToOut();
    return Confirmed(request.caption,
                     cli::Tr("Not confirmed: standard input is not a terminal (use --yes to "
                             "change them, --dry-run to only look)."));
}

bool TerminalFrontEnd::Confirmed(const QString& caption, const QString& noTerminal) {
    // --yes confirms without asking. --dry-run declines without setting notConfirmed_, so StatusOf
    // treats a dry run as done rather than as not confirmed.
    switch (confirm_) {
        case Confirm::Yes:
            return true;
        case Confirm::DryRun:
            return false;
        case Confirm::Ask:
            break;
    }
    switch (AskToContinue(caption + QLatin1Char('.'))) {
        case Answer::Yes:
            return true;
        // Without a terminal the user is told how to go on, and the run counts as not confirmed.
        case Answer::NoTerminal:
            PrintError(noTerminal);
            break;
        case Answer::No:
            break;
    }
    // Set for a No answer and for a missing terminal alike. StatusOf reads it through
    // notConfirmed() to return kNotConfirmed.
    notConfirmed_ = true;
    return false;
}

void TerminalFrontEnd::ShowMessage(MessageIcon, const QString& text) {
    // progress_.Clear() runs before each message and error line this front end prints.
    progress_.Clear();
    PrintMessage(text);
}

void TerminalFrontEnd::AppendErrorLine(const QString& line) {
    progress_.Clear();
    OutputLines().Line(line).ToError();
}

bool TerminalFrontEnd::ReportProgress(qsizetype done, qsizetype total) {
    return progress_.Report(done, total);
}

// %n takes the batch size and %1 the count already done. For example, with 120 entries of which 40
// are done, the text reads "40 of 120 entries done". The sentence about undoing appears only when
// the batch was logged.
void TerminalFrontEnd::SayStopped(Logging logging) {
    // The count in the text is the batch's size; the entries done come in as %1.
    const QString text =
        logging == Logging::On
            ? cli::Tr(
                  "Stopped by Ctrl+C: %1 of %n entries done. The batch is in the rename log "
                  "and can be undone ('quorvel-cli undo list').",
                  nullptr, progress_.total())
            : cli::Tr("Stopped by Ctrl+C: %1 of %n entries done.", nullptr, progress_.total());
    ShowMessage(MessageIcon::Exclamation, text.arg(progress_.done()));
}

bool TerminalFrontEnd::WaitingForLog() {
    progress_.Clear();
    // The wait is announced once per front end, however often the engine asks. Returning true
    // keeps the engine waiting.
    if (!saidWaiting_) {
        PrintError(
            cli::Tr("Waiting for another Quorvel to finish writing the rename log... "
                    "(Ctrl+C gives up)"));
        saidWaiting_ = true;
    }
    return true;
}

int StatusOf(PerFileStatus status, qsizetype failed, TerminalFrontEnd& frontEnd) {
    switch (status) {
        // A declined per-file change gives kNotConfirmed. A dry run, which sets no flag, gives
        // kDone.
        case PerFileStatus::Cancelled:
            return frontEnd.notConfirmed() ? kNotConfirmed : kDone;
        case PerFileStatus::Stopped:
            // Per-file changes are never logged, so the stop message leaves out undo.
            frontEnd.SayStopped(Logging::Off);
            return kFailed;
        case PerFileStatus::Done:
            break;
    }
    return failed > 0 ? kFailed : kDone;
}

int StatusOf(const RunResult& result, const TerminalFrontEnd& frontEnd) {
    switch (result.status) {
        case RunStatus::Cancelled:
            if (frontEnd.notConfirmed()) return kNotConfirmed;
            // This case is reached by a dry run and by a declined question. A dry run reports
            // kFailed when its preview already showed entries that will fail.
            return frontEnd.dryRunWillFail() ? kFailed : kDone;
        case RunStatus::LogFailed:
        case RunStatus::Stopped:
            return kFailed;
        default:
            // Any other status is done only when no entry failed and the log was written without
            // error.
            return result.failed > 0 || result.logError ? kFailed : kDone;
    }
}

platform::Result<CollectedTargets, CommandError> CollectContextTargets(const Context& context,
                                                                       Listing listing,
                                                                       bool* unread) {
    // With a selection the targets are exactly the entries chosen, already checked and put in list
    // order by RunCommandLine. No directory is read, so unread is not touched on this path.
    if (!context.selected.isEmpty()) return CollectedTargets{context.selected, {}};
    std::vector<UnreadDirectory> failures;
    CollectedTargets targets = CollectTargets(context.dirPath, context.query, listing, &failures);
    for (const UnreadDirectory& failure : failures) {
        // A failure with an empty path is the directory itself, and the whole command fails. A
        // failure in a subdirectory is printed, the collected targets are kept, and *unread is
        // set. unread must therefore point to a bool.
        if (failure.path.isEmpty())
            return CommandFailure(UnreadDirectoryMessage(context.dirPath, failure.failure));
        PrintError(UnreadDirectoryLine(failure));
        *unread = true;
    }
    return targets;
}

CommandStatus RunRename(const Context& context, const NameTransform& transform) {
    return RunNaming(context, NamerOf(transform));
}

CommandStatus RunNaming(const Context& context, const BatchNamer& namer) {
    // This is refused before anything is collected or printed, so a usage error leaves everything
    // unchanged.
    if (context.companions == Companions::On && context.query.kind == TargetKind::Directories)
        return UsageError(Tr("--companions goes with files, not with --dir-mode"));
    TerminalFrontEnd frontEnd(context.confirm);
    bool unread = false;
    platform::Result<CollectedTargets, CommandError> collected =
        CollectContextTargets(context, Listing::Keep, &unread);
    if (!collected) return collected.failure();
    RenameJob job = MakeBatchJob(context.dirPath, std::move(*collected), namer, context.logging,
                                 context.query, context.log);
    job.companions = context.companions;
    const RunResult result = RunBatch(std::move(job), frontEnd);
    // The stop message depends on the logging choice, since only a logged batch can be undone.
    if (result.status == RunStatus::Stopped) frontEnd.SayStopped(context.logging);
    return WithUnread(StatusOf(result, frontEnd), unread);
}

CommandError NoArguments(const QString& command, const QString& word) {
    return UsageError(Tr("%1 takes no arguments, got '%2'").arg(command, word));
}

namespace {

// The command the line names, run in its directory.
CommandStatus RunCommandLine(const std::vector<Command>& commands, const QStringList& args) {
    // Help and version are answered before the directory is checked, so they work with any --dir.
    const platform::Result<CommandLine, CommandError> parsed = ParseCommandLine(args, commands);
    if (!parsed) return parsed.failure();
    const CommandLine& line = *parsed;
    switch (line.shortcut) {
        case Shortcut::Help:
            if (line.command)
                PrintCommandHelp(*line.command);
            else
                PrintHelp(commands);
            return kDone;
        case Shortcut::Version:
            OutputLines().Line(QStringLiteral("Quorvel " QUORVEL_VERSION)).ToOut();  // notr
            return kDone;
        case Shortcut::None:
            break;
    }
    Context context = line.context;
    const QString& dir = line.dir;
    if (dir.isEmpty()) return UsageError(Tr("the directory name is empty"));
    // A relative DIR is resolved against the process's working directory and cleaned of "." and
    // ".." parts before being checked.
    const QString absolute = QDir::cleanPath(QDir::current().absoluteFilePath(dir));
    if (!platform::IsDirectory(absolute)) return UsageError(Tr("%1: no such directory").arg(dir));
    context.dirPath = CurrentDirPath(absolute);

    if (!context.selected.isEmpty()) {
        // As in the window, a selection names entries of the file list and walks no subdirectory.
        context.query.walk = SubdirWalk::CurrentOnly;
        const platform::Result<QStringList> entries = ListEntries(context.dirPath, context.query);
        if (!entries)
            return CommandFailure(UnreadDirectoryMessage(context.dirPath, entries.failure()));
        const QStringList& listed = *entries;
        // Every selected name must appear in the listing of DIR itself, taken with the mask or
        // directory mode. One missing name ends the command with a usage error before anything
        // changes.
        for (const QString& chosen : context.selected) {
            if (!listed.contains(chosen)) {
                return UsageError(context.query.kind == TargetKind::Directories
                                      ? Tr("'%1' is not in the list of %2 (directories)")
                                            .arg(chosen, context.dirPath)
                                      : Tr("'%1' is not in the list of %2 (mask %3)")
                                            .arg(chosen, context.dirPath, context.query.mask));
            }
        }
        QStringList ordered;
        // The selection is rebuilt in listing order, which also drops repeated names. For example,
        // selected [b, a, b] with listing [a, b, c] becomes [a, b].
        for (const QString& entry : listed)
            if (context.selected.contains(entry)) ordered.append(entry);
        context.selected = ordered;
    }
    return line.command->run(context, line.args);
}

}  // namespace

int Main(const QStringList& args) {
    const CommandStatus status = RunCommandLine(AllCommands(), args);
    // A successful command returns its own status. A failure is printed by Report, which supplies
    // the exit status.
    return status ? *status : Report(status.failure());
}

}  // namespace cli
