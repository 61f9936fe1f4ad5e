// "edit": the "Simple" tab in a terminal. The entries of the directory become one line each,
// without their extensions, in the user's editor (or the lines are read from a file); every changed
// line then renames its entry by the tab's rules.
#include <QDir>
#include <QProcess>
#include <QTemporaryFile>

#include "cli/cli.h"
#include "core/manual/list_text_rename.h"
#include "platform/file_io.h"
#include "platform/file_names.h"

namespace cli {

using namespace Qt::Literals::StringLiterals;

namespace {

// The whole content of a file; a usage error when it cannot be read.
platform::Result<QByteArray, CommandError> ReadNames(const QString& path) {
    platform::Result<QByteArray> bytes = platform::ReadWholeFile(path);
    if (!bytes) return UsageError(u"edit: %1: %2"_s.arg(path, bytes.failure().Text()));
    return std::move(*bytes);
}

// Opens `file` in $VISUAL, else $EDITOR, on the terminal, and waits for it. The editor setting may
// hold arguments ("emacs -nw"); the shell splits it, and the path goes in as an argument of its
// own, never as part of a command line. A usage error when there is no editor or it fails.
CommandError RunEditor(const QString& path) {
    QString editor = qEnvironmentVariable("VISUAL");
    if (editor.trimmed().isEmpty()) editor = qEnvironmentVariable("EDITOR");
    if (editor.trimmed().isEmpty()) {
        return UsageError(
            Tr("edit: no editor; set VISUAL or EDITOR, or give the new names with --from FILE"));
    }
    QProcess process;
    process.setProgram(QStringLiteral("/bin/sh"));
    process.setArguments(
        {QStringLiteral("-c"), editor + QLatin1String(" \"$@\""), QStringLiteral("sh"), path});
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    process.start();
    if (!process.waitForStarted(-1)) {
        return UsageError(Tr("edit: the editor '%1' cannot be started: %2; nothing was renamed")
                              .arg(editor, process.errorString()));
    }
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const int status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        return UsageError(Tr("edit: the editor '%1' failed (exit status %2); nothing was renamed")
                              .arg(editor, QString::number(status)));
    }
    return {};
}

// The entries, one line each, as the user leaves them in the editor.
platform::Result<QByteArray, CommandError> EditedNames(const QStringList& entries) {
    QTemporaryFile file(QDir::tempPath() + QLatin1String("/quorvel-edit-XXXXXX.txt"));
    if (!file.open()) {
        return UsageError(Tr("edit: no temporary file can be made: %1").arg(file.errorString()));
    }
    file.write(platform::EncodeName(FillNewNameText(entries) + QLatin1Char('\n')));
    file.close();
    if (CommandError failed = RunEditor(file.fileName())) return failed;
    return ReadNames(file.fileName());
}

// The new-name text: from --from FILE, or as the user edits it; a usage error otherwise.
platform::Result<QString, CommandError> NewNameText(const QString& from,
                                                    const QStringList& entries) {
    const platform::Result<QByteArray, CommandError> bytes =
        from.isEmpty() ? EditedNames(entries) : ReadNames(from);
    if (!bytes) return bytes.failure();
    QString text = platform::DecodeName(*bytes);
    // A file ends in a line break; it closes the last line and starts no new one.
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    if (text.endsWith(QLatin1Char('\r'))) text.chop(1);
    return text;
}

CommandStatus Edit(const Context& context, const CommandArgs& args) {
    if (!args.words.isEmpty()) {
        return UsageError(Tr("edit takes only --from FILE, got '%1'").arg(args.words.first()));
    }
    const QString from = args.value(QStringLiteral("from"));
    if (args.isSet(QStringLiteral("from")) && from.isEmpty())
        return UsageError(Tr("edit: the file name is empty"));
    if (!context.selected.isEmpty() || context.query.walk == SubdirWalk::IncludeSubdirs) {
        return UsageError(
            Tr("edit renames the entries of the directory itself: --select and "
               "--subdirs do not apply"));
    }
    const platform::Result<QStringList> listed = ListEntries(context.dirPath, context.query);
    if (!listed) return CommandFailure(UnreadDirectoryMessage(context.dirPath, listed.failure()));
    const QStringList& entries = *listed;
    if (entries.isEmpty()) {
        PrintError(Tr("No file to rename."));
        return kDone;
    }

    const auto text = NewNameText(from, entries);
    if (!text) return text.failure();
    QStringList lines = SplitNewNameText(*text);
    // Editors leave blank lines at the end of a file; beyond the last entry they say nothing.
    while (lines.size() > entries.size() && lines.last().isEmpty()) lines.removeLast();
    // Line i renames entry i: a missing or extra line would give the following entries the names
    // meant for their neighbours.
    if (lines.size() != entries.size()) {
        return UsageError(Tr("edit: %1 for %2; keep one line per entry (leave a line as it is, "
                             "or blank, to keep the name); nothing was renamed",
                             "%1 is the count of lines, %2 of entries")
                              .arg(Tr("%n line(s)", nullptr, lines.size()),
                                   Tr("%n entries", nullptr, entries.size())));
    }
    return RunRename(context, ListTextTransform(entries, lines));
}

}  // namespace

std::vector<Command> ManualCommands() {
    return {
        {.name = QStringLiteral("edit"),
         .synopsis = Tr("edit [--from FILE]", "synopsis: the command and option names stay"),
         .summary = Tr(
             "rename by editing the names: the entries of DIR, one line each without their\n"
             "      extension, open in $VISUAL or $EDITOR (or the lines are read from FILE); each\n"
             "      changed line renames its entry; a line without an extension keeps the old\n"
             "      one; a blank or unchanged line keeps the name; keep one line per entry"),
         .options = {Valued(QStringLiteral("from"), QStringLiteral("FILE"))},
         .arguments = Arguments::Allowed,
         .run = Edit},
    };
}

}  // namespace cli
