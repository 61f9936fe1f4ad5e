#include "cli/cli.h"

namespace cli {

std::vector<Command> ManualCommands() { return {}; }

}  // namespace cli
