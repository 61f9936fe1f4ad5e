// The desktop's "Open With" entry for directories: a file manager offers "Quorvel" on a directory
// and starts the program with the directory as its only argument. Rewritten at every start, so it
// follows the program when it moves.
#pragma once

#include <QString>

/// $XDG_DATA_HOME/applications/quorvel-open-directory.desktop.
QString DesktopEntryPath();

/// The Exec= value that starts `programPath` on a directory: the path, quoted as the Desktop Entry
/// Specification asks when it holds a reserved character, then " %f".
QString DesktopEntryExec(const QString& programPath);

/// Writes the entry for `programPath` (an absolute path). Returns false when it cannot be written.
bool WriteDesktopEntry(const QString& programPath);
