// The characters a file name cannot hold, as the boxes whose text becomes part of a name refuse
// them while the user types: / \ : * ? " < > |. Every other character passes, control codes
// (backspace, enter, the clipboard shortcuts) included; pasted text is not examined.
#pragma once

/// True exactly for the nine refused characters.
bool IsInvalidChar(char32_t code);
