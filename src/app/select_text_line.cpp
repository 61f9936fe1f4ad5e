/*
 * Pairs a list's current row with the text block of the same number: SelectTextLine selects a
 * whole block, and CursorLine reports the cursor's block.
 */
#include "app/select_text_line.h"

#include <QAbstractItemView>
#include <QPlainTextEdit>
#include <QTextBlock>

void SelectTextLine(QPlainTextEdit* textBox, const QAbstractItemView* list) {
    const int line = list->currentIndex().row();
    // An invalid current index has row -1.
    if (line < 0) return;
    const QTextBlock block = textBox->document()->findBlockByNumber(line);
    if (!block.isValid()) return;
    QTextCursor cursor(block);
    // The anchor stays at the block's start, so the line is selected without its break.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    textBox->setFocus();
    textBox->setTextCursor(cursor);
}

int CursorLine(const QPlainTextEdit* textBox) {
    return textBox->textCursor().blockNumber();
}
