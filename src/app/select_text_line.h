// Relating a list's rows to the lines of a multi-line text box: the file list and the "&Simple"
// tab's new names, the preview's old and new names.
#pragma once

class QAbstractItemView;
class QPlainTextEdit;

/// Selects the whole line of `textBox` whose number is the current row of `list` and gives the
/// text box the focus. Nothing happens when the list has no current row or the text no such line.
void SelectTextLine(QPlainTextEdit* textBox, const QAbstractItemView* list);

/// The number of the line that holds the text cursor of `textBox`.
int CursorLine(const QPlainTextEdit* textBox);
