#include "cli/command_options.h"

#include "cli/cli.h"

namespace cli {

std::optional<CommandOptions> ParseCommandOptions(const QString& command, const QStringList& args,
                                                  const QStringList& flags,
                                                  const QStringList& valued) {
    CommandOptions parsed;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        const qsizetype equals = arg.indexOf(QLatin1Char('='));
        const QString option = equals < 0 ? arg : arg.left(equals);
        if (flags.contains(arg)) {
            parsed.flags.append(arg);
        } else if (valued.contains(option)) {
            if (equals >= 0) {
                parsed.values.insert(option, arg.mid(equals + 1));
            } else if (i + 1 < args.size()) {
                parsed.values.insert(option, args[++i]);
            } else {
                UsageError(QStringLiteral("%1: option %2 needs a value").arg(command, arg));
                return std::nullopt;
            }
        } else if (arg.startsWith(QLatin1Char('-'))) {
            UsageError(QStringLiteral("%1: unknown option '%2'").arg(command, arg));
            return std::nullopt;
        } else {
            UsageError(QStringLiteral("%1 takes no arguments, got '%2'").arg(command, arg));
            return std::nullopt;
        }
    }
    return parsed;
}

}  // namespace cli
