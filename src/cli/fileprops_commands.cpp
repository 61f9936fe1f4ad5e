// The file-property commands of the "Adv 2" tab (attributes, set-time) and the prompt rename of
// the "Advanced 1" tab.
#include <unistd.h>

#include <iostream>
#include <string>

#include "cli/cli.h"
#include "core/fileprops/apply_attributes.h"
#include "core/fileprops/set_file_times.h"
#include "core/manual/prompt_session.h"
#include "platform/file_names.h"

namespace cli {
namespace {

// Pairs a command-line option name with the attribute bit it sets.
struct AttributeOption {
    const char* option;
    unsigned bit;
};

// Both the flag list and the bits in Attributes are built from this table, so a row added here
// adds the option and its bit together.
const AttributeOption kAttributeOptions[] = {
    {"read-only", platform::kAttrReadOnly},
    {"archive", platform::kAttrArchive},
    {"hidden", platform::kAttrHidden},
    {"system", platform::kAttrSystem},
};

QList<QCommandLineOption> AttributeFlags() {
    QList<QCommandLineOption> flags;
    for (const auto& a : kAttributeOptions) flags.append(Flag(QString::fromLatin1(a.option)));
    return flags;
}

// Every flag given ORs its bit in: "--hidden --archive" gives kAttrHidden | kAttrArchive, and no
// flag leaves 0.
CommandStatus Attributes(const Context& context, const CommandArgs& args) {
    unsigned bits = 0;
    for (const auto& a : kAttributeOptions)
        if (args.isSet(QString::fromLatin1(a.option))) bits |= a.bit;
    bool unread = false;
    // CollectContextTargets sets unread as it lists, and WithUnread folds it into the final
    // status.
    const auto targets = CollectContextTargets(context, Listing::Drop, &unread);
    if (!targets) return targets.failure();
    TerminalFrontEnd frontEnd(context.confirm, Tr("Setting attributes"));
    const AttributesResult result =
        ApplyAttributes({context.dirPath, targets->targets, bits}, frontEnd);
    return WithUnread(StatusOf(result.status, result.failed, frontEnd), unread);
}

CommandStatus SetTime(const Context& context, const CommandArgs& args) {
    const QString command = QStringLiteral("set-time");
    const bool created = args.isSet(QStringLiteral("created"));
    const bool modified = args.isSet(QStringLiteral("modified"));
    // This one test refuses both flags given together as well as neither.
    if (created == modified)
        return UsageError(Tr("%1 needs one of --created and --modified").arg(command));
    if (!args.isSet(QStringLiteral("date")) || !args.isSet(QStringLiteral("time"))) {
        return UsageError(Tr("%1 needs --date YYYY-MM-DD (or MM/DD/YYYY) and --time HH:MM[:SS] "
                             "(or \"HH:MM:SS AM|PM\")")
                              .arg(command));
    }
    const QString date = args.value(QStringLiteral("date"));
    const QString time = args.value(QStringLiteral("time"));
    // The date and time are checked before any target is collected, so a bad value is a usage
    // error with nothing done. The raw strings, not the parsed result, go on to SetFileTimes.
    if (const auto entered = ParseEnteredTime(date, time); !entered)
        return UsageError(entered.failure().Text());

    bool unread = false;
    const auto targets = CollectContextTargets(context, Listing::Drop, &unread);
    if (!targets) return targets.failure();
    TerminalFrontEnd frontEnd(context.confirm, Tr("Setting times"));
    const FileTimesResult result =
        SetFileTimes({context.dirPath, targets->targets,
                      created ? FileTimeKind::Created : FileTimeKind::Modified, date, time},
                     frontEnd);
    // A cancelled run reports 0 failures and a stopped run its failed count. Neither goes through
    // WithUnread.
    switch (result.status) {
        case FileTimesStatus::Cancelled:
            return StatusOf(PerFileStatus::Cancelled, 0, frontEnd);
        case FileTimesStatus::Stopped:
            return StatusOf(PerFileStatus::Stopped, result.failed, frontEnd);
        default:
            // Every other status is kDone unless some time was not set, and an unread listing can
            // still turn it into a failure.
            return WithUnread(result.status == FileTimesStatus::SomeNotSet ? kFailed : kDone,
                              unread);
    }
}

// One line of standard input as bytes, without its line end; nothing at the end of the input.
std::optional<QString> ReadAnswer() {
    std::string line;
    // getline fails only at the end of the input, which gives nullopt. An empty line still gives
    // an empty answer.
    if (!std::getline(std::cin, line)) return std::nullopt;
    // The line's bytes are decoded as file-name bytes, as the command-line arguments are.
    return platform::DecodeName(QByteArray::fromStdString(line));
}

CommandStatus Prompt(const Context& context, const CommandArgs&) {
    // Each answer renames at once, so there is no preview that a dry run could show.
    if (context.confirm == Confirm::DryRun)
        return UsageError(Tr("prompt renames as it asks; --dry-run does not apply"));
    PromptRequest request;
    request.dirPath = context.dirPath;
    bool unread = false;
    auto targets = CollectContextTargets(context, Listing::Drop, &unread);
    if (!targets) return targets.failure();
    request.targets = std::move(targets->targets);
    request.logging = context.logging;
    request.log = context.log;
    request.order = RenameOrderFor(context.query);
    TerminalFrontEnd frontEnd(context.confirm);
    // When no session starts, the status depends on the targets: with none it is kDone, with some
    // it is kFailed.
    const bool hadTargets = !request.targets.isEmpty();
    auto session = PromptSession::Start(request, frontEnd);
    if (!session) return WithUnread(hadTargets ? kFailed : kDone, unread);

    // The guidance and the counted question are printed only on a terminal. Each old name goes to
    // standard output either way.
    const bool terminal = ::isatty(STDIN_FILENO);
    if (terminal) {
        PrintMessage(
            Tr("Type a new name for each entry and press Enter. To skip it, type nothing or keep "
               "the\nsame name; the extension stays unless you type one. End the input (Ctrl+D) "
               "to quit."));
    }
    // Ctrl+C quits as the end of the input does, so that the session ends its log block; the
    // line being read is given up at once.
    const InterruptCatcher interrupt(InterruptCatcher::Reads::Fail);
    bool stopped = false;
    const QString ask = Tr("(%1) new name: ");
    // The loop ends after the last entry, at Ctrl+C, or at the end of the input.
    while (!session->AtEnd() && !InterruptCatcher::interrupted()) {
        OutputLines().Line(session->OldName()).ToOut();
        if (terminal) PrintError(ask.arg(session->CountText()));
        const std::optional<QString> answer = ReadAnswer();
        // The flag is tested again after the read, because the read itself can end because of
        // Ctrl+C.
        if (!answer || InterruptCatcher::interrupted()) break;
        stopped = session->Answer(*answer) == PromptOutcome::Stopped;
    }
    // Finish runs on every way out of the loop, Ctrl+C included, before any closing message.
    session->Finish();
    if (InterruptCatcher::interrupted()) {
        PrintError(context.logging == Logging::On
                       ? Tr("Stopped by Ctrl+C. The renames made are in the rename log and can be "
                            "undone ('quorvel-cli undo list').")
                       : Tr("Stopped by Ctrl+C."));
        // An interrupted session returns kFailed without taking the unread listing into account.
        return kFailed;
    }
    // A Stopped outcome from the last answer, or any failed rename in the session, makes the run
    // fail.
    return WithUnread(stopped || session->failed() > 0 ? kFailed : kDone, unread);
}

}  // namespace

// None of these commands sets .arguments, so each takes the default Arguments::None: any extra
// word is a usage error.
std::vector<Command> FilePropsCommands() {
    return {
        {.name = QStringLiteral("attributes"),
         .synopsis = Tr("attributes [--read-only] [--archive] [--hidden] [--system]",
                        "synopsis: the command and option names stay"),
         .summary =
             Tr("give every entry exactly the attributes named, and take the others away: no\n"
                "      option clears all four; read-only is the write permission, hidden, system\n"
                "      and archive are kept in the extended attribute user.DOSATTRIB"),
         .options = AttributeFlags(),
         .run = Attributes},
        {.name = QStringLiteral("set-time"),
         .synopsis = Tr("set-time --created|--modified --date DATE --time TIME",
                        "synopsis: the command and option names stay"),
         .summary = Tr(
             "set the last-modified time of every file to the local date and time given (the\n"
             "      access time stays); DATE is YYYY-MM-DD or MM/DD/YYYY, TIME is HH:MM or\n"
             "      HH:MM:SS on the 24-hour clock, or \"HH:MM:SS AM\" (or PM); Linux cannot set a\n"
             "      creation time, so --created sets nothing and says so:\n"
             "      set-time --modified --date 2025-12-24 --time 18:30, or\n"
             "      set-time --modified --date 12/24/2025 --time \"06:30:00 PM\""),
         .options = {Flag(QStringLiteral("created")), Flag(QStringLiteral("modified")),
                     Valued(QStringLiteral("date"), QStringLiteral("DATE")),
                     Valued(QStringLiteral("time"), QStringLiteral("TIME"))},
         .run = SetTime},
        {.name = QStringLiteral("prompt"),
         .synopsis = QStringLiteral("prompt"),
         .summary =
             Tr("ask for a new name for each entry in turn: its path is printed and one line is\n"
                "      read; an empty line or the same name skips it, a name without extension\n"
                "      keeps the old one, the end of the input quits; each rename happens at once"),
         .options = {},
         .run = Prompt},
    };
}

}  // namespace cli
