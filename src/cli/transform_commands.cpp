#include "cli/cli.h"

namespace cli {

std::vector<Command> TransformCommands() { return {}; }

}  // namespace cli
