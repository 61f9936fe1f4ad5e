// The options of one command ("--order title-artist", "--order=title-artist", "--hidden") and,
// for the commands that take them, its own arguments ("replace SEARCH REPLACEMENT").
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace cli {

struct CommandOptions {
    QStringList flags;               // the flags given
    QHash<QString, QString> values;  // the valued options given, with their value
    QStringList arguments;           // the command's own words (only with Arguments::Allowed)
};

enum class Arguments {
    None,     // every word is an option: "-x" is unknown, any other word is a stray argument
    Allowed,  // only "--x" is an unknown option; every other word is an argument ("-old" too)
};

/// Parses `args` of `command`: `flags` take no value, `valued` take one. An unknown option, a
/// valued option without its value or a stray argument is a usage error: it is reported and
/// nothing is returned.
std::optional<CommandOptions> ParseCommandOptions(const QString& command, const QStringList& args,
                                                  const QStringList& flags,
                                                  const QStringList& valued,
                                                  Arguments arguments = Arguments::None);

/// Reports that `command` takes no arguments but got `word`; returns the usage status.
int NoArguments(const QString& command, const QString& word);

}  // namespace cli
