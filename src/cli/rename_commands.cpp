/*
 * Registers the remove-spaces command, which takes no arguments and hands the run context and
 * RemoveSpacesTransform to RunRename.
 */
#include "cli/cli.h"
#include "core/transform/remove_spaces.h"

namespace cli {

std::vector<Command> RenameCommands() {
    return {
        {.name = QStringLiteral("remove-spaces"),
         .synopsis = QStringLiteral("remove-spaces"),
         .summary = Tr("remove every space from the names: \"My ugly file.zip\" -> "
                       "\"Myuglyfile.zip\""),
         .options = {},
         .run = [](const Context& context,
                   const CommandArgs&) { return RunRename(context, RemoveSpacesTransform()); }},
    };
}

}  // namespace cli
