#include "cli/cli.h"

namespace cli {

std::vector<Command> FilePropsCommands() { return {}; }

}  // namespace cli
