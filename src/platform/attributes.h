// The four file attributes a user can set: read-only is the write permission; hidden, system and
// archive live in the extended attribute "user.DOSATTRIB" (where Samba keeps DOS attributes) as
// "0x" followed by their value in hexadecimal.
#pragma once

#include <QString>

#include "platform/failure.h"

namespace platform {

enum AttributeBit : unsigned {
    kAttrReadOnly = 1,
    kAttrHidden = 2,
    kAttrSystem = 4,
    kAttrArchive = 32,
};

/// Gives the entry at `path` (symbolic links followed) exactly the attributes in `bits`: read-only
/// clears every write permission; its absence gives write as `chmod +w` does, to the owner and to
/// every class that may read, but not where the process's umask takes it away (444 becomes 664
/// under umask 002), and always to the owner. user.DOSATTRIB receives the hidden, system and
/// archive bits. When the extended attribute cannot be written the permissions are left as they
/// were, except that a file system without extended attributes holds "none of hidden, system and
/// archive" already.
Failure SetAttributes(const QString& path, unsigned bits);

}  // namespace platform
