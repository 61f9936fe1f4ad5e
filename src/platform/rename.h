// The one rename the program uses: it never replaces an existing entry, and a rename that changes
// only the letter case of a name changes the stored case, also on a case-insensitive file system.
#pragma once

#include <QString>

namespace platform {

struct RenameResult {
    bool ok = false;
    int err = 0;    // errno of the failure
    QString error;  // the failure's text in lower case ("file exists"); empty on success
};

/// Renames the entry `from` to `to` (full paths). Fails with "file exists" when an entry named
/// `to` exists, unless it is `from` itself under another letter case.
RenameResult RenameNoReplace(const QString& from, const QString& to);

}  // namespace platform
