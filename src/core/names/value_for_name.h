// A value that goes into a new name: a tag's title or artist, and whatever else a name is made
// from. A file name may hold any character but "/" and NUL, yet a line break or an escape in one
// breaks every list, terminal and editor that shows it.
#pragma once

#include <QString>

/// `value` with each control character (U+0000..U+001F, U+007F..U+009F: tab, line breaks, escape
/// and the like) replaced by a space; every other character, a "/" included, stays as it is.
QString ValueForName(const QString& value);
