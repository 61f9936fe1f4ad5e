#include "cli/cli.h"
#include "core/names/name_parts.h"
#include "core/transform/remove_spaces.h"

namespace cli {
namespace {

int NoArguments(const QString& command, const QStringList& args) {
    return UsageError(QStringLiteral("%1 takes no arguments, got '%2'").arg(command, args.first()));
}

}  // namespace

std::vector<Command> RenameCommands() {
    return {
        {QStringLiteral("remove-spaces"), QStringLiteral("remove-spaces"),
         QStringLiteral("remove every space from the names: \"My ugly file.zip\" -> "
                        "\"Myuglyfile.zip\""),
         [](const Context& context, const QStringList& args) {
             if (!args.isEmpty()) return NoArguments(QStringLiteral("remove-spaces"), args);
             return RunRename(context, [](const QString& target) {
                 return RemoveSpaces(GetNamePart(target));
             });
         }},
    };
}

}  // namespace cli
