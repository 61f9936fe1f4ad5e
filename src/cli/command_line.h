// The command line taken apart: the run options, which may stand anywhere, the command's name (the
// first word that is no option), and the command's own options and words after it.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "cli/cli.h"

namespace cli {

enum class Shortcut { None, Help, Version };

struct CommandLine {
    Context context;  // the run options; dirPath stays empty
    QString dir;      // -C as given, else the current directory
    const Command* command = nullptr;
    CommandArgs args;
    // --help or --version: nothing else is filled in, but for the command whose help is asked
    // ("pattern --help"; none for the program's help).
    Shortcut shortcut = Shortcut::None;
};

/// Parses `args` (without the program name) for one of `commands`; a usage error otherwise.
platform::Result<CommandLine, CommandError> ParseCommandLine(const QStringList& args,
                                                             const std::vector<Command>& commands);

}  // namespace cli
