// The command line taken apart: the run options, which may stand anywhere, the command's name (the
// first word that is no option), and the command's own options and words after it.
#pragma once

#include <QString>
#include <QStringList>
#include <variant>
#include <vector>

#include "cli/cli.h"

namespace cli {

struct CommandLine {
    Context context;  // the run options; dirPath stays empty
    QString dir;      // -C as given, else the current directory
    const Command* command = nullptr;
    CommandArgs args;
};

enum class Shortcut { Help, Version };

/// Parses `args` (without the program name) for one of `commands`. A usage error is reported and
/// its exit status returned; --help and --version are returned as a Shortcut.
std::variant<CommandLine, Shortcut, int> ParseCommandLine(const QStringList& args,
                                                          const std::vector<Command>& commands);

}  // namespace cli
