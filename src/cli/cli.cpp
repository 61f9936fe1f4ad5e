#include "cli/cli.h"

#include <unistd.h>

#include <QDir>
#include <cstdio>
#include <iostream>
#include <string>

#include "cli/command_line.h"
#include "platform/dir_listing.h"
#include "platform/file_names.h"

namespace cli {
namespace {

const char kUsageHead[] =
    "Usage: quorvel-cli [OPTIONS] COMMAND [ARGUMENTS]\n"
    "\n"
    "Renames the files (or directories) of a directory in one batch. Every batch shows its\n"
    "preview first (OLD >> NEW, one pair a line), renames nothing that exists already, and is\n"
    "written to the rename log, from which it can be undone ('quorvel-cli undo list').\n"
    "\n"
    "Which entries:\n"
    "  -C, --dir DIR       work in DIR (default: the current directory)\n"
    "  -m, --mask MASK     only files matching MASK; * is any run of characters, ? one\n"
    "                      character, case is ignored (default: *.*, every file)\n"
    "  -r, --subdirs       include the entries of every subdirectory\n"
    "  -D, --dir-mode      rename directories instead of files\n"
    "  -s, --select NAME   only the entry NAME of DIR; repeat for more (no subdirectories)\n"
    "\n"
    "How:\n"
    "  -n, --dry-run       print the preview and change nothing\n"
    "  -y, --yes           rename without asking\n"
    "      --no-log        write nothing to the rename log (the batch cannot be undone)\n"
    "      --separator SEP the separator of artist and title (default: \" - \")\n"
    "  -h, --help          show this help\n"
    "      --version       show the version\n"
    "\n"
    "Without --yes or --dry-run the preview is printed and \"Continue? [y/N]\" is asked on a\n"
    "terminal; without a terminal nothing is renamed.\n"
    "\n"
    "Commands:\n";

const char kUsageTail[] =
    "\n"
    "Exit status: 0 done (also when nothing needed doing), 1 done but some entries failed,\n"
    "2 a usage or input error (nothing changed), 3 not confirmed (nothing changed).\n"
    "\n"
    "Examples:\n"
    "  quorvel-cli -C ~/Music -m '*.mp3' --dry-run remove-spaces\n"
    "  quorvel-cli -C ~/Music -m '*.mp3' --yes remove-spaces\n"
    "  quorvel-cli undo list\n"
    "  quorvel-cli undo 3\n";

std::vector<Command> AllCommands() {
    std::vector<Command> all;
    for (auto family : {RenameCommands, TransformCommands, ManualCommands, Mp3Commands,
                        PatternCommands, FilePropsCommands, LogCommands}) {
        for (auto& c : family()) all.push_back(std::move(c));
    }
    return all;
}

void PrintHelp(const std::vector<Command>& commands) {
    QString text = QString::fromLatin1(kUsageHead);
    for (const Command& c : commands) {
        text += QLatin1String("  ") + c.synopsis + QLatin1Char('\n');
        text += QLatin1String("      ") + c.summary + QLatin1Char('\n');
    }
    text += QString::fromLatin1(kUsageTail);
    PrintOut(text);
}

void WriteBytes(FILE* stream, const QString& text) {
    const QByteArray bytes = platform::EncodeName(text);
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

}  // namespace

void PrintError(const QString& text) {
    WriteBytes(stderr, text + QLatin1Char('\n'));
}
void PrintOut(const QString& text) {
    WriteBytes(stdout, text);
}

int UsageError(const QString& text) {
    PrintError(QStringLiteral("quorvel-cli: %1\nTry 'quorvel-cli --help' for more.").arg(text));
    return kUsage;
}

bool TerminalFrontEnd::ConfirmPreview(const PreviewRequest& request) {
    // Every pair, no cap: a script reads the whole plan from standard output.
    QString text;
    for (const RenamePair& pair : request.pairs)
        text += pair.oldPath + QLatin1String(" >> ") + pair.newName + QLatin1Char('\n');
    PrintOut(text);
    // The pairs the plan knows will fail, before the question (with --yes the run lists them
    // as it goes).
    QString failing;
    for (const PairFailure& failure :
         confirm_ == Confirm::Yes ? std::vector<PairFailure>{} : request.failures) {
        const RenamePair& pair = request.pairs[size_t(failure.pair)];
        failing += pair.oldPath + QLatin1String(" >> ") + pair.newName + QLatin1String(" *") +
                   failure.reason + QLatin1Char('\n');
    }
    WriteBytes(stderr, failing);
    willFail_ = !request.failures.empty();
    switch (confirm_) {
        case Confirm::Yes:
            return true;
        case Confirm::DryRun:
            return false;
        case Confirm::Ask:
            break;
    }
    if (!::isatty(STDIN_FILENO)) {
        PrintError(
            QStringLiteral("Not confirmed: standard input is not a terminal "
                           "(use --yes to rename, --dry-run to only look)."));
        notConfirmed_ = true;
        return false;
    }
    WriteBytes(stderr, QStringLiteral("%1. Continue? [y/N] ").arg(request.caption));
    std::string answer;
    std::getline(std::cin, answer);
    const QString reply = QString::fromStdString(answer).trimmed().toLower();
    if (reply == QLatin1String("y") || reply == QLatin1String("yes")) return true;
    notConfirmed_ = true;
    return false;
}

void TerminalFrontEnd::ShowMessage(MessageIcon, const QString& text) {
    progress_.Clear();
    PrintError(text);
}

void TerminalFrontEnd::AppendErrorLine(const QString& line) {
    progress_.Clear();
    PrintError(line);
}

bool TerminalFrontEnd::ReportProgress(qsizetype done, qsizetype total) {
    return progress_.Report(done, total);
}

void TerminalFrontEnd::SayStopped(Logging logging) {
    QString text = QStringLiteral("Stopped by Ctrl+C: %1 of %2 entries done.")
                       .arg(progress_.done())
                       .arg(progress_.total());
    if (logging == Logging::On) {
        text += QStringLiteral(
            " The batch is in the rename log and can be undone ('quorvel-cli undo list').");
    }
    ShowMessage(MessageIcon::Exclamation, text);
}

bool TerminalFrontEnd::WaitingForLog() {
    progress_.Clear();
    if (!saidWaiting_) {
        PrintError(
            QStringLiteral("Waiting for another Quorvel to finish writing the rename "
                           "log... (Ctrl+C gives up)"));
        saidWaiting_ = true;
    }
    return true;
}

int StatusOf(const RunResult& result, const TerminalFrontEnd& frontEnd) {
    switch (result.status) {
        case RunStatus::Cancelled:
            if (frontEnd.notConfirmed()) return kNotConfirmed;
            return frontEnd.dryRunWillFail() ? kFailed : kDone;
        case RunStatus::LogFailed:
        case RunStatus::Stopped:
            return kFailed;
        default:
            return result.failed > 0 || !result.logError.isEmpty() ? kFailed : kDone;
    }
}

QStringList CollectContextTargets(const Context& context, platform::ListedNames* listed) {
    if (!context.selected.isEmpty()) return context.selected;
    return CollectTargets(context.dirPath, context.query, listed);
}

int RunRename(const Context& context, const NameTransform& transform, NothingToDo nothingToDo) {
    return RunNaming(
        context,
        [&transform](const QStringList&) {
            return BatchNaming{transform, {}};
        },
        nothingToDo);
}

int RunNaming(const Context& context, const BatchNamer& namer, NothingToDo nothingToDo) {
    TerminalFrontEnd frontEnd(context.confirm);
    BatchRequest request;
    request.dirPath = context.dirPath;
    request.targets = CollectContextTargets(context, &request.listed);
    BatchNaming naming = namer(request.targets);
    request.transform = std::move(naming.transform);
    request.failure = std::move(naming.failure);
    request.logging = context.logging;
    request.nothingToDo = nothingToDo;
    request.order = RenameOrderFor(context.query);
    const RunResult result = RunBatch(request, frontEnd);
    if (result.status == RunStatus::Stopped) frontEnd.SayStopped(context.logging);
    return StatusOf(result, frontEnd);
}

int NoArguments(const QString& command, const QString& word) {
    return UsageError(QStringLiteral("%1 takes no arguments, got '%2'").arg(command, word));
}

int Main(const QStringList& args) {
    const std::vector<Command> commands = AllCommands();
    const auto parsed = ParseCommandLine(args, commands);
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    if (const Shortcut* shortcut = std::get_if<Shortcut>(&parsed)) {
        if (*shortcut == Shortcut::Help)
            PrintHelp(commands);
        else
            PrintOut(QStringLiteral("Quorvel " QUORVEL_VERSION "\n"));
        return kDone;
    }
    const CommandLine& line = std::get<CommandLine>(parsed);
    Context context = line.context;
    const QString& dir = line.dir;
    if (dir.isEmpty()) return UsageError(QStringLiteral("the directory name is empty"));
    const QString absolute = QDir::cleanPath(QDir::current().absoluteFilePath(dir));
    if (!platform::IsDirectory(absolute))
        return UsageError(QStringLiteral("%1: no such directory").arg(dir));
    context.dirPath = CurrentDirPath(absolute);

    if (!context.selected.isEmpty()) {
        // As in the window, a selection names entries of the file list and walks no subdirectory.
        context.query.walk = SubdirWalk::CurrentOnly;
        const QStringList listed = ListEntries(context.dirPath, context.query);
        for (const QString& chosen : context.selected) {
            if (!listed.contains(chosen)) {
                return UsageError(QStringLiteral("'%1' is not in the list of %2 (%3)")
                                      .arg(chosen, context.dirPath,
                                           context.query.kind == TargetKind::Directories
                                               ? QStringLiteral("directories")
                                               : QStringLiteral("mask ") + context.query.mask));
            }
        }
        QStringList ordered;
        for (const QString& entry : listed)
            if (context.selected.contains(entry)) ordered.append(entry);
        context.selected = ordered;
    }
    return line.command->run(context, line.args);
}

}  // namespace cli
