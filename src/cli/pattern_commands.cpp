// The "Pattern" tab's operation: new names from a pattern of text and tokens.
#include "cli/cli.h"
#include "core/pattern/pattern_naming.h"
#include "core/pattern/presets.h"

namespace cli {
namespace {

CommandStatus Pattern(const Context& context, const CommandArgs& args) {
    if (args.words.size() != 1)
        return UsageError(QStringLiteral("pattern takes one PATTERN (quote it)"));
    const QString orderText = args.value(QStringLiteral("order"), QStringLiteral("name"));
    const std::optional<PatternOrder> order = OrderOfWord(orderText);
    if (!order) {
        return UsageError(QStringLiteral("pattern: --order takes name, taken or modified, got '%1'")
                              .arg(orderText));
    }
    return RunPatternChoice(context, {args.words[0], *order, Companions::Off},
                            QStringLiteral("pattern"));
}

}  // namespace

CommandStatus RunPatternChoice(const Context& context, const PatternChoice& choice,
                               const QString& who) {
    const platform::Result<NamePattern> pattern = ParsePattern(choice.pattern);
    if (!pattern) return UsageError(QStringLiteral("%1: %2").arg(who, pattern.failure().Text()));
    return RunNaming(context, PatternNamer(context.dirPath, *pattern, choice.order));
}

std::vector<Command> PatternCommands() {
    return {
        {.name = QStringLiteral("pattern"),
         .synopsis = QStringLiteral("pattern [--order name|taken|modified] PATTERN"),
         .summary = QStringLiteral(
             "rename every entry to PATTERN, keeping its extension; text is kept as it is,\n"
             "      {{ and }} are braces, and the tokens are {name} (the old name), {dir} (its\n"
             "      directory's name), {n}, {n:W}, {n:W:START}, {n:W:START:STEP} (a counter\n"
             "      padded to W digits, from START by STEP, restarting in each directory),\n"
             "      {taken[:FORMAT]} (when the photo or video was taken), {modified[:FORMAT]}\n"
             "      (FORMAT of %Y %y %m %d %H %M %S %b %B %j %%; default %Y-%m-%d %H.%M.%S),\n"
             "      {make}, {model} (the camera), {title}, {artist}, {album}, {year}, {track},\n"
             "      {track:W} (audio tags); {TOKEN|TEXT} puts TEXT where the value is missing,\n"
             "      else the entry fails with the reason. The counter counts in --order: name\n"
             "      (natural order, the default), taken or modified; equal names get -2, -3:\n"
             "      pattern '{taken:%Y%m%d_%H%M%S}' turns \"IMG_4711.JPG\" into\n"
             "      \"20240501_120000.JPG\""),
         .options = {Valued(QStringLiteral("order"), QStringLiteral("ORDER"))},
         .arguments = Arguments::Allowed,
         .run = Pattern},
    };
}

}  // namespace cli
