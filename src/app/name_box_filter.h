// The filter on the boxes whose text becomes part of a file name: a typed character that a name
// cannot hold (IsInvalidChar) is dropped without a sound or a message. Editing keys and the
// clipboard shortcuts pass, and text that arrives by pasting is not examined.
#pragma once

#include <functional>

class QWidget;

/// Filters the characters typed into `box` (a QLineEdit or a QPlainTextEdit) from now on.
void InstallNameBoxFilter(QWidget* box);

/// The same with a rule of its own: a typed character for which `refuses` is true is dropped.
/// The rule is asked at every key, so it may follow other controls.
void InstallNameBoxFilter(QWidget* box, std::function<bool(char32_t)> refuses);
