// The ID3v1 commands of the "Mp3" tab: rename from the tag, set the tag from the name. Both work
// on files only.
#include <variant>

#include "cli/cli.h"
#include "core/mp3/separator.h"
#include "core/mp3/tag_operations.h"
#include "core/names/name_parts.h"

namespace cli {
namespace {

// "--order title-artist|artist-title", required; a usage error otherwise.
std::variant<TagOrder, int> OrderOption(const QString& command, const CommandArgs& args) {
    const QString order = args.value(QStringLiteral("order"));
    if (order == QLatin1String("title-artist")) return TagOrder::TitleArtist;
    if (order == QLatin1String("artist-title")) return TagOrder::ArtistTitle;
    return UsageError(
        args.isSet(QStringLiteral("order"))
            ? QStringLiteral("%1: --order takes title-artist or artist-title, got '%2'")
                  .arg(command, order)
            : QStringLiteral("%1 needs --order title-artist or --order artist-title").arg(command));
}

std::optional<int> RefuseDirectoryMode(const QString& command, const Context& context) {
    if (context.query.kind != TargetKind::Directories) return std::nullopt;
    return UsageError(QStringLiteral("%1 works on files, not in directory mode (-D)").arg(command));
}

int TagRename(const Context& context, const CommandArgs& args) {
    const QString command = QStringLiteral("tag-rename");
    const auto order = OrderOption(command, args);
    if (const int* status = std::get_if<int>(&order)) return *status;
    if (const auto refused = RefuseDirectoryMode(command, context)) return *refused;
    qsizetype unreadable = 0;
    const int status = RunRename(
        context, TagRenameTransform(context.dirPath, std::get<TagOrder>(order), context.separator,
                                    [&unreadable](const QString& line) {
                                        PrintError(line);
                                        ++unreadable;
                                    }));
    return status == kDone && unreadable > 0 ? kFailed : status;
}

int TagWrite(const Context& context, const CommandArgs& args) {
    const QString command = QStringLiteral("tag-write");
    const auto chosen = OrderOption(command, args);
    if (const int* status = std::get_if<int>(&chosen)) return *status;
    if (const auto refused = RefuseDirectoryMode(command, context)) return *refused;
    const TagOrder order = std::get<TagOrder>(chosen);
    const QStringList targets = CollectContextTargets(context);
    TerminalFrontEnd frontEnd(context.confirm, QStringLiteral("Writing tags"));
    if (context.confirm == Confirm::DryRun && !targets.isEmpty()) {
        // What would be written, one line a file that has the two sides.
        QString text;
        for (const QString& target : targets) {
            const auto sides =
                SplitAtSeparator(StripExtension(GetNamePart(target)), context.separator);
            if (!sides) continue;
            const bool titleFirst = order == TagOrder::TitleArtist;
            text += QStringLiteral("%1: title \"%2\", artist \"%3\"\n")
                        .arg(target, titleFirst ? sides->left : sides->right,
                             titleFirst ? sides->right : sides->left);
        }
        PrintOut(text);
        return kDone;
    }
    const TagSetResult result = SetTagsFromNames(
        {context.dirPath, targets, order, context.separator, frontEnd.ProgressHook()}, frontEnd);
    if (result.stopped) frontEnd.SayStopped(Logging::Off);
    return result.failed > 0 || result.stopped ? kFailed : kDone;
}

}  // namespace

std::vector<Command> Mp3Commands() {
    return {
        {.name = QStringLiteral("tag-rename"),
         .synopsis = QStringLiteral("tag-rename --order title-artist|artist-title"),
         .summary = QStringLiteral(
             "rename each file to the title and artist of its ID3v1 tag, joined by the separator\n"
             "      (see --separator), keeping its extension; files without both fields keep\n"
             "      their names: --order title-artist turns \"track01.mp3\" into \"Song - "
             "Band.mp3\""),
         .options = {Valued(QStringLiteral("order"), QStringLiteral("ORDER"))},
         .run = TagRename},
        {.name = QStringLiteral("tag-write"),
         .synopsis = QStringLiteral("tag-write --order title-artist|artist-title"),
         .summary = QStringLiteral(
             "write the two sides of each file name around the separator into its ID3v1 tag as\n"
             "      title and artist (each at most 30 characters); a file without a tag gets one,\n"
             "      a name without the separator is passed over; nothing is renamed or logged"),
         .options = {Valued(QStringLiteral("order"), QStringLiteral("ORDER"))},
         .run = TagWrite},
    };
}

}  // namespace cli
