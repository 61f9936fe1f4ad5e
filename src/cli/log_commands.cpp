/*
 * Implements the "undo" and "log" commands over the rename log held in the context. They list its
 * operations, undo one by its number, print the log's path or bytes, and clear it after
 * confirmation. Each read of the log is a failure when the log cannot be read and an empty
 * optional when there is none, and each command treats an empty optional as zero operations. An
 * operation's number is its 1-based position in the order ReadBlocks gives, and "undo N" reads the
 * log again to find it.
 */
#include "cli/cli.h"
#include "core/run/rename_log.h"
#include "core/run/undo.h"

namespace cli {

using namespace Qt::Literals::StringLiterals;

namespace {

// One line per operation: its number, its header and how many entries it renamed.
CommandStatus UndoList(const RenameLog& log) {
    const platform::Result<std::optional<std::vector<LoggedBlock>>> read = log.ReadBlocks();
    if (!read) return CommandFailure(log.UnreadableText(read.failure()));
    const std::optional<std::vector<LoggedBlock>>& blocks = *read;
    // With no log, nothing is printed and the command still succeeds.
    if (!blocks) return kDone;
    OutputLines lines;
    for (size_t i = 0; i < blocks->size(); ++i) {
        const LoggedBlock& block = (*blocks)[i];
        // Numbers start at 1 so that they match the n - 1 index used by UndoNumber.
        lines.Row({QString::number(i + 1), block.header(), QString::number(RenamedCount(block))},
                  TextForm::Log);
    }
    lines.ToOut();
    return kDone;
}

CommandStatus UndoNumber(const Context& context, const QString& number) {
    bool ok = false;
    // ok is false for "2x" or an empty word. The range test below then rejects n outside 1 to
    // count.
    const qsizetype n = number.toLongLong(&ok);
    platform::Result<std::optional<std::vector<LoggedBlock>>> read = context.log.ReadBlocks();
    if (!read) return CommandFailure(context.log.UnreadableText(read.failure()));
    std::optional<std::vector<LoggedBlock>>& blocks = *read;
    const qsizetype count = blocks ? qsizetype(blocks->size()) : 0;
    // With 3 operations, both "4" and "0" give the message naming 1 to 3. With no log, count is 0
    // and the message says the log holds none.
    if (!ok || n < 1 || n > count) {
        return UsageError(count == 0 ? Tr("the rename log holds no operation")
                                     : Tr("'%1' is not an operation number (1 to %2, see "
                                          "'quorvel-cli undo list')")
                                           .arg(number, QString::number(count)));
    }
    // The chosen block is moved out, and the vector is dropped right away so that only that block
    // stays in memory during the undo.
    LoggedBlock block = std::move((*blocks)[size_t(n - 1)]);
    blocks.reset();  // the undo holds its own block only
    TerminalFrontEnd frontEnd(context.confirm);
    const RunResult result =
        UndoLoggedBlock(std::move(block), context.log, context.logging, frontEnd);
    // NothingToDo skips StatusOf: it is a success unless some entry failed.
    if (result.status == RunStatus::NothingToDo) return result.failed > 0 ? kFailed : kDone;
    if (result.status == RunStatus::Stopped) frontEnd.SayStopped(context.logging);
    return StatusOf(result, frontEnd);
}

// Every undo goes with the log, so it is cleared only when the user says so, as a rename is made.
CommandStatus ClearLogCommand(const RenameLog& log, Confirm confirm) {
    const platform::Result<std::optional<std::vector<LoggedBlock>>> read = log.ReadBlocks();
    if (!read) return CommandFailure(log.UnreadableText(read.failure()));
    const std::optional<std::vector<LoggedBlock>>& blocks = *read;
    // A missing log counts as zero operations in the question and the dry-run message.
    const qsizetype operations = blocks ? qsizetype(blocks->size()) : 0;
    const QString question =
        Tr("Clear the rename log (%n operation(s) can no longer be undone).", nullptr, operations);
    // Yes clears at once. DryRun only reports the count. Ask clears only on an explicit yes, and
    // when standard input is not a terminal it explains --yes.
    switch (confirm) {
        case Confirm::Yes:
            break;
        case Confirm::DryRun:
            PrintError(Tr("The rename log holds %n operation(s); nothing was cleared (--dry-run).",
                          nullptr, operations));
            return kDone;
        case Confirm::Ask:
            switch (AskToContinue(question)) {
                case Answer::Yes:
                    break;
                case Answer::NoTerminal:
                    PrintError(
                        Tr("Not confirmed: standard input is not a terminal (use --yes to clear "
                           "the rename log)."));
                    return kNotConfirmed;
                case Answer::No:
                    return kNotConfirmed;
            }
            break;
    }
    // The question is already settled here, so this front end serves only the wait callback passed
    // to Clear.
    TerminalFrontEnd frontEnd(Confirm::Yes);
    const platform::Failure cleared = log.Clear([&frontEnd] { return frontEnd.WaitingForLog(); });
    // A Failure tests false when nothing failed, so this branch is the success.
    if (!cleared) return kDone;
    return CommandFailure(
        Tr("The rename log %1 cannot be cleared: %2.").arg(log.path(), cleared.Text()));
}

CommandStatus Log(const Context& context, const QStringList& args) {
    // value(0) gives an empty string when no word is given, and the size test then refuses that.
    const QString what = args.value(0);
    if (args.size() != 1) return UsageError(Tr("log takes one of: path, show, clear"));
    if (what == QLatin1String("path")) {
        OutputLines().Line(context.log.path()).ToOut();
        return kDone;
    }
    if (what == QLatin1String("show")) {
        const platform::Result<std::optional<QByteArray>> bytes = context.log.Read();
        if (!bytes) return CommandFailure(context.log.UnreadableText(bytes.failure()));
        // When there is no log, nothing is printed.
        if (*bytes) PrintLogBytes(**bytes);
        return kDone;
    }
    if (what == QLatin1String("clear")) return ClearLogCommand(context.log, context.confirm);
    return UsageError(Tr("log takes one of: path, show, clear; got '%1'").arg(what));
}

}  // namespace

std::vector<Command> LogCommands() {
    return {
        {.name = QStringLiteral("undo"),
         .synopsis = u"undo list | undo N"_s,
         .summary =
             Tr("list the logged operations, oldest first: number, header and how many entries\n"
                "      it renamed, separated by tabs; or undo operation N of that list"),
         .options = {},
         .arguments = Arguments::Allowed,
         .run = [](const Context& context, const CommandArgs& args) -> CommandStatus {
             // Arguments::Allowed makes "list" and the number plain words. "-1" passes too,
             // because it does not start with "--", and UndoNumber then rejects it because n < 1.
             const QStringList& words = args.words;
             if (words.size() == 1 && words[0] == QLatin1String("list"))
                 return UndoList(context.log);
             if (words.size() == 1) return UndoNumber(context, words[0]);
             return UsageError(Tr("undo takes 'list' or an operation number"));
         }},
        {.name = QStringLiteral("log"),
         .synopsis = u"log path | log show | log clear"_s,
         .summary = Tr("where the rename log is; print it; empty it (asked first, as a rename is:\n"
                       "      --yes clears without asking)"),
         .options = {},
         .arguments = Arguments::Allowed,
         .run = [](const Context& context,
                   const CommandArgs& args) { return Log(context, args.words); }},
    };
}

}  // namespace cli
