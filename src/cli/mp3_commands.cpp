// The ID3v1 commands of the "Mp3" tab: rename from the tag, set the tag from the name. Both work
// on files only.
#include "cli/cli.h"
#include "cli/command_options.h"
#include "core/mp3/separator.h"
#include "core/mp3/tag_operations.h"
#include "core/names/name_parts.h"

namespace cli {
namespace {

// "--order title-artist|artist-title", required.
std::optional<TagOrder> OrderOption(const QString& command, const QStringList& args, int* status) {
    *status = kUsage;
    const auto options = ParseCommandOptions(command, args, {}, {QStringLiteral("--order")});
    if (!options) return std::nullopt;
    const QString order = options->values.value(QStringLiteral("--order"));
    if (order == QLatin1String("title-artist")) return TagOrder::TitleArtist;
    if (order == QLatin1String("artist-title")) return TagOrder::ArtistTitle;
    UsageError(
        options->values.contains(QStringLiteral("--order"))
            ? QStringLiteral("%1: --order takes title-artist or artist-title, got '%2'")
                  .arg(command, order)
            : QStringLiteral("%1 needs --order title-artist or --order artist-title").arg(command));
    return std::nullopt;
}

bool RefuseDirectoryMode(const QString& command, const Context& context, int* status) {
    if (context.query.kind != TargetKind::Directories) return false;
    *status =
        UsageError(QStringLiteral("%1 works on files, not in directory mode (-D)").arg(command));
    return true;
}

int TagRename(const Context& context, const QStringList& args) {
    int status = kUsage;
    const QString command = QStringLiteral("tag-rename");
    const auto order = OrderOption(command, args, &status);
    if (!order || RefuseDirectoryMode(command, context, &status)) return status;
    qsizetype unreadable = 0;
    status = RunRename(context, TagRenameTransform(context.dirPath, *order, context.separator,
                                                   [&unreadable](const QString& line) {
                                                       PrintError(line);
                                                       ++unreadable;
                                                   }));
    return status == kDone && unreadable > 0 ? kFailed : status;
}

int TagWrite(const Context& context, const QStringList& args) {
    int status = kUsage;
    const QString command = QStringLiteral("tag-write");
    const auto order = OrderOption(command, args, &status);
    if (!order || RefuseDirectoryMode(command, context, &status)) return status;
    const QStringList targets = CollectContextTargets(context);
    TerminalFrontEnd frontEnd(context.confirm);
    if (context.confirm == Confirm::DryRun && !targets.isEmpty()) {
        // What would be written, one line a file that has the two sides.
        QString text;
        for (const QString& target : targets) {
            const auto sides =
                SplitAtSeparator(StripExtension(GetNamePart(target)), context.separator);
            if (!sides) continue;
            const bool titleFirst = *order == TagOrder::TitleArtist;
            text += QStringLiteral("%1: title \"%2\", artist \"%3\"\n")
                        .arg(target, titleFirst ? sides->left : sides->right,
                             titleFirst ? sides->right : sides->left);
        }
        PrintOut(text);
        return kDone;
    }
    const TagSetResult result =
        SetTagsFromNames({context.dirPath, targets, *order, context.separator}, frontEnd);
    return result.failed > 0 ? kFailed : kDone;
}

}  // namespace

std::vector<Command> Mp3Commands() {
    return {
        {QStringLiteral("tag-rename"),
         QStringLiteral("tag-rename --order title-artist|artist-title"),
         QStringLiteral(
             "rename each file to the title and artist of its ID3v1 tag, joined by the separator\n"
             "      (see --separator), keeping its extension; files without both fields keep\n"
             "      their names: --order title-artist turns \"track01.mp3\" into \"Song - "
             "Band.mp3\""),
         TagRename},
        {QStringLiteral("tag-write"), QStringLiteral("tag-write --order title-artist|artist-title"),
         QStringLiteral(
             "write the two sides of each file name around the separator into its ID3v1 tag as\n"
             "      title and artist (each at most 30 characters); a file without a tag gets one,\n"
             "      a name without the separator is passed over; nothing is renamed or logged"),
         TagWrite},
    };
}

}  // namespace cli
