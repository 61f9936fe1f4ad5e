// "from-csv": renames by a list of pairs, old name and new name, from a CSV file (a spreadsheet's
// export) or standard input, through the same plan, preview, log and undo as every batch.
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

#include "cli/cli.h"
#include "core/manual/csv_pairs.h"
#include "platform/file_io.h"

namespace cli {
namespace {

// The bytes of the list: the file `path`, or standard input for "-".
platform::Result<QByteArray> ReadList(const QString& path) {
    // Any path other than "-" is read whole from the file system.
    if (path != QLatin1String("-")) return platform::ReadWholeFile(path);
    QFile in;
    // The QFile wraps the process's standard input, and its error text becomes the failure.
    if (!in.open(stdin, QIODevice::ReadOnly)) return platform::Failure::OfText(in.errorString());
    return in.readAll();
}

CommandStatus FromCsv(const Context& context, const CommandArgs& args) {
    // Exactly one word is allowed: the list's path, or "-".
    if (args.words.size() != 1)
        return UsageError(Tr("from-csv takes one FILE (- for standard input)"));
    // The list names its own entries, so selection options are refused. The mask counts as given
    // whenever it differs from a default TargetQuery's mask.
    if (!context.selected.isEmpty() || context.query.walk == SubdirWalk::IncludeSubdirs ||
        context.query.kind == TargetKind::Directories || context.query.mask != TargetQuery().mask) {
        return UsageError(
            Tr("from-csv renames the entries its list names: --mask, --subdirs, --dir-mode "
               "and --select do not apply"));
    }
    const QString& path = args.words[0];
    // An empty name is refused before any read is tried.
    if (path.isEmpty()) return UsageError(Tr("from-csv: the file name is empty"));
    // Messages name "standard input" instead of "-".
    const QString shown = path == QLatin1String("-") ? Tr("standard input") : path;
    const platform::Result<QByteArray> bytes = ReadList(path);
    if (!bytes) {
        return UsageError(
            Tr("from-csv: %1: %2; nothing was renamed").arg(shown, bytes.failure().Text()));
    }
    // The whole list is parsed before anything is renamed, and a failure anywhere in it refuses
    // every pair.
    platform::Result<Changes> changes = CsvRenames(*bytes);
    if (!changes) {
        return UsageError(
            Tr("from-csv: %1: %2; nothing was renamed").arg(shown, changes.failure().Text()));
    }
    // An empty list is a success: the message goes to the error stream and the status is kDone.
    if (changes->pairs.empty()) {
        PrintError(Tr("None of the file(s) required rename."));
        return kDone;
    }
    RenameJob job;
    job.dirPath = context.dirPath;
    // The caption needs the pair count, so it is taken before the pairs are moved into the job on
    // the next line.
    job.previewCaption = PreviewCaption(qsizetype(changes->pairs.size()));
    job.changes = std::move(*changes);
    job.logging = context.logging;
    job.log = context.log;
    TerminalFrontEnd frontEnd(context.confirm);
    const RunResult result = RunRenames(job, frontEnd);
    // A stopped run prints its stop message first, then gets its status from StatusOf like any
    // other result.
    if (result.status == RunStatus::Stopped) frontEnd.SayStopped(context.logging);
    return StatusOf(result, frontEnd);
}

}  // namespace

// Arguments::Allowed lets "-" through as the FILE word, because under Arguments::None every word
// starting with '-' is an unknown option.
std::vector<Command> CsvCommands() {
    return {
        {.name = QStringLiteral("from-csv"),
         .synopsis = Tr("from-csv FILE", "synopsis: the command and option names stay"),
         .summary = Tr(
             "rename by a list of pairs: each line of FILE (- for standard input) holds the old\n"
             "      name (a path below DIR) and the new name (a name only), separated by a comma,\n"
             "      with no header line; CSV as spreadsheets write it (a field in double quotes\n"
             "      may hold commas, line breaks and \"\" for a quote; UTF-8). A line that does "
             "not\n"
             "      hold two fields refuses the whole list: quorvel-cli -C ~/Photos from-csv\n"
             "      names.csv, with names.csv holding IMG_0001.JPG,\"Rome, the Forum.JPG\""),
         .options = {},
         .arguments = Arguments::Allowed,
         .run = FromCsv},
    };
}

}  // namespace cli
