#include "core/transform/letter_case.h"

#include "core/names/name_parts.h"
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

// Qt's case mapping turns an unpaired surrogate into U+FFFD, and a name holds each byte that is not
// UTF-8 as one (platform/file_names.h); mapping the runs between them keeps such a name's bytes.
QString MapCase(const QString& text, LetterCase letterCase) {
    const auto map = [letterCase](const QString& run) {
        return letterCase == LetterCase::Upper ? run.toUpper() : run.toLower();
    };
    QString result;
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (!c.isSurrogate()) continue;
        result += map(text.mid(runStart, i - runStart));
        result += c;
        runStart = i + 1;
    }
    return result + map(text.mid(runStart));
}

}  // namespace

std::optional<QString> ConvertCase(const QString& name, LetterCase letterCase) {
    return ChangedName(name, MapCase(name, letterCase));
}

QString CapitalizeFirst(const QString& text) {
    if (text.isEmpty()) return text;
    const qsizetype first = FirstCharLength(text);
    return MapCase(text.left(first), LetterCase::Upper) + text.mid(first);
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

NameTransform CaseTransform(LetterCase letterCase) {
    return [letterCase](const QString& target) {
        return ConvertCase(GetNamePart(target), letterCase);
    };
}

NameTransform CapFirstTransform() {
    return [](const QString& target) { return CapFirstLetter(GetNamePart(target)); };
}

NameTransform CapEachFirstTransform() {
    return [](const QString& target) { return CapEachFirstLetter(GetNamePart(target)); };
}
