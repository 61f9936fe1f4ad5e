// Splitting names and target paths. Target paths are relative to the working directory and use "/"
// between their parts ("sub/deeper/x.txt"); the extension follows the last dot.
#pragma once

#include <QString>

/// From the last "." to the end, dot included; empty when there is no ".". Does not stop at "/".
QString GetExtension(const QString& name);

/// The text before the last "."; the whole text when there is no ".".
QString StripExtension(const QString& name);

/// Up to and including the last "/"; empty when there is none.
QString GetDirPart(const QString& path);

/// After the last "/"; the whole text when there is none.
QString GetNamePart(const QString& path);

/// Why a new name cannot be used as one path component, or an empty text when it can: a new name
/// is never empty, ".", "..", and never holds "/" or NUL, so a rename never leaves its directory.
QString InvalidNameReason(const QString& name);
