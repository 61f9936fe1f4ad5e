// The desktop's "Open With" entry for directories: a file manager offers "Quorvel" on a directory
// and starts the program with the directory as its only argument. An installed Quorvel brings its
// own entry (<id>.desktop in share/applications); a Quorvel run from anywhere else writes a
// per-user entry at every start, so that it follows the program when it moves.
#pragma once

#include <QString>

/// $XDG_DATA_HOME/applications/quorvel-open-directory.desktop.
QString DesktopEntryPath();

/// The Exec= value that starts `programPath` on a directory: the path, quoted as the Desktop Entry
/// Specification asks when it holds a reserved character, then " %f".
QString DesktopEntryExec(const QString& programPath);

/// Writes the entry for `programPath` (an absolute path). Returns false when it cannot be written.
bool WriteDesktopEntry(const QString& programPath);

/// Whether the installed entry starts `programPath`: the first applications/<id>.desktop of the
/// data directories ($XDG_DATA_HOME, $XDG_DATA_DIRS), the one the desktop shows, lies in the
/// program's own <prefix>/share when the program is <prefix>/bin/<name>, or its Exec= program
/// (found through $PATH when it is a bare name) is this program.
bool InstalledEntryStarts(const QString& programPath);

/// At start-up: writes the per-user entry unless the installed entry starts `programPath`.
/// Failures are not reported; the program works without the entry.
void UpdateDesktopEntry(const QString& programPath);
