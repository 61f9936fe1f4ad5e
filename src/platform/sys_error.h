// The system's own description of an error number, as the program reports failures.
#pragma once

#include <QString>

namespace platform {

/// strerror(err) in lower case, e.g. "file exists" for EEXIST.
QString ErrorText(int err);

}  // namespace platform
