// The options of one command ("--order title-artist", "--order=title-artist", "--hidden"), for
// the commands of the MP3 and file-property families.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace cli {

struct CommandOptions {
    QStringList flags;               // the flags given
    QHash<QString, QString> values;  // the valued options given, with their value
};

/// Parses `args` of `command`: `flags` take no value, `valued` take one. An unknown option or a
/// stray argument is a usage error: it is reported and nothing is returned.
std::optional<CommandOptions> ParseCommandOptions(const QString& command, const QStringList& args,
                                                  const QStringList& flags,
                                                  const QStringList& valued);

}  // namespace cli
