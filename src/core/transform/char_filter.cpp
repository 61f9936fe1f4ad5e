/*
 * Tells apart the nine characters a file name cannot hold; every other code point passes.
 */
#include "core/transform/char_filter.h"

bool IsInvalidChar(char32_t code) {
    switch (code) {
        case U'/':
        case U'\\':
        case U':':
        case U'*':
        case U'?':
        case U'"':
        case U'<':
        case U'>':
        case U'|':
            return true;
        default:
            return false;
    }
}
