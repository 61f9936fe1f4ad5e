// The filter on the boxes whose text becomes part of a file name: a typed character that a name
// cannot hold (IsInvalidChar) is dropped without a sound or a message. Editing keys and the
// clipboard shortcuts pass, and text that arrives by pasting is not examined.
#pragma once

class QWidget;

/// Filters the characters typed into `box` (a QLineEdit or a QPlainTextEdit) from now on.
void InstallNameBoxFilter(QWidget* box);
