#include "core/transform/letter_case.h"

#include "core/transform/changed_name.h"

namespace {

bool IsWordChar(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
           u == '\'' || u == '.';
}

// The first code point is one or two UTF-16 units.
qsizetype FirstCharLength(const QString& text) {
    return text.size() > 1 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate() ? 2 : 1;
}

}  // namespace

std::optional<QString> ConvertCase(const QString& name, LetterCase letterCase) {
    return ChangedName(name, letterCase == LetterCase::Upper ? name.toUpper() : name.toLower());
}

QString CapitalizeFirst(const QString& text) {
    if (text.isEmpty()) return text;
    const qsizetype first = FirstCharLength(text);
    return text.left(first).toUpper() + text.mid(first);
}

QString CapitalizeWords(const QString& text) {
    QString result = CapitalizeFirst(text);
    for (qsizetype i = 0; i + 1 < result.size(); ++i) {
        const char16_t next = result.at(i + 1).unicode();
        if (!IsWordChar(result.at(i)) && next >= 'a' && next <= 'z')
            result[i + 1] = QChar(char16_t(next - 'a' + 'A'));
    }
    return result;
}

std::optional<QString> CapFirstLetter(const QString& name) {
    return ChangedName(name, CapitalizeFirst(name));
}

std::optional<QString> CapEachFirstLetter(const QString& name) {
    return ChangedName(name, CapitalizeWords(name));
}
