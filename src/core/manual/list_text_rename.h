// Renaming by editing a column of new names: line i of the text belongs to entry i of the file
// list and holds the entry's name without its extension. A line that is blank, or equal to the
// entry's name with or without its extension, leaves the entry alone; a line without an extension
// inherits the old name's one. The renames run at once, without a preview, with an Errors line
// per failure and one block in the rename log (none when no line asks for a rename).
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/run/batch_run.h"

/// The line that stands for `entry`: its name without the extension. A name can hold a line break
/// on this system; each one shows as U+FFFD, so that every entry keeps exactly one line.
QString NewNameLine(const QString& entry);

/// The new-name text of the entries: one NewNameLine each, joined by "\n" (empty for no entry).
QString FillNewNameText(const QStringList& entries);

/// The lines of a new-name text, split at "\n"; a "\r" before the "\n" is dropped. An empty text is
/// one empty line.
QStringList SplitNewNameText(const QString& text);

/// The name `entry` gets from `line`, or nothing when the line leaves it alone: a blank line, the
/// entry's name, its name without extension, or its unchanged NewNameLine (compared exactly, letter
/// case counts). "x" for "a.txt" gives "x.txt"; "x.doc" gives "x.doc".
std::optional<QString> ListTextNewName(const QString& entry, const QString& line);

/// The renames the lines ask for, in entry order. Entries without a line are left alone; lines
/// beyond the last entry are ignored.
std::vector<RenamePair> ListTextPairs(const QStringList& entries, const QStringList& lines);

/// The same renames as a transformation for the batch run: a target that is entry i gets
/// ListTextNewName(entry i, line i); any other target keeps its name.
NameTransform ListTextTransform(const QStringList& entries, const QStringList& lines);

struct ListTextRequest {
    QString dirPath;      // the working directory, ending in "/"
    QStringList entries;  // the file list, in its order
    QStringList lines;    // the edited text, see SplitNewNameText
    Logging logging = Logging::On;
    RenameLog log;
};

/// Renames the pairs of ListTextPairs in entry order (no preview, no message of its own), writes
/// the log block and asks for the file list to be reloaded. Without a pair nothing is renamed or
/// logged (status NothingToDo), and the list is reloaded all the same.
RunResult RunListTextRename(const ListTextRequest& request, RunFrontEnd& frontEnd);

// Keeping one line per entry while the user edits the text. Positions count UTF-16 units from 0,
// as QTextCursor::position() does on a text whose line breaks are "\n".

struct EditedText {
    QString text;
    qsizetype caret = 0;
};

/// The correction that brings the text back to `entryCount` lines after an edit, with the caret
/// where it belongs, or nothing when the count is right. A line break that was added goes again:
/// Enter at the end of a line leaves the text as it was with the caret at the start of the next
/// line (in the middle of a line, one character further). A line break that was deleted comes back
/// at the caret, which stays in front of it: Backspace at the start of a line leaves the caret at
/// the end of the line before, Delete at the end of a line changes nothing. Several line breaks
/// (a paste, a deleted selection) are removed or put back the same way. With no entry the text is
/// emptied.
std::optional<EditedText> KeepLineCount(const QString& text, qsizetype caret, qsizetype entryCount);
