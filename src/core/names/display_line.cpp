/*
 * Swaps each line-break character for U+FFFD one for one, so the result keeps the name's length.
 */
#include "core/names/display_line.h"

namespace {

// A tab or any other control character is not a break and stays.
bool IsLineBreak(QChar c) {
    switch (c.unicode()) {
        case u'\n':
        case u'\r':
        case u'\v':
        case u'\f':
        case 0x0085:
        case 0x2028:
        case 0x2029:
            return true;
        default:
            return false;
    }
}

}  // namespace

QString DisplayLine(const QString& name) {
    QString line = name;
    for (QChar& c : line)
        if (IsLineBreak(c)) c = QChar::ReplacementCharacter;
    return line;
}
