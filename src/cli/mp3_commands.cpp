// The tag commands of the "Mp3" tab: rename from the tags, set the tags from the name, and show
// what the tags hold. All work on files only.
#include "cli/cli.h"
#include "core/tags/tag_operations.h"

namespace cli {

using namespace Qt::Literals::StringLiterals;

namespace {

// "--order title-artist|artist-title", required; a usage error otherwise.
platform::Result<TagOrder, CommandError> OrderOption(const QString& command,
                                                     const CommandArgs& args) {
    // Any value other than the two names, an unset option included, falls through to the usage
    // error, and isSet picks which message to give.
    const QString order = args.value(QStringLiteral("order"));
    if (order == QLatin1String("title-artist")) return TagOrder::TitleArtist;
    if (order == QLatin1String("artist-title")) return TagOrder::ArtistTitle;
    return UsageError(
        args.isSet(QStringLiteral("order"))
            ? Tr("%1: --order takes title-artist or artist-title, got '%2'").arg(command, order)
            : Tr("%1 needs --order title-artist or --order artist-title").arg(command));
}

// An empty CommandError means the command may go on, and callers test it as a bool.
CommandError RefuseDirectoryMode(const QString& command, const Context& context) {
    if (context.query.kind != TargetKind::Directories) return {};
    return UsageError(Tr("%1 works on files, not in directory mode (-D)").arg(command));
}

// The order is checked before directory mode, so with -D and no --order the missing order is
// reported.
CommandStatus TagRename(const Context& context, const CommandArgs& args) {
    const QString command = QStringLiteral("tag-rename");
    const auto order = OrderOption(command, args);
    if (!order) return order.failure();
    if (CommandError refused = RefuseDirectoryMode(command, context)) return refused;
    // The namer built from the tags is wrapped by NamerOfEach and handed to RunNaming together
    // with the context.
    return RunNaming(context,
                     NamerOfEach(TagRenameNamer(context.dirPath, *order, context.separator)));
}

// Unlike tag-rename, this command does not go through RunNaming. It hands the collected targets to
// SetTagsFromNames with its own front end.
CommandStatus TagWrite(const Context& context, const CommandArgs& args) {
    const QString command = QStringLiteral("tag-write");
    const auto chosen = OrderOption(command, args);
    if (!chosen) return chosen.failure();
    if (CommandError refused = RefuseDirectoryMode(command, context)) return refused;
    bool unread = false;
    const auto targets = CollectContextTargets(context, Listing::Drop, &unread);
    if (!targets) return targets.failure();
    TerminalFrontEnd frontEnd(context.confirm, Tr("Writing tags"));
    const TagSetResult result =
        SetTagsFromNames({context.dirPath, targets->targets, *chosen, context.separator}, frontEnd);
    // The per-file status and failed count from SetTagsFromNames become the exit status, and an
    // unread listing can still make it fail.
    return WithUnread(StatusOf(result.status, result.failed, frontEnd), unread);
}

// It takes no options and only reads the tags, so there is no front end or confirmation.
CommandStatus TagShow(const Context& context, const CommandArgs&) {
    if (CommandError refused = RefuseDirectoryMode(QStringLiteral("tag-show"), context))
        return refused;
    bool unread = false;
    const auto targets = CollectContextTargets(context, Listing::Drop, &unread);
    if (!targets) return targets.failure();
    // The status starts from the listing, so an unread directory fails the run even when every
    // file's tags are read.
    int status = WithUnread(kDone, unread);
    for (const QString& target : targets->targets) {
        // The path is the target appended to dirPath by plain concatenation.
        const platform::Result<AudioTags> tags = ReadAudioTags(context.dirPath + target);
        if (!tags) {
            // A file whose tags cannot be read gets an error line and sets the status to kFailed,
            // and the loop goes on to the next file.
            PrintError(target + QLatin1String(" *") + tags.failure().Text());
            status = kFailed;
            continue;
        }
        // Each file gets one row of four fields: target, title, artist and the name of the tag
        // kind.
        OutputLines().Row({target, tags->title, tags->artist, TagKindName(tags->kind)}).ToOut();
    }
    return status;
}

}  // namespace

// tag-rename and tag-write both take the ORDER option and use the Arguments::None default, so any
// stray word is refused. tag-show takes no options at all.
std::vector<Command> Mp3Commands() {
    return {
        {.name = QStringLiteral("tag-rename"),
         .synopsis = u"tag-rename --order title-artist|artist-title"_s,
         .summary =
             Tr("rename each file to the title and artist of its richest tag (ID3v2, APE or ID3v1\n"
                "      of an MP3 file, the Vorbis comment of FLAC, Ogg and Opus, the MP4 items of\n"
                "      M4A), joined by the separator (see --separator), keeping its extension;\n"
                "      files without both fields keep their names: --order title-artist turns\n"
                "      \"track01.mp3\" into \"Song - Band.mp3\""),
         .options = {Valued(QStringLiteral("order"), QStringLiteral("ORDER"))},
         .run = TagRename},
        {.name = QStringLiteral("tag-write"),
         .synopsis = u"tag-write --order title-artist|artist-title"_s,
         .summary = Tr(
             "write the two sides of each file name around the separator into every tag the\n"
             "      file carries as title and artist (ID3v1 holds 30 characters of each); an MP3\n"
             "      file without a tag gets an ID3v1 tag (and ID3v2.4 when that cannot hold the\n"
             "      text), FLAC, Ogg, Opus and M4A files their own kind; a name without the\n"
             "      separator is passed over; nothing is renamed or logged"),
         .options = {Valued(QStringLiteral("order"), QStringLiteral("ORDER"))},
         .run = TagWrite},
        {.name = QStringLiteral("tag-show"),
         .synopsis = QStringLiteral("tag-show"),
         .summary = Tr(
             "print one line per file: NAME, TITLE, ARTIST and KIND separated by tabs, KIND\n"
             "      being the tag the values come from (id3v2.4, id3v2.3, id3v2.2, id3v1, vorbis,\n"
             "      mp4, ape) or none; a control character in a value (a tab, a line break) is\n"
             "      printed as % and two hexadecimal digits (%09, %0A)"),
         .options = {},
         .run = TagShow},
    };
}

}  // namespace cli
