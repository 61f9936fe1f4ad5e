#include "cli/cli.h"
#include "core/run/rename_log.h"
#include "core/run/undo.h"

namespace cli {
namespace {

// One line per operation: its number, its header and how many entries it renamed.
int UndoList() {
    QString error;
    const std::optional<QByteArray> bytes = ReadLog(LogFilePath(), &error);
    if (!error.isEmpty()) {
        PrintError(LogUnreadableText(LogFilePath(), error));
        return kFailed;
    }
    if (!bytes) return kDone;
    const QString text = QString::fromUtf8(*bytes);
    const QStringList headers = UndoHeaders(text);
    const QList<qsizetype> counts = RenamedCounts(text);
    OutputLines lines;
    for (qsizetype i = 0; i < headers.size(); ++i)
        lines.Row({QString::number(i + 1), headers[i], QString::number(counts[i])}, TextForm::Log);
    lines.ToOut();
    return kDone;
}

int UndoNumber(const Context& context, const QString& number) {
    bool ok = false;
    const qsizetype n = number.toLongLong(&ok);
    QString error;
    const auto headers = LoadUndoList(LogFilePath(), &error);
    if (!error.isEmpty()) {
        PrintError(LogUnreadableText(LogFilePath(), error));
        return kFailed;
    }
    const qsizetype count = headers ? headers->size() : 0;
    if (!ok || n < 1 || n > count) {
        return UsageError(count == 0 ? QStringLiteral("the rename log holds no operation")
                                     : QStringLiteral("'%1' is not an operation number "
                                                      "(1 to %2, see 'quorvel-cli undo list')")
                                           .arg(number)
                                           .arg(count));
    }
    TerminalFrontEnd frontEnd(context.confirm);
    const RunResult result =
        RunUndo({n - 1, headers->at(n - 1), context.logging, QString()}, frontEnd);
    if (result.status == RunStatus::NothingToDo) return result.failed > 0 ? kFailed : kDone;
    if (result.status == RunStatus::Stopped) frontEnd.SayStopped(context.logging);
    return StatusOf(result, frontEnd);
}

// Every undo goes with the log, so it is cleared only when the user says so, as a rename is made.
int ClearLogCommand(Confirm confirm) {
    QString error;
    const std::optional<QByteArray> bytes = ReadLog(LogFilePath(), &error);
    if (!error.isEmpty()) {
        PrintError(LogUnreadableText(LogFilePath(), error));
        return kFailed;
    }
    const qsizetype operations = bytes ? UndoHeaders(QString::fromUtf8(*bytes)).size() : 0;
    const QString question =
        QStringLiteral("Clear the rename log (%1 operation(s) can no longer be undone).")
            .arg(operations);
    switch (confirm) {
        case Confirm::Yes:
            break;
        case Confirm::DryRun:
            PrintError(QStringLiteral("The rename log holds %1 operation(s); nothing was cleared "
                                      "(--dry-run).")
                           .arg(operations));
            return kDone;
        case Confirm::Ask:
            switch (AskToContinue(question)) {
                case Answer::Yes:
                    break;
                case Answer::NoTerminal:
                    PrintError(QStringLiteral(
                        "Not confirmed: standard input is not a terminal (use --yes to clear "
                        "the rename log)."));
                    return kNotConfirmed;
                case Answer::No:
                    return kNotConfirmed;
            }
            break;
    }
    TerminalFrontEnd frontEnd(Confirm::Yes);
    error = ClearLog(LogFilePath(), [&frontEnd] { return frontEnd.WaitingForLog(); });
    if (error.isEmpty()) return kDone;
    PrintError(
        QStringLiteral("The rename log %1 cannot be cleared: %2.").arg(LogFilePath(), error));
    return kFailed;
}

int Log(const Context& context, const QStringList& args) {
    const QString what = args.value(0);
    if (args.size() != 1) return UsageError(QStringLiteral("log takes one of: path, show, clear"));
    if (what == QLatin1String("path")) {
        OutputLines().Line(LogFilePath()).ToOut();
        return kDone;
    }
    if (what == QLatin1String("show")) {
        QString error;
        const std::optional<QByteArray> bytes = ReadLog(LogFilePath(), &error);
        if (!error.isEmpty()) {
            PrintError(LogUnreadableText(LogFilePath(), error));
            return kFailed;
        }
        if (bytes) PrintLogBytes(*bytes);
        return kDone;
    }
    if (what == QLatin1String("clear")) return ClearLogCommand(context.confirm);
    return UsageError(QStringLiteral("log takes one of: path, show, clear; got '%1'").arg(what));
}

}  // namespace

std::vector<Command> LogCommands() {
    return {
        {.name = QStringLiteral("undo"),
         .synopsis = QStringLiteral("undo list | undo N"),
         .summary = QStringLiteral(
             "list the logged operations, oldest first: number, header and how many entries\n"
             "      it renamed, separated by tabs; or undo operation N of that list"),
         .options = {},
         .arguments = Arguments::Allowed,
         .run =
             [](const Context& context, const CommandArgs& args) {
                 const QStringList& words = args.words;
                 if (words.size() == 1 && words[0] == QLatin1String("list")) return UndoList();
                 if (words.size() == 1) return UndoNumber(context, words[0]);
                 return UsageError(QStringLiteral("undo takes 'list' or an operation number"));
             }},
        {.name = QStringLiteral("log"),
         .synopsis = QStringLiteral("log path | log show | log clear"),
         .summary = QStringLiteral(
             "where the rename log is; print it; empty it (asked first, as a rename is:\n"
             "      --yes clears without asking)"),
         .options = {},
         .arguments = Arguments::Allowed,
         .run = [](const Context& context,
                   const CommandArgs& args) { return Log(context, args.words); }},
    };
}

}  // namespace cli
