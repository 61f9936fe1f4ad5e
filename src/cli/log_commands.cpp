#include "cli/cli.h"
#include "core/run/rename_log.h"
#include "core/run/undo.h"

namespace cli {
namespace {

int UndoList() {
    QString error;
    const auto headers = LoadUndoList(LogFilePath(), &error);
    if (!error.isEmpty()) {
        PrintError(LogUnreadableText(LogFilePath(), error));
        return kFailed;
    }
    if (!headers) return kDone;
    QString text;
    for (qsizetype i = 0; i < headers->size(); ++i)
        text += QString::number(i + 1) + QLatin1Char('\t') + headers->at(i) + QLatin1Char('\n');
    PrintOut(text);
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

int Log(const QStringList& args) {
    const QString what = args.value(0);
    if (args.size() != 1) return UsageError(QStringLiteral("log takes one of: path, show, clear"));
    if (what == QLatin1String("path")) {
        PrintOut(LogFilePath() + QLatin1Char('\n'));
        return kDone;
    }
    if (what == QLatin1String("show")) {
        QString error;
        const std::optional<QByteArray> bytes = ReadLog(LogFilePath(), &error);
        if (!error.isEmpty()) {
            PrintError(LogUnreadableText(LogFilePath(), error));
            return kFailed;
        }
        if (bytes) std::fwrite(bytes->constData(), 1, size_t(bytes->size()), stdout);
        return kDone;
    }
    if (what == QLatin1String("clear")) {
        TerminalFrontEnd frontEnd(Confirm::Yes);
        const QString error =
            ClearLog(LogFilePath(), [&frontEnd] { return frontEnd.WaitingForLog(); });
        if (error.isEmpty()) return kDone;
        PrintError(
            QStringLiteral("The rename log %1 cannot be cleared: %2.").arg(LogFilePath(), error));
        return kFailed;
    }
    return UsageError(QStringLiteral("log takes one of: path, show, clear; got '%1'").arg(what));
}

}  // namespace

std::vector<Command> LogCommands() {
    return {
        {.name = QStringLiteral("undo"),
         .synopsis = QStringLiteral("undo list | undo N"),
         .summary = QStringLiteral("list the logged operations, oldest first; or undo operation N "
                                   "of that list"),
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
         .summary = QStringLiteral("where the rename log is; print it; empty it"),
         .options = {},
         .arguments = Arguments::Allowed,
         .run = [](const Context&, const CommandArgs& args) { return Log(args.words); }},
    };
}

}  // namespace cli
