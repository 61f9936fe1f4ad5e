/*
 * Splits one command's own words into flags, valued options and arguments in a single
 * left-to-right pass, and stops at the first usage error, which it reports before returning
 * nothing. Each word is first matched whole against the flags, then by its part before any '='
 * against the valued options. Only a word that matches neither is judged by its shape, as an
 * unknown option or as an argument. NoArguments gives the stray-argument message its one wording.
 */
#include "cli/command_options.h"

#include "cli/cli.h"

namespace cli {

std::optional<CommandOptions> ParseCommandOptions(const QString& command, const QStringList& args,
                                                  const QStringList& flags,
                                                  const QStringList& valued, Arguments arguments) {
    CommandOptions parsed;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // For "--order=title-artist", equals is 7 and option is "--order"; a word without '=' is
        // its own option.
        const qsizetype equals = arg.indexOf(QLatin1Char('='));
        const QString option = equals < 0 ? arg : arg.left(equals);
        // With Arguments::Allowed, "-" and "-old" count as arguments, and so does "--" alone
        // because of the size check.
        const bool looksLikeOption = arguments == Arguments::None
                                         ? arg.startsWith(QLatin1Char('-'))
                                         : arg.startsWith(QLatin1String("--")) && arg.size() > 2;
        // Flags match the whole word, so "--hidden=x" is not a flag and falls through to the tests
        // below.
        if (flags.contains(arg)) {
            parsed.flags.append(arg);
        } else if (valued.contains(option)) {
            if (equals >= 0) {
                // "--order=" stores an empty value. Repeating a valued option replaces the value
                // stored earlier.
                parsed.values.insert(option, arg.mid(equals + 1));
            } else if (i + 1 < args.size()) {
                // The next word is taken as the value even when it starts with '-': "--order
                // --hidden" stores "--hidden".
                parsed.values.insert(option, args[++i]);
            } else {
                UsageError(QStringLiteral("%1: option %2 needs a value").arg(command, arg));
                return std::nullopt;
            }
        } else if (looksLikeOption) {
            UsageError(QStringLiteral("%1: unknown option '%2'").arg(command, arg));
            return std::nullopt;
        } else if (arguments == Arguments::Allowed) {
            parsed.arguments.append(arg);
        } else {
            NoArguments(command, arg);
            return std::nullopt;
        }
    }
    return parsed;
}

int NoArguments(const QString& command, const QString& word) {
    return UsageError(QStringLiteral("%1 takes no arguments, got '%2'").arg(command, word));
}

}  // namespace cli
