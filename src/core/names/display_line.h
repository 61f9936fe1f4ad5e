// Showing a name as one line. A name can hold line breaks on this system; where names are shown
// one a line beside another column (a list of old names, a text of new names), each break would
// start a line of its own and pair every later name with the wrong one.
#pragma once

#include <QString>

/// `name` with each character that a text box or an editor shows as the end of a line (line feed,
/// carriage return, vertical tab, form feed, next line U+0085, line separator U+2028, paragraph
/// separator U+2029) replaced by U+FFFD, so that it takes exactly one line.
QString DisplayLine(const QString& name);
