#include "cli/cli.h"

namespace cli {

std::vector<Command> Mp3Commands() { return {}; }

}  // namespace cli
