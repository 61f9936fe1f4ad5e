#include "cli/cli.h"
#include "cli/command_options.h"
#include "core/names/name_parts.h"
#include "core/transform/remove_spaces.h"

namespace cli {

std::vector<Command> RenameCommands() {
    return {
        {QStringLiteral("remove-spaces"), QStringLiteral("remove-spaces"),
         QStringLiteral("remove every space from the names: \"My ugly file.zip\" -> "
                        "\"Myuglyfile.zip\""),
         [](const Context& context, const QStringList& args) {
             if (!args.isEmpty()) return NoArguments(QStringLiteral("remove-spaces"), args.first());
             return RunRename(
                 context, [](const QString& target) { return RemoveSpaces(GetNamePart(target)); });
         }},
    };
}

}  // namespace cli
